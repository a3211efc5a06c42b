#include "Game/UI/UIGift.h"

#include "Engine/Platform/DateTime.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"

namespace Game {

namespace {
double SinceRefresh() { return Engine::DateTime::UtcNow().SecondsSince(DataGame::GiftRefreshTime()); }
}  // namespace

bool UIGift::IsRefreshAvailable() { return SinceRefresh() > GameFactory::GiftRefreshTime(); }

float UIGift::RefreshTimeRemain() { return static_cast<float>(GameFactory::GiftRefreshTime() - SinceRefresh()); }

}  // namespace Game
