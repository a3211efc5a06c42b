// The catalogue assets the game ships load with every reference resolved.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/DataTypes.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/MaterialFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"

namespace {

using Engine::AssetDatabase;

// Type registration comes first because the assets name their types as text, and those names have
// to map to classes before the manager and its catalogues are built from them.
TEST(AuthoredCataloguesTest, TheRegistryListsEveryCatalogueAndEachResolves) {
  PFramework::Runtime::RegisterFrameworkTypes();
  Game::RegisterGameTypes();
  Game::RegisterDataTypes();
  Engine::HeadlessHost host;
  // Instantiating the shipped manager template supplies the data behind the static factory calls
  // below. The Instance() check ties those lookups to this very object.
  auto* manager = Engine::InstantiateAs<PFramework::Runtime::ScriptableObjectManager>(
      *AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(PFramework::Runtime::ScriptableObjectManager::Instance(), manager);

  // One tuning value is pinned exactly, while the two after it are merely bounded, so they can be
  // retuned without breaking the test.
  EXPECT_EQ(Game::GameFactory::MotoWheelMaxSpeed(), 2550);
  EXPECT_GT(Game::GameFactory::LuckySpinResetTime(), 0);
  EXPECT_FALSE(Game::GameFactory::LuckyChestLevel().empty());

  ASSERT_NE(Game::MaterialFactory::UIGrayscale(), nullptr);
  EXPECT_TRUE(Game::MaterialFactory::UIGrayscale()->grayscale());

  for (Game::SkinType type : {Game::SkinType::Premium, Game::SkinType::Rescue, Game::SkinType::Coin}) {
    // A null list ends the test here, before the dereferences below. An empty list is a separate
    // failure, as its inner loop would otherwise pass without checking a skin.
    const auto* skins = Game::SkinFactory::GetSkinConfigs(type);
    ASSERT_NE(skins, nullptr);
    EXPECT_FALSE(skins->empty());
    for (const Game::SkinConfig& skin : *skins) {
      EXPECT_NE(skin.Prefab(), nullptr) << skin.Skin();
      EXPECT_FALSE(skin.Skin().empty());
    }
  }
  // Index 99 must clamp to the end, so it is compared with the index of the last Rescue skin.
  // Taking size() - 1 keeps the check valid when more skins ship.
  EXPECT_EQ(Game::SkinFactory::GetRescueSkinLevelUnlock(99),
            Game::SkinFactory::GetRescueSkinLevelUnlock(
                static_cast<int>(Game::SkinFactory::GetSkinConfigs(Game::SkinType::Rescue)->size()) - 1));

  using Game::AudioFactory;
  // The accessors return references, which a braced list cannot hold, so the loop goes over their
  // addresses.
  for (const auto* config : {&AudioFactory::SFXCheckpoint(), &AudioFactory::SFXFinishFirework(),
                             &AudioFactory::SFXPlayerFlip(), &AudioFactory::SFXFan(), &AudioFactory::SFXMotoBoost(),
                             &AudioFactory::SFXMotoEngine(), &AudioFactory::BGMMenu()})
    EXPECT_NE(config->Clip(), nullptr);
  for (const auto* list : {&AudioFactory::SFXPlayerDies(), &AudioFactory::SFXTNTExplosions(), &AudioFactory::SFXStars(),
                           &AudioFactory::SFXMotoOnAirs(), &AudioFactory::SFXWaters(), &AudioFactory::BGMGames()}) {
    EXPECT_FALSE(list->empty());
    for (const auto& config : *list) EXPECT_NE(config.Clip(), nullptr);
  }
  EXPECT_EQ(AudioFactory::SFXStars().size(), 3u);
  EXPECT_EQ(AudioFactory::BGMMenu().Type(), PFramework::Runtime::AudioType::Music);
}

}  // namespace
