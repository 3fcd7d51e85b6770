#pragma once

// What the fuzz targets share: the shipped data files, a scratch folder of the process,
// sample clients, and the checks every written report must pass.
#include <filesystem>
#include <string_view>
#include <vector>

#include "scoring/ScoringTables.h"
#include "scoring/ScoringTypes.h"
#include "store/ClientRecord.h"

namespace zelj::fuzz {

// The demonstration data files of the source tree (scoring key, report texts,
// paragraph files).
std::filesystem::path DataFolder();

// The tables loaded from the shipped files, once.
const ScoringTables& ShippedTables();

// A folder of this process alone, removed when it exits.
const std::filesystem::path& ScratchFolder();

// Writes `bytes` as the file `path`, replacing it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Clients that reach different paragraphs: nothing answered, everything True, every
// answer code in turn; with court histories of several shapes.
std::vector<ClientRecord> SampleClients();

// Stops the run (a finding) unless the report holds only printable text, CR LF line
// ends and form feeds, and no line is wider than `widest` columns: 80, the paper, for
// tidy data files; wider where long texts from the data files run on as the layout
// prints them.
inline constexpr std::size_t kPaperWidth = 80;
void CheckReport(std::string_view report, std::size_t widest = kPaperWidth);

// Stops the run (a finding) unless every percentile of the run is 0-100.
void CheckPercentiles(const ScoringRun& run);

}  // namespace zelj::fuzz
