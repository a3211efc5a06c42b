#pragma once
// One day of the challenge list: "Day N", its best stars, and a play button
// once that day has come; the next day to come shows how long until it does.
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UITextTimeCountdownHMS;

class UIChallengeItem : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_dayFormat = "Day {0}";

  // Seconds until challenge `index` unlocks, counted from the first launch; 0 or less: due now.
  static double UnlockTimeRemain(int index);

  void Construct(int index);
  int Index() const { return _index; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Countdown_OnTimeOut();
  void Play();
  UITextTimeCountdownHMS* Countdown() const;

  Engine::Ref<Engine::UI::Text> _txtDay;
  std::vector<Engine::Ref<Engine::UI::Image>> _imgStars;
  Engine::Ref<Engine::GameObject> _objChallenge, _objNewChallenge, _objCountdown, _objLocked;
  Engine::AssetRef<Engine::Sprite> _starOn, _starOff;
  int _index = 0;
};

}  // namespace Game
