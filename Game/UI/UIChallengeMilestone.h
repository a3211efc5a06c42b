#pragma once
// The star bar beside the challenge list: it fills with the best stars of all
// challenge days, and each milestone along it holds a prize to claim once.
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/UIChallengeMilestonePrizeConfig.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIChallengeMilestone : public PFramework::Runtime::MonoCached {
 public:
  // Where `stars` sits along the bar, as a fraction of its height from the bottom.
  static float BarPosition(int stars, int challengeCount);

  const std::vector<UIChallengeMilestonePrizeConfig>& Configs() const { return _configs; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;

 private:
  Engine::Ref<Engine::UI::RectTransform> _root;
  Engine::Ref<Engine::UI::Image> _imgFill;
  Engine::AssetRef<Engine::Template> _itemPrefab;
  std::vector<UIChallengeMilestonePrizeConfig> _configs;
};

}  // namespace Game
