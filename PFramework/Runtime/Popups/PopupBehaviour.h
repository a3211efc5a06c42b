#pragma once
// A dialog: made from a template under the popup root, opened by a sequence
// that joins the tweens of its transition components (on real time, so it
// opens while the game is paused), and closed by playing that sequence
// backwards at the close speed. Open popups form a stack: only the top one
// listens to the back key. A close request while the sequence plays is dropped.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/CanvasGroup.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class PopupBehaviour : public MonoCached {
 public:
  // Open popups, the most recently opened last.
  static int PopupCount() { return static_cast<int>(PopupStack().size()); }
  static const std::vector<Engine::Ref<PopupBehaviour>>& PopupStack() { return s_popupStack; }

  // Closes if AllowClose.
  void Close();
  // Closes whatever AllowClose says.
  void ForceClose() { HandleClose(); }
  // Whether the popup takes input (its canvas group's interactable flag).
  void SetEnabled(bool enabled);

  float OpenDuration() const { return _openDuration; }
  float CloseDuration() const { return _closeDuration; }
  bool AllowClose() const { return _allowClose; }
  void SetAllowClose(bool allow) { _allowClose = allow; }
  Engine::UI::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
  // The opening sequence (tests and subclasses).
  const Engine::Sequence& OpeningSequence() const { return _sequence; }

  // When the opening has finished.
  Engine::Event<>& OnShow() { return _onShow; }
  // When closing starts.
  Engine::Event<>& OnClose() { return _onClose; }
  // When the closing playback has finished, just before the object is destroyed.
  Engine::Event<>& OnClosed() { return _onClosed; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void HandleClose();

 private:
  void Sequence_OnComplete();
  void Sequence_OnRewind();

  static inline std::vector<Engine::Ref<PopupBehaviour>> s_popupStack;

  float _openDuration = 0.4f;
  float _closeDuration = 0.2f;
  bool _allowClose = true;
  Engine::Event<> _onShow;
  Engine::Event<> _onClosed;
  Engine::Event<> _onClose;
  Engine::Sequence _sequence;
  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace PFramework::Runtime
