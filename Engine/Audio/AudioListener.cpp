/*
 * Keeps the enabled listeners in the order they were enabled, so the last is the active one and
 * disabling it hands the role back to the one before.
 */
#include "Engine/Audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<AudioListener*>& Enabled() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}
}  // namespace

AudioListener* AudioListener::active() { return Enabled().empty() ? nullptr : Enabled().back(); }

void AudioListener::OnEnable() { Enabled().push_back(this); }

void AudioListener::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Engine
