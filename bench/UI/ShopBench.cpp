// The skin shop's costs: reading one skin's look from its ride template (each
// preview does it once per skin it shows), and a tab switch in the open shop,
// which re-dresses every grid item and the large preview.
#include <benchmark/benchmark.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Types/GameTypes.h"
#include "Game/UI/UISkinPreview.h"
#include "Game/UI/UIShopTab.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Popups/PopupRootSetter.h"

namespace {

using namespace Engine;

void BM_SkinLookOfARideTemplate(benchmark::State& state) {
  Game::RegisterGameTypes();
  HeadlessHost host;
  host.LoadScene(1);  // its catalogues
  const Game::SkinConfig* config = Game::SkinFactory::GetSkinConfig(Game::SkinType::Premium, 1);
  for (auto _ : state) benchmark::DoNotOptimize(Game::UISkinPreview::LookOf(*config).attachments.size());
  SceneManager::UnloadAll();
}

void BM_ShopTabSwitch(benchmark::State& state) {
  Game::RegisterGameTypes();
  HeadlessHost host;
  host.LoadScene(1);
  host.Step(2);
  GameObject* root = GameObject::Attach(GameObject::CreateDetached("Popups"), GameObject::Find("MenuCanvas")->transform());
  root->AddComponent<UI::RectTransform>();
  root->AddComponent<PFramework::Runtime::PopupRootSetter>();
  host.Step(1);
  Game::UIShopTab* tabs = Game::UIShopTab::OpenShop(1);
  host.StepSeconds(0.6f);
  int tab = 1;
  for (auto _ : state) {
    tab = tab % 3 + 1;
    tabs->FocusTab(tab);
  }
  SceneManager::UnloadAll();
}

}  // namespace

BENCHMARK(BM_SkinLookOfARideTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShopTabSwitch)->Unit(benchmark::kMicrosecond);
