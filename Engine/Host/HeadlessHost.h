#pragma once
// Runs the game loop with a fixed frame time and no window or sound device:
// the same build and inputs give the same run. Tests, bots and benchmarks
// drive it in-process; the executable uses it for --headless.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "Engine/Assets/SceneFiles.h"
#include "Engine/Core/GameObject.h"

namespace Engine {

struct HostOptions {
  std::filesystem::path assets;  // empty: AssetDatabase::DefaultRoot()
  uint64_t seed = 1;
  float frameDelta = 1.0f / 60.0f;
};

class HeadlessHost {
 public:
  // Registers the engine's types, opens the assets and resets the clocks.
  // Types of higher layers are registered by the caller before or after.
  explicit HeadlessHost(HostOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Loads a scene by build index and lets it activate; returns whether it loaded.
  bool LoadScene(int buildIndex);
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // One frame that lasted `seconds` (a window's frame, of any length).
  void StepFrame(float seconds);
  float frameDelta() const { return options_.frameDelta; }

  GameObject* Find(std::string_view name) const { return GameObject::Find(name); }
  template <class T>
  T* Find() const { return GameObject::FindObjectOfType<T>(); }

 private:
  HostOptions options_;
  SceneFiles scenes_;
};

}  // namespace Engine
