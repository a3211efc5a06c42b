/*
 * Builds the canvas layers, boxes, images and labels that adverts are drawn with. Fill and Label
 * both start from Box, which makes the object and places it by a Rect, and then add their own
 * component. MakeLayer gives the root to parent them to; it survives scene loads, so whoever asked
 * for it must destroy it.
 */
#include "Engine/Services/AdViewBuilder.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"

namespace Engine::Ads::detail {

GameObject* MakeLayer(const std::string& name, int sortingOrder, bool scaleWithScreen) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<UI::RectTransform>();
  auto* canvas = go->AddComponent<UI::Canvas>();
  canvas->set_sortingOrder(sortingOrder);
  auto* scaler = go->AddComponent<UI::CanvasScaler>();
  // Scaled layers measure against a 1920 by 1080 screen, width and height weighing equally; the
  // others stay in pixels, for sizes worked out from the screen itself.
  if (scaleWithScreen) {
    scaler->set_referenceResolution({1920, 1080});
    scaler->set_matchWidthOrHeight(0.5f);
  } else {
    scaler->set_uiScaleMode(UI::CanvasScaler::ScaleMode::ConstantPixelSize);
  }
  SceneManager::DontDestroyOnLoad(go);
  return go;
}

UI::RectTransform* Box(const std::string& name, Transform* parent, const Rect& rect) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<UI::RectTransform>();
  rt->set_anchorMin(rect.anchorMin);
  rt->set_anchorMax(rect.anchorMax);
  rt->set_pivot(rect.pivot);
  rt->set_anchoredPosition(rect.position);
  // This adds to the span between the anchors: with equal anchors it is the size itself, while
  // anchors 0 to 1 and a width of -40 give the parent's width less 40.
  rt->set_sizeDelta(rect.size);
  return rt;
}

UI::Image* Fill(const std::string& name, Transform* parent, const Rect& rect, Color color, const std::string& sprite) {
  auto* image = Box(name, parent, rect)->gameObject()->AddComponent<UI::Image>();
  image->set_color(color);
  // An unknown sprite name is no error: the image simply gets none.
  if (!sprite.empty() && AssetDatabase::Exists(sprite)) image->set_sprite(AssetDatabase::Load<Sprite>(sprite));
  return image;
}

UI::Text* Label(const std::string& name, Transform* parent, const Rect& rect, const std::string& text, int fontSize,
                Color color, bool bold) {
  auto* label = Box(name, parent, rect)->gameObject()->AddComponent<UI::Text>();
  label->set_text(text);
  label->set_font(bold ? "DejaVuSans-Bold" : "DejaVuSans");
  label->set_fontSize(fontSize);
  label->set_color(color);
  label->set_alignment(UI::TextAnchor::MiddleCenter);
  label->set_raycastTarget(false);
  return label;
}

}  // namespace Engine::Ads::detail
