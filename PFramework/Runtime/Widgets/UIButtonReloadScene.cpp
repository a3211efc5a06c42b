/*
 * Forwards each click to the transition helper's reload, with no state of its own.
 */
#include "PFramework/Runtime/Widgets/UIButtonReloadScene.h"

#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"

namespace PFramework::Runtime {

void UIButtonReloadScene::Button_OnClick() { SceneTransitionHelper::Reload(); }

}  // namespace PFramework::Runtime
