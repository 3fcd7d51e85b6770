#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Outcome.h"

namespace zelj {

// The supervisor's Secret Code, which keeps a client at the keyboard out of the program
// and guards the reports. It is kept only as a salted, iterated hash (PBKDF2-HMAC-SHA256)
// of the upper-cased code, so the settings file never shows it; entries are upper-cased
// the same way, so the code is accepted in either case.
class SecretCode {
 public:
    static constexpr std::string_view kDefault = "Z";
    static constexpr std::size_t kMaxLength = 8;

    // The code a new program folder starts with, until a supervisor sets another.
    static SecretCode Default();

    // A fresh hash of `code` with a new random salt. Throws std::invalid_argument when
    // the code is not acceptable (see Problem).
    static SecretCode Create(std::string_view code);

    // The stored form written by Stored(); an error for text it did not write.
    static Outcome<SecretCode> Parse(std::string_view stored);

    // Why `code` cannot be a Secret Code, or an empty text when it can: 1 to 8 printable
    // ASCII characters without blanks, so the code can be typed the same on every keyboard
    // layout and terminal.
    static std::string Problem(std::string_view code);

    bool Matches(std::string_view entry) const;

    // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
    std::string Stored() const;

 private:
    SecretCode(std::uint32_t iterations, std::string salt, std::string hash);

    std::uint32_t iterations_;
    std::string salt_;
    std::string hash_;
};

// The code of a program folder: its setting in "zelj.ini" or, when there is none, the
// default. A setting that cannot be read as a stored code is an error rather than the
// default, so damaging the file never opens the lock.
Outcome<SecretCode> ReadSecretCode(const std::filesystem::path& programFolder);

Status WriteSecretCode(const std::filesystem::path& programFolder, const SecretCode& code);

}  // namespace zelj
