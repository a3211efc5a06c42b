#pragma once
// Progress of one level, saved inside DataGame. Stars only rise and the best
// time only falls once recorded.
#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/LoadedValue.h"

namespace Game {

class DataLevel {
 public:
  void Unlock() { _unlocked = true; }
  void Complete() {
    _unlocked = true;
    _completed = true;
  }
  bool IsUnlocked() const { return _unlocked; }
  bool IsCompleted() const { return _completed; }

  int StarCount() const { return _starCount; }
  void SetStarCount(int stars) { _starCount = std::max(_starCount, stars); }
  // Seconds; 0 means no finish recorded yet.
  float BestTime() const { return _bestTime; }
  void SetBestTime(float seconds) { _bestTime = _bestTime == 0.0f ? seconds : std::min(_bestTime, seconds); }

  // Loaded values outside their range back to their defaults (LoadedValue.h).
  void Validate(const std::string& field) {
    LoadedValue::Keep(field + "._starCount", _starCount, _starCount >= 0 && _starCount <= 3, 0,
                      std::to_string(_starCount));
    LoadedValue::Seconds(field + "._bestTime", _bestTime);
  }

  void Fields(Engine::FieldVisitor& v) {
    v("_unlocked", _unlocked);
    v("_completed", _completed);
    v("_starCount", _starCount);
    v("_bestTime", _bestTime);
  }

 private:
  bool _unlocked = false;
  bool _completed = false;
  int _starCount = 0;
  float _bestTime = 0.0f;
};

}  // namespace Game
