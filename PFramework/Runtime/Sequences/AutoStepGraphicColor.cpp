/*
 * Builds a colour change for the owner's graphic and hands it back for the base class to place.
 */
#include "PFramework/Runtime/Sequences/AutoStepGraphicColor.h"

#include "Engine/Core/Debug.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Graphic.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"

namespace PFramework::Runtime {

Engine::TweenHandle AutoStepGraphicColor::ConstructTween(AutoSequence* autoSequence, Engine::Sequence) {
  Engine::UI::Graphic* graphic = autoSequence->Graphic();
  if (!graphic) {
    Engine::Debug::LogError("AutoStepGraphicColor on '" + autoSequence->gameObject()->name() + "' has no graphic");
    return {};
  }
  Engine::Ref<Engine::UI::Graphic> ref = graphic;
  // The graphic is not recoloured during the build: with a white graphic and steps to red and then
  // blue, the second also starts from white, not from red.
  Engine::Color from = graphic->color();
  return Engine::Tweens::To([from] { return from; },
                            [ref](Engine::Color c) {
                              if (ref) ref->set_color(c);
                            },
                            _color, _duration)
      .SetTarget(graphic);
}

}  // namespace PFramework::Runtime
