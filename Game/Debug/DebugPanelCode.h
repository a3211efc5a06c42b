#pragma once
// The debug panel's entry code, checked against the salted hash the SDK's
// settings keep (VantorConfig::debugPanelCode):
//   pbkdf2-sha256$ITERATIONS$SALT$HASH   (salt and hash in hex)
// The code typed is hashed the same way and compared in constant time; the
// code itself is never kept, logged or shown.
#include <string>
#include <string_view>

namespace Game {

class DebugPanelCode {
 public:
  // Whether `typed` is the code `stored` is the hash of. A stored text that
  // is empty or not in the form above lets no code in.
  static bool Matches(std::string_view typed, std::string_view stored);
  // The stored form of `code` with a fresh random salt (tools and tests).
  static std::string Hash(std::string_view code, int iterations = kIterations);

  static constexpr int kIterations = 100000;
};

}  // namespace Game
