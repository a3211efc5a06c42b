/*
 * Builds the wheel's slots, turns the wheel and pays the prize. Awake settles the configs, works
 * out one angle per slot and creates the items; Spin then only picks a target, and Update eases
 * the angle towards it each frame until Award pays and raises the end event. Angles run negative
 * as the wheel turns, and _startAngle holds the resting angle from which both the prize and the
 * next spin are worked out.
 */
#include "Game/UI/UILuckySpinWheel.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UIGetCoinx2.h"
#include "Game/UI/UILuckySpinItem.h"
#include "PFramework/Runtime/Extensions/VectorExtensions.h"

namespace Game {

void UILuckySpinWheel::Fields(Engine::FieldVisitor& v) {
  v("_wheel", _wheel);
  v("_itemRoot", _itemRoot);
  v("_itemPrefab", _itemPrefab);
  v("_configs", _configs);
}

void UILuckySpinWheel::Awake() {
  InitConfigs();
  const int n = static_cast<int>(_configs.size());
  _sectorsAngles.clear();
  // Eight slots give 0, 45, 90 and so on up to 315.
  for (int i = 0; i < n; ++i) _sectorsAngles.push_back(360.0f / static_cast<float>(n) * static_cast<float>(i));
  if (_itemRoot && _itemPrefab)
    for (int i = 0; i < n; ++i) {
      Engine::GameObject* item = Engine::Instantiate(*_itemPrefab, _itemRoot.get());
      item->transform()->set_localEulerAngles({0.0f, 0.0f, _sectorsAngles[static_cast<size_t>(i)]});
    }
  ConstructItems();
  SetAngle(_startAngle);
}

// Puts the three skins, in wheel order, into the slots already marked as skins and leaves coin
// slots as configured. It runs again after a skin is won, when that skin reads as unlocked and
// gets replaced.
void UILuckySpinWheel::InitConfigs() {
  std::vector<SkinEquip>& stored = DataGame::LuckySpinSkins();
  constexpr SkinType kinds[] = {SkinType::Coin, SkinType::Rescue, SkinType::Premium};
  if (stored.empty())
    for (SkinType kind : kinds) stored.emplace_back(kind, SkinFactory::GetRandomAvailableSkinID(kind));
  // This opening's skins: a stored one the player has got since is swapped for another of its kind.
  std::deque<UILuckySpinItemConfig> queue;
  for (size_t i = 0; i < 3; ++i) {
    const SkinType kind = kinds[i];
    int id = i < stored.size() ? stored[i].ID() : -1;
    if (id >= 0 && DataGame::GetSkinData(kind, id).IsUnlocked()) id = SkinFactory::GetRandomAvailableSkinID(kind);
    // A negative id means no skin of this kind is left, so the slot pays kFallbackCoins instead.
    if (id < 0) queue.emplace_back(kFallbackCoins);
    else queue.emplace_back(kind, id);
  }
  for (UILuckySpinItemConfig& slot : _configs) {
    if (!slot.IsSkin() || queue.empty()) continue;
    slot = queue.front();
    queue.pop_front();
  }
}

void UILuckySpinWheel::ConstructItems() {
  if (!_itemRoot) return;
  const int count = std::min(_itemRoot->childCount(), static_cast<int>(_configs.size()));
  for (int i = 0; i < count; ++i)
    if (auto* item = _itemRoot->GetChild(i)->gameObject()->GetComponent<UILuckySpinItem>())
      item->Construct(_configs[static_cast<size_t>(i)]);
}

void UILuckySpinWheel::Spin() {
  if (_sectorsAngles.empty()) return;
  _currentLerpRotationTime = 0.0f;
  const int pick = PFramework::Runtime::Vector2IntExtensions::RandomWithin({0, static_cast<int>(_sectorsAngles.size())});
  // 1800 is five full turns. With eight slots and pick 3 the target is -(135 + 1800) = -1935.
  _finalAngle = -(_sectorsAngles[static_cast<size_t>(pick)] + 1800.0f);
  _isPlaying = true;
}

void UILuckySpinWheel::Update() {
  if (!_isPlaying) return;
  _currentLerpRotationTime += Engine::Time::deltaTime();
  if (_currentLerpRotationTime > kSpinSeconds || _angle == _finalAngle) {
    _currentLerpRotationTime = kSpinSeconds;
    // The flag drops before Award, so a listener to the end event already sees IsPlaying as false.
    _isPlaying = false;
    // Removes the whole turns: -1935 comes to rest at -135. Award reads this value, so it must be
    // set first.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    SetAngle(_startAngle);
    Award();
    return;
  }
  const float x = _currentLerpRotationTime / kSpinSeconds;
  // Starts and stops gently: at x = 0.5 this is 0.125 * (0.5 * (3 - 15) + 10) = 0.5, half the
  // travel at half the time.
  const float e = std::clamp(x * x * x * (x * (6.0f * x - 15.0f) + 10.0f), 0.0f, 1.0f);
  SetAngle(_startAngle + (_finalAngle - _startAngle) * e);
}

// Turns a resting angle back into a slot. At -135 with eight slots k is -3, so d is 3 + 2 = 5; at
// -315 it is 7 + 2 = 9, which wraps to 1.
int UILuckySpinWheel::PrizeSlot(float angle, int slots) {
  if (slots <= 0) return 0;
  const int k = static_cast<int>(std::nearbyint(angle / (360.0f / static_cast<float>(slots))));  // halves to even
  int d = std::abs(k) + 2;
  if (d >= slots) d -= slots;
  return std::clamp(d, 0, slots - 1);
}

void UILuckySpinWheel::Award() {
  const int d = PrizeSlot(_startAngle, static_cast<int>(_configs.size()));
  if (d < static_cast<int>(_configs.size())) {
    const UILuckySpinItemConfig prize = _configs[static_cast<size_t>(d)];
    if (prize.IsSkin()) {
      GameHelper::UnlockAndEquipSkin(prize.GetSkinType(), prize.Value());
      InitConfigs();
      ConstructItems();
    } else {
      DataGame::SetResourceCoin(DataGame::ResourceCoin() + prize.Value());
      UIGetCoinx2::Open(prize.Value());
    }
  }
  // Raised last, once the prize has been paid.
  _onSpinEnd.Invoke();
}

void UILuckySpinWheel::SetAngle(float degrees) {
  _angle = degrees;
  if (_wheel) _wheel->set_localEulerAngles({0.0f, 0.0f, degrees});
  // Each slot's picture and words ride round with the wheel but stay upright, so they read at any angle.
  if (!_itemRoot) return;
  const int count = std::min(_itemRoot->childCount(), static_cast<int>(_sectorsAngles.size()));
  for (int i = 0; i < count; ++i) {
    Engine::Transform* item = _itemRoot->GetChild(i);
    // The first child is turned against both the wheel and its own slot: with the wheel at -135,
    // the item at 45 gives its child 90, a net turn of zero.
    if (item->childCount() > 0)
      item->GetChild(0)->set_localEulerAngles({0.0f, 0.0f, -(degrees + _sectorsAngles[static_cast<size_t>(i)])});
  }
}

}  // namespace Game
