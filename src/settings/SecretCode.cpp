/*
 * Keeps the Secret Code as a salted PBKDF2-HMAC-SHA256 hash and converts it to and from the
 * one-line text stored in zelj.ini. Create checks the code with Problem, upper-cases it and hashes
 * it at kIterations. Parse reads the stored form back and keeps the count it names, within limits,
 * so a code stored with another count still checks. Matches hashes an entry with the stored salt
 * and count and compares without an early exit. ReadSecretCode and WriteSecretCode connect this to
 * AppSettings.
 */
#include "SecretCode.h"

#include <sys/random.h>

#include <cerrno>
#include <charconv>
#include <stdexcept>

#include "AppSettings.h"
#include "Sha256.h"
#include "platform/AsciiText.h"

namespace zelj {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
// High enough to make trying codes against a copied settings file slow, low enough that
// the prompt still answers within a fraction of a second.
constexpr std::uint32_t kIterations = 200'000;
// A stored count above this is not one we wrote, and would freeze the prompt.
constexpr std::uint32_t kMostIterations = 10'000'000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

std::string Hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex += digits[b >> 4];
        hex += digits[b & 0x0f];
    }
    return hex;
}

// False for text that is not an even, non-empty run of hex digits.
bool FromHex(std::string_view hex, std::string& bytes) {
    // Example: "0a" gives the byte 10, while "", "0" and "0g" are refused; upper-case hex digits
    // are accepted too.
    if (hex.empty() || hex.size() % 2 != 0) {
        return false;
    }
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (ec != std::errc() || end != hex.data() + i + 2) {
            return false;
        }
        bytes += static_cast<char>(value);
    }
    return true;
}

// A fresh salt from the system's random source.
std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t filled = 0;
    while (filled < count) {
        // getrandom may fill fewer bytes than asked, so the loop carries on from where it stopped;
        // an interrupted call is retried and any other failure throws.
        const ssize_t n = ::getrandom(bytes.data() + filled, count - filled, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("the system could not supply random bytes for a salt");
        }
        filled += static_cast<std::size_t>(n);
    }
    return bytes;
}

// Compares in a time that does not depend on where the texts differ.
bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // OR-ing every XOR makes the loop run the full length instead of stopping at the first
        // difference.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

FileError Damaged(const std::string& why) {
    return FileError{FileErrorKind::Other,
                     "The Secret Code setting in zelj.ini is damaged (" + why +
                         "); set the code again with: zelj-cli set-secret-code --home DIR"};
}

}  // namespace

SecretCode::SecretCode(std::uint32_t iterations, std::string salt, std::string hash)
    : iterations_(iterations), salt_(std::move(salt)), hash_(std::move(hash)) {}

SecretCode SecretCode::Default() {
    return Create(kDefault);
}

SecretCode SecretCode::Create(std::string_view code) {
    if (const auto problem = Problem(code); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    std::string salt = RandomBytes(kSaltBytes);
    auto hash = Pbkdf2HmacSha256(UpperCased(code), salt, kIterations, kHashBytes);
    return SecretCode(kIterations, std::move(salt), std::move(hash));
}

std::string SecretCode::Problem(std::string_view code) {
    if (code.empty()) {
        return "the Secret Code is empty";
    }
    if (code.size() > kMaxLength) {
        return "the Secret Code is longer than 8 characters";
    }
    for (const char c : code) {
        // Refuses blanks, control characters and DEL. Bytes above 127 are refused too: as a signed
        // char they fall at or below ' ', and as an unsigned char they are above '~'.
        if (c <= ' ' || c > '~') {
            return "the Secret Code may hold only letters, digits and punctuation, no blanks";
        }
    }
    return {};
}

Outcome<SecretCode> SecretCode::Parse(std::string_view stored) {
    std::string_view parts[4];
    std::string_view rest = stored;
    // Cuts at the first three '$'; anything after the third, any further '$' included, becomes the
    // hash text, which FromHex then refuses.
    for (int i = 0; i < 3; ++i) {
        const auto dollar = rest.find('$');
        if (dollar == std::string_view::npos) {
            return Damaged("not a stored code");
        }
        parts[i] = rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
    }
    parts[3] = rest;
    if (parts[0] != kScheme) {
        return Damaged("unknown kind of hash");
    }
    std::uint32_t iterations = 0;
    const auto [end, ec] =
        std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    // The end check makes the whole field a plain decimal count: "200000x" is refused, and
    // from_chars accepts no sign or leading blanks.
    if (ec != std::errc() || end != parts[1].data() + parts[1].size() || iterations == 0 ||
        iterations > kMostIterations) {
        return Damaged("bad iteration count");
    }
    std::string salt;
    std::string hash;
    // The salt's length is not checked against kSaltBytes; the hash must be exactly kHashBytes,
    // since Matches derives that many bytes.
    if (!FromHex(parts[2], salt) || !FromHex(parts[3], hash) || hash.size() != kHashBytes) {
        return Damaged("bad salt or hash");
    }
    return SecretCode(iterations, std::move(salt), std::move(hash));
}

bool SecretCode::Matches(std::string_view entry) const {
    if (!Problem(entry).empty()) {
        return false;
    }
    // Uses the stored salt and count rather than kIterations, so a code stored with another count
    // still matches.
    const auto hash = Pbkdf2HmacSha256(UpperCased(entry), salt_, iterations_, hash_.size());
    return SameBytes(hash, hash_);
}

std::string SecretCode::Stored() const {
    return std::string(kScheme) + "$" + std::to_string(iterations_) + "$" + Hex(salt_) + "$" +
           Hex(hash_);
}

Outcome<SecretCode> ReadSecretCode(const std::filesystem::path& programFolder) {
    const auto stored = AppSettings(programFolder).StoredSecretCode();
    if (!stored) {
        return stored.error();
    }
    // With no setting the default code is hashed afresh, with a new salt, on every call.
    if (!stored.value()) {
        return SecretCode::Default();
    }
    return SecretCode::Parse(*stored.value());
}

Status WriteSecretCode(const std::filesystem::path& programFolder, const SecretCode& code) {
    return AppSettings(programFolder).SetStoredSecretCode(code.Stored());
}

}  // namespace zelj
