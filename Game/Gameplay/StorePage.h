#pragma once
// Hands the store link to the platform. Seam: until the platform's URL opener
// joins the build, the link is only written to the log.
#include <string>

namespace Game {

class StorePage {
 public:
  StorePage() = delete;

  static void Open(const std::string& url);
};

}  // namespace Game
