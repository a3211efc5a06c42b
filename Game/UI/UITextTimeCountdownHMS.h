#pragma once
// A countdown shown as hours, minutes and seconds, rounded up to the next
// whole second ("00:01:00" for 59.5 s left; "00:00:00" once run out).
#include <string>

#include "Game/UI/UITextTimeCountdown.h"

namespace Game {

class UITextTimeCountdownHMS : public UITextTimeCountdown {
 public:
  static constexpr const char* s_format = "{0:00}:{1:00}:{2:00}";

  // The text for `seconds` left, in `format` (empty: s_format).
  static std::string Display(float seconds, const std::string& format = "");

  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void UpdateTimeDisplay(float seconds) override;

 private:
  std::string _textFormat;
};

}  // namespace Game
