#pragma once
// Components that take part in the canvas's layout pass. On each object, self
// controllers (size fitters) run first, then the object's rectangle is placed,
// then group controllers arrange its children, then the children are visited.
#include "Engine/Core/Vector2.h"

namespace Engine::UI {

class ILayoutSelfController {
 public:
  virtual ~ILayoutSelfController() = default;
  virtual void LayoutSelf() = 0;
};

class ILayoutGroupController {
 public:
  virtual ~ILayoutGroupController() = default;
  virtual void LayoutChildren() = 0;
  // The size that fits every laid-out child with padding and spacing.
  virtual Vector2 PreferredSize() = 0;
};

}  // namespace Engine::UI
