#pragma once
// A screen-space canvas on a fixed-size screen, and small builders for UI
// objects, shared by the toolkit's tests.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace uitest {

using namespace Engine;
using namespace Engine::UI;
using Engine::UI::Image;  // not the render module's picture

struct UIScene : ::testing::Test {
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;

  void SetUp() override {
    PlayerLoop::ResetClocks();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
  }
  void TearDown() override {
    EventSystem::Reset();
    SceneManager::UnloadAll();
  }

  // A child rectangle with the given anchors, pivot, position and size.
  static RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->set_anchorMin(anchorMin);
    rt->set_anchorMax(anchorMax);
    rt->set_pivot(pivot);
    rt->set_anchoredPosition(position);
    rt->set_sizeDelta(size);
    return rt;
  }
  // A centred, fixed-size image that takes hits.
  static Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rt->gameObject()->AddComponent<Image>();
  }
  // Screen pixels of a point given in canvas units from the canvas centre.
  Vector2 ScreenOf(Vector2 canvasPoint) const {
    Canvas::LayoutAll();
    Vector3 p = canvasObject->transform()->TransformPoint({canvasPoint.x, canvasPoint.y, 0});
    return {p.x, p.y};
  }
};

}  // namespace uitest
