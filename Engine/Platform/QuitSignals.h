#pragma once
// SIGTERM and SIGINT ask the game to quit the ordinary way (quit notification,
// saves) instead of killing it mid-frame. The handler only sets a flag that
// the hosts read before each frame, so every loop that steps them (a window,
// a headless run, a ride, a soak) ends at the next frame and saves; a second
// signal ends the process at once.
namespace Engine {

void InstallQuitSignalHandlers();
bool QuitSignalReceived();
// The signal received (SIGTERM, SIGINT), or 0.
int QuitSignalNumber();

}  // namespace Engine
