/*
 * Converts points between world, viewport (0 to 1 across the view), screen and device pixel
 * coordinates for an orthographic camera, and finds the main one. The screen conversions go
 * through the viewport ones, so position, roll and size are handled there.
 */
#include "Engine/Render/Camera.h"

#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Screen.h"

namespace Engine {

int Camera::pixelWidth() const { return targetWidth_ > 0 ? targetWidth_ : Screen::width(); }
int Camera::pixelHeight() const { return targetHeight_ > 0 ? targetHeight_ : Screen::height(); }

// A width or height of 0 or less goes back to following the screen on that axis.
void Camera::SetTargetSize(int width, int height) {
  targetWidth_ = width;
  targetHeight_ = height;
}

// The orthographic size is half the view's height. With size 5 and aspect 2, halfW is 10, so a
// point 5 units right of an unrolled camera gets x = 0.5 + 5 / 20 = 0.75.
Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  Vector3 p = transform()->position();
  float halfH = _orthographicSize, halfW = _orthographicSize * aspect();
  // A camera rotated about z (a shake may roll it) turns the view with it.
  float angle = transform()->eulerAngles().z;
  Vector2 local = Affine2D::Rotation(-angle).ApplyVector({w.x - p.x, w.y - p.y});
  return {0.5f + local.x / (2.0f * halfW), 0.5f + local.y / (2.0f * halfH), w.z - p.z};
}

// Undoes WorldToViewportPoint step by step; z is an offset from the camera's own z.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Vector3 p = transform()->position();
  float halfH = _orthographicSize, halfW = _orthographicSize * aspect();
  Vector2 local{(v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH};
  Vector2 w = Affine2D::Rotation(transform()->eulerAngles().z).ApplyVector(local);
  return {p.x + w.x, p.y + w.y, p.z + v.z};
}

// Here y grows upwards from the bottom edge, unlike in WorldToPixels, where it grows downwards.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
  return ViewportToWorldPoint({s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z});
}

Affine2D Camera::WorldToPixels() const {
  Vector3 p = transform()->position();
  float ppu = pixelsPerUnit();
  // Centre on the camera, undo its roll, scale to pixels and flip y for the device.
  return Affine2D::Translation({pixelWidth() * 0.5f, pixelHeight() * 0.5f}) * Affine2D::Scale({ppu, -ppu}) *
         Affine2D::Rotation(-transform()->eulerAngles().z) * Affine2D::Translation({-p.x, -p.y});
}

// An enabled camera tagged MainCamera wins, then the first enabled one found, else null. Depth
// plays no part in the choice.
Camera* Camera::main() {
  // Asked every frame by followers and effects: the list keeps its room between calls.
  static std::vector<Camera*> cameras;
  cameras.clear();
  GameObject::FindObjectsOfType(cameras);
  Camera* first = nullptr;
  for (Camera* c : cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::Fields(FieldVisitor& v) {
  v("orthographicSize", _orthographicSize);
  v("backgroundColor", _backgroundColor);
  v("depth", _depth);
  v("clear", _clear);
}

}  // namespace Engine
