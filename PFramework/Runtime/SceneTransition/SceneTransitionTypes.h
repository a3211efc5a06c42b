#pragma once

namespace PFramework::Runtime {

// Registers SceneTransition under the name templates use.
void RegisterSceneTransitionTypes();

}  // namespace PFramework::Runtime
