/*
 * Posts the tutorial event, then switches its own object off so that later arrivals post nothing.
 */
#include "Game/LevelObjects/TriggerTutorialSpin.h"

#include "Engine/Core/GameObject.h"
#include "Game/Events/EventTutorial.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

void TriggerTutorialSpin::OnTriggerEnter(Moto*) {
  PFramework::Runtime::StaticBus<EventTutorial>::Post();
  gameObject()->SetActive(false);
}

}  // namespace Game
