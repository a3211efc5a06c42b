#include "Game/Gameplay/RatePopup.h"

namespace Game {

void RatePopup::Open() {}

}  // namespace Game
