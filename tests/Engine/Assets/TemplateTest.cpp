// Templates: references resolved into the copy, nesting and overrides, clones
// of live objects, catalogue assets, and clear errors for broken files.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Debug.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/HeadlessHost.h"
#include "support/TempAssets.h"

namespace {

using Engine::GameObject;

// The default radius, 0.5, differs from the 0.4 in WheelPart and the 0.7 in Bike's override, so
// the value a test reads tells which of the three was applied.
class Wheel : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override { v("_radius", _radius); }
  float _radius = 0.5f;
};

// Has a field for each kind of value the tests read: a number, a component and an object inside
// the tree, a colour, a list and an asset.
class Bike : public Engine::Behaviour {
 public:
  // The names given here are the keys in the JSON. A key that no field claims is an error, as the
  // "_speeed" case below shows, so renaming one means changing the files written in SetUp too.
  void Fields(Engine::FieldVisitor& v) override {
    v("_speed", _speed);
    v("_front", _front);
    v("_body", _body);
    v("_tint", _tint);
    v("_gears", _gears);
    v("_spare", _spare);
  }
  float _speed = 1.0f;
  Engine::Ref<Wheel> _front;
  Engine::Ref<GameObject> _body;
  Engine::Color _tint;
  std::vector<int> _gears;
  Engine::AssetRef<Engine::Template> _spare;
};

// The asset type of the catalogue tests. Its two asset references may stay empty while the other
// fields are read.
class Tuning : public Engine::ScriptableObject {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("_levels", _levels);
    v("_name", _name);
    v("_clip", _clip);
    v("_prefab", _prefab);
  }
  std::map<int, float> _levels;
  std::string _name = "default";
  Engine::AssetRef<Engine::AudioClip> _clip;
  Engine::AssetRef<Engine::Template> _prefab;
};

// The host is declared after the assets, so it is destroyed before them.
struct Templates : ::testing::Test {
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;

  // Registration is by type name, and the files name these types, so it has to come before any
  // test loads one. Once is enough for the whole suite.
  static void SetUpTestSuite() {
    Engine::TypeRegistry::Register<Wheel>("Wheel");
    Engine::TypeRegistry::Register<Bike>("Bike");
    Engine::TypeRegistry::Register<Tuning>("Tuning");
  }
  // The files are written before the host opens their folder. A test that adds files later calls
  // Clear and Open again so that they are found.
  void SetUp() override {
    assets.Write("scenes/build.json", R"(["Empty"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    assets.Write("WheelPart.template.json", R"({"name": "Wheel", "components": [{"type": "Wheel", "_radius": 0.4}]})");
    // "Front:Wheel" is an object's path and then a component type, while "Body" alone names the
    // object. Front and Back share one template, but only Front overrides its radius, so Back must
    // keep 0.4.
    assets.Write("Bike.template.json", R"({
      "name": "Bike", "position": [1, 2], "rotation": 90,
      "components": [{"type": "Bike", "_speed": 12.5, "_front": "Front:Wheel", "_body": "Body",
                      "_tint": "#FF8000", "_gears": [1, 2, 3], "_spare": "WheelPart"}],
      "children": [
        {"name": "Body", "position": [0, 1]},
        {"name": "Front", "template": "WheelPart", "position": [1, 0], "overrides": {":Wheel": {"_radius": 0.7}}},
        {"name": "Back", "template": "WheelPart", "active": false}
      ]})");
    assets.Write("Tuning.asset.json", R"({"type": "Tuning", "_levels": {"1": 2.5, "10": 7}})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
    ASSERT_TRUE(host->LoadScene(0));
  }
};

TEST_F(Templates, InstantiateResolvesReferencesIntoTheCopy) {
  auto* bikeTemplate = Engine::AssetDatabase::Load<Engine::Template>("Bike");
  GameObject* a = Engine::Instantiate(*bikeTemplate);
  GameObject* b = Engine::Instantiate(*bikeTemplate, {5, 5, 0}, Engine::Quaternion::identity());
  auto* bike = a->GetComponent<Bike>();
  ASSERT_NE(bike, nullptr);
  EXPECT_FLOAT_EQ(bike->_speed, 12.5f);
  ASSERT_TRUE(bike->_front);
  EXPECT_EQ(bike->_front->gameObject()->name(), "Front");
  EXPECT_FLOAT_EQ(bike->_front->_radius, 0.7f) << "override applies";
  EXPECT_EQ(bike->_body.get(), a->transform()->Find("Body")->gameObject());
  // "80" in hex is 128, hence 128/255 for green. No alpha is written, and it reads as 1.
  EXPECT_EQ(bike->_tint, Engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(bike->_gears, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bike->_spare.get(), Engine::AssetDatabase::Load<Engine::Template>("WheelPart"));
  EXPECT_FALSE(a->transform()->Find("Back")->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(a->transform()->Find("Back")->gameObject()->GetComponent<Wheel>()->_radius, 0.4f);
  // Each copy points into itself.
  EXPECT_EQ(b->GetComponent<Bike>()->_front->gameObject()->parent(), b);
  // Front's local (1, 0) turned by 90 degrees is (0, 1), and the root at (1, 2) moves it to (1,
  // 3).
  Engine::Vector3 front = a->transform()->Find("Front")->position();
  EXPECT_NEAR(front.x, 1.0f, 1e-5f) << "rotated 90 degrees: local +x becomes world +y";
  EXPECT_NEAR(front.y, 3.0f, 1e-5f);
}

TEST_F(Templates, CloningALiveObjectKeepsInnerAndOuterReferences) {
  GameObject* original = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("Bike"));
  GameObject* outside = GameObject::Create("Outside");
  // Points a reference that was inside the tree at an object outside it. The clone must keep this
  // one as it is, while _front, still inside, must move to the clone's own child.
  original->GetComponent<Bike>()->_body = outside;
  original->GetComponent<Bike>()->_speed = 3.0f;
  GameObject* copy = Engine::Instantiate(*original);
  auto* bike = copy->GetComponent<Bike>();
  EXPECT_EQ(copy->name(), "Bike(Clone)");
  EXPECT_FLOAT_EQ(bike->_speed, 3.0f);
  EXPECT_EQ(bike->_front->gameObject()->parent(), copy);
  EXPECT_EQ(bike->_body.get(), outside);
}

TEST_F(Templates, CatalogueAssetsReadByField) {
  auto* tuning = Engine::AssetDatabase::Load<Tuning>("Tuning");
  // JSON keys are strings, so "1" and "10" have to be turned into the map's whole numbers.
  EXPECT_EQ(tuning->_levels, (std::map<int, float>{{1, 2.5f}, {10, 7.0f}}));
  EXPECT_EQ(tuning->_name, "default") << "a missing field keeps its default";
}

TEST_F(Templates, BrokenFilesGiveAMessageNamingThePlace) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The layer rows fail in different ways: 40 is out of range, 2.5 is not whole, 7.7e127 is far
  // too large for an integer, and 18446744073709551615 is 2^64 - 1, which would become -1 if
  // narrowed to a signed integer.
  const Case cases[] = {
      {R"({"name": "T", "components": [{"type": "Missing"}]})", "<root>: unknown component type 'Missing'"},
      {R"({"name": "T", "components": [{"type": "Bike", "_speeed": 1}]})", "<root>:Bike: unknown field '_speeed'"},
      {R"({"name": "T", "components": [{"type": "Bike", "_speed": "fast"}]})", "field '_speed': expected a number"},
      {R"({"name": "T", "children": [{"name": "A", "components": [{"type": "Bike", "_front": "Nowhere:Wheel"}]}]})",
       "A:Bike: field '_front': no object at path 'Nowhere'"},
      {R"({"name": "T", "components": [{"type": "Bike", "_front": ":Bike"}]})", "'_front': ':Bike' is not of the field's type"},
      {R"({"name": "T", "components": [{"type": "Bike", "_spare": "Nope"}]})", "no asset is named 'Nope'"},
      {R"({"name": "T", "components": [{"type": "Bike", "_tint": "#12"}]})", "expected a colour"},
      {R"({"name": "T", "components": [{"type": "Bike", "_gears": [1, "x"]}]})", "field '_gears': item 1: expected a whole number"},
      {R"({"name": "T", "position": [1]})", "<root>: field 'position': expected [x, y]"},
      {R"({"name": "T", "colour": 1})", "unknown key 'colour'"},
      {R"({"name": "T", "layer": 40})", "layer must be 0 to 31"},
      {R"({"name": "T", "layer": 7.7e127})", "layer must be 0 to 31"},
      {R"({"name": "T", "layer": 2.5})", "layer must be 0 to 31"},
      {R"({"name": "T", "layer": 18446744073709551615})", "layer must be 0 to 31"},
      {R"({"name": "T", "template": "Broken"})", "refers to itself"},
      {R"({"name": "T", )", "not valid JSON"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh name for each row keeps one broken file from replacing another.
    std::string name = "Broken" + std::to_string(n++);
    std::string text = c.text;
    // A template refers to itself only if the file's name matches the one inside it, so this row
    // drops its numbered name for plain "Broken".
    if (std::string(c.expected) == "refers to itself") {
      name = "Broken";
      text = R"({"name": "T", "template": "Broken"})";
    }
    assets.Write(name + ".template.json", text);
    // The file must be on disk before Open, and Clear drops what the previous row left behind.
    Engine::AssetDatabase::Clear();
    Engine::AssetDatabase::Open(assets.root());
    std::string error;
    EXPECT_EQ(Engine::AssetDatabase::Find(name, error), nullptr);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find(name + ".template.json"), std::string::npos) << "names the file: " << error;
  }
}

TEST_F(Templates, TemplatesThatInstanceEachOtherManyTimesOverAreRefused) {
  // Thirteen tiny files, each holding four of the one before: 4^12 objects.
  assets.Write("Fan0.template.json", R"({"name": "Leaf"})");
  // Each level multiplies the leaves by four: Fan6 has 4^6 = 4096, well under the limit of 100000,
  // and Fan12 has 4^12 = 16777216, far over it.
  for (int i = 1; i <= 12; ++i) {
    const std::string child = R"({"template": "Fan)" + std::to_string(i - 1) + R"("})";
    assets.Write("Fan" + std::to_string(i) + ".template.json",
                 R"({"name": "N", "children": [)" + child + "," + child + "," + child + "," + child + "]}");
  }
  Engine::AssetDatabase::Clear();
  Engine::AssetDatabase::Open(assets.root());
  std::string error;
  // The cast gives null both when the load fails and when the asset is of another kind; error
  // tells why a load failed.
  auto* small = dynamic_cast<Engine::Template*>(Engine::AssetDatabase::Find("Fan6", error));
  ASSERT_NE(small, nullptr) << error;  // 4^6 objects are fine
  EXPECT_NO_THROW(Engine::Instantiate(*small));

  // Loading checks the template by building it once, so the refusal comes then.
  EXPECT_EQ(Engine::AssetDatabase::Find("Fan12", error), nullptr);
  EXPECT_NE(error.find("builds more than 100000 objects"), std::string::npos) << error;
  EXPECT_NE(error.find("Fan12.template.json"), std::string::npos) << error;
}

TEST_F(Templates, ACatalogueEntryThatCannotBeLoadedStaysEmptyAndTheRestLoads) {
  // A sound of ten million seconds is refused by its loader; the catalogue keeps going.
  assets.Write("Click.sound.json", R"({"kind": "effect", "duration": 1e7, "peak": 0.5})");
  assets.Write("Broken.template.json", R"({"name": "B", )");
  assets.Write("Sounds.asset.json", R"({"type": "Tuning", "_levels": {"1": 3}, "_clip": "Click", "_prefab": "Broken"})");
  Engine::AssetDatabase::Clear();
  Engine::AssetDatabase::Open(assets.root());
  std::vector<std::string> errors;
  // Collects only the errors, as the log may carry other messages. Each is copied into a string,
  // because the view need not outlive the call.
  struct Listener {
    std::vector<std::string>* out;
    void Logged(Engine::LogType type, std::string_view m) {
      if (type == Engine::LogType::Error) out->emplace_back(m);
    }
  } listener{&errors};
  Engine::Debug::messageLogged().Add(&listener, &Listener::Logged);
  std::string error;
  auto* sounds = dynamic_cast<Tuning*>(Engine::AssetDatabase::Find("Sounds", error));
  // Removed before the first ASSERT, which returns from the test on failure and would leave the
  // log holding a pointer to a dead local.
  Engine::Debug::messageLogged().Remove(&listener, &Listener::Logged);

  ASSERT_NE(sounds, nullptr) << error;
  EXPECT_EQ(sounds->_levels.at(1), 3.0f);
  EXPECT_EQ(sounds->_clip.get(), nullptr);
  EXPECT_EQ(sounds->_prefab.get(), nullptr);
  // The size is asserted first because the lines below index both entries. Click comes before
  // Broken, the order in which Tuning::Fields visits the two references.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Click.sound.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Broken.template.json"), std::string::npos) << errors[1];
}

// An asset's name leaves out its folder, so a/Same and b/Same clash. Open itself refuses them,
// before either is asked for.
TEST_F(Templates, TwoFilesCannotShareAName) {
  assets.Write("a/Same.template.json", R"({"name": "A"})");
  assets.Write("b/Same.template.json", R"({"name": "B"})");
  Engine::AssetDatabase::Clear();
  EXPECT_THROW(Engine::AssetDatabase::Open(assets.root()), Engine::LoadError);
}

}  // namespace
