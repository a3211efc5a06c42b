/*
 * Reports the win when the bike touches the line, then plays the firework sound and switches on
 * the celebration objects.
 */
#include "Game/Gameplay/Finish.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Events/EventPlayerFinish.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

void Finish::OnTriggerEnter(Moto*) {
  // Switched off before the event goes out, so further contacts don't report a second finish.
  if (auto* collider = GetComponent<Engine::Collider2D>()) collider->set_enabled(false);
  PFramework::Runtime::StaticBus<EventPlayerFinish>::Post();
  if (auto* audio = PFramework::Runtime::AudioManager::Instance()) audio->Play(AudioFactory::SFXFinishFirework());
  // The celebration: every direct child (fireworks, banner).
  for (const auto& child : GameObjectCached()->children()) child->SetActive(true);
}

}  // namespace Game
