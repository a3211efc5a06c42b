#include "Game/UI/UILuckySpin.h"

#include "Engine/Platform/DateTime.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"

namespace Game {

float UILuckySpin::TimeRemain() {
  const double elapsed = Engine::DateTime::UtcNow().SecondsSince(DataGame::LuckySpinTime());
  return static_cast<float>(GameFactory::LuckySpinResetTime() - elapsed);
}

}  // namespace Game
