#pragma once
// One star milestone of the challenge bar: the total challenge stars it needs
// and its prize, coins or a random skin (coins again when no skin is left).
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/Sprite.h"

namespace Game {

class UIChallengeMilestonePrizeConfig {
 public:
  int Star() const { return _star; }
  bool IsSkin() const { return _isSkin; }
  int Value() const { return _value; }
  Engine::Sprite* Icon() const { return _icon.get(); }

  void Fields(Engine::FieldVisitor& v) {
    v("_star", _star);
    v("_isSkin", _isSkin);
    v("_value", _value);
    v("_icon", _icon);
  }

 private:
  int _star = 0;
  bool _isSkin = false;
  int _value = 0;
  Engine::AssetRef<Engine::Sprite> _icon;
};

}  // namespace Game
