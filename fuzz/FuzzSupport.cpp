/*
 * Shared pieces for the fuzz targets: the data folder, scoring tables loaded once from it, a
 * per-process scratch folder, a file writer, sample clients, and checks that trap on a bad report
 * or percentile. The tables and the folder are function-local statics, built on the first call and
 * reused afterwards; either one throws if it cannot be made. The checks call `__builtin_trap`
 * rather than returning, so a fuzzer records the input as a crash.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "scoring/LoadScoringTables.h"
#include "scoring/ScoreAndReport.h"

namespace zelj::fuzz {

namespace {

// The code for each item is `first + (item * step) % 5`: with `first` `'0'` and `step` 3, item 1
// gets `'3'` and item 2 gets `'1'`; with `step` 0 every item gets `first`. `court + 1` is the same
// text without its first character, so `"12"` gives `"2"` for the race.
ClientRecord ClientAnswering(char first, int step, const char* court) {
    ClientRecord record;
    record.Set(Field::ClientName, "FUZZ CLIENT");
    for (int item = 1; item <= kTestItemCount; ++item) {
        record.SetResponse(item, static_cast<char>(first + (item * step) % 5));
    }
    for (int slot = 1; slot <= 12; ++slot) {
        record.Set(CourtCountField(slot), court);
    }
    record.Set(Field::SexOffender, "1");
    record.Set(Field::Gender, court);
    record.Set(Field::Race, court + 1);
    record.Set(Field::ParagraphVariant, court);
    return record;
}

}  // namespace

std::filesystem::path DataFolder() {
    return ZELJ_DATA_DIR;
}

const ScoringTables& ShippedTables() {
    // The lambda runs once, on the first call; a load failure throws instead of returning unusable
    // tables.
    static const ScoringTables tables = [] {
        auto loaded = LoadScoringTables(DataFolder());
        if (!loaded) {
            throw std::runtime_error(loaded.error().message);
        }
        return std::move(loaded).value();
    }();
    return tables;
}

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelj-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder");
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // Truncating replaces the previous input's bytes, so each fuzz input is read alone.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<ClientRecord> SampleClients() {
    return {
        ClientAnswering('0', 0, " "),  // nothing answered
        ClientAnswering('1', 0, "N"),  // True to everything
        ClientAnswering('0', 1, "3"),  // every code in turn, including 4
        ClientAnswering('0', 3, "12"), ClientAnswering('1', 2, "2"),
    };
}

// `width` counts printable characters since the last line feed. A CR must be followed by LF, and a
// form feed must begin its line and be followed by CRLF. A control character, DEL, or a character
// past `widest` traps: with `widest` 80, the 81st character of a line traps.
void CheckReport(std::string_view report, std::size_t widest) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < report.size(); ++i) {
        const auto c = static_cast<unsigned char>(report[i]);
        if (c == '\r') {
            if (i + 1 == report.size() || report[i + 1] != '\n') {
                __builtin_trap();  // a CR that does not end a line
            }
            continue;
        }
        if (c == '\n') {
            width = 0;
            continue;
        }
        if (c == '\f') {
            // A form feed stands alone on its line, the first of a page.
            if (width != 0 || report.substr(i + 1, 2) != "\r\n") {
                __builtin_trap();
            }
            continue;
        }
        if (c < 0x20 || c == 0x7f || ++width > widest) {
            __builtin_trap();
        }
    }
}

// Any scale percentile outside 0..100 traps.
void CheckPercentiles(const ScoringRun& run) {
    for (const ScaleResult& result : run.ScaleResults) {
        if (result.Percentile < 0 || result.Percentile > 100) {
            __builtin_trap();
        }
    }
}

}  // namespace zelj::fuzz
