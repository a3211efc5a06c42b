/*
 * Keeps the list of joined renderers and turns it into a frame. The render phase calls RenderHook,
 * which passes the current device to RenderFrame; that gathers the cameras, culls and sorts the
 * renderers for each one, lets them fill one shared draw list and submits it before the next
 * camera starts. Overlays then go through the same list. All of it works on one State reached
 * through S(), without locks, so calls must not overlap across threads.
 */
#include "Engine/Render/RenderSystem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Screenshot.h"

namespace Engine {
namespace {

struct OverlayEntry {
  int order;
  RenderSystem::Overlay overlay;
};

// The visible and camera vectors stay here between frames so that their storage is reused.
struct State {
  std::vector<Renderer*> renderers;
  uint64_t nextSerial = 1;
  std::vector<OverlayEntry> overlays;
  DrawList list;
  std::vector<Renderer*> visible;
  std::vector<Camera*> cameras;
  RenderSystem::Stats stats;
  RenderSystem::DeviceOverlay deviceOverlay;
};

State& S() {
  static State s;
  return s;
}

void RenderHook() {
  if (RenderDevice* device = RenderDevice::current()) {
    RenderSystem::RenderFrame(*device);
    if (S().deviceOverlay) S().deviceOverlay();
    Screenshot::OnFrameDrawn(*device);
  }
}

}  // namespace

void RenderSystem::Install() {
  // Removing the hook before adding it keeps a second call from drawing every frame twice.
  PlayerLoop::RemoveHook(LoopPhase::Render, &RenderHook);
  PlayerLoop::AddHook(LoopPhase::Render, 0, &RenderHook);
}

uint64_t RenderSystem::Join(Renderer* r) {
  S().renderers.push_back(r);
  // Each join takes a fresh number, so a renderer that is disabled and enabled again moves in
  // front of others with equal keys.
  return S().nextSerial++;
}

void RenderSystem::Leave(Renderer* r) {
  auto& v = S().renderers;
  v.erase(std::remove(v.begin(), v.end(), r), v.end());
}

bool RenderSystem::DrawsBefore(const Renderer* a, const Renderer* b) {
  if (a->sortingLayerValue() != b->sortingLayerValue()) return a->sortingLayerValue() < b->sortingLayerValue();
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
  float za = a->transform()->position().z, zb = b->transform()->position().z;
  if (za != zb) return za > zb;  // further from the camera first
  return a->joinSerial() < b->joinSerial();
}

void RenderSystem::CollectVisible(const Camera& camera, std::vector<Renderer*>& out) {
  out.clear();
  // All four corners of the view are taken, since under a turned camera two opposite ones would
  // not span everything it sees.
  Vector3 lo = camera.ViewportToWorldPoint({0, 0, 0}), hi = camera.ViewportToWorldPoint({1, 1, 0});
  Vector3 c1 = camera.ViewportToWorldPoint({1, 0, 0}), c2 = camera.ViewportToWorldPoint({0, 1, 0});
  Bounds view{{lo.x, lo.y}, {0, 0}};
  view.Encapsulate(Vector2{hi.x, hi.y});
  view.Encapsulate(Vector2{c1.x, c1.y});
  view.Encapsulate(Vector2{c2.x, c2.y});
  for (Renderer* r : S().renderers)
    if (r->bounds().Intersects(view)) out.push_back(r);
  std::sort(out.begin(), out.end(), &DrawsBefore);  // a total order: the join serial breaks ties
}

void RenderSystem::RenderFrame(RenderDevice& device) {
  State& s = S();
  // Set before any camera is used, because cameras work from the Screen size.
  Screen::SetSize(device.width(), device.height());
  std::vector<Camera*>& cameras = s.cameras;
  cameras.clear();
  GameObject::FindObjectsOfType(cameras);
  cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->isActiveAndEnabled(); }),
                cameras.end());
  // By depth, keeping the scene order of equal depths; an insertion sort needs no buffer and there are few cameras.
  for (size_t i = 1; i < cameras.size(); ++i)
    for (size_t j = i; j > 0 && cameras[j]->depth() < cameras[j - 1]->depth(); --j) std::swap(cameras[j], cameras[j - 1]);
  s.stats = {};
  // When the first camera will not clear, or there is none, the last frame's pixels would
  // otherwise show through.
  if (cameras.empty() || !cameras.front()->clearsBackground()) device.Clear(Color::black());
  for (Camera* camera : cameras) {
    if (camera->clearsBackground()) device.Clear(camera->backgroundColor());
    CollectVisible(*camera, s.visible);
    s.list.Clear();
    RenderContext ctx{s.list, *camera, camera->WorldToPixels(), camera->pixelsPerUnit()};
    for (Renderer* r : s.visible) r->Draw(ctx);
    // Counted per camera: a renderer seen by two cameras adds two.
    s.stats.renderers += static_cast<int>(s.visible.size());
    s.stats.commands += s.list.commandCount();
    s.stats.vertices += s.list.vertexCount();
    s.list.Submit(device);
  }
  if (!s.overlays.empty()) {
    s.list.Clear();
    for (size_t i = 0; i < s.overlays.size(); ++i) s.overlays[i].overlay(s.list);
    s.stats.commands += s.list.commandCount();
    s.stats.vertices += s.list.vertexCount();
    s.list.Submit(device);
  }
  s.list.Clear();  // lets go of the frame's textures
  cameras.clear();
}

void RenderSystem::SetDeviceOverlay(DeviceOverlay overlay) { S().deviceOverlay = std::move(overlay); }

void RenderSystem::AddOverlay(int order, Overlay overlay) {
  auto& l = S().overlays;
  // An equal order goes after those already there: with orders 0, 10, 10, a new 10 lands last and
  // a new 5 lands at index 1.
  auto at = std::upper_bound(l.begin(), l.end(), order, [](int o, const OverlayEntry& e) { return o < e.order; });
  l.insert(at, {order, std::move(overlay)});
}

void RenderSystem::RemoveOverlay(const Overlay& overlay) {
  auto& l = S().overlays;
  l.erase(std::remove_if(l.begin(), l.end(), [&](const OverlayEntry& e) { return e.overlay == overlay; }), l.end());
}

Renderer* RenderSystem::Pick(const Camera& camera, Vector2 screenPoint) {
  Vector3 w = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  // A list of its own, so picking leaves the frame's visible list alone.
  std::vector<Renderer*> visible;
  CollectVisible(camera, visible);
  // Walks the draw order backwards, so the first hit is the one drawn on top.
  for (auto it = visible.rbegin(); it != visible.rend(); ++it)
    if ((*it)->HitTest({w.x, w.y})) return *it;
  return nullptr;
}

const RenderSystem::Stats& RenderSystem::lastFrame() { return S().stats; }

}  // namespace Engine
