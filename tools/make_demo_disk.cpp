// Writes the demonstration data disk: a client data file with a handful of invented
// clients, varied in identification, court history and answers, each with a complete
// test. Answers are drawn per scale from the scale design (data/scale_key.txt), so each
// client shows a different profile: one drinks, one is guarded, one is low risk, and so on.
// The output depends only on this file and the scale design, so the disk in the repository
// can be checked against a fresh run.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "store/ClientFile.h"

namespace {

// The scales an item belongs to, with the points each of its answers earns there.
struct ItemScoring {
    std::vector<std::pair<std::string, std::string>> scales;  // scale code, points per answer
};
using ScaleDesign = std::array<ItemScoring, 231>;  // indexed by item number

ScaleDesign ReadScaleDesign(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the scale design " + path.string());
    }
    ScaleDesign design;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string scale;
        int item = 0;
        std::string points;
        if (!(fields >> scale >> item >> points) || item < 1 || item > 230) {
            throw std::runtime_error("unreadable scale design line: " + line);
        }
        design[static_cast<std::size_t>(item)].scales.emplace_back(scale, points);
    }
    return design;
}

struct DemoClient {
    const char* name;  // UTF-8; every character fits the data disk's code page
    const char* age;
    const char* gender;
    const char* birthDate;
    const char* race;
    const char* education;
    const char* testDate;
    std::vector<const char*> court;  // slots 1-12
    const char* sexOffender;
    const char* requiredTreatment;
    const char* paragraphVariant;
    // How likely this client is to give a point-earning answer on each scale; scales not
    // named take `otherwise`.
    std::map<std::string, double> problems;
    double otherwise;
};

const std::vector<DemoClient>& DemoClients() {
    // One client per entry reads better than one field per line.
    // clang-format off
    static const std::vector<DemoClient> clients = {
        {"DEMO ALVAREZ, TOMAS", "15", "1", "03/14/2011", "3", "4", "11/02/2026",
         {"13", "4", "", "1", "0", "0", "0", "0", "0", "1", "2", ""}, "2", "2", "1",
         {{"VI", 0.55}, {"AN", 0.5}, {"DG", 0.6}, {"AL", 0.3}, {"VA", 0.25}}, 0.08},
        {"DEMO BRENNAN, KAYLA", "16", "2", "07/29/2010", "1", "5", "11/03/2026",
         {"14", "2", "", "0", "0", "0", "0", "0", "0", "0", "1", ""}, "2", "1", "2",
         {{"DI", 0.7}, {"IMP", 0.45}, {"DG", 0.3}, {"VA", 0.15}}, 0.05},
        {"DEMO OKAFOR, JAMAL", "17", "1", "01/05/2009", "2", "6", "11/09/2026",
         {"12", "9", "", "4", "0", "0", "0", "0", "0", "2", "3", ""}, "2", "1", "3",
         {{"AL", 0.75}, {"DG", 0.8}, {"AN", 0.5}, {"VI", 0.4}, {"VA", 0.55}}, 0.1},
        {"DEMO NUÑEZ, SOFÍA", "14", "2", "10/18/2012", "3", "3", "11/10/2026",
         {"N", "1", "", "0", "0", "0", "0", "0", "0", "0", "0", ""}, "2", "2", "1",
         {{"VA", 0.3}, {"SXVA", 0.2}}, 0.04},
        {"DEMO LEE-HOLT, DANA", "16", "1", "05/30/2010", "4", "5", "11/16/2026",
         {"15", "3", "", "0", "2", "1", "1", "0", "0", "0", "0", ""}, "1", "1", "2",
         {{"SA", 0.6}, {"CM", 0.55}, {"RA", 0.3}, {"EX", 0.2}, {"SXVA", 0.6}, {"DI", 0.4}}, 0.1},
        {"DEMO REDCLOUD, ETHAN", "15", "1", "12/01/2010", "5", "4", "11/17/2026",
         {"14", "5", "", "2", "0", "0", "0", "0", "0", "3", "1", ""}, "2", "1", "3",
         {{"AL", 0.85}, {"IMP", 0.5}, {"DI", 0.4}, {"VA", 0.2}}, 0.08},
        {"DEMO KOWALSKI, MIA", "13", "2", "08/08/2013", "1", "2", "11/23/2026",
         {"N", "N", "", "N", "N", "N", "N", "N", "N", "N", "N", ""}, "2", "2", "1",
         {{"VA", 0.6}, {"SXVA", 0.55}}, 0.03},
        {"DEMO HARTLEY, SAMUEL", "17", "0", "02/11/2009", "6", "7", "12/01/2026",
         {"11", "12", "", "6", "1", "0", "0", "1", "0", "4", "5", ""}, "1", "1", "2",
         {{"VI", 0.8}, {"AN", 0.8}, {"IMP", 0.7}, {"DG", 0.7}, {"AL", 0.5}, {"EX", 0.4},
          {"IN", 0.3}}, 0.12},
    };
    // clang-format on
    return clients;
}

// The answer code of one item: a point-earning answer with the client's likelihood for
// the item's most troubled scale, otherwise an answer that earns nothing there.
char AnswerFor(int item, const DemoClient& client, const ScaleDesign& design,
               std::mt19937& random) {
    const int answers = item <= 202 ? 2 : 4;
    const auto& scoring = design[static_cast<std::size_t>(item)].scales;
    double likelihood = client.otherwise;
    std::string points(static_cast<std::size_t>(answers), '0');
    for (const auto& [scale, scalePoints] : scoring) {
        const auto it = client.problems.find(scale);
        const double p = it == client.problems.end() ? client.otherwise : it->second;
        if (scoring.size() == 1 || p >= likelihood) {
            likelihood = p;
            points = scalePoints;
        }
    }
    std::vector<int> earning;
    std::vector<int> plain;
    for (int answer = 1; answer <= answers; ++answer) {
        (points[static_cast<std::size_t>(answer - 1)] != '0' ? earning : plain).push_back(answer);
    }
    const bool troubled = (random() % 1000) < static_cast<std::uint32_t>(likelihood * 1000);
    const auto& pool = troubled && !earning.empty() ? earning : (plain.empty() ? earning : plain);
    return static_cast<char>('0' + pool[random() % pool.size()]);
}

zelj::ClientRecord RecordOf(const DemoClient& client, const ScaleDesign& design,
                            std::mt19937& random) {
    using zelj::Field;
    zelj::ClientRecord record;
    const auto set = [&record](Field field, const char* text) {
        if (!record.SetText(field, text)) {
            throw std::runtime_error(std::string("demo text does not fit the code page: ") + text);
        }
    };
    set(Field::ClientName, client.name);
    set(Field::Age, client.age);
    set(Field::Gender, client.gender);
    set(Field::BirthDate, client.birthDate);
    set(Field::Race, client.race);
    set(Field::Education, client.education);
    set(Field::TestDate, client.testDate);
    for (int slot = 1; slot <= 12; ++slot) {
        set(zelj::CourtCountField(slot), client.court[static_cast<std::size_t>(slot - 1)]);
    }
    set(Field::SexOffender, client.sexOffender);
    set(Field::RequiredTreatment, client.requiredTreatment);
    for (int item = 1; item <= 230; ++item) {
        record.SetResponse(item, AnswerFor(item, client, design, random));
    }
    set(Field::NameDeleted, "0");
    set(Field::EditCount, "0");
    set(Field::ParagraphVariant, client.paragraphVariant);
    return record;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_demo_disk SCALE_DESIGN FOLDER\n";
        return 2;
    }
    try {
        const ScaleDesign design = ReadScaleDesign(argv[1]);
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        std::mt19937 random(20261212);  // the engine's output is fixed by the standard
        std::string bytes;
        for (const auto& client : DemoClients()) {
            bytes += RecordOf(client, design, random).Raw();
        }
        if (auto written = zelj::ReplaceFile(folder / zelj::kClientFileName, bytes); !written) {
            std::cerr << "make_demo_disk: " << written.error().message << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "make_demo_disk: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
