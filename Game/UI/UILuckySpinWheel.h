#pragma once
// The lucky-spin wheel: slots of coins and three skins the player does not own
// (one Coin, one Rescue, one Premium, kept between launches). A spin turns the
// wheel from where it rests to five turns plus a random sector further, over
// four seconds with a smooth ease, and awards the slot two after that sector,
// the one under the pointer.
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Game/UI/UILuckySpinItemConfig.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILuckySpinWheel : public PFramework::Runtime::MonoCached {
 public:
  static constexpr float kSpinSeconds = 4.0f;
  static constexpr int kFallbackCoins = 500;  // a skin slot with no skin of its kind left

  void Spin();
  bool IsPlaying() const { return _isPlaying; }
  Engine::Event<>& OnSpinEnd() { return _onSpinEnd; }

  // The slots in wheel order, and the angle the wheel rests at.
  const std::vector<UILuckySpinItemConfig>& Slots() const { return _configs; }
  float RestingAngle() const { return _startAngle; }
  // The slot a wheel resting at `angle` awards: two after the sector under the top.
  static int PrizeSlot(float angle, int slots);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void InitConfigs();
  void ConstructItems();
  void Award();
  void SetAngle(float degrees);

  Engine::Ref<Engine::Transform> _wheel;
  Engine::Ref<Engine::Transform> _itemRoot;
  Engine::AssetRef<Engine::Template> _itemPrefab;
  std::vector<UILuckySpinItemConfig> _configs;
  bool _isPlaying = false;
  std::vector<float> _sectorsAngles;
  float _finalAngle = 0.0f;
  float _startAngle = 0.0f;
  float _angle = 0.0f;
  float _currentLerpRotationTime = 0.0f;
  Engine::Event<> _onSpinEnd;
};

}  // namespace Game
