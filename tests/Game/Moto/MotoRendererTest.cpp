// The crash tint and the authoring rules that straighten a skin's sprite parts.
#include <gtest/gtest.h>

#include <optional>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Moto/MotoRenderer.h"
#include "Game/Types/GameTypes.h"

namespace {

using Engine::GameObject;
using Engine::Json;
using namespace Game;

// Checks how the renderer turns and tints the parts of a bike built from JSON. These names serve
// as the component's field keys, as the names of the child objects and as the tests' lookup keys,
// so a spelling has to agree in all three places. The fixture builds the children without sprites;
// a test then sets sprites or colours through Part, calls the renderer and reads back the angle or
// colour.
constexpr const char* kParts[] = {"_head", "_hand", "_arm", "_body", "_thigh", "_leg",
                                  "_suspensionFront", "_suspensionRear", "_motoBody"};

// A bike whose nine parts each show a sprite of a chosen size.
struct Parts : ::testing::Test {
  Engine::HeadlessHost host;
  GameObject* moto = nullptr;
  MotoRenderer* renderer = nullptr;
  int sprites = 0;

  void SetUp() override {
    RegisterGameTypes();
    ASSERT_TRUE(host.LoadScene(2));
    Json component = {{"type", "MotoRenderer"}};
    Json children = Json::array();
    for (const char* part : kParts) {
      component[part] = part;
      // The authored 10 degrees match none of the angles Fix is expected to set, so a part left
      // alone can be told from one that was turned.
      children.push_back({{"name", part}, {"rotation", 10}, {"components", {{{"type", "SpriteRenderer"}}}}});
    }
    moto = GameObject::Attach(Engine::BuildTree({{"name", "Moto"}, {"components", {component}}, {"children", children}}, "moto"),
                              nullptr);
    renderer = moto->GetComponent<MotoRenderer>();
  }
  Engine::SpriteRenderer* Part(const char* name) const {
    return moto->transform()->Find(name)->gameObject()->GetComponent<Engine::SpriteRenderer>();
  }
  void Show(const char* part, float w, float h) {
    // The counter gives each sprite its own asset name. The raw pointer is taken before the move,
    // because the database owns the sprite afterwards.
    auto sprite = Engine::Sprite::FromShapes("test-sprite-" + std::to_string(sprites++), {}, {w, h});
    Part(part)->set_sprite(sprite.get());
    Engine::AssetDatabase::Add(std::move(sprite));
  }
  float LocalZ(const char* part) const { return Part(part)->transform()->localEulerAngles().z; }
};

TEST_F(Parts, FixTurnsEachPartBySpriteSize) {
  struct Case {
    const char* part;
    float w, h;
    std::optional<float> z;  // empty: the authored 10 degrees stay
  };
  // Many neighbouring rows sit on either side of a limit: a hand 0.5 high turns to -90 at width
  // 0.43 but to 0 at 0.44. The frame has angles of its own, and -85.6 is 4.4 less a quarter turn.
  const Case cases[] = {
      {"_hand", 0.43f, 0.5f, -90.0f},
      {"_hand", 0.44f, 0.5f, 0.0f},
      {"_head", 1.01f, 0.98f, -90.0f},
      {"_head", 1.0f, 0.98f, 0.0f},
      {"_head", 0.87f, 2.0f, 0.0f},
      {"_head", 1.2f, 2.0f, -90.0f},
      {"_arm", 0.53f, 0.61f, -90.0f},
      {"_arm", 0.53f, 0.62f, 0.0f},
      {"_arm", 0.61f, 0.2f, 0.0f},
      {"_body", 0.8f, 1.0f, -90.0f},
      {"_body", 0.79f, 1.0f, 0.0f},
      {"_thigh", 0.65f, 1.0f, -90.0f},
      {"_leg", 0.87f, 0.9f, 0.0f},
      {"_leg", 0.87f, 1.0f, -90.0f},
      {"_suspensionFront", 1.0f, 0.9f, 0.0f},
      {"_suspensionFront", 1.0f, 0.8f, -90.0f},
      {"_suspensionFront", 1.26f, 0.9f, -90.0f},
      {"_suspensionRear", 0.19f, 1.0f, -90.0f},
      {"_suspensionRear", 0.2f, 1.0f, 0.0f},
      {"_motoBody", 3.6f, 1.0f, 4.4f},
      {"_motoBody", 1.71f, 1.0f, -85.6f},
      {"_motoBody", 3.08f, 1.0f, 4.0f},
      {"_motoBody", 2.5f, 1.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    // One bike serves all rows, so the angle left by an earlier row for the same part has to be
    // undone first.
    Part(c.part)->transform()->set_localEulerAngles({0, 0, 10});
    Show(c.part, c.w, c.h);
    renderer->Fix();
    // The difference is taken around the circle, so an angle read back as 270 still matches -90.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(LocalZ(c.part), c.z.value_or(10.0f)), 0.0f, 1e-3);
  }
}

TEST_F(Parts, FixLeavesPartsWithoutASpriteAlone) {
  renderer->Fix();
  for (const char* part : kParts) EXPECT_NEAR(LocalZ(part), 10.0f, 1e-3) << part;
}

TEST_F(Parts, BlackoutGreysTheFrameAndSuspensionsOnly) {
  const Engine::Color rider{0.9f, 0.2f, 0.1f, 1.0f};
  for (const char* part : kParts) Part(part)->set_color(rider);
  renderer->BlackoutMotoBody();
  for (const char* part : kParts) {
    bool frame = std::string_view(part) == "_motoBody" || std::string_view(part).starts_with("_suspension");
    EXPECT_EQ(Part(part)->color(), frame ? MotoRenderer::s_colorBlackout : rider) << part;
  }
  // The loop compares against the constant itself and would pass with any grey, so its value is
  // pinned here.
  EXPECT_EQ(MotoRenderer::s_colorBlackout, (Engine::Color{0.84f, 0.84f, 0.84f, 1.0f}));
}

}  // namespace
