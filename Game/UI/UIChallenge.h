#pragma once
// The daily-challenge list: one row per challenge level, shown from its top.
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIChallenge : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Transform> _root;
  Engine::AssetRef<Engine::Template> _itemPrefab;
};

}  // namespace Game
