// Widgets on their own: colour tags, text wrapping, canvas-group arithmetic,
// button colour transitions, the skin preview's skins and animations, the
// ImGui host, and UI templates read from data.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ImGuiHost.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "support/TempAssets.h"
#include "UITestScene.h"
#include <imgui.h>

namespace uitest {
namespace {

// Drives widgets directly and reads back what they compute: text runs, wrapped lines, mesh
// batches, group alpha, tint and pixels. The widget tests use the UIScene canvas, the ImGui tests
// start and stop their own host, and the template tests run under a HeadlessHost. Fades and
// animations advance through PlayerLoop::Frame with a chosen step, so each check falls at a known
// moment. Where a mesh is built, Canvas::LayoutAll runs first. Time scale, screen size and
// ImGuiHost's panel listeners are static, so a test that changes them affects whatever runs next
// in the same process.
struct RichCase {
  const char* text;
  std::vector<TextRun> expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in RichCase's namespace;
// without it a failing case is listed as raw bytes.
void PrintTo(const RichCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

// The whole vectors are compared, so the number, order, text and colour of the runs all count.
TEST_P(RichTextParsing, SplitsColourRuns) { EXPECT_EQ(ParseRichText(GetParam().text), GetParam().expected); }

// Compared exactly with parsed colours: FF must give 1 and 00 must give 0, and a six-digit tag
// must give alpha 1.
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
// No colour (nullopt) means the run lies outside any tag. Empty text gives no runs rather than one
// empty run. A closing tag goes back to the enclosing colour, so z is red again after the green y.
// Eight digits carry alpha: 80 hex is 128, so 128/255, about 0.5. A malformed tag leaves the whole
// text as one uncoloured run, its closing tag included.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParsing,
    ::testing::Values(
        RichCase{"plain", {{"plain", std::nullopt}}},
        RichCase{"", {}},
        // What the debug log's colour wrapper writes.
        RichCase{"<color=#FF0000>error</color>", {{"error", kRed}}},
        RichCase{"a <color=#FF0000>b</color> c", {{"a ", std::nullopt}, {"b", kRed}, {" c", std::nullopt}}},
        RichCase{"<color=#ff0000>x<color=#00FF00>y</color>z</color>", {{"x", kRed}, {"y", kGreen}, {"z", kRed}}},
        RichCase{"<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128.0f / 255.0f}}}},
        // Not well formed: shown as typed.
        RichCase{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
        RichCase{"</color>stray", {{"</color>stray", std::nullopt}}},
        RichCase{"<color=#FF0000", {{"<color=#FF0000", std::nullopt}}},
        RichCase{"<color=#FF0000>open to the end", {{"open to the end", kRed}}}));

// The table's suite is registered as Table/RichTextParsing, so a plain TEST can use the bare name
// without mixing two fixtures in one suite.
TEST(RichTextParsing, OffShowsTagsAsText) {
  EXPECT_EQ(ParseRichText("<color=#FF0000>x</color>", false),
            (std::vector<TextRun>{{"<color=#FF0000>x</color>", std::nullopt}}));
}

TEST_F(UIScene, TextWrapsAtWordsAndBreaksAtNewlines) {
  Font* font = Font::Get("DejaVuSans", 32);
  ASSERT_NE(font, nullptr);
  auto* text = Box("Text", canvasObject->transform(), {}, {}, {0.5f, 0.5f}, {}, {100, 100})
                   ->gameObject()->AddComponent<Text>();
  text->set_text("aaa <color=#FF0000>bbb</color> ccc\n\nddd");
  // Measured without the tags, because they take no room on the line. The component's own font and
  // size are not set here, so the test relies on its defaults measuring the same as this font.
  float twoWords = font->Measure("aaa bbb").x;
  // The spare unit keeps rounding from pushing bbb down, yet is too little for another word.
  auto lines = text->LayoutLines(twoWords + 1);
  // The four lines are "aaa bbb", "ccc", the blank one between the two newlines, and "ddd".
  ASSERT_EQ(lines.size(), 4u);
  // The space between the two words stays in the uncoloured run, while the space at the wrap
  // belongs to neither line: no run follows bbb, and the next line starts at ccc.
  EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"aaa ", std::nullopt}, {"bbb", kRed}}));
  EXPECT_EQ(lines[1].runs, (std::vector<TextRun>{{"ccc", std::nullopt}}));
  EXPECT_TRUE(lines[2].runs.empty());  // the blank line keeps its place
  EXPECT_FLOAT_EQ(lines[0].width, twoWords);
  // A word wider than the line stands alone rather than vanishing.
  text->set_text("tiny enormousword x");
  // A width of 5 is narrower than each of the three words, so every word gets its own line.
  lines = text->LayoutLines(5);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].runs[0].text, "enormousword");
  text->set_horizontalOverflow(Text::HorizontalWrapMode::Overflow);
  // With overflow the width no longer matters and only newlines break, of which this text has
  // none.
  EXPECT_EQ(text->LayoutLines(5).size(), 1u);
}

TEST_F(UIScene, TruncatedTextDropsTheLinesThatDoNotFit) {
  auto* text = Box("Text", canvasObject->transform(), {}, {}, {0.5f, 0.5f}, {}, {400, 80})
                   ->gameObject()->AddComponent<Text>();
  text->set_fontSize(30);
  text->set_text("one\ntwo\nthree\nfour");
  // Truncation depends on the rectangle's height, so layout has to run before the mesh is built.
  Canvas::LayoutAll();
  UIMesh mesh;
  text->PopulateMesh(mesh);
  // Each drawn line makes one batch here, so the batch count stands for the line count. A third
  // line would need about 105 units.
  EXPECT_EQ(mesh.batches().size(), 2u);  // about 35 units a line: two fit in 80
  text->set_verticalOverflow(Text::VerticalWrapMode::Overflow);
  // The same mesh is filled again: 4 batches rather than 2 + 4 = 6 shows that PopulateMesh
  // replaces the old contents.
  text->PopulateMesh(mesh);
  EXPECT_EQ(mesh.batches().size(), 4u);
}

TEST_F(UIScene, NestedCanvasGroupsMultiplyUntilOneIgnoresItsParents) {
  RectTransform* a = Box("A", canvasObject->transform(), {}, {}, {}, {}, {});
  RectTransform* b = Box("B", a->transform(), {}, {}, {}, {}, {});
  RectTransform* c = Box("C", b->transform(), {}, {}, {}, {}, {});
  a->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.5f);
  auto* gb = b->gameObject()->AddComponent<CanvasGroup>();
  gb->set_alpha(0.4f);
  gb->set_interactable(false);
  // C has no group of its own and takes the product of those above it: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(CanvasGroup::Effective(c->gameObject()).alpha, 0.2f);
  EXPECT_FALSE(CanvasGroup::Effective(c->gameObject()).interactable);
  // Only a group on the object itself or above it counts, so B's setting does not reach up to A.
  EXPECT_TRUE(CanvasGroup::Effective(a->gameObject()).interactable);
  gb->set_ignoreParentGroups(true);
  // B still applies its own 0.4, but the walk upwards stops there and A's 0.5 is left out.
  EXPECT_FLOAT_EQ(CanvasGroup::Effective(c->gameObject()).alpha, 0.4f);
  gb->set_enabled(false);  // a disabled group counts for nothing
  // Disabling B also switches off its ignoring of parents, so A's 0.5 reaches C again.
  EXPECT_FLOAT_EQ(CanvasGroup::Effective(c->gameObject()).alpha, 0.5f);
  EXPECT_TRUE(CanvasGroup::Effective(c->gameObject()).interactable);
}

TEST_F(UIScene, ButtonTintFadesOnUnscaledTimeAndShowsTheDisabledColour) {
  Image* face = Picture("Face", canvasObject->transform(), {0, 0}, {200, 100});
  auto* button = face->gameObject()->AddComponent<Button>();
  ColorBlock colors;
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.fadeDuration = 0.1f;
  button->set_colors(colors);
  Time::set_timeScale(0.0f);  // paused game: the menu still answers
  EventSystem::Process({0, PointerPhase::Down, ScreenOf({0, 0}), {}});
  PlayerLoop::Frame(0.05f);
  // The tint goes from 1 to 0.5 over 0.1 s, so after 0.05 s it is 0.75.
  EXPECT_NEAR(face->transitionTint().r, 0.75f, 0.02f);  // half way
  PlayerLoop::Frame(0.05f);
  EXPECT_NEAR(face->transitionTint().r, 0.5f, 1e-4f);
  EventSystem::Process({0, PointerPhase::Up, ScreenOf({0, 0}), {}});
  button->set_interactable(false);
  // Ten frames make 0.5 s, five times the fade. The check after it is exact, so the fade has to
  // end on the target colour itself, not merely close to it.
  for (int i = 0; i < 10; ++i) PlayerLoop::Frame(0.05f);
  EXPECT_EQ(face->transitionTint(), colors.disabledColor);
  EXPECT_EQ(face->color(), Color::white());  // the authored colour is untouched
  // The scale is static; left at zero it could freeze scaled time for later tests.
  Time::set_timeScale(1.0f);
}

TEST_F(UIScene, SkeletonSwitchesSkinsByNameAndPlaysNamedAnimations) {
  auto* rider = Box("Rider", canvasObject->transform(), {}, {}, {0.5f, 0.5f}, {}, {200, 160})
                    ->gameObject()->AddComponent<SkeletonGraphic>();
  EXPECT_EQ(rider->skin(), "Default");
  EXPECT_FALSE(rider->SetSkin("Char19"));  // not one of its skins: the look stays
  EXPECT_EQ(rider->skin(), "Default");
  const SkeletonAnimation* idle1 = rider->SetAnimation(0, "idle1", false);
  ASSERT_NE(idle1, nullptr);
  EXPECT_GT(idle1->duration, 0.0f);
  ASSERT_NE(rider->FindAnimation("idle2"), nullptr);
  // A failed request returns null and leaves the track alone: idle1 is still current in the next
  // check.
  EXPECT_EQ(rider->SetAnimation(0, "missing", false), nullptr);
  PlayerLoop::Frame(idle1->duration * 0.5f);
  EXPECT_EQ(rider->CurrentAnimation(0), idle1);
  // Half a duration has already passed, so this frame carries the animation well beyond its end.
  PlayerLoop::Frame(idle1->duration);
  EXPECT_EQ(rider->CurrentAnimation(0), nullptr);  // a non-looping animation ends
  rider->SetAnimation(0, "idle2", true);
  PlayerLoop::Frame(10.0f);
  EXPECT_NE(rider->CurrentAnimation(0), nullptr);
  // The tint colours every part.
  rider->set_color({1, 0, 0, 1});
  Canvas::LayoutAll();
  UIMesh mesh;
  rider->PopulateMesh(mesh);
  ASSERT_FALSE(mesh.empty());
  // A red tint multiplies green by zero, whatever colour the part had.
  for (const Vertex& v : mesh.batches()[0].vertices) EXPECT_EQ(v.color.g, 0.0f);
  rider->SetSlotsToSetupPose();
  // Going back to the setup pose also clears the track, even though idle2 was looping.
  EXPECT_EQ(rider->CurrentAnimation(0), nullptr);
}

TEST(ImGuiHostTest, DrawsPanelsOnASoftwareRendererWithoutAWindow) {
  auto device = RenderDevice::Software(320, 200);
  ASSERT_TRUE(device->sdl());
  Screen::SetSize(320, 200);
  ASSERT_TRUE(ImGuiHost::Start(device->sdl()));
  bool drawn = false;
  // The listener captures a local by reference, so it must be removed from onPanels before the
  // test returns.
  Event<>::Listener panel = [&] {
    ImGui::SetNextWindowPos({10, 10});
    ImGui::SetNextWindowSize({200, 120});
    ImGui::Begin("Debug");
    ImGui::Text("switches");
    ImGui::End();
    drawn = true;
  };
  ImGuiHost::onPanels.Add(panel);
  // On a black background, any lit pixel must have been drawn by ImGui.
  device->Clear(Color::black());
  ImGuiHost::Frame();
  ImGuiHost::Frame();  // the first frame lays the window out
  // Qualified because plain Image means the UI widget in this namespace. The pixels are read while
  // the host is still running.
  Engine::Image frame = device->ReadPixels();
  ImGuiHost::onPanels.Clear();
  ImGuiHost::Stop();
  EXPECT_TRUE(drawn);
  EXPECT_FALSE(ImGuiHost::running());
  // The panel spans x 10 to 210 and y 10 to 130, so (100, 80) is inside it and (300, 180) is
  // outside.
  Rgba8 inside = frame.at(100, 80), outside = frame.at(300, 180);
  EXPECT_GT(inside.r + inside.g + inside.b, 0);
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}

// A tap arrives without any motion before it (a touch screen, a jump of the
// pointer): it goes to the panel only when it lands on one, and its release
// and drag follow the press; with no panel open every event is the game's.
TEST(ImGuiHostTest, APointerPressIsThePanelsOnlyWhenItLandsOnOne) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("panel", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  ASSERT_TRUE(ImGuiHost::Start(renderer, window));
  int drawn = 0;
  Event<>::Listener panel = [&] {
    ImGui::SetNextWindowPos({10, 10});
    ImGui::SetNextWindowSize({100, 80});
    ImGui::Begin("Panel");
    ImGui::Text("figures");
    ImGui::End();
    ++drawn;
  };
  ImGuiHost::onPanels.Add(panel);
  // Two frames run before any event, so that the panel's rectangle is laid out when the first
  // press is tested against it.
  ImGuiHost::Frame();
  ImGuiHost::Frame();
  ASSERT_EQ(drawn, 2);
  auto button = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  };
  auto motion = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  };
  // The steps form one sequence and cannot be reordered, because who owns a drag or release
  // depends on the press before it. The panel spans x 10 to 110 and y 10 to 90; panels is the
  // expected answer of ProcessEvent, true when the event is the panel's.
  struct Step {
    const char* what;
    SDL_Event event;
    bool panels;
  } steps[] = {
      {"a press on the panel", button(SDL_MOUSEBUTTONDOWN, 50, 50), true},
      {"its drag off the panel", motion(300, 200), true},
      {"its release off the panel", button(SDL_MOUSEBUTTONUP, 300, 200), true},
      {"the pointer resting on the panel", motion(60, 60), true},
      {"a tap far off the panel, no motion before it", button(SDL_MOUSEBUTTONDOWN, 350, 250), false},
      {"the drag that tap makes across the panel", motion(50, 50), false},
      {"that tap's release on the panel", button(SDL_MOUSEBUTTONUP, 50, 50), false},
      {"the pointer passing elsewhere", motion(200, 200), false},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(ImGuiHost::ProcessEvent(step.event), step.panels) << step.what;
    // A frame after each event lets ImGui take it in before the next one is judged.
    ImGuiHost::Frame();
  }
  ImGuiHost::onPanels.Clear();
  // The same press belonged to the panel in the first step; with no listener left it goes to the
  // game.
  EXPECT_FALSE(ImGuiHost::ProcessEvent(button(SDL_MOUSEBUTTONDOWN, 50, 50))) << "no panel open";
  // Torn down in reverse order of creation, since the host draws with the renderer and the
  // renderer belongs to the window.
  ImGuiHost::Stop();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(UITemplates, ABrokenFieldIsReportedWithItsPlace) {
  test::TempAssets assets;
  // The build list and its empty scene give the host a minimal set of assets to start from, so the
  // template is the only broken one.
  assets.Write("scenes/build.json", R"(["Empty"])");
  assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
  assets.Write("ui/Broken.template.json", R"({"name": "Broken", "components": [{"type": "RectTransform"}],
      "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fontSize": "big"}]}]})");
  HeadlessHost host({assets.root()});
  std::string message;
  // The error may come from loading or from instantiating. If nothing is thrown the message stays
  // empty and all three searches below fail.
  try {
    if (auto* source = AssetDatabase::Load<Template>("Broken")) Instantiate(*source);
  } catch (const LoadError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("Broken.template.json"), std::string::npos) << message;
  EXPECT_NE(message.find("Label"), std::string::npos) << message;
  EXPECT_NE(message.find("fontSize"), std::string::npos) << message;
  SceneManager::UnloadAll();
}

TEST(UITemplates, ReferencesAndSettingsSurviveACopy) {
  HeadlessHost host;
  auto* source = AssetDatabase::Load<Template>("UIGallery");
  ASSERT_NE(source, nullptr);
  GameObject* first = Instantiate(*source);
  // Copies the live object rather than the template, so settings must survive two steps: template
  // to object, then object to object.
  GameObject* copy = Instantiate(*first);
  auto* scroll = copy->transform()->Find("ScrollPanel/View")->GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The reference must point into the copy's own tree; one carried over unchanged would still lead
  // to the first object's content.
  EXPECT_EQ(scroll->content(), copy->transform()->Find("ScrollPanel/View/Content")->GetComponent<RectTransform>());
  auto* fill = copy->transform()->Find("FillPanel/Horizontal/Fill")->GetComponent<Image>();
  EXPECT_EQ(fill->type(), Image::Type::Filled);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
  EXPECT_NE(copy->transform()->Find("GreyPanel/StarGrey")->GetComponent<Image>()->material(), nullptr);
  SceneManager::UnloadAll();
}

}  // namespace
}  // namespace uitest
