/*
 * Builds a skin's readable label; an unknown kind appears as its number.
 */
#include "Game/Data/SkinEquip.h"

namespace Game {

std::string SkinEquip::ToString() const { return SkinTypeName(_type) + " - " + std::to_string(_id); }

}  // namespace Game
