#include "VantorSdk/Facade/VantorSdk.h"

namespace Vantor {

void VantorSdk::RuntimeInit() {}

void VantorSdk::LogPlay(GameLoggerLevelPlayState, const KeyValues&) {}

}  // namespace Vantor
