// Speed of a client record write: the whole data file of a full disk (51 clients) is
// written anew beside the old one, flushed and renamed over it, with the folder flushed.
// The numbers depend on the device the temporary folder lies on; a USB stick is slower.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "store/ClientFile.h"
#include "store/NameDeletion.h"

namespace {

namespace fs = std::filesystem;

// A data drive of 51 clients in a folder of its own, removed afterwards.
class FullDisk {
 public:
    FullDisk() {
        std::string pattern = (fs::temp_directory_path() / "zelj-store-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        drive_ = pattern;
        std::ofstream file(drive_ / "DATA401.ZEL", std::ios::binary);
        for (int slot = 1; slot <= zelj::kMaxClients; ++slot) {
            zelj::ClientRecord record;
            record.Set(zelj::Field::ClientName, "CLIENT " + std::to_string(slot));
            record.Set(zelj::Field::NameDeleted, "0");
            file << record.Raw();
        }
    }
    ~FullDisk() {
        std::error_code ec;
        fs::remove_all(drive_, ec);
    }
    const fs::path& Drive() const { return drive_; }

 private:
    fs::path drive_;
};

void BM_WriteOneRecordOfAFullDisk(benchmark::State& state) {
    FullDisk disk;
    zelj::ClientData data;
    if (!zelj::LoadAll(data, disk.Drive())) {
        state.SkipWithError("the disk does not load");
        return;
    }
    int age = 10;
    for (auto _ : state) {
        data.ClientTable[26].Set(zelj::Field::Age, std::to_string(age++ % 90 + 10));
        if (!zelj::WriteOne(data, 26)) {
            state.SkipWithError("the write failed");
            return;
        }
    }
}
BENCHMARK(BM_WriteOneRecordOfAFullDisk)->Unit(benchmark::kMillisecond);

void BM_DeleteNamesOfAFullDisk(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FullDisk disk;
        zelj::ClientData data;
        const bool loaded = zelj::LoadAll(data, disk.Drive()).ok();
        state.ResumeTiming();
        if (!loaded || !zelj::DeleteClientNames(data)) {
            state.SkipWithError("the names were not deleted");
            return;
        }
    }
}
BENCHMARK(BM_DeleteNamesOfAFullDisk)->Unit(benchmark::kMillisecond);

}  // namespace
