#pragma once
// Ties the saved sound and music volumes to the live ones every source
// follows: their values now, and every later change.
namespace PFramework::Runtime {

// The audio manager calls it when it starts; calling it again changes nothing.
void ConnectVolumeSettings();

}  // namespace PFramework::Runtime
