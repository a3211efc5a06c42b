#pragma once
// Sizes its own rectangle to its content: the layout group on the same
// object, else the text on it. A scroll view's content grows with its list this way.
#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutController.h"

namespace Engine::UI {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

  FitMode horizontalFit() const { return horizontalFit_; }
  void set_horizontalFit(FitMode m) { horizontalFit_ = m; }
  FitMode verticalFit() const { return verticalFit_; }
  void set_verticalFit(FitMode m) { verticalFit_ = m; }

  void LayoutSelf() override;
  void Fields(FieldVisitor& v) override;

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine::UI
