/*
 * Maps each skin kind to a fixed word; with no default label, compilers can warn about a kind
 * without a case.
 */
#include "Game/Data/SkinType.h"

namespace Game {

std::string SkinTypeName(SkinType type) {
  switch (type) {
    case SkinType::Premium: return "Premium";
    case SkinType::Rescue: return "Rescue";
    case SkinType::Coin: return "Coin";
  }
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Game
