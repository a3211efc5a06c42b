#pragma once
// The one shared interface material: the grey-out of challenge prizes not yet reached.
#include "Engine/UI/UIMaterial.h"
#include "Game/Data/Catalogue.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"

namespace Game {

class MaterialFactory : public PFramework::Runtime::ScriptableObjectSingleton<MaterialFactory> {
 public:
  static Engine::UI::UIMaterial* UIGrayscale() { return Catalogue<MaterialFactory>()._uiGrayscale.get(); }

  void Fields(Engine::FieldVisitor& v) override { v("_uiGrayscale", _uiGrayscale); }

 private:
  Engine::AssetRef<Engine::UI::UIMaterial> _uiGrayscale;
};

}  // namespace Game
