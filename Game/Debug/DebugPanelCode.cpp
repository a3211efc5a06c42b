/*
 * Derives a 32-byte key from a code and a salt with OpenSSL's PBKDF2, and checks a typed code by
 * repeating that derivation. Matches parses the stored text first and uses the salt and iteration
 * count found there, so hashes made with different counts still verify. Hash writes the same four
 * '$'-separated fields that Parse reads, so the two must change together.
 */
#include "Game/Debug/DebugPanelCode.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// A stored hash asking for more work than this is broken, not careful.
constexpr long kMaxIterations = 10000000;

// Two digits make one byte: "a7" gives 10 * 16 + 7 = 167. Empty text, an odd length or a non-hex
// character gives nullopt.
std::optional<std::vector<unsigned char>> FromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2) return std::nullopt;
  std::vector<unsigned char> bytes;
  bytes.reserve(hex.size() / 2);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return bytes;
}

std::string ToHex(const unsigned char* bytes, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

bool Derive(std::string_view code, const std::vector<unsigned char>& salt, int iterations, unsigned char* out,
            size_t outBytes) {
  return PKCS5_PBKDF2_HMAC(code.data(), static_cast<int>(code.size()), salt.data(), static_cast<int>(salt.size()),
                           iterations, EVP_sha256(), static_cast<int>(outBytes), out) == 1;
}

struct Stored {
  int iterations = 0;
  std::vector<unsigned char> salt, hash;
};

std::optional<Stored> Parse(std::string_view text) {
  std::vector<std::string_view> parts;
  // Empty pieces are kept, so a trailing '$' on a valid text makes five parts and fails the count
  // below.
  for (size_t at = 0;;) {
    const size_t sep = text.find('$', at);
    parts.push_back(text.substr(at, sep == std::string_view::npos ? std::string_view::npos : sep - at));
    if (sep == std::string_view::npos) break;
    at = sep + 1;
  }
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  long iterations = 0;
  for (char c : parts[1]) {
    // The bound is tested before each multiplication, so the value cannot pass 100000009 and fits
    // a 32-bit long however many digits follow.
    if (c < '0' || c > '9' || iterations > kMaxIterations) return std::nullopt;
    iterations = iterations * 10 + (c - '0');
  }
  if (parts[1].empty() || iterations < 1 || iterations > kMaxIterations) return std::nullopt;
  auto salt = FromHex(parts[2]);
  auto hash = FromHex(parts[3]);
  // Matches compares kHashBytes bytes of this hash, so a shorter one would be read past its end.
  // The salt may have any length but zero.
  if (!salt || !hash || hash->size() != kHashBytes) return std::nullopt;
  return Stored{static_cast<int>(iterations), std::move(*salt), std::move(*hash)};
}

}  // namespace

bool DebugPanelCode::Matches(std::string_view typed, std::string_view stored) {
  const std::optional<Stored> s = Parse(stored);
  if (!s || typed.empty()) return false;
  unsigned char derived[kHashBytes];
  if (!Derive(typed, s->salt, s->iterations, derived, sizeof derived)) return false;
  const bool same = CRYPTO_memcmp(derived, s->hash.data(), kHashBytes) == 0;
  // A plain memset just before the buffer goes out of scope could be optimised away; this call is
  // not.
  OPENSSL_cleanse(derived, sizeof derived);
  return same;
}

std::string DebugPanelCode::Hash(std::string_view code, int iterations) {
  std::vector<unsigned char> salt(kSaltBytes);
  // Failure gives an empty string, which Parse refuses as a stored text because it has only one
  // part.
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return {};
  unsigned char derived[kHashBytes];
  if (!Derive(code, salt, iterations, derived, sizeof derived)) return {};
  std::string out = std::string(kScheme) + "$" + std::to_string(iterations) + "$" + ToHex(salt.data(), salt.size()) +
                    "$" + ToHex(derived, sizeof derived);
  OPENSSL_cleanse(derived, sizeof derived);
  return out;
}

}  // namespace Game
