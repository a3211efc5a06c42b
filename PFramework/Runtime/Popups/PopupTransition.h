#pragma once
// One part of a popup's opening: each transition on the popup's object adds a
// tween that starts with the others when the popup opens. Closing plays them
// all backwards.
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class PopupBehaviour;

class PopupTransition : public MonoCached {
 public:
  // The tween to join to the opening sequence, or an empty handle for none.
  virtual Engine::TweenHandle ConstructTransition(PopupBehaviour* popup) = 0;
};

}  // namespace PFramework::Runtime
