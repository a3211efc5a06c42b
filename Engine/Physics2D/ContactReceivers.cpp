/*
 * Caches, per object, which components hear contact callbacks and which callbacks they may take.
 * Collect, Any and Takes all go through Lookup, which finds the entry by the object's table index
 * and refreshes it in two stages: the receiver mask when the slot's generation or the component
 * list version differs, the callback bits when learnt_ has moved on. NoteLearnt therefore costs
 * one increment, and each entry catches up when next asked for.
 */
#include "Engine/Physics2D/ContactReceivers.h"

#include <algorithm>
#include <bit>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {
namespace {

// Room for the object table of a large level; more only if it ever grows past it.
constexpr size_t kInitialEntries = 8192;

}  // namespace

ContactReceivers::ContactReceivers() : entries_(kInitialEntries) {}

// The physics components themselves have no use for contact callbacks.
bool ContactReceivers::IsReceiver(const Component& c) {
  // Being a Behaviour is required, and Lookup's static_cast relies on it.
  return dynamic_cast<const Behaviour*>(&c) && !dynamic_cast<const Collider2D*>(&c) &&
         !dynamic_cast<const Rigidbody2D*>(&c) && !dynamic_cast<const HingeJoint2D*>(&c);
}

// The returned reference lasts only until the next Lookup, which may resize entries_.
const ContactReceivers::Entry& ContactReceivers::Lookup(const GameObject& go) {
  const ObjectId id = go.id();
  // At least doubles: index 8192 in a table of 8192 gives 16384 entries.
  if (id.index >= entries_.size()) entries_.resize(std::max<size_t>(id.index + 1, 2 * entries_.size()));
  Entry& e = entries_[id.index];
  const auto& components = go.components();
  if (e.generation != id.generation || e.version != go.componentsVersion()) {
    e.generation = id.generation;
    e.version = go.componentsVersion();
    e.mask = 0;
    e.more = components.size() > kMaskBits;
    for (size_t i = 0; i < components.size() && i < kMaskBits; ++i)
      if (IsReceiver(*components[i])) e.mask |= uint64_t{1} << i;
    // Any value other than learnt_ would do; it forces the block below to run.
    e.learnt = learnt_ - 1;  // the callbacks taken are worked out below
  }
  if (e.learnt != learnt_) {
    e.learnt = learnt_;
    unsigned takes = 0;
    auto add = [&](const Component& c) {
      const auto& b = static_cast<const Behaviour&>(c);
      for (unsigned k = 0; k <= static_cast<unsigned>(Behaviour::Contact::TriggerExit); ++k)
        if (!b.IgnoresContact(static_cast<Behaviour::Contact>(k))) takes |= 1u << k;
    };
    // m &= m - 1 clears the lowest set bit, so a mask of 1010 visits components 1 and 3.
    for (uint64_t m = e.mask; m; m &= m - 1) add(*components[static_cast<size_t>(std::countr_zero(m))]);
    if (e.more)
      for (size_t i = kMaskBits; i < components.size(); ++i)
        if (IsReceiver(*components[i])) add(*components[i]);
    e.takes = static_cast<uint8_t>(takes);
  }
  return e;
}

void ContactReceivers::Collect(const GameObject& go, std::vector<ObjectId>& out) {
  const Entry& e = Lookup(go);
  const auto& components = go.components();
  for (uint64_t m = e.mask; m; m &= m - 1) out.push_back(components[static_cast<size_t>(std::countr_zero(m))]->id());
  if (e.more)
    for (size_t i = kMaskBits; i < components.size(); ++i)
      if (IsReceiver(*components[i])) out.push_back(components[i]->id());
}

bool ContactReceivers::Any(const GameObject& go) {
  const Entry& e = Lookup(go);
  // The tail needs testing only when the first 64 hold no receiver.
  if (e.mask || !e.more) return e.mask != 0;
  const auto& components = go.components();
  return std::any_of(components.begin() + kMaskBits, components.end(), [](const auto& c) { return IsReceiver(*c); });
}

bool ContactReceivers::Takes(const GameObject& go, Behaviour::Contact which) {
  return Lookup(go).takes & (1u << static_cast<unsigned>(which));
}

}  // namespace Engine
