#pragma once
// Testers' on/off switches: the button's image is pure green while the switch
// is on and pure red while it is off; a click flips it. The base keeps its
// state in a plain field; each switch below reads and writes a game flag.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonToggleDebug : public PFramework::Runtime::UIButtonBase {
 public:
  virtual bool IsOn() const { return _isOn; }
  virtual void SetIsOn(bool on) { _isOn = on; }

  void Awake() override;

 protected:
  void Button_OnClick() override;

 private:
  void Recolour();

  bool _isOn = false;
};

// Whether interstitials are forced for testing; in memory only, so a remote fetch replaces it.
class UIButtonToggleCheatInter : public UIButtonToggleDebug {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

// Whether the first level's lesson counts as done (off: the loading screen leads into the game).
class UIButtonToggleTutorial : public UIButtonToggleDebug {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

// Whether the interface groups marked UITransparent are drawn invisible (for clean captures).
class UIButtonToggleUITransparent : public UIButtonToggleDebug {
 public:
  bool IsOn() const override;
  void SetIsOn(bool on) override;
};

}  // namespace Game
