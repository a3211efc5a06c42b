#pragma once
// A settings switch: shows its "on" look while its setting is on and flips
// it on a click. The music and sound switches map on to full volume and off
// to silence; any volume above 0 reads as on.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonToggleSetting : public PFramework::Runtime::UIButtonBase {
 public:
  virtual bool IsOn() const { return _isOn; }
  virtual void SetIsOn(bool on) { _isOn = on; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;

 protected:
  void Button_OnClick() override;
  void Refresh();

 private:
  Engine::Ref<Engine::GameObject> _objOn, _objOff;
  bool _isOn = false;
};

class UIButtonToggleSettingMusic : public UIButtonToggleSetting {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

class UIButtonToggleSettingSound : public UIButtonToggleSetting {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

class UIButtonToggleSettingVibration : public UIButtonToggleSetting {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

// Full screen or a window (the desktop's own switch).
class UIButtonToggleSettingFullscreen : public UIButtonToggleSetting {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

// Adverts: consent given or withdrawn (withdrawing drops what was loaded).
class UIButtonToggleSettingAds : public UIButtonToggleSetting {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

// Whether a ride races the level's best ride as a ghost.
class UIButtonToggleSettingGhost : public UIButtonToggleSetting {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

}  // namespace Game
