#pragma once
// The menu's rider carousel: browse every skin, wear a locked one in the next
// level for an advert; an owned skin left showing when the menu closes is worn.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Data/EventSkinEquip.h"
#include "Game/Data/SkinEquip.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIMenuCharacter : public PFramework::Runtime::MonoCached {
 public:
  // The worn skin first, then every other skin by kind and id.
  void Build();
  void UpdateView();
  void Next();
  void Previous();
  void Try_OnReward(bool rewarded);

  int Index() const { return _index; }
  const std::vector<SkinEquip>& Skins() const { return _skins; }
  // Entry 0 is the worn skin as it is now, so a trial started elsewhere is not undone.
  const SkinEquip& Shown() const;

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void StaticBus_SkinEquip(const EventSkinEquip* event);

 private:
  bool Owned(const SkinEquip& skin) const;

  Engine::Ref<Engine::UI::Button> _btnNext;
  Engine::Ref<Engine::UI::Button> _btnPrevious;
  Engine::Ref<Engine::GameObject> _btnTry;
  Engine::Ref<UISkinPreview> _skinPreview;
  int _index = 0;
  std::vector<SkinEquip> _skins;  // entry 0 stands for DataGame::SkinCurrent
};

}  // namespace Game
