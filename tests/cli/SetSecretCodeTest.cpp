/*
 * Tests set-secret-code, which reads a new Secret Code from standard input and writes it into
 * zelj.ini in the home folder. Afterwards the file holds neither the typed text nor its upper-case
 * form, and its other settings are kept. Input comes from a pipe swapped in as the process's
 * standard input with StdinFrom, or from a pseudo-terminal, where the command prompts twice and
 * the test types only after each prompt appears. ReadSecretCode reads the setting back, and
 * Matches shows that letter case is ignored.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <sstream>

#include "Commands.h"
#include "settings/SecretCode.h"
#include "support/TempFolder.h"

namespace zelj::cli {
namespace {

using zelj::testing::ReadBytes;
using zelj::testing::TempFolder;
using zelj::testing::WriteBytes;

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Standard input of this process taken from another descriptor while the object lives.
class StdinFrom {
 public:
    // dup keeps the original standard input open so the destructor can put it back with dup2;
    // copying is deleted so that only one object restores and closes saved_.
    explicit StdinFrom(int fd) : saved_(dup(STDIN_FILENO)) { dup2(fd, STDIN_FILENO); }
    ~StdinFrom() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    StdinFrom(const StdinFrom&) = delete;
    StdinFrom& operator=(const StdinFrom&) = delete;

 private:
    int saved_;
};

CliRun SetCode(const std::filesystem::path& home) {
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        SetSecretCode(Arguments({"set-secret-code", "--home", home.string()}), out, err);
    return {status, out.str(), err.str()};
}

CliRun SetCodeFromPipe(const std::filesystem::path& home, const std::string& input) {
    int ends[2];
    // The whole input is written and the write end closed before the command runs, so its read
    // meets end of file after the input.
    EXPECT_EQ(pipe(ends), 0);
    EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(ends[1]);
    const StdinFrom redirected(ends[0]);
    // The read end can be closed here because dup2 has already given standard input its own copy
    // of it.
    close(ends[0]);
    return SetCode(home);
}

TEST(SetSecretCode, ReadsOneLineFromAPipeAndStoresOnlyItsHash) {
    TempFolder home;
    WriteBytes(home / "zelj.ini", "[Settings]\r\nNumLock=False\r\n");
    // The code is typed in lower case; below, it matches in upper case and the earlier section
    // stays at the start of the file.
    const auto run = SetCodeFromPipe(home.path(), "hawk\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto ini = ReadBytes(home / "zelj.ini");
    EXPECT_EQ(ini.find("hawk"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("HAWK"), std::string::npos) << ini;
    EXPECT_TRUE(ini.starts_with("[Settings]\r\nNumLock=False\r\n")) << ini;
    const auto code = ReadSecretCode(home.path());
    ASSERT_TRUE(code);
    EXPECT_TRUE(code.value().Matches("HAWK"));
    EXPECT_FALSE(code.value().Matches("Z")) << "the default no longer opens the lock";
}

TEST(SetSecretCode, RefusesUnacceptableInputAndLeavesTheSettingAlone) {
    // The cases are no line at all, an empty line, nine characters, and a blank inside; each must
    // fail with status 1 and leave zelj.ini byte for byte as it was.
    const std::pair<const char*, const char*> cases[] = {
        {"", "no Secret Code given"},
        {"\n", "empty"},
        {"ninechars\n", "longer than 8"},
        {"two word\n", "no blanks"},
    };
    for (const auto& [input, complaint] : cases) {
        TempFolder home;
        WriteBytes(home / "zelj.ini", "[Path]\r\nFilePath=/media/usb\r\n");
        const auto run = SetCodeFromPipe(home.path(), input);
        EXPECT_EQ(run.status, 1) << input;
        EXPECT_NE(run.err.find(complaint), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(home / "zelj.ini"), "[Path]\r\nFilePath=/media/usb\r\n");
    }
    // A home folder that does not exist fails with its own message.
    const auto missing = SetCode("/nonexistent/zelj-home");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos);
}

// Reads what the terminal shows until `expected` appears (or a few seconds pass).
std::string ReadUntil(int master, const std::string& expected, std::string& shown) {
    // Appends to `shown` until `expected` is in it, until poll sees nothing for 5 seconds, or
    // until read returns end of file or an error. `shown` is kept across calls, so later checks
    // see everything the terminal displayed.
    char buffer[256];
    pollfd waiting{master, POLLIN, 0};
    while (shown.find(expected) == std::string::npos && poll(&waiting, 1, 5000) > 0) {
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    return shown;
}

TEST(SetSecretCode, AsksTwiceOnATerminalWithoutShowingTheCode) {
    TempFolder home;
    int master = -1;
    int slave = -1;
    // The slave end becomes standard input and also receives the prompts through its name from
    // ptsname; the test reads what is shown, and types, on the master end.
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::string shown;  // everything the terminal shows: prompts and echo
    int status = -1;
    std::string err;
    {
        // StdinFrom sits in this block so standard input is put back before the pty ends are
        // closed below.
        const StdinFrom redirected(slave);
        // The prompts go to the terminal, as they do when standard output is the terminal.
        std::ofstream out(ptsname(master));
        std::ostringstream errors;
        // The command runs on another thread because it blocks reading the terminal until the test
        // types.
        auto running = std::async(std::launch::async, [&] {
            return SetSecretCode(Arguments({"set-secret-code", "--home", home.path().string()}),
                                 out, errors);
        });
        // Typing only once a prompt shows, as a person would.
        ReadUntil(master, "not shown): ", shown);
        ASSERT_EQ(write(master, "Kite9\n", 6), 6);
        ReadUntil(master, "again: ", shown);
        ASSERT_EQ(write(master, "Kite9\n", 6), 6);
        status = running.get();
        err = errors.str();
    }
    // Draining what the terminal shows after the command ends means a late echo of the code would
    // still be caught below.
    ReadUntil(master, "\n", shown);
    close(slave);
    close(master);
    ASSERT_EQ(status, 0) << err;
    EXPECT_NE(shown.find("again: "), std::string::npos) << shown;
    // Both prompts showed but the typed code never did, so echo was off while the code was read.
    EXPECT_EQ(shown.find("Kite9"), std::string::npos) << shown;
    const auto code = ReadSecretCode(home.path());
    ASSERT_TRUE(code);
    // Stored from Kite9 and matched by kite9, so case does not matter.
    EXPECT_TRUE(code.value().Matches("kite9"));
}

}  // namespace
}  // namespace zelj::cli
