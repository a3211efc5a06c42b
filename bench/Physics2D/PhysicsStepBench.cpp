// Stepping a few hundred bodies through the engine's components against the
// same world built on Box2D directly. The ratio is the engine's overhead per
// step: pose sync with transforms, collider checks, contact bookkeeping; with
// a listener on every body it includes delivering each contact's callbacks.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace {

constexpr int kBodies = 300;
constexpr int kSteps = 150;  // per built world, before the pile settles to sleep
constexpr float kStep = 0.02f;

Engine::Vector2 Place(int i) {
  return {-7.5f + 0.5f * static_cast<float>(i % 30), 0.5f + 0.6f * static_cast<float>(i / 30)};
}

// Hears every contact of its body, as a game's hazard or wheel script would.
class ContactCounter : public Engine::Behaviour {
 public:
  void OnCollisionEnter2D(const Engine::Collision2D& c) override { Count(c); }
  void OnCollisionStay2D(const Engine::Collision2D& c) override { Count(c); }
  void OnCollisionExit2D(const Engine::Collision2D& c) override { Count(c); }

 private:
  void Count(const Engine::Collision2D& c) { benchmark::DoNotOptimize(calls_ += c.contactCount()); }
  int calls_ = 0;
};

void BuildEngineWorld(bool listeners = false) {
  using namespace Engine;
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->set_position({0, -0.5f, 0});
  floor->AddComponent<BoxCollider2D>()->set_size({40, 1});
  for (int i = 0; i < kBodies; ++i) {
    GameObject* go = GameObject::Create("Body");
    const Vector2 p = Place(i);
    go->transform()->set_position({p.x, p.y, 0});
    go->AddComponent<Rigidbody2D>();
    if (i % 2)
      go->AddComponent<CircleCollider2D>()->set_radius(0.2f);
    else
      go->AddComponent<BoxCollider2D>()->set_size({0.4f, 0.4f});
    if (listeners) go->AddComponent<ContactCounter>();
  }
}

std::unique_ptr<b2World> BuildRawWorld() {
  auto world = std::make_unique<b2World>(b2Vec2{0.0f, -9.81f});
  b2BodyDef floorDef;
  floorDef.position = {0, -0.5f};
  b2PolygonShape floorShape;
  floorShape.SetAsBox(20, 0.5f);
  world->CreateBody(&floorDef)->CreateFixture(&floorShape, 0.0f);
  b2CircleShape circle;
  circle.m_radius = 0.2f;
  b2PolygonShape box;
  box.SetAsBox(0.2f, 0.2f);
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    const Engine::Vector2 p = Place(i);
    def.position = {p.x, p.y};
    def.angularDamping = 0.05f;
    b2FixtureDef fd;
    fd.shape = i % 2 ? static_cast<const b2Shape*>(&circle) : &box;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    world->CreateBody(&def)->CreateFixture(&fd);
  }
  return world;
}

double SecondsPerStep(void (*step)(void*), void* context) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) step(context);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSteps;
}

void EngineStep(void*) { Engine::Physics2D::Simulate(kStep); }
void RawStep(void* w) { static_cast<b2World*>(w)->Step(kStep, 8, 3); }

void BM_Physics2D_EngineStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BuildEngineWorld();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) Engine::Physics2D::Simulate(kStep);
    state.PauseTiming();
    Engine::SceneManager::UnloadAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_Physics2D_EngineStep)->Unit(benchmark::kMillisecond);

void BM_Physics2D_RawBox2DStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = BuildRawWorld();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Step(kStep, 8, 3);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_Physics2D_RawBox2DStep)->Unit(benchmark::kMillisecond);

// Both worlds in one run, reported side by side with their ratio; the
// argument puts a listener on every body.
void BM_Physics2D_EngineOverRaw(benchmark::State& state) {
  const bool listeners = state.range(0) != 0;
  double engine = 0.0, raw = 0.0;
  for (auto _ : state) {
    BuildEngineWorld(listeners);
    engine += SecondsPerStep(&EngineStep, nullptr);
    Engine::SceneManager::UnloadAll();
    auto world = BuildRawWorld();
    raw += SecondsPerStep(&RawStep, world.get());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_us_per_step"] = engine / n * 1e6;
  state.counters["raw_us_per_step"] = raw / n * 1e6;
  state.counters["ratio"] = engine / raw;
}
BENCHMARK(BM_Physics2D_EngineOverRaw)->ArgName("listeners")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
