/*
 * Computes SHA-256 incrementally and builds HMAC-SHA256 and PBKDF2 on top of it. Update gathers
 * bytes into a 64-byte pending block and compresses each block once it is full. Finish pads the
 * message through the same Update path, then reads the state out big-endian. HmacKey hashes the
 * two key pads once and copies those partial states for each message, which keeps the many HMAC
 * calls of PBKDF2 cheap.
 */
#include "Sha256.h"

#include <algorithm>
#include <cstring>

namespace zelj {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::uint32_t Rotr(std::uint32_t x, int n) {
    // Called only with n from 2 to 25, so neither shift reaches 32 bits, where a shift of a 32-bit
    // value is undefined.
    return (x >> n) | (x << (32 - n));
}

}  // namespace

Sha256::Sha256()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Compress(const unsigned char* block) {
    std::array<std::uint32_t, 64> w;
    for (std::size_t i = 0; i < 16; ++i) {
        // Words are read big-endian: bytes 01 02 03 04 give 0x01020304.
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The rounds work on copies so that their result can be added onto the unchanged state
    // afterwards.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
        const std::uint32_t s0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> add = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i) {
        state_[i] += add[i];
    }
}

void Sha256::Update(const unsigned char* bytes, std::size_t count) {
    totalBytes_ += count;
    while (count > 0) {
        // Takes no more than fills the pending block, so input of any size is compressed 64 bytes
        // at a time and the remainder waits for the next Update or Finish.
        const std::size_t take = std::min(count, kBlockBytes - pendingCount_);
        std::memcpy(pending_.data() + pendingCount_, bytes, take);
        pendingCount_ += take;
        bytes += take;
        count -= take;
        if (pendingCount_ == kBlockBytes) {
            Compress(pending_.data());
            pendingCount_ = 0;
        }
    }
}

void Sha256::Update(std::string_view bytes) {
    Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

Sha256::Digest Sha256::Finish() {
    // The bit count is taken before padding because the padding goes through Update, which raises
    // totalBytes_.
    const std::uint64_t bits = totalBytes_ * 8;
    const unsigned char marker = 0x80;
    Update(&marker, 1);
    const unsigned char zero = 0;
    // Example: "abc" leaves 3 bytes pending. The marker makes 4, zeros run to 56, and the 8 length
    // bytes fill 64 and trigger the compression. With 60 bytes pending the marker passes 56, so
    // the zeros fill and compress that block, then pad a second one.
    while (pendingCount_ != kBlockBytes - 8) {
        Update(&zero, 1);
    }
    std::array<unsigned char, 8> length;
    for (std::size_t i = 0; i < 8; ++i) {
        length[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    }
    Update(length.data(), length.size());
    Digest digest;
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            // State words are written out big-endian, in the same order the message words were
            // read.
            digest[4 * i + j] = static_cast<unsigned char>(state_[i] >> (24 - 8 * j));
        }
    }
    return digest;
}

Sha256::Digest Sha256::Of(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.Finish();
}

namespace {

// The two hash states of an HMAC key, after its inner and outer pads; each message then
// costs only its own blocks.
struct HmacKey {
    Sha256 inner;
    Sha256 outer;

    explicit HmacKey(std::string_view key) {
        std::array<unsigned char, Sha256::kBlockBytes> block{};
        // A key longer than a block is replaced by its digest; a shorter key, or one of exactly 64
        // bytes, is used as it is, zero-filled to the block.
        if (key.size() > Sha256::kBlockBytes) {
            const auto digest = Sha256::Of(key);
            std::copy(digest.begin(), digest.end(), block.begin());
        } else {
            std::memcpy(block.data(), key.data(), key.size());
        }
        std::array<unsigned char, Sha256::kBlockBytes> pad;
        for (std::size_t i = 0; i < pad.size(); ++i) {
            pad[i] = block[i] ^ 0x36;
        }
        inner.Update(pad.data(), pad.size());
        for (std::size_t i = 0; i < pad.size(); ++i) {
            pad[i] = block[i] ^ 0x5c;
        }
        outer.Update(pad.data(), pad.size());
    }

    Sha256::Digest Mac(const unsigned char* message, std::size_t count) const {
        // Works on copies of the pad states, so Mac stays const and one key serves any number of
        // messages.
        Sha256 in = inner;
        in.Update(message, count);
        const auto innerDigest = in.Finish();
        Sha256 out = outer;
        out.Update(innerDigest.data(), innerDigest.size());
        return out.Finish();
    }
};

}  // namespace

Sha256::Digest HmacSha256(std::string_view key, std::string_view message) {
    return HmacKey(key).Mac(reinterpret_cast<const unsigned char*>(message.data()), message.size());
}

std::string Pbkdf2HmacSha256(std::string_view password, std::string_view salt,
                             std::uint32_t iterations, std::size_t length) {
    const HmacKey key(password);
    std::string derived;
    for (std::uint32_t block = 1; derived.size() < length; ++block) {
        std::string first(salt);
        // Appends the block index as four big-endian bytes: block 1 adds 00 00 00 01 to the salt.
        for (int shift = 24; shift >= 0; shift -= 8) {
            first += static_cast<char>((block >> shift) & 0xff);
        }
        auto u = key.Mac(reinterpret_cast<const unsigned char*>(first.data()), first.size());
        auto t = u;
        // Each round MACs the previous output and XORs it into t; with one iteration, t stays the
        // first MAC.
        for (std::uint32_t i = 1; i < iterations; ++i) {
            u = key.Mac(u.data(), u.size());
            for (std::size_t j = 0; j < t.size(); ++j) {
                t[j] ^= u[j];
            }
        }
        // Example: a length of 32 needs one block, because a digest is 32 bytes; a length of 40
        // takes 32 bytes from block 1 and 8 from block 2.
        const std::size_t take = std::min(t.size(), length - derived.size());
        derived.append(reinterpret_cast<const char*>(t.data()), take);
    }
    return derived;
}

}  // namespace zelj
