/*
 * Shows the splash screen, starts the SDK and moves on to the next scene. Awake dresses the screen
 * for the build type, Start runs the initialisation and the timer, and Update fills the bar until
 * both completion flags are up.
 */
#include "VantorSdk/Splash/SplashScene.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/Splash/SceneManager.h"
#include "VantorSdk/Utils/DisplayMetrics.h"

namespace Vantor {

void SplashScene::Fields(Engine::FieldVisitor& v) {
  v("timeLoading", timeLoading);
  v("nextScene", nextScene);
  v("imgLogo", imgLogo);
  v("spriteLogos", spriteLogos);
  v("imgBackground", imgBackground);
  v("colorBackgrounds", colorBackgrounds);
  v("imgProgress", imgProgress);
}

void SplashScene::Awake() {
  DisplayMetrics::Init();
  _buildType = BuildTypeFromIdentifier(Engine::Application::identifier());
  // Build types count from 1, so type 1 takes entry 0. A 0 would wrap to a huge index, which the
  // size checks below turn away.
  const size_t index = static_cast<size_t>(_buildType) - 1;
  if (imgLogo && index < spriteLogos.size()) imgLogo->set_sprite(spriteLogos[index].get());
  if (imgBackground && index < colorBackgrounds.size()) imgBackground->set_color(colorBackgrounds[index]);
  if (imgProgress) imgProgress->set_fillAmount(0.0f);
}

void SplashScene::Start() {
  VantorSdk::RuntimeInit();
  Engine::Routines::Start(this, WaitLoading());
  _initComplete = true;
}

Engine::Routine SplashScene::WaitLoading() {
  // Real time: nothing that pauses the game may hold the start-up.
  co_await Engine::Wait::SecondsRealtime(timeLoading);
  _loadingComplete = true;
}

void SplashScene::Update() {
  _waited += Engine::Time::unscaledDeltaTime();
  // With timeLoading 4 and 3 seconds waited the bar stands at 0.75. The test for a positive time
  // avoids dividing by zero.
  if (imgProgress && timeLoading > 0.0f) imgProgress->set_fillAmount(std::min(1.0f, _waited / timeLoading));
  if (!_loadingComplete || !_initComplete) return;
  // Lowering the flags makes the change happen once, though Update may run again while the next
  // scene loads.
  _loadingComplete = _initComplete = false;
  SceneManager::INSTANCE()->ChangeScene(nextScene);
}

}  // namespace Vantor
