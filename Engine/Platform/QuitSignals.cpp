#include "Engine/Platform/QuitSignals.h"

#include <csignal>

namespace Engine {

namespace {
volatile std::sig_atomic_t s_received = 0;

void OnQuitSignal(int signal) { s_received = signal; }
}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Back to the default after the first one, so a stuck game still dies on the
  // second. SA_RESTART: a read or write the signal lands in carries on.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalReceived() { return s_received != 0; }

int QuitSignalNumber() { return s_received; }

}  // namespace Engine
