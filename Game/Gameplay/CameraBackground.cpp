/*
 * Waits for the level to be built, then hangs one background from the factory's list under this
 * object's own transform. The level's 1-based id picks the entry, and a null entry leaves the
 * camera without a background.
 */
#include "Game/Gameplay/CameraBackground.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/Level.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"

namespace Game {

using PFramework::Runtime::StaticBus;

// With five backgrounds, id 1 gives 0 and id 9 gives 4. `count` must be at least 1, since
// std::clamp is undefined when its bounds cross.
int CameraBackground::BackgroundIndex(int backgroundID, int count) { return std::clamp(backgroundID - 1, 0, count - 1); }

void CameraBackground::Awake() {
  StaticBus<EventLevelConstruct>::Subscribe(this, &CameraBackground::StaticBus_LevelConstruct);
}

void CameraBackground::OnDestroy() {
  StaticBus<EventLevelConstruct>::Unsubscribe(this, &CameraBackground::StaticBus_LevelConstruct);
}

void CameraBackground::StaticBus_LevelConstruct(const EventLevelConstruct* event) {
  const auto& backgrounds = PrefabFactory::Backgrounds();
  if (backgrounds.empty() || !event->Level()) return;
  const int index = BackgroundIndex(event->Level()->BackgroundID(), static_cast<int>(backgrounds.size()));
  if (const Engine::Template* background = backgrounds[static_cast<size_t>(index)].get())
    PFramework::Runtime::GameObjectExtensions::CreateRelativeLocal(*background, transform());
}

}  // namespace Game
