#pragma once
// Small builders for the advert layers' interface objects (made in code: the
// layers belong to the advert network, not to any scene).
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine::Ads::detail {

struct Rect {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{};
  Vector2 size{};
};

// A root canvas drawn above everything the game shows, kept across scene loads.
GameObject* MakeLayer(const std::string& name, int sortingOrder, bool scaleWithScreen);
UI::RectTransform* Box(const std::string& name, Transform* parent, const Rect& rect);
UI::Image* Fill(const std::string& name, Transform* parent, const Rect& rect, Color color, const std::string& sprite = "");
UI::Text* Label(const std::string& name, Transform* parent, const Rect& rect, const std::string& text, int fontSize,
                Color color, bool bold = true);

}  // namespace Engine::Ads::detail
