#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/SequenceCore.h"

namespace Engine {
namespace {

struct Slot {
  std::unique_ptr<TweenCore> tween;
  uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used
  std::vector<uint32_t> freeSlots;
  std::vector<TweenCore*> order;   // tweens on their own, in creation order
  std::vector<TweenCore*> killed;  // waiting for OnKill and release
  bool adopted = false;            // `order` may hold a tween that went into a sequence
  int depth = 0;
  bool hooked = false;
};

Registry& State() {
  static Registry r;
  return r;
}

void UpdateNormal() { Tweens::Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime()); }
void UpdateLate() { Tweens::Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); }
void UpdateFixed() {
  // A physics step lasts fixedDeltaTime of game time; on real time it lasts
  // that much longer as the game runs slower. No steps run at time scale 0.
  const float step = Time::fixedDeltaTime();
  const float scale = Time::timeScale();
  Tweens::Update(UpdateType::Fixed, step, scale > 0.0f ? step / scale : 0.0f);
}

void EnsureHooks() {
  Registry& r = State();
  if (r.hooked) return;
  r.hooked = true;
  PlayerLoop::AddHook(LoopPhase::Update, 0, &UpdateNormal);
  PlayerLoop::AddHook(LoopPhase::LateUpdate, 0, &UpdateLate);
  PlayerLoop::AddHook(LoopPhase::FixedStep, 0, &UpdateFixed);
}

bool OnItsOwn(const TweenCore* t) { return t && !t->killed() && !t->parent(); }

// A sequence dies with the target of any tween inside it: its children's
// getters and setters may reach that object.
bool TargetGone(const TweenCore* t) {
  if (t->target && !Object::Resolve(t->target)) return true;
  bool gone = false;
  if (t->isSequence())
    static_cast<const SequenceCore*>(t)->ForEachChild([&](const TweenCore* c) { gone = gone || TargetGone(c); });
  return gone;
}

}  // namespace

TweenScope::TweenScope() { ++State().depth; }

TweenScope::~TweenScope() {
  if (--State().depth == 0) Tweens::Flush();
}

TweenHandle Tweens::Adopt(std::unique_ptr<TweenCore> tween) {
  EnsureHooks();
  Registry& r = State();
  uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  tween->slot_ = index;
  r.order.push_back(tween.get());
  r.slots[index].tween = std::move(tween);
  return TweenHandle(TweenControl(index, r.slots[index].generation));
}

Sequence Tweens::NewSequence() { return Sequence(Adopt(std::make_unique<SequenceCore>())); }

TweenHandle Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  auto s = std::make_unique<SequenceCore>();
  s->AppendInterval(delay);
  s->AppendCallback(std::move(callback));
  s->ignoreTimeScale = ignoreTimeScale;
  return Adopt(std::move(s));
}

TweenCore* Tweens::Resolve(uint32_t slot, uint32_t generation) {
  Registry& r = State();
  if (slot == 0 || slot >= r.slots.size()) return nullptr;
  Slot& s = r.slots[slot];
  if (s.generation != generation || !s.tween || s.tween->killed()) return nullptr;
  return s.tween.get();
}

void Tweens::NoteKilled(TweenCore* tween) {
  State().killed.push_back(tween);
  if (State().depth == 0) Flush();
}

void Tweens::NoteAdopted() { State().adopted = true; }

void Tweens::Flush() {
  Registry& r = State();
  if (r.depth > 0) return;
  if (r.killed.empty()) {
    // Only a tween taken into a sequence can have left `order` without dying.
    if (r.adopted) std::erase_if(r.order, [](TweenCore* t) { return !OnItsOwn(t); });
    r.adopted = false;
    return;
  }
  ++r.depth;
  // OnKill may kill more tweens; they join the end of the list.
  for (size_t i = 0; i < r.killed.size(); ++i) {
    TweenCore* t = r.killed[i];
    if (t->isSequence()) static_cast<SequenceCore*>(t)->ForEachChild([](TweenCore* c) { c->MarkKilled(); });
    if (t->onKill) t->onKill();
  }
  --r.depth;
  std::erase_if(r.order, [](TweenCore* t) { return !OnItsOwn(t); });
  r.adopted = false;
  for (TweenCore* t : r.killed) {
    Slot& s = r.slots[t->slot_];
    r.freeSlots.push_back(t->slot_);
    ++s.generation;
    s.tween.reset();
  }
  r.killed.clear();
}

void Tweens::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
  TweenScope scope;
  Registry& r = State();
  // Tweens made during the pass wait for the next one.
  const size_t count = r.order.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = r.order[i];
    if (!OnItsOwn(t)) continue;
    if (TargetGone(t)) {
      t->MarkKilled();
      continue;
    }
    if (t->updateType == type) t->Tick(t->ignoreTimeScale ? unscaledDelta : scaledDelta);
  }
}

namespace {
template <class Match>
int KillWhere(Match match, bool complete) {
  TweenScope scope;
  Registry& r = State();
  int n = 0;
  const size_t count = r.order.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = r.order[i];
    if (!OnItsOwn(t) || !match(t)) continue;
    if (complete) t->Complete(false);
    t->MarkKilled();
    ++n;
  }
  return n;
}
}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  const ObjectId id = target->id();
  return KillWhere([&](TweenCore* t) { return t->target == id; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
  return KillWhere([&](TweenCore* t) { return t->id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](TweenCore*) { return true; }, complete);
}

int Tweens::activeCount() {
  int n = 0;
  for (TweenCore* t : State().order) n += OnItsOwn(t) ? 1 : 0;
  return n;
}

}  // namespace Engine
