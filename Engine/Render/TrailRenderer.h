#pragma once
// A ribbon left behind a moving object: points are laid as it moves and fade
// out `time` seconds later, narrowing from the start width at the object to
// the end width at the tail. Switching emitting off stops new points; the
// ribbon already laid lives out its time.
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class TrailRenderer final : public Renderer {
 public:
  bool emitting() const { return _emitting; }
  void set_emitting(bool e) { _emitting = e; }
  float time() const { return _time; }
  void set_time(float seconds) { _time = seconds; }
  float startWidth() const { return _startWidth; }
  void set_startWidth(float w) { _startWidth = w; }
  float endWidth() const { return _endWidth; }
  void set_endWidth(float w) { _endWidth = w; }
  void set_startColor(const Color& c) { _startColor = c; }
  void set_endColor(const Color& c) { _endColor = c; }
  // Forgets the ribbon laid so far.
  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
  void LateUpdate() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void OnRendererEnable() override;

 private:
  struct Point {
    Vector2 position;
    double born;
  };
  void Age(double now);

  float _time = 0.5f;
  float _startWidth = 0.3f;
  float _endWidth = 0.0f;
  Color _startColor = Color::white();
  Color _endColor = Color::white().WithAlpha(0.0f);
  float _minVertexDistance = 0.1f;
  bool _emitting = true;
  std::vector<Point> points_;
};

}  // namespace Engine
