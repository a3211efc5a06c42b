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
  return dynamic_cast<const Behaviour*>(&c) && !dynamic_cast<const Collider2D*>(&c) &&
         !dynamic_cast<const Rigidbody2D*>(&c) && !dynamic_cast<const HingeJoint2D*>(&c);
}

const ContactReceivers::Entry& ContactReceivers::Lookup(const GameObject& go) {
  const ObjectId id = go.id();
  if (id.index >= entries_.size()) entries_.resize(std::max<size_t>(id.index + 1, 2 * entries_.size()));
  Entry& e = entries_[id.index];
  if (e.generation == id.generation && e.version == go.componentsVersion()) return e;
  e.generation = id.generation;
  e.version = go.componentsVersion();
  e.mask = 0;
  const auto& components = go.components();
  e.more = components.size() > kMaskBits;
  for (size_t i = 0; i < components.size() && i < kMaskBits; ++i)
    if (IsReceiver(*components[i])) e.mask |= uint64_t{1} << i;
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
  if (e.mask || !e.more) return e.mask != 0;
  const auto& components = go.components();
  return std::any_of(components.begin() + kMaskBits, components.end(), [](const auto& c) { return IsReceiver(*c); });
}

bool ContactReceivers::Takes(const GameObject& go, Behaviour::Contact which) {
  const Entry& e = Lookup(go);
  const auto& components = go.components();
  auto takes = [which](const Component& c) { return !static_cast<const Behaviour&>(c).IgnoresContact(which); };
  for (uint64_t m = e.mask; m; m &= m - 1)
    if (takes(*components[static_cast<size_t>(std::countr_zero(m))])) return true;
  if (e.more)
    for (size_t i = kMaskBits; i < components.size(); ++i)
      if (IsReceiver(*components[i]) && takes(*components[i])) return true;
  return false;
}

}  // namespace Engine
