#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelj {

// SHA-256 (FIPS 180-4), for hashing the Secret Code; kept here so the core needs no
// crypto library.
class Sha256 {
 public:
    static constexpr std::size_t kDigestBytes = 32;
    static constexpr std::size_t kBlockBytes = 64;
    using Digest = std::array<unsigned char, kDigestBytes>;

    Sha256();
    void Update(std::string_view bytes);
    void Update(const unsigned char* bytes, std::size_t count);
    // The digest of everything given so far; the object is spent afterwards.
    Digest Finish();

    static Digest Of(std::string_view bytes);

 private:
    void Compress(const unsigned char* block);

    std::array<std::uint32_t, 8> state_;
    std::array<unsigned char, kBlockBytes> pending_{};
    std::size_t pendingCount_ = 0;
    std::uint64_t totalBytes_ = 0;
};

// HMAC-SHA256 (RFC 2104).
Sha256::Digest HmacSha256(std::string_view key, std::string_view message);

// PBKDF2 with HMAC-SHA256 (RFC 8018): `length` bytes derived from the password and salt.
std::string Pbkdf2HmacSha256(std::string_view password, std::string_view salt,
                             std::uint32_t iterations, std::size_t length);

}  // namespace zelj
