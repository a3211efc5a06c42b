#pragma once
// What one lucky chest holds: a coin amount, or a skin.
#include <optional>

#include "Game/Data/SkinEquip.h"

namespace Game {

class UILuckyChestConfig {
 public:
  UILuckyChestConfig() = default;
  explicit UILuckyChestConfig(int coin) : _coin(coin) {}
  explicit UILuckyChestConfig(const SkinEquip& skin) : _skinEquip(skin) {}

  bool IsSkin() const { return _skinEquip.has_value(); }
  const SkinEquip& Skin() const { return *_skinEquip; }
  int Coin() const { return _coin; }

 private:
  std::optional<SkinEquip> _skinEquip;
  int _coin = 0;
};

}  // namespace Game
