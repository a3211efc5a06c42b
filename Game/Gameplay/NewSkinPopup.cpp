#include "Game/Gameplay/NewSkinPopup.h"

namespace Game {

void NewSkinPopup::Open() {}

}  // namespace Game
