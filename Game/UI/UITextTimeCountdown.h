#pragma once
// A text that counts a remaining time down (on real time by default, so it
// runs while the game is paused) and says when it has run out: the frame after
// it reaches zero it shows -1, disables itself and raises OnTimeOut.
#include "Engine/Core/Event.h"
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextTimeCountdown : public PFramework::Runtime::UITextBase {
 public:
  // Starts counting from `timeRemain` seconds; enabled exactly when that is above 0.
  void Construct(float timeRemain);
  void SetEnabled(bool enabled) { set_enabled(enabled); }
  float TimeRemain() const { return _timeRemain; }
  Engine::Event<>& OnTimeOut() { return _onTimeOut; }

  void Fields(Engine::FieldVisitor& v) override;
  void Update() override;

 protected:
  // Shows `seconds`; the base shows nothing.
  virtual void UpdateTimeDisplay(float /*seconds*/) {}

 private:
  bool _unscaledTime = true;
  float _timeRemain = 0.0f;
  Engine::Event<> _onTimeOut;
};

}  // namespace Game
