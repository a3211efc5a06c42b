// World poses are kept once worked out: every change above a transform must
// reach it, however the change is made.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/SceneManager.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

class TransformTest : public ::testing::Test {
 protected:
  void TearDown() override { Engine::SceneManager::UnloadAll(); }
};

void ExpectNear(Vector3 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(TransformTest, AChangeAboveReachesAPoseAlreadyReadBelow) {
  struct Case {
    const char* what;
    std::function<void(Transform* root, Transform* middle, Transform* leaf)> change;
    Vector3 position;  // of the leaf afterwards
    float angle;       // its world z angle
    Vector3 scale;     // its lossy scale
  };
  // root at (10, 0), middle at (1, 0) below it, leaf at (1, 0) below that.
  const Case cases[] = {
      {"nothing", [](Transform*, Transform*, Transform*) {}, {12, 0, 0}, 0, {1, 1, 1}},
      {"the root moves", [](Transform* r, Transform*, Transform*) { r->set_position({10, 5, 0}); }, {12, 5, 0}, 0, {1, 1, 1}},
      {"the root turns",
       [](Transform* r, Transform*, Transform*) { r->set_localEulerAngles({0, 0, 90}); }, {10, 2, 0}, 90, {1, 1, 1}},
      {"the middle scales",
       [](Transform*, Transform* m, Transform*) { m->set_localScale({3, 3, 1}); }, {14, 0, 0}, 0, {3, 3, 1}},
      {"the leaf moves under a turned middle",
       [](Transform*, Transform* m, Transform* l) {
         m->set_localEulerAngles({0, 0, 180});
         l->set_localPosition({2, 0, 0});
       },
       {9, 0, 0}, 180, {1, 1, 1}},
      {"the middle leaves the root, keeping its place",
       [](Transform*, Transform* m, Transform*) { m->SetParent(nullptr, true); }, {12, 0, 0}, 0, {1, 1, 1}},
      {"the middle leaves the root, keeping its local pose",
       [](Transform*, Transform* m, Transform*) { m->SetParent(nullptr, false); }, {2, 0, 0}, 0, {1, 1, 1}},
      {"a detached tree is attached under the leaf's parent",
       [](Transform*, Transform* m, Transform* l) {
         auto other = GameObject::CreateDetached("other");
         other->transform()->set_localPosition({0, 7, 0});
         GameObject* placed = GameObject::Attach(std::move(other), m);
         l->SetParent(placed->transform(), false);
       },
       {12, 7, 0}, 0, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* root = GameObject::Create("root");
    root->transform()->set_position({10, 0, 0});
    GameObject* middle = GameObject::Create("middle", root->transform());
    middle->transform()->set_localPosition({1, 0, 0});
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    leaf->transform()->set_localPosition({1, 0, 0});
    Transform* t = leaf->transform();
    // Read everything first, so any stale pose would show.
    ExpectNear(t->position(), {12, 0, 0});
    (void)t->rotation();
    (void)t->eulerAngles();
    (void)t->lossyScale();
    c.change(root->transform(), middle->transform(), t);
    ExpectNear(t->position(), c.position);
    EXPECT_NEAR(t->eulerAngles().z, c.angle, 1e-3f);
    ExpectNear(t->lossyScale(), c.scale);
    ExpectNear(t->InverseTransformPoint(t->position()), {0, 0, 0});
    Engine::Object::DestroyImmediate(root);
  }
}

TEST_F(TransformTest, TheKeptPoseIsTheOneTheChainGives) {
  // A squashed, turned parent with a turned child: the kept world matrix is
  // the chain's product, points go out and back through it, angles add up.
  GameObject* root = GameObject::Create("root");
  root->transform()->set_localPosition({3.1f, -2.7f, 0.5f});
  root->transform()->set_localEulerAngles({0, 0, 33.3f});
  root->transform()->set_localScale({1.5f, 0.75f, 2});
  GameObject* child = GameObject::Create("child", root->transform());
  child->transform()->set_localPosition({0.3f, 1.7f, -0.2f});
  child->transform()->set_localEulerAngles({0, 0, -71.9f});
  const Transform* r = root->transform();
  const Transform* c = child->transform();
  EXPECT_EQ(c->position(), r->TransformPoint(c->localPosition()));
  EXPECT_NEAR(c->position().z, 0.5f - 0.4f, 1e-6f);  // depth scales too
  EXPECT_NEAR(c->angle(), 33.3f - 71.9f, 1e-4f);
  EXPECT_NEAR(c->eulerAngles().z, 360.0f + 33.3f - 71.9f, 1e-3f);  // reported in [0, 360)
  EXPECT_EQ(c->lossyScale(), Vector3::Scale(r->localScale(), c->localScale()));
  const Engine::Affine2D product =
      r->localToWorldMatrix() * Engine::Affine2D::Pose({0.3f, 1.7f}, std::cos(-71.9f * Engine::Mathf::Deg2Rad),
                                                       std::sin(-71.9f * Engine::Mathf::Deg2Rad), {1, 1});
  const Engine::Affine2D& kept = c->localToWorldMatrix();
  for (auto [got, want] : {std::pair{kept.a, product.a}, {kept.b, product.b}, {kept.c, product.c},
                           {kept.d, product.d}, {kept.tx, product.tx}, {kept.ty, product.ty}})
    EXPECT_NEAR(got, want, 1e-5f);
  const Vector3 point{0.8f, -1.3f, 0.25f};
  ExpectNear(c->InverseTransformPoint(c->TransformPoint(point)), point);
  // Directions turn without the scale.
  ExpectNear(c->TransformDirection({1, 0, 0}), {std::cos(-38.6f * Engine::Mathf::Deg2Rad),
                                                std::sin(-38.6f * Engine::Mathf::Deg2Rad), 0});
  ExpectNear(c->InverseTransformDirection(c->up()), {0, 1, 0});
}

TEST_F(TransformTest, AnglesKeepTheirTurnsAndQuarterTurnsAreExact) {
  GameObject* go = GameObject::Create("wheel");
  Transform* t = go->transform();
  t->set_localAngle(720.0f + 90.0f);
  EXPECT_EQ(t->localAngle(), 810.0f);  // a wound-up wheel keeps its count
  EXPECT_EQ(t->localEulerAngles().z, 90.0f);
  EXPECT_EQ(t->TransformPoint({1, 0, 0}), Vector3(0, 1, 0));  // no rounding at a quarter turn
  t->set_rotation(Quaternion::Euler(0, 0, -90));  // the quaternion calls turn about z
  EXPECT_NEAR(t->eulerAngles().z, 270.0f, 1e-4f);
  // A zero scale maps back to 0 on that axis, not to infinity.
  t->set_localScale({0, 1, 1});
  const Vector3 back = t->InverseTransformPoint({3, 4, 0});
  EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y)) << back.x << ", " << back.y;
}

}  // namespace
