#pragma once
// A look applied to a graphic at draw time. The one the screens need is the
// grey-out of locked items: every colour and texture pixel drawn as its luminance.
#include <memory>

#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Texture.h"

namespace Engine::UI {

class UIMaterial : public ScriptableObject {
 public:
  bool grayscale() const { return grayscale_; }
  void set_grayscale(bool v) { grayscale_ = v; }

  Color Apply(const Color& c) const;
  // A grey copy of `texture`, made once per texture version and kept while the original lives.
  std::shared_ptr<const Texture> Apply(const std::shared_ptr<const Texture>& texture) const;

  void Fields(FieldVisitor& v) override;

 private:
  bool grayscale_ = true;
};

}  // namespace Engine::UI
