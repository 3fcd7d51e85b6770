// The bank builder must refuse item files that would give the presentation a wrong or
// incomplete bank, and must leave no bank behind when it does.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "questionbank/QuestionBank.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::filesystem::path kDataFolder = ZELJ_DATA_FOLDER;

int RunBuilder(const std::filesystem::path& bank, const std::filesystem::path& english) {
    const std::string command = std::string("'") + ZELJ_BANK_BUILDER + "' '" + bank.string() +
                                "' '" + english.string() + "' '" +
                                (kDataFolder / "items_es.txt").string() + "' 2>/dev/null";
    return std::system(command.c_str());
}

// Replaces the first `from` of `text`; fails the test when there is none.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string WithoutLineOf(const std::string& text, const std::string& start) {
    const auto at = text.find("\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    return text.substr(0, at) + text.substr(text.find('\n', at + 1));
}

TEST(BankBuilder, BuildsTheShippedItemFilesAndRefusesFaultyOnes) {
    TempFolder folder;
    const std::string good = ReadBytes(kDataFolder / "items_en.txt");
    ASSERT_EQ(RunBuilder(folder / "ZELj.db", kDataFolder / "items_en.txt"), 0);
    ASSERT_TRUE(QuestionBank::Open(folder / "ZELj.db"));

    const std::string item203 = good.substr(good.find("\n203 |"));
    const std::string line203 = item203.substr(0, item203.find('\n', 1));
    const std::pair<const char*, std::string> faulty[] = {
        {"a missing item", WithoutLineOf(good, "100 |")},
        {"an item out of order", Replaced(good, "\n002 |", "\n003 |")},
        {"three answers on a four-answer item",
         Replaced(good, line203, line203.substr(0, line203.rfind(" | ")))},
        {"three answers on a true/false item",
         Replaced(good, "False ~ FALSE\n", "False ~ FALSE | Maybe ~ M\n")},
        {"an empty statement", Replaced(good, "| I have never told a lie. |", "|  |")},
        {"a character the code page lacks",
         Replaced(good, "I have never told a lie.", "I have never told a lie \u2713.")},
        {"an answer without text", Replaced(good, "True ~ TRUE", " ~ TRUE")},
    };
    // A byte-order mark that an editor put at the start is no fault.
    WriteBytes(folder / "items.txt", "\xEF\xBB\xBF" + good);
    EXPECT_EQ(RunBuilder(folder / "marked.db", folder / "items.txt"), 0);
    // Nor is a FIFO in place of the file a wait without end.
    std::filesystem::remove(folder / "items.txt");
    ASSERT_EQ(::mkfifo((folder / "items.txt").c_str(), 0600), 0);
    EXPECT_NE(RunBuilder(folder / "ZELj.db", folder / "items.txt"), 0);
    std::filesystem::remove(folder / "items.txt");

    for (const auto& [fault, items] : faulty) {
        std::filesystem::remove(folder / "ZELj.db");
        WriteBytes(folder / "items.txt", items);
        EXPECT_NE(RunBuilder(folder / "ZELj.db", folder / "items.txt"), 0) << fault;
        EXPECT_FALSE(std::filesystem::exists(folder / "ZELj.db")) << fault;
    }
}

}  // namespace
}  // namespace zelj
