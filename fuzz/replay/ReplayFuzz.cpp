// Replay files: whatever the text, parsing gives a replay or an error naming
// the line, never a crash; and what the writer makes of a parsed replay the
// reader takes again (an exception escaping here is a finding).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Game/Replay/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Game::Replay replay;
  try {
    replay = Game::Replay::Parse(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  Game::Replay::Parse(replay.Serialize());
  return 0;
}
