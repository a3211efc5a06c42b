#pragma once
// The rider skins by kind, and the rules for choosing a skin to give away.
// Ownership is DataGame's (SkinData::IsUnlocked).
#include <optional>
#include <vector>

#include "Game/Data/Catalogue.h"
#include "Game/Data/SkinConfig.h"
#include "Game/Data/SkinEquip.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"

namespace Game {

class SkinFactory : public PFramework::Runtime::ScriptableObjectSingleton<SkinFactory> {
 public:
  // The list of that kind; null for a value outside SkinType.
  static const std::vector<SkinConfig>* GetSkinConfigs(SkinType type);
  // The entry at `id` clamped into its list; null when the list is empty or the kind unknown.
  static const SkinConfig* GetSkinConfig(SkinType type, int id);
  static const SkinConfig* GetSkinConfig(const SkinEquip& skin) { return GetSkinConfig(skin.Type(), skin.ID()); }
  // The 1-based level number whose unlocking makes rescue skin `rescueID`
  // obtainable, the id clamped; 0 when no rescue skin is listed.
  static int GetRescueSkinLevelUnlock(int rescueID);
  // The rescue skin tied to the level that winning `levelIndex` unlocked.
  static std::optional<SkinEquip> GetRescueSkinByLevel(int levelIndex);
  static bool IsRescueSkinAvailable(int levelIndex);
  // Ids of the kind's skins not owned, ascending.
  static std::vector<int> GetRandomAvailableSkinIDs(SkinType type);
  // One of them at random, or -1.
  static int GetRandomAvailableSkinID(SkinType type);
  // A skin not owned, from the first kind (Premium, Rescue, Coin) that has one.
  static std::optional<SkinEquip> GetRandomAvailableSkin();

  void Fields(Engine::FieldVisitor& v) override {
    v("_skinPremiums", _skinPremiums);
    v("_skinRescues", _skinRescues);
    v("_skinCoins", _skinCoins);
    v("_skinRescueLevelUnlock", _skinRescueLevelUnlock);
  }

 private:
  static SkinFactory& Get() { return Catalogue<SkinFactory>(); }
  static std::vector<SkinConfig>* ListOf(SkinType type);

  std::vector<SkinConfig> _skinPremiums;
  std::vector<SkinConfig> _skinRescues;
  std::vector<SkinConfig> _skinCoins;
  std::vector<int> _skinRescueLevelUnlock;  // parallel to _skinRescues
};

}  // namespace Game
