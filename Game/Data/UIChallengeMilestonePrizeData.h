#pragma once
// Whether one challenge star-milestone prize was claimed; saved inside DataGame.
#include "Engine/Core/FieldVisitor.h"

namespace Game {

class UIChallengeMilestonePrizeData {
 public:
  void Claim() { _isClaimed = true; }
  bool IsClaimed() const { return _isClaimed; }

  void Fields(Engine::FieldVisitor& v) { v("_isClaimed", _isClaimed); }

 private:
  bool _isClaimed = false;
};

}  // namespace Game
