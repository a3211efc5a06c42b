/*
 * Round-trips the record through one JSON text under PREF_KEY: Load parses it without exceptions
 * and falls back to a default record, and Save overwrites the whole text.
 */
#include "VantorSdk/Leaderboard/RemotePref.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Preferences.h"
#include "VantorSdk/Leaderboard/SocketMessages.h"

namespace Vantor {

RemotePref RemotePref::Load() {
  if (!Engine::Preferences::HasKey(PREF_KEY)) return {};
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(Engine::Preferences::GetString(PREF_KEY), nullptr, false);
  std::string error = "not JSON";
  if (!json.is_discarded())
    if (std::optional<RemotePref> pref = FromJson<RemotePref>(json, &error)) return *pref;
  Engine::Debug::LogWarning("ServerLogger: the stored record is damaged (" + error + "); starting afresh");
  return {};
}

void RemotePref::Save() const {
  // Invalid UTF-8 in a text field is replaced, where the default error handler would throw.
  Engine::Preferences::SetString(PREF_KEY, ToJson(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace Vantor
