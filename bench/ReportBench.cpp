// Writing reports: one report in memory, all 51 clients of a full disk scored and
// written as the program does it, the writing half of a batch of 51 reports, and the whole
// `zelj-cli report` process against a bare process that copies a report of the same size.
// The folders are made under TMPDIR, and the file system there decides most of the
// batch's wall time (every copy replaces the one of the run before): the output names
// it, and bench/on-journaled-ext4.sh runs the benchmark on a desktop's default file system.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output/printing/BatchFiles.h"
#include "report/WriteReport.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"
#include "store/ClientData.h"
#include "store/ClientFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDataFolder = ZELJ_DATA_DIR;

// 51 invented clients with answers, court history and identification spread over every
// code, the same on every run.
std::vector<zelj::ClientRecord> FullDisk() {
    std::uint32_t seed = 4242;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    std::vector<zelj::ClientRecord> disk(zelj::kMaxClients);
    int number = 0;
    for (zelj::ClientRecord& record : disk) {
        record.Set(zelj::Field::ClientName, "Bench Client " + std::to_string(++number));
        record.Set(zelj::Field::Age, std::to_string(12 + next(7)));
        record.Set(zelj::Field::Gender, std::to_string(next(3)));
        record.Set(zelj::Field::BirthDate, "03/14/2010");
        record.Set(zelj::Field::Race, std::to_string(next(7)));
        record.Set(zelj::Field::Education, std::to_string(next(9)));
        record.Set(zelj::Field::TestDate, "11/02/2026");
        for (int item = 1; item <= zelj::kTestItemCount; ++item) {
            const std::uint32_t answers = item <= zelj::kSection1End ? 3 : 5;
            record.SetResponse(item, static_cast<char>('0' + next(answers)));
        }
        for (int slot = 1; slot <= 12; ++slot) {
            record.Set(zelj::CourtCountField(slot), std::to_string(next(12)));
        }
        record.Set(zelj::Field::SexOffender, std::to_string(1 + next(2)));
        record.Set(zelj::Field::RequiredTreatment, std::to_string(1 + next(2)));
        record.Set(zelj::Field::ParagraphVariant, std::to_string(1 + next(3)));
    }
    return disk;
}

// A program folder holding the data files, and a drive holding the full disk, both
// removed at the end.
class Folders {
 public:
    Folders() {
        std::string pattern = (fs::temp_directory_path() / "zelj-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        fs::create_directory(Home());
        fs::create_directory(Drive());
        for (const auto& entry : fs::directory_iterator(kDataFolder)) {
            if (entry.path().extension() == ".TXT") {
                fs::copy_file(entry.path(), Home() / entry.path().filename());
            }
        }
        std::ofstream disk(Drive() / "DATA401.ZEL", std::ios::binary);
        for (const auto& record : FullDisk()) {
            disk.write(record.bytes().data(), static_cast<std::streamsize>(record.bytes().size()));
        }
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    fs::path Home() const { return root_ / "home"; }
    fs::path Drive() const { return root_ / "drive"; }

 private:
    fs::path root_;
};

zelj::ClientData LoadedDisk(const Folders& folders) {
    zelj::ClientData data;
    const auto loaded = zelj::LoadAll(data, folders.Drive());
    if (!loaded || data.ClientCount != zelj::kMaxClients) {
        std::abort();
    }
    return data;
}

void ComposeOneReport(benchmark::State& state) {
    Folders folders;
    auto data = LoadedDisk(folders);
    auto tables = zelj::LoadScoringTables(folders.Home());
    if (!tables) {
        state.SkipWithError(tables.error().message.c_str());
        return;
    }
    const zelj::ScoringRun run = zelj::ScoreClient(tables.value(), data.ClientTable[1]);
    for (auto _ : state) {
        const auto report = zelj::ComposeReport(run, tables.value(), folders.Home());
        if (!report) {
            state.SkipWithError(report.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(report.value().data());
    }
}
BENCHMARK(ComposeOneReport)->Unit(benchmark::kMicrosecond);

// Every report of a full disk, each run reloading the data files and replacing
// report.prn, as printing all reports does.
void ScoreAndWriteFullDisk(benchmark::State& state) {
    Folders folders;
    auto data = LoadedDisk(folders);
    const auto writer = zelj::ReportWriterFor(folders.Home(), zelj::ReportFilePath(folders.Home()));
    for (auto _ : state) {
        for (int client = 1; client <= zelj::kMaxClients; ++client) {
            data.CurrentClient = client;
            const auto written = zelj::ScoreAndReport(folders.Home(), data, writer);
            if (!written) {
                state.SkipWithError(written.error().message.c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * zelj::kMaxClients);
}
BENCHMARK(ScoreAndWriteFullDisk)->Unit(benchmark::kMillisecond);

// The writing half of printing all reports of a full disk, as a batch does it: each
// client scored, its report written into its numbered copy (temp1 ... temp51) and kept
// in memory for printing, and the last one into report.prn.
void BatchFullDisk(benchmark::State& state) {
    Folders folders;
    auto data = LoadedDisk(folders);
    for (auto _ : state) {
        zelj::BatchReportWriter writer(folders.Home());
        for (int client = 1; client <= zelj::kMaxClients; ++client) {
            const auto written = writer.Write(data, client, client);
            benchmark::DoNotOptimize(written);
            if (!written) {
                state.SkipWithError(written.error().message.c_str());
                return;
            }
        }
        if (!writer.Finish()) {
            state.SkipWithError("report.prn could not be written");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * zelj::kMaxClients);
}
BENCHMARK(BatchFullDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs a program to its end with its standard output discarded.
bool RunProcess(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const auto& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void ReportProcess(benchmark::State& state) {
    Folders folders;
    const std::vector<std::string> command = {ZELJ_CLI,   "report",
                                              "--home",   folders.Home().string(),
                                              "--drive",  folders.Drive().string(),
                                              "--client", "1"};
    for (auto _ : state) {
        if (!RunProcess(command)) {
            state.SkipWithError("zelj-cli report failed");
            return;
        }
    }
}
BENCHMARK(ReportProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The baseline: a process that only copies a report of the same size.
void CopyReportProcess(benchmark::State& state) {
    Folders folders;
    if (!RunProcess({ZELJ_CLI, "report", "--home", folders.Home().string(), "--drive",
                     folders.Drive().string(), "--client", "1"})) {
        state.SkipWithError("zelj-cli report failed");
        return;
    }
    const std::vector<std::string> command = {"/bin/cp", (folders.Home() / "report.prn").string(),
                                              (folders.Home() / "copy.prn").string()};
    for (auto _ : state) {
        if (!RunProcess(command)) {
            state.SkipWithError("cp failed");
            return;
        }
    }
}
BENCHMARK(CopyReportProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The file system that holds `folder`, as the mount table has it: its type, its
// device and options, and for ext4 whether it keeps a journal. On ext4 without one,
// mounted with `discard`, each replaced copy's blocks are discarded while the
// rename waits.
std::string FileSystemOf(const fs::path& folder) {
    const std::string place = fs::weakly_canonical(folder).string();
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    std::string best;
    std::string described = "unknown";
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers, root, mountPoint, options, word;
        fields >> id >> parent >> numbers >> root >> mountPoint >> options;
        while (fields >> word && word != "-") {
        }
        std::string type, source, superOptions;
        fields >> type >> source >> superOptions;
        const bool holds = place == mountPoint ||
                           place.starts_with(mountPoint == "/" ? mountPoint : mountPoint + "/");
        if (!holds || mountPoint.size() < best.size()) {
            continue;
        }
        best = mountPoint;
        described = type + " on " + source + " at " + mountPoint + " (" + options + ";" +
                    superOptions + ")";
        if (type == "ext4") {
            const bool journal =
                fs::exists("/proc/fs/jbd2/" + fs::path(source).filename().string() + "-8");
            described += journal ? ", with a journal" : ", without a journal";
        }
    }
    return described;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::AddCustomContext("folder_file_system", FileSystemOf(fs::temp_directory_path()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
