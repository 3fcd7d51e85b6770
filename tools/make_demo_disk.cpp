// Writes the demonstration data disk: a client data file with a handful of invented
// clients, varied in identification and court history, each with a complete test.
// The output depends only on this file, so the disk in the repository can be checked
// against a fresh run.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/FileAccess.h"
#include "store/ClientFile.h"

namespace {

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
    double trueRate;  // how readily this client answers True, for varied profiles
    const char* paragraphVariant;
};

const std::vector<DemoClient>& DemoClients() {
    // One client per two lines reads better than one field per line.
    // clang-format off
    static const std::vector<DemoClient> clients = {
        {"DEMO ALVAREZ, TOMAS", "15", "1", "03/14/2011", "3", "4", "11/02/2026",
         {"13", "4", "", "1", "0", "0", "0", "0", "0", "1", "2", ""}, "2", "2", 0.30, "1"},
        {"DEMO BRENNAN, KAYLA", "16", "2", "07/29/2010", "1", "5", "11/03/2026",
         {"14", "2", "", "0", "0", "0", "0", "0", "0", "0", "1", ""}, "2", "1", 0.22, "2"},
        {"DEMO OKAFOR, JAMAL", "17", "1", "01/05/2009", "2", "6", "11/09/2026",
         {"12", "9", "", "4", "0", "0", "0", "0", "0", "2", "3", ""}, "2", "1", 0.45, "3"},
        {"DEMO NUÑEZ, SOFÍA", "14", "2", "10/18/2012", "3", "3", "11/10/2026",
         {"N", "1", "", "0", "0", "0", "0", "0", "0", "0", "0", ""}, "2", "2", 0.15, "1"},
        {"DEMO LEE-HOLT, DANA", "16", "1", "05/30/2010", "4", "5", "11/16/2026",
         {"15", "3", "", "0", "2", "1", "1", "0", "0", "0", "0", ""}, "1", "1", 0.38, "2"},
        {"DEMO REDCLOUD, ETHAN", "15", "1", "12/01/2010", "5", "4", "11/17/2026",
         {"14", "5", "", "2", "0", "0", "0", "0", "0", "3", "1", ""}, "2", "1", 0.40, "3"},
        {"DEMO KOWALSKI, MIA", "13", "2", "08/08/2013", "1", "2", "11/23/2026",
         {"N", "N", "", "N", "N", "N", "N", "N", "N", "N", "N", ""}, "2", "2", 0.10, "1"},
        {"DEMO HARTLEY, SAMUEL", "17", "0", "02/11/2009", "6", "7", "12/01/2026",
         {"11", "12", "", "6", "1", "0", "0", "1", "0", "4", "5", ""}, "1", "1", 0.55, "2"},
    };
    // clang-format on
    return clients;
}

zelj::ClientRecord RecordOf(const DemoClient& client, std::mt19937& random) {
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
    const auto threshold = static_cast<std::uint32_t>(client.trueRate * 1000);
    for (int item = 1; item <= 230; ++item) {
        const std::uint32_t draw = random();
        const char code =
            item <= 202 ? (draw % 1000 < threshold ? '1' : '2') : static_cast<char>('1' + draw % 4);
        record.SetResponse(item, code);
    }
    set(Field::NameDeleted, "0");
    set(Field::EditCount, "0");
    set(Field::ParagraphVariant, client.paragraphVariant);
    return record;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_disk FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::mt19937 random(20261212);  // the engine's output is fixed by the standard
    std::string bytes;
    for (const auto& client : DemoClients()) {
        bytes += RecordOf(client, random).Raw();
    }
    if (auto written = zelj::ReplaceFile(folder / zelj::kClientFileName, bytes); !written) {
        std::cerr << "make_demo_disk: " << written.error().message << "\n";
        return 1;
    }
    return 0;
}
