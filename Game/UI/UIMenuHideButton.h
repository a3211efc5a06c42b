#pragma once
// Keeps menu buttons hidden until the level that opens them is unlocked.
#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIMenuHideButton : public PFramework::Runtime::MonoCached {
 public:
  struct Config {
    Engine::Ref<Engine::GameObject> Button;
    int Level = 1;  // 1-based number of the normal level that shows it
    void Fields(Engine::FieldVisitor& v) {
      v("Button", Button);
      v("Level", Level);
    }
  };

  void Fields(Engine::FieldVisitor& v) override { v("_configs", _configs); }
  void Awake() override;

 private:
  std::vector<Config> _configs;
};

}  // namespace Game
