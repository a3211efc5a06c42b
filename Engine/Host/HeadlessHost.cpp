#include "Engine/Host/HeadlessHost.h"

#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/EngineTypes.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/WebSocket.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
  RegisterEngineTypes();
  Application::ResetState();
  AssetDatabase::Clear();
  AssetDatabase::Open(options_.assets.empty() ? AssetDatabase::DefaultRoot() : options_.assets);
  scenes_.Open();
  SceneManager::SetSource(&scenes_);
  PlayerLoop::ResetClocks();
  Random::InitState(options_.seed);
}

HeadlessHost::~HeadlessHost() {
  Application::NotifyQuit();
  SceneManager::UnloadAll();
  // Tweens without a target (delayed calls) would otherwise outlive the run.
  Tweens::KillAll();
  // Requests still in flight are dropped, so quitting never waits for the network.
  Http::CancelAll();
  WebSocket::CloseAll();
  SceneManager::SetSource(nullptr);
  AssetDatabase::Clear();
}

bool HeadlessHost::LoadScene(int buildIndex) {
  auto op = SceneManager::LoadSceneAsync(buildIndex);
  while (!op->isDone()) Step();
  return !op->failed();
}

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepFrame(options_.frameDelta);
}

void HeadlessHost::StepFrame(float seconds) {
  // SIGTERM or SIGINT: the loop stepping this host ends the ordinary way, and the quit notification saves.
  if (QuitSignalReceived()) Application::Quit();
  PlayerLoop::Frame(seconds);
}

void HeadlessHost::StepSeconds(float seconds) {
  Step(static_cast<int>(std::lround(seconds / options_.frameDelta)));
}

}  // namespace Engine
