/*
 * Answers the click that UIButtonBase delivers by handing `_sceneIndex` to the transition helper.
 */
#include "PFramework/Runtime/Widgets/UIButtonLoadScene.h"

#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"

namespace PFramework::Runtime {

void UIButtonLoadScene::Button_OnClick() { SceneTransitionHelper::Load(_sceneIndex); }

}  // namespace PFramework::Runtime
