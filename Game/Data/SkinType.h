#pragma once
// The three kinds of skin. A skin is its kind plus its id, the id being its
// position in that kind's list of the skin catalogue.
#include <cstdint>
#include <string>

namespace Game {

enum class SkinType : int32_t { Premium = 0, Rescue = 1, Coin = 2 };

// The kind's name ("Premium"); other values as their number.
std::string SkinTypeName(SkinType type);

}  // namespace Game
