/*
 * Works out ownership on each call, so losing VIP withdraws premium skins that were not unlocked
 * themselves.
 */
#include "Game/Data/SkinData.h"

#include "Game/Data/DataGame.h"

namespace Game {

bool SkinData::IsUnlocked() const { return (_isPremium && DataGame::VIP()) || _isUnlocked; }

}  // namespace Game
