#pragma once
// The authored fields of one thing (a component, a data block, a record) as
// the debug panel shows and edits them: its one Fields() declaration written
// out as JSON, and a single field read back in, so that every type the
// declarations cover is editable without code of its own. References show as
// the name of what they point at and are not edited here.
#include <string>

#include "Engine/Core/FieldVisitor.h"

namespace Game {

class FieldSheet {
 public:
  // Every field of `target`, by name.
  template <class T>
  static Engine::Json Read(T& target) {
    Engine::Json out = Engine::Json::object();
    Engine::FieldVisitor v = Engine::FieldVisitor::Writing(out, Context());
    target.Fields(v);
    return out;
  }

  // Sets field `field` of `target` to `value`; false, with `target`
  // untouched and the reason in `error`, for a name it does not declare or a
  // value of the wrong kind or range.
  template <class T>
  static bool Write(T& target, const std::string& field, const Engine::Json& value, std::string& error) {
    Engine::Json before = Read(target);
    if (!before.contains(field)) {
      error = "no field '" + field + "'";
      return false;
    }
    try {
      Engine::Json in = Engine::Json::object();
      in[field] = value;
      Engine::FieldVisitor v = Engine::FieldVisitor::Reading(in, Context());
      target.Fields(v);
      return true;
    } catch (const Engine::LoadError& e) {
      error = e.what();
      // A record field may have taken part of the value before failing.
      Restore(target, field, before[field]);
      return false;
    }
  }

 private:
  static Engine::FieldContext Context();
  template <class T>
  static void Restore(T& target, const std::string& field, const Engine::Json& value) {
    Engine::Json in = Engine::Json::object();
    in[field] = value;
    try {
      Engine::FieldVisitor v = Engine::FieldVisitor::Reading(in, Context());
      target.Fields(v);
    } catch (const Engine::LoadError&) {
    }
  }
};

}  // namespace Game
