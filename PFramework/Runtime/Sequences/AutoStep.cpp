/*
 * Turns authored step records into step objects and back. Reading takes the kind from "type", has
 * Create make an object of that kind, and lets the object read its own fields from the same
 * record. Writing stores Kind() under "type" and lets the step add its fields beside it, so each
 * name in the table has to match what its class returns from Kind(), or a written step could not
 * be read again.
 */
#include "PFramework/Runtime/Sequences/AutoStep.h"

#include <functional>
#include <map>

#include "PFramework/Runtime/Sequences/AutoStepCallback.h"
#include "PFramework/Runtime/Sequences/AutoStepCanvasGroup.h"
#include "PFramework/Runtime/Sequences/AutoStepGraphicColor.h"
#include "PFramework/Runtime/Sequences/AutoStepInterval.h"
#include "PFramework/Runtime/Sequences/AutoStepRectTransform.h"
#include "PFramework/Runtime/Sequences/AutoStepRigidbody2D.h"
#include "PFramework/Runtime/Sequences/AutoStepTransform.h"

namespace PFramework::Runtime {

void AutoStep::Construct(AutoSequence*, Engine::Sequence) {}

std::unique_ptr<AutoStep> AutoStep::Create(const std::string& kind) {
  using Make = std::function<std::unique_ptr<AutoStep>()>;
  // Built on the first call and kept for later ones. A new kind of step needs an entry here before
  // a record can name it.
  static const std::map<std::string, Make> kinds = {
      {"AutoStepCallback", [] { return std::make_unique<AutoStepCallback>(); }},
      {"AutoStepInterval", [] { return std::make_unique<AutoStepInterval>(); }},
      {"AutoStepTransform", [] { return std::make_unique<AutoStepTransform>(); }},
      {"AutoStepRectTransform", [] { return std::make_unique<AutoStepRectTransform>(); }},
      {"AutoStepGraphicColor", [] { return std::make_unique<AutoStepGraphicColor>(); }},
      {"AutoStepCanvasGroup", [] { return std::make_unique<AutoStepCanvasGroup>(); }},
      {"AutoStepRigidbody2D", [] { return std::make_unique<AutoStepRigidbody2D>(); }},
  };
  auto it = kinds.find(kind);
  return it == kinds.end() ? nullptr : it->second();
}

}  // namespace PFramework::Runtime

using PFramework::Runtime::AutoStep;

void Engine::FieldCodec<std::unique_ptr<AutoStep>>::Read(const Json& j, std::unique_ptr<AutoStep>& v, FieldVisitor& f) {
  detail::Expect(j.is_object(), j, "a step record");
  auto type = j.find("type");
  if (type == j.end() || !type->is_string()) throw LoadError("a step needs its kind in \"type\"");
  v = AutoStep::Create(type->get<std::string>());
  if (!v) throw LoadError("unknown step kind '" + type->get<std::string>() + "'");
  FieldVisitor fields = FieldVisitor::Reading(j, f.context());
  v->Fields(fields);
  // A field the step does not know fails the load, which catches misspelt names. "type" is exempt
  // because it was read above, outside the step's own fields.
  fields.RejectUnknown({"type"});
}

void Engine::FieldCodec<std::unique_ptr<AutoStep>>::Write(Json& j, const std::unique_ptr<AutoStep>& v, FieldVisitor& f) {
  if (!v) {
    j = nullptr;
    return;
  }
  j = Json::object();
  j["type"] = v->Kind();
  FieldVisitor fields = FieldVisitor::Writing(j, f.context());
  v->Fields(fields);
}
