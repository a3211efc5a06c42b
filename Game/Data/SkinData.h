#pragma once
// Ownership of one skin, saved inside DataGame.
#include "Engine/Core/FieldVisitor.h"

namespace Game {

class SkinData {
 public:
  void Unlock() { _isUnlocked = true; }
  void SetPremium() { _isPremium = true; }
  // Owned: unlocked, or a premium skin while the player is VIP.
  bool IsUnlocked() const;

  void Fields(Engine::FieldVisitor& v) {
    v("_isUnlocked", _isUnlocked);
    v("_isPremium", _isPremium);
  }

 private:
  bool _isUnlocked = false;
  bool _isPremium = false;
};

}  // namespace Game
