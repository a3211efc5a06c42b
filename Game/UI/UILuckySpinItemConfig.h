/*
 * Holds one wheel slot as a type tag and a value whose meaning follows the tag: a coin amount for
 * kCoin, a skin id within _skinType for kSkin.
 */
#pragma once
// One slot of the lucky-spin wheel: coins, or a skin.
#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/SkinType.h"

namespace Game {

class UILuckySpinItemConfig {
 public:
  static constexpr int kCoin = 0;
  static constexpr int kSkin = 1;

  UILuckySpinItemConfig() = default;
  explicit UILuckySpinItemConfig(int coinValue) : _type(kCoin), _value(coinValue) {}
  UILuckySpinItemConfig(SkinType skinType, int value) : _type(kSkin), _skinType(skinType), _value(value) {}

  int Type() const { return _type; }
  SkinType GetSkinType() const { return _skinType; }
  int Value() const { return _value; }
  bool IsSkin() const { return _type == kSkin; }

  void Fields(Engine::FieldVisitor& v) {
    v("_type", _type);
    v("_skinType", _skinType);
    v("_value", _value);
  }

 private:
  int _type = kCoin;
  // Matters only when _type is kSkin. SkinType::Coin is a kind of skin, not a coin prize.
  SkinType _skinType = SkinType::Coin;
  int _value = 0;
};

}  // namespace Game
