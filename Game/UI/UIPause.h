#pragma once
// Marks the root of the pause popup.
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIPause : public PFramework::Runtime::MonoCached {};

}  // namespace Game
