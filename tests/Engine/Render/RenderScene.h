#pragma once
// The real headless engine with a software render target, and builders for
// the objects rendering tests draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace rendertest {

using namespace Engine;

// A solid square sprite of `side` world units, added to the asset database.
inline Sprite* SquareSprite(const std::string& name, const Color& color, float side = 1.0f) {
  VectorShape s;
  s.type = "rect";
  s.min = {0, 0};
  s.size = {side, side};
  s.fill = color;
  auto sprite = Sprite::FromShapes(name, {s}, {side, side}, {0.5f, 0.5f}, 32.0f);
  Sprite* raw = sprite.get();
  AssetDatabase::Add(std::move(sprite));
  return raw;
}

struct RenderScene : ::testing::Test {
  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<RenderDevice> device;
  Camera* camera = nullptr;

  // 200 x 100 pixels; the camera sees 10 x 5 world units centred on the origin.
  void SetUp() override {
    host = std::make_unique<HeadlessHost>();
    device = RenderDevice::Software(200, 100);
    RenderDevice::SetCurrent(device.get());
    Screen::SetSize(200, 100);
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->set_position({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->set_orthographicSize(2.5f);
    camera->set_backgroundColor(Color::black());
  }
  void TearDown() override {
    RenderDevice::SetCurrent(nullptr);
    SceneManager::UnloadAll();
    device.reset();
    host.reset();
  }

  SpriteRenderer* Place(const std::string& name, Sprite* sprite, Vector3 position, int order = 0,
                        const std::string& layer = "Default") {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->set_sprite(sprite);
    r->set_sortingOrder(order);
    r->set_sortingLayerName(layer);
    return r;
  }

  // The drawn colour at a world point.
  Rgba8 PixelAt(Vector2 world) {
    RenderSystem::RenderFrame(*device);
    Image frame = device->ReadPixels();
    Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    int x = static_cast<int>(s.x), y = frame.height() - 1 - static_cast<int>(s.y);
    return frame.at(x, y);
  }
};

}  // namespace rendertest
