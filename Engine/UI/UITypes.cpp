/*
 * Makes the UI usable by the rest of the engine: registers its component types and the material
 * with the type registry under fixed names, then installs the event system, the focus navigator
 * and the renderer.
 */
#include "Engine/UI/UITypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FocusNavigator.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIMaterial.h"
#include "Engine/UI/UIRenderer.h"

namespace Engine::UI {

// A type is registered under the name of its class; a new one needs its own line here and its
// header above. The two one-directional layout groups are registered separately though they share
// a header.
void RegisterUITypes() {
  TypeRegistry::Register<RectTransform>("RectTransform");
  TypeRegistry::Register<Canvas>("Canvas");
  TypeRegistry::Register<CanvasScaler>("CanvasScaler");
  TypeRegistry::Register<CanvasGroup>("CanvasGroup");
  TypeRegistry::Register<RectMask2D>("RectMask2D");
  TypeRegistry::Register<Image>("Image");
  TypeRegistry::Register<Text>("Text");
  TypeRegistry::Register<Selectable>("Selectable");
  TypeRegistry::Register<Button>("Button");
  TypeRegistry::Register<ScrollRect>("ScrollRect");
  TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  TypeRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
  TypeRegistry::Register<UIMaterial>("UIMaterial");
  EventSystem::Install();
  FocusNavigator::Install();
  // Removes its overlay before adding it, so running this function again does not draw the UI
  // twice.
  UIRenderer::Install();
}

}  // namespace Engine::UI
