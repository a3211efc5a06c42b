#pragma once
// An orthographic camera looking down -z at the x-y plane. The orthographic
// size is half the visible height in world units; the width follows the
// aspect of the target. Screen points are in target pixels with the origin at
// the bottom left (the space of pointer events); z carries through unchanged.
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Core/Affine2D.h"

namespace Engine {

class Camera final : public Behaviour {
 public:
  float orthographicSize() const { return _orthographicSize; }
  void set_orthographicSize(float halfHeight) { _orthographicSize = halfHeight > 1e-4f ? halfHeight : 1e-4f; }
  const Color& backgroundColor() const { return _backgroundColor; }
  void set_backgroundColor(const Color& c) { _backgroundColor = c; }
  // Cameras draw in increasing depth; a camera that does not clear draws over the one before.
  float depth() const { return _depth; }
  void set_depth(float d) { _depth = d; }
  bool clearsBackground() const { return _clear; }

  // The target's size: the screen unless set (render textures, tests).
  int pixelWidth() const;
  int pixelHeight() const;
  void SetTargetSize(int width, int height);
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;  // 0..1 across the view
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

  // World to device pixels (origin top left, y down), for drawing.
  Affine2D WorldToPixels() const;
  float pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.0f * _orthographicSize); }

  // The camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();

  void Fields(FieldVisitor& v) override;

 private:
  float _orthographicSize = 5.0f;
  Color _backgroundColor = Color::Hex(0x314D79);
  float _depth = -1.0f;
  bool _clear = true;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
};

}  // namespace Engine
