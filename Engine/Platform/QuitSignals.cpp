#include "Engine/Platform/QuitSignals.h"

#include <csignal>

namespace Engine {

namespace {
volatile std::sig_atomic_t s_received = 0;

void OnQuitSignal(int) { s_received = 1; }
}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Back to the default after the first one, so a stuck game still dies on the second.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalReceived() { return s_received != 0; }

}  // namespace Engine
