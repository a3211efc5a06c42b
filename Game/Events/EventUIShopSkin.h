#pragma once
// The skin selected in the shop, shown large by the preview.
#include "Game/Data/SkinEquip.h"
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventUIShopSkin final : public PFramework::Runtime::IEvent {
 public:
  explicit EventUIShopSkin(const SkinEquip& skin) : _skin(skin) {}
  const SkinEquip& Skin() const { return _skin; }

 private:
  SkinEquip _skin;
};

}  // namespace Game
