// Template and level files: whatever the bytes, loading gives a detached tree
// or a LoadError that names the place, never a crash. Every engine and game
// type is registered and the real assets are open, so nested templates and
// asset names resolve as they do in the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Types/GameTypes.h"

namespace {
Engine::HeadlessHost* s_host = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  s_host = new Engine::HeadlessHost();
  Game::RegisterGameTypes();
  // libFuzzer ends with exit(): the host closes its assets there, while the
  // engine's statics still exist, as the game's own shutdown does. A first
  // object makes the object table now, so that it outlives the exit hook.
  Engine::GameObject::CreateDetached();
  std::atexit([] { delete s_host; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The same parse as the asset database's file reader.
  Engine::Json root = Engine::Json::parse(data, data + size, nullptr, false);
  if (root.is_discarded()) return 0;
  try {
    std::unique_ptr<Engine::GameObject> tree = Engine::BuildTree(root, "fuzz.template.json");
  } catch (const Engine::LoadError&) {
  }
  return 0;
}
