/*
 * Checks Sha256, HmacSha256 and Pbkdf2HmacSha256 against published test vectors, and checks that
 * incremental Update calls give the digest of the whole input. The Hex helper turns each output
 * byte into two lowercase hex digits for comparison.
 */
#include "settings/Sha256.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace zelj {
namespace {

template <typename Bytes>
std::string Hex(const Bytes& bytes) {
    std::string hex;
    // Two digits plus the terminating null fill the three chars that snprintf writes.
    char two[3];
    for (const auto c : bytes) {
        // The cast to unsigned char makes a byte above 0x7f print as its two digits and not as a
        // negative int.
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
        hex += two;
    }
    return hex;
}

// Digests published with FIPS 180-4's examples.
TEST(Sha256, GivesThePublishedDigests) {
    EXPECT_EQ(Hex(Sha256::Of("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Sha256::Of("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Sha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, GivesTheSameDigestHoweverTheInputIsCut) {
    Sha256 pieces;
    // Each pass feeds 1 + i % 7 bytes and then 999 - i % 7 bytes, which is 1000 together. For i =
    // 3 that is 4 then 996. The 1000 passes give a million 'a's in pieces that fall across block
    // boundaries in changing places.
    const std::string chunk(1000, 'a');
    for (int i = 0; i < 1000; ++i) {
        pieces.Update(std::string_view(chunk).substr(0, 1 + i % 7));
        pieces.Update(std::string_view(chunk).substr(0, 1000 - 1 - i % 7));
    }
    EXPECT_EQ(Hex(pieces.Finish()),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Test cases 1, 2 and 6 of RFC 4231 (the last with a key longer than a block).
TEST(HmacSha256, GivesThePublishedCodes) {
    EXPECT_EQ(Hex(HmacSha256(std::string(20, '\x0b'), "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex(HmacSha256(std::string(131, '\xaa'),
                             "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

// The PBKDF2-HMAC-SHA256 vectors published in RFC 7914, section 11.
TEST(Pbkdf2HmacSha256, GivesThePublishedKeys) {
    EXPECT_EQ(Hex(Pbkdf2HmacSha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(Hex(Pbkdf2HmacSha256("Password", "NaCl", 80000, 64)),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // Asking for 20 bytes must give the first 20 of the 64-byte key, so the requested length only
    // truncates the output.
    EXPECT_EQ(Pbkdf2HmacSha256("passwd", "salt", 1, 20),
              Pbkdf2HmacSha256("passwd", "salt", 1, 64).substr(0, 20));
}

}  // namespace
}  // namespace zelj
