// Builds the question bank "ZELj.db" from the readable item files in data/: one table
// per language, one record per item in item order, with the fields the presentation and
// the answer-sheet grid read. Every item file is checked first, so a bank is only
// written when both languages are complete.
//
//     build_question_bank <bank file> <English items> <Spanish items>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Cp1252.h"

namespace {

constexpr int kItemCount = 230;
constexpr int kLastTrueFalseItem = 202;

struct Answer {
    std::string text;
    std::optional<std::string> audio;
};

struct Item {
    int number = 0;
    std::optional<std::string> audio;
    std::string statement;
    std::vector<Answer> answers;
};

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    std::string part;
    while (std::getline(stream, part, separator)) {
        parts.push_back(Trimmed(part));
    }
    if (!line.empty() && line.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

std::optional<std::string> NullIfEmpty(std::string text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

// Reads one language's item file; on a fault reports it with file and line and
// returns nullopt.
std::optional<std::vector<Item>> ReadItems(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path.string() << ": cannot be read\n";
        return std::nullopt;
    }
    std::vector<Item> items;
    std::string line;
    int lineNumber = 0;
    const auto fail = [&](const std::string& message) {
        std::cerr << path.string() << ":" << lineNumber << ": " << message << "\n";
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string content = Trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        if (!zelj::FitsCp1252(content)) {
            return fail("text must be UTF-8 that the single-byte code page can hold");
        }
        const std::vector<std::string> fields = Split(content, '|');
        if (fields.size() < 5) {
            return fail("expected item number, audio, statement and at least two answers");
        }
        Item item;
        try {
            std::size_t used = 0;
            item.number = std::stoi(fields[0], &used);
            if (used != fields[0].size()) {
                return fail("bad item number " + fields[0]);
            }
        } catch (const std::exception&) {
            return fail("bad item number " + fields[0]);
        }
        const int expected = static_cast<int>(items.size()) + 1;
        if (item.number != expected) {
            return fail("item " + std::to_string(expected) + " expected here");
        }
        item.audio = NullIfEmpty(fields[1]);
        item.statement = fields[2];
        if (item.statement.empty()) {
            return fail("empty statement");
        }
        for (std::size_t f = 3; f < fields.size(); ++f) {
            const std::vector<std::string> parts = Split(fields[f], '~');
            if (parts.empty() || parts.size() > 2 || parts[0].empty()) {
                return fail("an answer is written as: text ~ audio");
            }
            item.answers.push_back(
                {parts[0], parts.size() == 2 ? NullIfEmpty(parts[1]) : std::nullopt});
        }
        const std::size_t answerCount = item.number <= kLastTrueFalseItem ? 2 : 4;
        if (item.answers.size() != answerCount) {
            return fail("item " + std::to_string(item.number) + " needs " +
                        std::to_string(answerCount) + " answers");
        }
        items.push_back(std::move(item));
    }
    if (items.size() != kItemCount) {
        std::cerr << path.string() << ": " << items.size() << " items, " << kItemCount
                  << " expected\n";
        return std::nullopt;
    }
    return items;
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
