#pragma once
// SIGTERM and SIGINT ask the game to quit the ordinary way (quit notification,
// saves) instead of killing it mid-frame. The handler only sets a flag that
// the main loop reads; a second signal ends the process at once.
namespace Engine {

void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace Engine
