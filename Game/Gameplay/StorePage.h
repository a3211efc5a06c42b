#pragma once
// Hands the store link to the desktop's opener (never a shell); a refused or
// unopenable address is logged.
#include <string>

namespace Game {

class StorePage {
 public:
  StorePage() = delete;

  static void Open(const std::string& url);
};

}  // namespace Game
