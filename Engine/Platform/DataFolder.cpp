#include "Engine/Platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "Engine/Core/Debug.h"

namespace Engine {

namespace {
std::filesystem::path s_override;
std::filesystem::path s_resolved;
unsigned s_generation = 1;

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // XDG asks for relative values to be ignored.
  if (!value || !*value || value[0] != '/') return {};
  return value;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
  if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "flipride";
  if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "flipride";
  return std::filesystem::temp_directory_path() / "flipride";
}

const std::filesystem::path& DataFolder::Path() {
  if (s_resolved.empty()) {
    s_resolved = s_override.empty() ? Default() : s_override;
    std::error_code ec;
    std::filesystem::create_directories(s_resolved, ec);
    if (ec) Debug::LogError("DataFolder: cannot create " + s_resolved.string() + ": " + ec.message());
  }
  return s_resolved;
}

void DataFolder::SetPath(std::filesystem::path folder) {
  s_override = std::move(folder);
  s_resolved.clear();
  ++s_generation;
}

unsigned DataFolder::generation() { return s_generation; }

}  // namespace Engine
