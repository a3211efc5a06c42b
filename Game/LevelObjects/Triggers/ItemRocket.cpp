#include "Game/LevelObjects/Triggers/ItemRocket.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Moto/Moto.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"

namespace Game {

void ItemRocket::Fields(Engine::FieldVisitor& v) {
  v("_power", _power);
  v("_duration", _duration);
}

void ItemRocket::OnCollected(Moto* moto) {
  if (!moto) return;
  moto->BoostPower(_power, _duration);
  if (const Engine::Template* fx = PrefabFactory::FXItemRocketCollected())
    PFramework::Runtime::GameObjectExtensions::CreateRelativeLocal(*fx, moto->transform());
}

}  // namespace Game
