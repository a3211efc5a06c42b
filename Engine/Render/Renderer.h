#pragma once
// Anything the cameras draw. Renderers join the render system while enabled
// and active; each frame the visible ones are sorted by sorting layer, then
// sorting order, then depth (larger z further back), then by when they joined.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Affine2D.h"
#include "Engine/Render/Bounds.h"

namespace Engine {

class Camera;
class DrawList;

// What a renderer needs to draw itself into one camera's frame.
struct RenderContext {
  DrawList& list;
  const Camera& camera;
  Affine2D worldToPixels;  // world units to device pixels (y down)
  float pixelsPerUnit;     // device pixels per world unit at this camera's zoom
};

class Renderer : public Behaviour {
 public:
  const std::string& sortingLayerName() const { return _sortingLayerName; }
  void set_sortingLayerName(std::string name);
  int sortingLayerValue() const { return sortingLayerValue_; }
  int sortingOrder() const { return _sortingOrder; }
  void set_sortingOrder(int order) { _sortingOrder = order; }

  // World-space box around what is drawn (culling, picking, layout).
  virtual Bounds bounds() const = 0;
  virtual void Draw(RenderContext& context) = 0;
  // A point in world space lies on what is drawn (finer than the box where the renderer can tell).
  virtual bool HitTest(Vector2 worldPoint) const { return bounds().Contains(worldPoint); }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() final;
  void OnDisable() final;

  uint64_t joinSerial() const { return joinSerial_; }

 protected:
  // For renderers that need their own enable and disable work.
  virtual void OnRendererEnable() {}
  virtual void OnRendererDisable() {}

 private:
  std::string _sortingLayerName = "Default";
  int _sortingOrder = 0;
  int sortingLayerValue_ = 0;
  uint64_t joinSerial_ = 0;
};

}  // namespace Engine
