#pragma once
// One level button of the grid: its number, a locked, open or completed face,
// and its stars; an open level plays on a tap, a locked one says why not.
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataLevel.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UILevelSelectionItem : public PFramework::Runtime::UIButtonBase {
 public:
  void Construct(int levelIndex);
  void SetVisible(bool isVisible);
  int LevelIndex() const { return _levelIndex; }

  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Button_OnClick() override;

 private:
  using SpriteRef = Engine::AssetRef<Engine::Sprite>;

  Engine::Ref<Engine::UI::Text> _txtLevel;
  Engine::Ref<Engine::UI::Image> _imgBG;
  std::vector<Engine::Ref<Engine::UI::Image>> _imgStars;
  Engine::Ref<Engine::GameObject> _objStarRoot, _objLocked, _objRoot;
  SpriteRef _sprLocked, _sprUnlocked, _sprCompleted, _sprStarOn, _sprStarOff;
  int _levelIndex = 0;
  DataLevel _data;
};

}  // namespace Game
