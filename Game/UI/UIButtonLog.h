#pragma once
// A button with only the base click behaviour: testers use it to check that
// presses, their feedback and their sound arrive.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonLog : public PFramework::Runtime::UIButtonBase {};

}  // namespace Game
