// Builds the question bank "ZELj.db" from the readable item files in data/: one table
// per language, one record per item in item order, with the fields the presentation and
// the answer-sheet grid read. Every item file is checked first, so a bank is only
// written when both languages are complete.
//
//     build_question_bank <bank file> <English items> <Spanish items>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ItemFile.h"
#include "platform/FileAccess.h"

namespace {

using zelj::tools::Item;

// Reads one language's item file; on a fault reports it with file and line and
// returns nullopt.
std::optional<std::vector<Item>> ReadItems(const std::filesystem::path& path) {
    const auto text = zelj::ReadWholeFile(path, zelj::tools::kItemFileLimit);
    if (!text) {
        std::cerr << text.error().message << "\n";
        return std::nullopt;
    }
    auto parsed = zelj::tools::ParseItemFile(text.value());
    if (const auto* fault = std::get_if<zelj::tools::ItemFileFault>(&parsed)) {
        std::cerr << zelj::QuotedPath(path)
                  << (fault->line > 0 ? ":" + std::to_string(fault->line) : std::string()) << ": "
                  << fault->message << "\n";
        return std::nullopt;
    }
    return std::get<std::vector<Item>>(std::move(parsed));
}

bool Execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::cerr << "SQLite: " << (message != nullptr ? message : "error") << "\n";
        sqlite3_free(message);
        return false;
    }
    return true;
}

void BindText(sqlite3_stmt* stmt, int index, const std::optional<std::string>& text) {
    if (text) {
        sqlite3_bind_text(stmt, index, text->c_str(), static_cast<int>(text->size()),
                          SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(stmt, index);
    }
}

// `table` is one of the two fixed language names of this file.
bool WriteTable(sqlite3* db, const char* table, const std::vector<Item>& items) {
    const std::string create =
        std::string("CREATE TABLE \"") + table +
        "\" (ID INTEGER NOT NULL, TestQuestion TEXT NOT NULL, QuestionAudio TEXT,"
        " ANSWER1 TEXT NOT NULL, ANSWER2 TEXT NOT NULL, ANSWER3 TEXT, ANSWER4 TEXT,"
        " ANSWER5 TEXT, ChoiceAudio1 TEXT, ChoiceAudio2 TEXT, ChoiceAudio3 TEXT,"
        " ChoiceAudio4 TEXT, ChoiceAudio5 TEXT)";
    if (!Execute(db, create.c_str())) {
        return false;
    }
    const std::string insert =
        std::string("INSERT INTO \"") + table + "\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::cerr << "SQLite: " << sqlite3_errmsg(db) << "\n";
        return false;
    }
    bool ok = true;
    for (const Item& item : items) {
        sqlite3_reset(stmt);
        sqlite3_bind_int(stmt, 1, item.number);
        BindText(stmt, 2, item.statement);
        BindText(stmt, 3, item.audio);
        for (std::size_t a = 0; a < 5; ++a) {
            const bool present = a < item.answers.size();
            BindText(stmt, 4 + static_cast<int>(a),
                     present ? std::optional(item.answers[a].text) : std::nullopt);
            BindText(stmt, 9 + static_cast<int>(a), present ? item.answers[a].audio : std::nullopt);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            std::cerr << "SQLite: " << sqlite3_errmsg(db) << "\n";
            ok = false;
            break;
        }
    }
    sqlite3_finalize(stmt);
    return ok;
}

bool WriteBank(const std::filesystem::path& path, const std::vector<Item>& english,
               const std::vector<Item>& spanish) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        std::cerr << path.string() << ": " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return false;
    }
    // The notice table is not a language, so the program never offers it.
    const bool ok =
        Execute(db, "BEGIN") && WriteTable(db, "English", english) &&
        WriteTable(db, "Spanish", spanish) &&
        Execute(db,
                "CREATE TABLE Notice (Text TEXT); INSERT INTO Notice VALUES ('Demonstration "
                "content, not for clinical use. Original wording written for this program.')") &&
        Execute(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: build_question_bank <bank file> <English items> <Spanish items>\n";
        return 2;
    }
    const std::optional<std::vector<Item>> english = ReadItems(argv[2]);
    const std::optional<std::vector<Item>> spanish = ReadItems(argv[3]);
    if (!english || !spanish) {
        return 1;
    }
    // Written beside the target and renamed, so an interrupted build never leaves a
    // half-written bank that looks complete.
    const std::filesystem::path target = argv[1];
    std::filesystem::path partial = target;
    partial += ".partial";
    if (!WriteBank(partial, *english, *spanish)) {
        std::filesystem::remove(partial);
        return 1;
    }
    std::filesystem::rename(partial, target);
    return 0;
}
