#include "Engine/Core/Object.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> free;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

struct PendingDestroy {
  ObjectId id;
  double dueTime;
};

std::vector<PendingDestroy>& Pending() {
  static std::vector<PendingDestroy> pending;
  return pending;
}

}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
}

Object::~Object() {
  ObjectTable& t = Table();
  Slot& s = t.slots[id_.index];
  s.object = nullptr;
  ++s.generation;
  t.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  if (!id) return nullptr;
  ObjectTable& t = Table();
  if (id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  if (delay <= 0.0f) object->destroyRequested_ = true;
  Pending().push_back({object->id(), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void Object::DestroyImmediate(Object* object) {
  if (object) object->DestroyNow();
}

void Object::FlushDestroyed(double gameTime) {
  auto& pending = Pending();
  // Kept between frames: while destructions wait for their time, a frame
  // allocates nothing to look through them.
  static std::vector<PendingDestroy> due;
  // Destroying may request more destructions; keep going until none are due.
  for (size_t guard = 0; guard < 64; ++guard) {
    // Due ones out, in the order asked; the rest stay in theirs.
    due.clear();
    size_t kept = 0;
    for (const PendingDestroy& p : pending) {
      if (p.dueTime > gameTime)
        pending[kept++] = p;
      else
        due.push_back(p);
    }
    pending.resize(kept);
    if (due.empty()) return;
    for (const PendingDestroy& p : due)
      if (Object* o = Resolve(p.id)) o->DestroyNow();
  }
}

}  // namespace Engine
