/*
 * Finds skins by kind and id and picks ones the player does not own yet. The catalogue supplies
 * the lists and DataGame the ownership, which is asked for again on each call. The random picks
 * build on each other: the list of free ids feeds the single id, which feeds the search across
 * kinds.
 */
#include "Game/Data/SkinFactory.h"

#include <algorithm>

#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"

namespace Game {

using PFramework::Runtime::ListExtensions;

std::vector<SkinConfig>* SkinFactory::ListOf(SkinType type) {
  SkinFactory& factory = Get();
  switch (type) {
    case SkinType::Premium: return &factory._skinPremiums;
    case SkinType::Rescue: return &factory._skinRescues;
    case SkinType::Coin: return &factory._skinCoins;
  }
  // Reached by a number cast to SkinType that matches no kind; callers must test for null.
  return nullptr;
}

const std::vector<SkinConfig>* SkinFactory::GetSkinConfigs(SkinType type) { return ListOf(type); }

const SkinConfig* SkinFactory::GetSkinConfig(SkinType type, int id) {
  std::vector<SkinConfig>* configs = ListOf(type);
  if (!configs || configs->empty()) return nullptr;
  // The pointer leads into the catalogue's own list, so it must not be kept across a change to
  // that list.
  return &ListExtensions::GetClamp(*configs, id);
}

int SkinFactory::GetRescueSkinLevelUnlock(int rescueID) {
  std::vector<int>& levels = Get()._skinRescueLevelUnlock;
  return levels.empty() ? 0 : ListExtensions::GetClamp(levels, rescueID);
}

std::optional<SkinEquip> SkinFactory::GetRescueSkinByLevel(int levelIndex) {
  const std::vector<int>& levels = Get()._skinRescueLevelUnlock;
  // Winning index 3 unlocks the level numbered 5, hence the 2. The position of the match is the
  // skin's id, and if a number is listed twice the earlier skin is taken.
  auto first = std::find(levels.begin(), levels.end(), levelIndex + 2);
  if (first == levels.end()) return std::nullopt;
  return SkinEquip(SkinType::Rescue, static_cast<int>(first - levels.begin()));
}

bool SkinFactory::IsRescueSkinAvailable(int levelIndex) {
  // A challenge run offers no rescue skin, even when its index matches an entry.
  if (DataGame::LevelChallenge()) return false;
  std::optional<SkinEquip> skin = GetRescueSkinByLevel(levelIndex);
  return skin && !DataGame::GetSkinData(*skin).IsUnlocked();
}

std::vector<int> SkinFactory::GetRandomAvailableSkinIDs(SkinType type) {
  std::vector<int> ids;
  const std::vector<SkinConfig>* configs = GetSkinConfigs(type);
  if (!configs) return ids;
  for (int id = 0; id < static_cast<int>(configs->size()); ++id)
    if (!DataGame::GetSkinData(type, id).IsUnlocked()) ids.push_back(id);
  return ids;
}

int SkinFactory::GetRandomAvailableSkinID(SkinType type) {
  std::vector<int> ids = GetRandomAvailableSkinIDs(type);
  // Ids start at 0, so -1 cannot be mistaken for one.
  return ids.empty() ? -1 : ListExtensions::GetRandom(ids);
}

std::optional<SkinEquip> SkinFactory::GetRandomAvailableSkin() {
  // A coin skin comes up only once the premium and rescue skins are all owned.
  for (SkinType type : {SkinType::Premium, SkinType::Rescue, SkinType::Coin}) {
    int id = GetRandomAvailableSkinID(type);
    if (id >= 0) return SkinEquip(type, id);
  }
  return std::nullopt;
}

}  // namespace Game
