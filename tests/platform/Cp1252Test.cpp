/*
 * Checks the conversion between UTF-8 text and the Windows-1252 code page in both directions.
 * Every byte value survives a round trip. Accented letters, the euro sign and curly quotes map to
 * their single bytes. Characters outside the page, and malformed UTF-8, make Utf8ToCp1252 return
 * no value and FitsCp1252 false.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace zelj {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, MapsTheCharactersOfNamesToTheirCodePageBytes) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"NUÑEZ",
         "NU\xD1"
         "EZ"},
        {"José", "Jos\xE9"},
        {"€", "\x80"},
        {"‘’“”", "\x91\x92\x93\x94"},
        {"Ÿ", "\x9F"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Cp1252, RefusesWhatTheCodePageCannotHold) {
    // "\xC3" is a UTF-8 lead byte with nothing after it, "\xFF\xFE" is never valid UTF-8, and
    // "a\x80z" holds a stray continuation byte.
    for (const char* text : {"Ā", "Łódź", "中文", "🙂", "\xC3", "\xFF\xFE", "a\x80z"}) {
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << text;
        EXPECT_FALSE(FitsCp1252(text));
    }
    EXPECT_TRUE(FitsCp1252("O'Brien-Smith, Zoë"));
}

}  // namespace
}  // namespace zelj
