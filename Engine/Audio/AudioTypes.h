#pragma once

namespace Engine {

// Registers AudioSource and AudioListener, the loader of synthesized sounds
// (*.sound.json) and joins the sound pass to the player loop.
void RegisterAudioTypes();

}  // namespace Engine
