#include "ProfileFile.h"

#include "platform/AsciiText.h"
#include "platform/FileAccess.h"

#include <cstdint>

namespace zelj {
namespace {

// A settings file holds a few dozen short lines; the limit keeps a wrong file from
// filling the memory.
constexpr std::uint64_t kProfileFileLimit = 64u << 10;

// The name of a "[section]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const auto text = Trimmed(line);
    if (text.size() < 2 || text.front() != '[') {
        return std::nullopt;
    }
    const auto close = text.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trimmed(text.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    const auto text = Trimmed(line);
    return !text.empty() && (text.front() == ';' || text.front() == '#');
}

// Splits a "key=value" line; nullopt for lines without "=" and for comments.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
    if (IsComment(line)) {
        return std::nullopt;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    // A stray CR (a line ended CR CR LF) is no part of a key or value: a rewrite that
    // ends lines evenly would drop it.
    return std::pair{Trimmed(line.substr(0, equals), " \t\r"),
                     Trimmed(line.substr(equals + 1), " \t\r")};
}

}  // namespace

Outcome<ProfileFile> ProfileFile::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) {
        return ProfileFile::Parse("");
    }
    auto content = ReadWholeFile(path, kProfileFileLimit);
    if (!content) {
        return content.error();
    }
    return ProfileFile::Parse(WithoutByteOrderMark(content.value()));
}

ProfileFile ProfileFile::Parse(std::string_view text) {
    ProfileFile file;
    if (text.empty()) {
        return file;
    }
    const auto firstNewline = text.find('\n');
    if (firstNewline != std::string_view::npos) {
        file.lineEnd_ = (firstNewline > 0 && text[firstNewline - 1] == '\r') ? "\r\n" : "\n";
    }
    file.endsWithLineEnd_ = text.back() == '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        file.lines_.emplace_back(line);
        start = end + 1;
    }
    return file;
}

ProfileFile::Location ProfileFile::Find(std::string_view section, std::string_view key) const {
    Location where;
    bool inside = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = SectionName(lines_[i])) {
            if (where.sectionLine) {
                break;  // the first section of that name is the one used
            }
            inside = SameIgnoringCase(*name, section);
            if (inside) {
                where.sectionLine = i;
                where.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inside) {
            continue;
        }
        if (!Trimmed(lines_[i]).empty()) {
            where.sectionEnd = i + 1;
        }
        if (const auto kv = KeyValue(lines_[i]);
            kv && !where.keyLine && SameIgnoringCase(kv->first, key)) {
            where.keyLine = i;
        }
    }
    return where;
}

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
    const auto where = Find(section, key);
    if (!where.keyLine) {
        return std::nullopt;
    }
    return std::string(KeyValue(lines_[*where.keyLine])->second);
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    const auto where = Find(section, key);
    if (where.keyLine) {
        lines_[*where.keyLine] = std::move(line);
    } else if (where.sectionLine) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(where.sectionEnd),
                      std::move(line));
    } else {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        endsWithLineEnd_ = true;
    }
}

std::string ProfileFile::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i];
        if (i + 1 < lines_.size() || endsWithLineEnd_) {
            text += lineEnd_;
        }
    }
    return text;
}

std::optional<std::string> ReadProfileString(const std::filesystem::path& path,
                                             std::string_view section, std::string_view key) {
    const auto file = ProfileFile::Load(path);
    if (!file) {
        return std::nullopt;
    }
    return file.value().Read(section, key);
}

Status WriteProfileString(const std::filesystem::path& path, std::string_view section,
                          std::string_view key, std::string_view value) {
    auto file = ProfileFile::Load(path);
    if (!file) {
        return file.error();
    }
    ProfileFile updated = std::move(file).value();
    updated.Set(section, key, value);
    // The file keeps the hash of the Secret Code: a new one is for its owner's eyes only.
    return ReplaceFile(path, updated.Text());
}

}  // namespace zelj
