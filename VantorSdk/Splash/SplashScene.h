#pragma once
// The start-up scene: shows the logo and background colour of this build's
// type, starts the SDK, and after `timeLoading` seconds hands over to
// `nextScene` through the SDK's scene switcher. A bar fills over the wait.
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Routine.h"
#include "Engine/UI/Image.h"
#include "VantorSdk/Utils/BuildType.h"

namespace Vantor {

class SplashScene : public Engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;

  BuildType buildType() const { return _buildType; }

 private:
  Engine::Routine WaitLoading();

  float timeLoading = 3.0f;  // seconds of real time
  std::string nextScene = "Game";
  Engine::Ref<Engine::UI::Image> imgLogo;
  std::vector<Engine::AssetRef<Engine::Sprite>> spriteLogos;  // one per build type, CASUAL first
  Engine::Ref<Engine::UI::Image> imgBackground;
  std::vector<Engine::Color> colorBackgrounds;  // one per build type
  Engine::Ref<Engine::UI::Image> imgProgress;   // filled from 0 to 1 over the wait

  BuildType _buildType = BuildType::CASUAL;
  bool _loadingComplete = false;
  bool _initComplete = false;
  float _waited = 0.0f;
};

}  // namespace Vantor
