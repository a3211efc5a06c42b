/*
 * Splits the seconds left into hours, minutes and seconds and writes them to the text component,
 * if there is one. Display does the arithmetic without touching any object; UpdateTimeDisplay
 * passes it the authored format.
 */
#include "Game/UI/UITextTimeCountdownHMS.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UITextTimeCountdownHMS::Fields(Engine::FieldVisitor& v) {
  UITextTimeCountdown::Fields(v);
  v("_textFormat", _textFormat);
}

std::string UITextTimeCountdownHMS::Display(float seconds, const std::string& format) {
  // Whole seconds rounded up: the last second reads 00:00:01, not 00:00:00.
  const double t = std::max(0.0, static_cast<double>(seconds) + 1.0);
  // 3725.5 s left gives t = 3726.5: 1 hour, then 126.5 s over for 2 minutes, and 6 seconds, so
  // 01:02:06.
  const int hours = static_cast<int>(std::floor(t / 3600.0));
  const int minutes = static_cast<int>(std::floor((t - 3600.0 * hours) / 60.0));
  const int secs = static_cast<int>(std::floor(std::fmod(t, 60.0)));
  return PFramework::Runtime::Format(format.empty() ? s_format : format, hours, minutes, secs);
}

void UITextTimeCountdownHMS::UpdateTimeDisplay(float seconds) {
  if (Engine::UI::Text* text = Text()) text->set_text(Display(seconds, _textFormat));
}

}  // namespace Game
