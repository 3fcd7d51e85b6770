/*
 * Tests SecretCode: the built-in default, whole-code matching that ignores case, which codes are
 * accepted, and the salted stored form. It also tests how WriteSecretCode and ReadSecretCode keep
 * that form under [Security] in the folder's zelj.ini. Earlier lines stay as they were, a missing
 * setting reads as the default, and a damaged one is an error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "settings/ProfileFile.h"
#include "settings/SecretCode.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(SecretCode, TheDefaultIsTheBuiltInLetterInEitherCase) {
    const auto code = SecretCode::Default();
    EXPECT_TRUE(code.Matches("Z"));
    EXPECT_TRUE(code.Matches("z"));
    EXPECT_FALSE(code.Matches("Y"));
    // "ZZ" starts with the code, so it fails only because matching compares whole strings and not
    // prefixes.
    EXPECT_FALSE(code.Matches("ZZ"));
    EXPECT_FALSE(code.Matches(""));
}

TEST(SecretCode, ComparesWithoutRegardToCaseAndOnlyWholeCodes) {
    const auto code = SecretCode::Create("Owl7-fox");
    // A truncation, an extra letter and '_' in place of '-' each differ from the code by a single
    // character, so only an exact match that ignores case passes.
    const std::pair<const char*, bool> entries[] = {
        {"Owl7-fox", true},   {"OWL7-FOX", true},  {"owl7-fox", true}, {"Owl7-fo", false},
        {"Owl7-foxx", false}, {"Owl7_fox", false}, {"", false},
    };
    for (const auto& [entry, expected] : entries) {
        EXPECT_EQ(code.Matches(entry), expected) << entry;
    }
}

TEST(SecretCode, AcceptsOneToEightPrintableCharacters) {
    // The space, the tab and the non-ASCII bytes are refused as not printable, and "123456789" is
    // nine characters, one over the limit.
    const std::pair<std::string, bool> codes[] = {
        {"A", true},          {"12345678", true},   {"!~{}", true},       {"", false},
        {"123456789", false}, {"two words", false}, {"tab\there", false}, {"caf\xc3\xa9", false},
    };
    for (const auto& [code, acceptable] : codes) {
        // Problem returns an empty string for an acceptable code, and Create throws
        // invalid_argument for every code that Problem rejects.
        EXPECT_EQ(SecretCode::Problem(code).empty(), acceptable) << code;
        if (!acceptable) {
            EXPECT_THROW(SecretCode::Create(code), std::invalid_argument) << code;
        }
    }
}

TEST(SecretCode, IsStoredSaltedAndNeverInTheClear) {
    const auto first = SecretCode::Create("kestrel");
    const auto second = SecretCode::Create("kestrel");
    // Each code gets its own salt, so equal codes do not show as equal hashes.
    EXPECT_NE(first.Stored(), second.Stored());
    // The stored form starts with the scheme name and the iteration count 200000, each followed by
    // '$'.
    EXPECT_TRUE(first.Stored().starts_with("pbkdf2-sha256$200000$")) << first.Stored();

    TempFolder home;
    WriteBytes(home / "zelj.ini", "[Path]\r\nFilePath=/media/usb\r\n");
    ASSERT_TRUE(WriteSecretCode(home.path(), first));
    const auto text = ReadBytes(home / "zelj.ini");
    EXPECT_EQ(text.find("kestrel"), std::string::npos);
    EXPECT_EQ(text.find("KESTREL"), std::string::npos);
    // The [Security] section is appended after the untouched [Path] lines, keeping their CRLF
    // endings.
    EXPECT_TRUE(text.starts_with("[Path]\r\nFilePath=/media/usb\r\n[Security]\r\nSecretCode="))
        << text;

    const auto read = ReadSecretCode(home.path());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_TRUE(read.value().Matches("KESTREL"));
    EXPECT_FALSE(read.value().Matches("Z"));
}

TEST(SecretCode, AFolderWithoutTheSettingHasTheDefault) {
    TempFolder home;
    const auto noFile = ReadSecretCode(home.path());
    ASSERT_TRUE(noFile);
    EXPECT_TRUE(noFile.value().Matches("z"));
    // Looking for an absent setting must not create the file.
    EXPECT_FALSE(std::filesystem::exists(home / "zelj.ini")) << "reading writes nothing";
}

TEST(SecretCode, ADamagedSettingIsAnErrorNotTheDefault) {
    const auto good = SecretCode::Create("Z").Stored();
    // "pbkdf2-sha256$" is 14 characters, with its '$' at index 13, so find('$', 14) lands on the
    // '$' after the count. Each spliced entry therefore swaps in only a new count (0 or 99999999)
    // and keeps the salt and hash.
    const std::string damaged[] = {
        "",
        "Z",
        "plain$1$00$00",
        "pbkdf2-sha256$0" + good.substr(good.find('$', 14)),
        "pbkdf2-sha256$99999999" + good.substr(good.find('$', 14)),
        good.substr(0, good.size() - 2),
        good.substr(0, good.size() - 1) + "g",
        "pbkdf2-sha256$200000$$" + good.substr(good.rfind('$') + 1),
    };
    TempFolder home;
    for (const auto& stored : damaged) {
        EXPECT_FALSE(SecretCode::Parse(stored)) << stored;
        WriteBytes(home / "zelj.ini", "[Security]\r\nSecretCode=" + stored + "\r\n");
        const auto read = ReadSecretCode(home.path());
        ASSERT_FALSE(read) << stored;
        // Every damaged value gives an error naming set-secret-code, never a silent fallback to
        // the default.
        EXPECT_NE(read.error().message.find("set-secret-code"), std::string::npos);
    }
    // The undamaged source parses, so each failure above comes only from its damage.
    EXPECT_TRUE(SecretCode::Parse(good));
}

}  // namespace
}  // namespace zelj
