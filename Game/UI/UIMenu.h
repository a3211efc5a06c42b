#pragma once
// The menu scene's two views: the home view, or right after a won run the
// result view, possibly behind a rescue-skin or lucky-chest offer first. The
// run's result is read once per menu start.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIMenu : public PFramework::Runtime::MonoCached {
 public:
  enum class View { None, Normal, Result };

  static inline bool s_firstTime = true;
  static inline bool s_checkedUpdate = false;  // the home view was shown in this process

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowNormal();
  void ShowResult();
  // Wired to a loading popup's close: the home view, or the first level while the tutorial is not done.
  void PopupLoading_OnClosed();

  View view() const { return _view; }

 private:
  void BtnBackToNormal_OnClick() { ShowNormal(); }
  // The offer shown before the result, if any; the result view follows it.
  bool OpenOfferBeforeResult();
  void Show(View view);

  Engine::Ref<Engine::GameObject> _objNormal, _objNormalBG;
  Engine::Ref<Engine::GameObject> _objResult, _objResultBG;
  std::vector<Engine::Ref<Engine::UI::Button>> _btnBackToNormals;
  View _view = View::None;
};

}  // namespace Game
