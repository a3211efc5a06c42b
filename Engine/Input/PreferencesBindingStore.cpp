/*
 * Asks for the key before the value, so an action that was never stored reads as nullopt instead
 * of whatever string the store returns.
 */
#include "Engine/Input/PreferencesBindingStore.h"

#include "Engine/Platform/Preferences.h"

namespace Engine {

std::optional<std::string> PreferencesBindingStore::Read(const std::string& action) {
  std::string key = KeyOf(action);
  if (!Preferences::HasKey(key)) return std::nullopt;
  return Preferences::GetString(key);
}

void PreferencesBindingStore::Write(const std::string& action, const std::string& names) {
  Preferences::SetString(KeyOf(action), names);
}

}  // namespace Engine
