#pragma once
// Range checks for values read from a save file. A file that passes its
// integrity check can still hold a value no version of the game wrote (edited
// by hand, or by an older build's bug); such a value goes back to its default,
// with a warning naming the field, rather than reaching the screens.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DateTime.h"

namespace Game::LoadedValue {

// Puts `value` back to `fallback` unless `ok`; `shown` is how the log shows the bad value.
template <class T>
void Keep(std::string_view field, T& value, bool ok, T fallback, const std::string& shown) {
  if (ok) return;
  Engine::Debug::LogWarning("DataGame: " + std::string(field) + " = " + shown + " is out of range; using its default");
  value = fallback;
}

// A count or an index: not negative.
inline void Count(std::string_view field, int& value) { Keep(field, value, value >= 0, 0, std::to_string(value)); }

// Seconds of a run: finite, not negative.
inline void Seconds(std::string_view field, float& value) {
  Keep(field, value, std::isfinite(value) && value >= 0.0f, 0.0f, std::to_string(value));
}

// Ticks of a saved moment: not before year 1, and not far in the future
// (a day of slack for a clock set a little ahead when it was saved).
inline bool TicksInRange(int64_t ticks) {
  const int64_t latest = Engine::DateTime::UtcNow().AddSeconds(86400.0).Ticks();
  return ticks >= 0 && ticks <= latest;
}

// Drops entries of an integer-keyed map whose key is negative.
template <class V>
void Keys(std::string_view field, std::map<int, V>& map) {
  for (auto it = map.begin(); it != map.end() && it->first < 0;) {
    Engine::Debug::LogWarning("DataGame: " + std::string(field) + " has the key " + std::to_string(it->first) +
                              ", which is out of range; dropped");
    it = map.erase(it);
  }
}

}  // namespace Game::LoadedValue
