#pragma once
// One step of a designer timeline. Steps are authored as a list of records,
// each naming its kind:
//
//   "_steps": [{"type": "AutoStepTransform", "_type": 0, "_end": [1, 0, 0], "_duration": 0.5},
//              {"type": "AutoStepInterval", "_interval": 0.2}]
#include <memory>
#include <string>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Tween/TweenHandle.h"

namespace PFramework::Runtime {

class AutoSequence;

class AutoStep {
 public:
  virtual ~AutoStep() = default;

  // Adds this step to the sequence being built.
  virtual void Construct(AutoSequence* autoSequence, Engine::Sequence sequence);
  // How far the step moves its target (zero for steps that do not move one).
  virtual Engine::Vector3 GetDeltaPosition() const { return {}; }

  // The kind's authored name ("AutoStepTransform").
  virtual const char* Kind() const = 0;
  virtual void Fields(Engine::FieldVisitor&) {}

  // A new step of an authored kind, or null for an unknown one.
  static std::unique_ptr<AutoStep> Create(const std::string& kind);
};

}  // namespace PFramework::Runtime

template <>
struct Engine::FieldCodec<std::unique_ptr<PFramework::Runtime::AutoStep>> {
  static void Read(const Json& j, std::unique_ptr<PFramework::Runtime::AutoStep>& v, FieldVisitor& f);
  static void Write(Json& j, const std::unique_ptr<PFramework::Runtime::AutoStep>& v, FieldVisitor& f);
};
