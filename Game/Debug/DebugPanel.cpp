/*
 * Draws a testers' window over the game that shows and edits live state behind an entry code. Show
 * starts the ImGui host if needed and attaches the draw callback and two hooks around the physics
 * step; Hide detaches them. Everything shares one PanelState, made by Initialize and destroyed by
 * Reset. On each frame DrawPanel shows the code field until Enter has accepted a code, and the
 * sections from then on. Unlocking survives Hide and Show but not Reset.
 */
#include "Game/Debug/DebugPanel.h"

#include <SDL.h>
#include <imgui.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/UI/ImGuiHost.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Debug/DebugPanelCode.h"
#include "Game/Debug/FieldSheet.h"
#include "Game/Debug/LogTail.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/RideRecorder.h"
#include "Game/UI/ScreenRegistry.h"
#include "Game/UI/UIButtonDebugPanel.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Firebase/FirebaseManager.h"
#include "VantorSdk/Log/VantorLog.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Json;

// The last `N` samples, oldest first from `next`.
template <size_t N>
struct Samples {
  std::array<float, N> values{};
  size_t next = 0;
  size_t count = 0;
  // Once the ring is full, the newest sample replaces the oldest. With N = 3, adding 1, 2, 3, 4
  // leaves {4, 2, 3}, with `next` at 1 and `count` at 3.
  void Add(float v) {
    values[next] = v;
    next = (next + 1) % N;
    count = std::min(count + 1, N);
  }
  // Until the ring fills, only the first `count` slots hold samples, so the unused zeros are kept
  // out of the mean. The early return avoids dividing by zero.
  float Mean() const {
    if (!count) return 0.0f;
    float sum = 0.0f;
    for (size_t i = 0; i < count; ++i) sum += values[i];
    return sum / static_cast<float>(count);
  }
  float Max() const { return count ? *std::max_element(values.begin(), values.begin() + static_cast<long>(count)) : 0.0f; }
};

// What the panel keeps between frames. It lives on while the window is hidden, so the log tail and
// the unlocked state are still there at the next Show.
struct PanelState {
  LogTail log;
  bool shown = false;
  // Set by an accepted code; a later wrong code does not clear it.
  bool unlocked = false;
  bool refused = false;
  bool justUnlocked = false;  // grows from the code field to the panels once
  // The typed code, at most 63 characters and a terminator. It is wiped after each attempt and
  // when the panel is hidden or reset.
  std::array<char, 64> code{};
  // At 60 frames a second this covers two seconds.
  Samples<120> frameMs;
  Samples<100> stepMs;
  Clock::time_point stepStart;
  std::string reportLine;
  // The last failed edit or save; the next success clears it.
  std::string editError;
  int coins = 0;
};

// The pointer is null before Initialize and after Reset, so the callbacks test it instead of
// creating a state.
std::unique_ptr<PanelState>& State() {
  static std::unique_ptr<PanelState> state;
  return state;
}

// Physics step cost: the engine's physics hook runs at order 100.
void StepBegin() {
  if (PanelState* s = State().get()) s->stepStart = Clock::now();
}
void StepEnd() {
  if (PanelState* s = State().get())
    s->stepMs.Add(std::chrono::duration<float, std::milli>(Clock::now() - s->stepStart).count());
}
// One place on each side of the physics hook, so the measured time spans that hook and whatever
// else runs at order 100.
constexpr int kBeforePhysics = 99;
constexpr int kAfterPhysics = 101;

// OPENSSL_cleanse is not optimised away, as a plain memset on a buffer that is not read again may
// be.
void ClearCode(PanelState& s) { OPENSSL_cleanse(s.code.data(), s.code.size()); }

const char* SourceName(Vantor::FirebaseManager::ConfigSource source) {
  switch (source) {
    case Vantor::FirebaseManager::ConfigSource::Stored: return "stored";
    case Vantor::FirebaseManager::ConfigSource::Fetched: return "fetched";
    default: return "default";
  }
}

// ---- drawing ---------------------------------------------------------------

// One JSON value as an editor; true when changed.
bool EditValue(const char* label, Json& value) {
  // The value's JSON type picks the widget, and an edit stores the same type again. The comma
  // expression in each return stores the new value and reports the change in one statement.
  if (value.is_boolean()) {
    bool b = value.get<bool>();
    if (ImGui::Checkbox(label, &b)) return value = b, true;
  } else if (value.is_number_integer() || value.is_number_unsigned()) {
    double d = static_cast<double>(value.get<int64_t>());
    // The cast drops any fraction, so the field remains a whole number.
    if (ImGui::InputDouble(label, &d, 1.0, 10.0, "%.0f", ImGuiInputTextFlags_EnterReturnsTrue))
      return value = static_cast<int64_t>(d), true;
  } else if (value.is_number_float()) {
    double d = value.get<double>();
    if (ImGui::InputDouble(label, &d, 0.1, 1.0, "%.4f", ImGuiInputTextFlags_EnterReturnsTrue)) return value = d, true;
  } else if (value.is_string()) {
    // ImGui edits a plain char buffer, so the string is copied into it; 255 bytes fit beside the
    // terminator.
    std::array<char, 256> text{};
    const std::string& s = value.get_ref<const std::string&>();
    std::snprintf(text.data(), text.size(), "%s", s.c_str());
    if (ImGui::InputText(label, text.data(), text.size(), ImGuiInputTextFlags_EnterReturnsTrue))
      return value = std::string(text.data()), true;
  } else if (value.is_null()) {
    ImGui::TextDisabled("%s: none", label);
  } else {
    bool changed = false;
    if (ImGui::TreeNode(label)) {
      if (value.is_object()) {
        // `|=` still calls EditValue after an earlier child has changed. With `||` the remaining
        // children would not be drawn in that frame.
        for (auto it = value.begin(); it != value.end(); ++it) changed |= EditValue(it.key().c_str(), it.value());
      } else {
        for (size_t i = 0; i < value.size(); ++i) {
          char index[24];
          // The label also serves as the widget's ID, so the elements need distinct ones: [0], [1]
          // and so on.
          std::snprintf(index, sizeof index, "[%zu]", i);
          changed |= EditValue(index, value[i]);
        }
      }
      ImGui::TreePop();
    }
    return changed;
  }
  return false;
}

// Every field of `target`; an edited one is written back at once.
template <class T>
void EditFields(T& target, PanelState& s) {
  // The fields are read again on each frame, so the editors follow the running game.
  Json fields = FieldSheet::Read(target);
  ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.45f);  // the rest for the field's name
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    ImGui::PushID(it.key().c_str());
    if (EditValue(it.key().c_str(), it.value())) {
      std::string error;
      // Only the edited field goes back, which leaves the others at whatever they hold by now. A
      // failure is kept with the field's name in front.
      s.editError = FieldSheet::Write(target, it.key(), it.value(), error) ? std::string() : it.key() + ": " + error;
    }
    ImGui::PopID();
  }
  ImGui::PopItemWidth();
}

// Draws an object's components, then its children by recursion. Closed nodes are not entered, so a
// large scene costs little until it is opened.
void DrawObject(Engine::GameObject* go, PanelState& s) {
  // The address serves as the ID, which keeps objects with equal names apart.
  ImGui::PushID(go);
  // The ID is separate from the visible text, so a node stays open when its object is renamed or
  // turned inactive.
  const bool open = ImGui::TreeNode("##object", "%s%s", go->name().c_str(), go->activeInHierarchy() ? "" : " (inactive)");
  if (open) {
    for (const auto& component : go->components()) {
      ImGui::PushID(component.get());
      // The transform is every object's own and registers no name.
      const std::string& type = component->TypeName();
      // A component with neither a registered name nor the Transform type is shown as "?".
      const char* name = !type.empty() ? type.c_str() : dynamic_cast<Engine::Transform*>(component.get()) ? "Transform" : "?";
      if (ImGui::TreeNode("##component", "[%s]", name)) {
        EditFields(*component, s);
        ImGui::TreePop();
      }
      ImGui::PopID();
    }
    Engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) DrawObject(t->GetChild(i)->gameObject(), s);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DrawPerformance(PanelState& s) {
  char overlay[64];
  std::snprintf(overlay, sizeof overlay, "mean %.2f ms, worst %.2f ms", static_cast<double>(s.frameMs.Mean()),
                static_cast<double>(s.frameMs.Max()));
  // `next` is passed as the offset of the oldest sample, so the curve runs from old to new. Before
  // the ring is full `next` equals `count`, which PlotLines wraps round to 0.
  ImGui::PlotLines("frame", s.frameMs.values.data(), static_cast<int>(s.frameMs.count), static_cast<int>(s.frameMs.next),
                   overlay, 0.0f, 50.0f, ImVec2(0, 60));
  ImGui::Text("physics step: mean %.3f ms, worst %.3f ms over %zu steps", static_cast<double>(s.stepMs.Mean()),
              static_cast<double>(s.stepMs.Max()), s.stepMs.count);
  float scale = Engine::Time::timeScale();
  ImGui::SetNextItemWidth(180.0f);
  if (ImGui::SliderFloat("time scale", &scale, 0.0f, 2.0f, "%.2f")) Engine::Time::set_timeScale(scale);
  for (float preset : {0.0f, 0.25f, 0.5f, 1.0f}) {
    ImGui::SameLine();
    char label[16];
    // %g gives 0, 0.25, 0.5 and 1, four different labels and so four different button IDs.
    std::snprintf(label, sizeof label, "%g", static_cast<double>(preset));
    if (ImGui::SmallButton(label)) Engine::Time::set_timeScale(preset);
  }
}

void DrawScene(PanelState& s) {
  // The loaded scenes, then the objects kept across loads (the SDK's clients) when they are apart.
  const int count = Engine::SceneManager::sceneCount();
  Engine::Scene* persistent = Engine::SceneManager::persistentScene();
  // If the persistent scene is already among the loaded ones, it is dropped here so that it is not
  // drawn twice. Otherwise the extra pass of the next loop, where i equals count, draws it.
  for (int i = 0; i < count; ++i)
    if (Engine::SceneManager::GetSceneAt(i) == persistent) persistent = nullptr;
  for (int i = 0; i <= count; ++i) {
    Engine::Scene* scene = i < count ? Engine::SceneManager::GetSceneAt(i) : persistent;
    if (!scene) continue;
    ImGui::PushID(scene);
    if (ImGui::TreeNode("##scene", "scene \"%s\" (%zu roots)", scene->name().c_str(), scene->rootCount())) {
      for (const auto& root : scene->rootObjects()) DrawObject(root.get(), s);
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
  if (!s.editError.empty()) ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "%s", s.editError.c_str());
}

void DrawPlayerData(PanelState& s) {
  // Read again on each frame so the field follows coins earned in play. A typed amount counts on
  // Enter, and a negative one becomes 0.
  s.coins = DataGame::ResourceCoin();
  if (ImGui::InputInt("coins", &s.coins, 100, 1000, ImGuiInputTextFlags_EnterReturnsTrue))
    DataGame::SetResourceCoin(std::max(0, s.coins));
  if (ImGui::Button("unlock all levels")) {
    // The count comes from the normal list; the challenge list plays no part.
    const int count = static_cast<int>(GameFactory::LevelPrefabs().size());
    for (int i = 0; i < count; ++i) DataGame::GetLevelData(i, false).Unlock();
  }
  ImGui::SameLine();
  if (ImGui::Button("unlock all skins"))
    for (SkinType type : {SkinType::Premium, SkinType::Coin, SkinType::Rescue}) GameHelper::UnlockSkins(type);
  ImGui::SameLine();
  if (ImGui::Button("save now")) {
    // An exception leaving this function would skip the closing ImGui calls further up, so it is
    // turned into a message here.
    try {
      DataGame::Save();
      s.editError.clear();
    } catch (const std::exception& e) {
      s.editError = std::string("not saved: ") + e.what();
    }
  }
  if (ImGui::TreeNode("every saved value (levels, skins, timers in ticks)")) {
    EditFields(DataGame::Instance(), s);
    ImGui::TreePop();
  }
}

void DrawRemoteConfig() {
  ImGui::Text("in force: %s", SourceName(Vantor::FirebaseManager::RemoteConfigSource()));
  const auto& activated = Vantor::FirebaseManager::ActivatedValues();
  // The last argument turns parse exceptions off; bad text gives a discarded value, which the
  // is_object test below rejects.
  const Json config = Json::parse(Vantor::RemoteConfig::CONFIG().ToJson(), nullptr, false);
  // EndTable may only follow a BeginTable that returned true, so this return leaves nothing open.
  if (!config.is_object() || !ImGui::BeginTable("config", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp))
    return;
  for (auto it = config.begin(); it != config.end(); ++it) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(it.key().c_str());
    ImGui::TableNextColumn();
    // Strings are shown bare, since dump would add quotes and escapes.
    const std::string value = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    ImGui::TextUnformatted(value.c_str());
    ImGui::TableNextColumn();
    // A key absent from the activated values is marked default, even when the configuration in
    // force was fetched.
    ImGui::TextUnformatted(activated.count(it.key()) ? SourceName(Vantor::FirebaseManager::RemoteConfigSource())
                                                     : "default");
  }
  ImGui::EndTable();
}

void DrawAdverts(const PanelState& s) {
  using Vantor::VantorAdsSdk;
  ImGui::Text("ready: interstitial %s, rewarded %s, banner %s", VantorAdsSdk::IsInterstitialReady() ? "yes" : "no",
              VantorAdsSdk::IsRewardedReady() ? "yes" : "no", VantorAdsSdk::isBannerLoaded() ? "yes" : "no");
  const Vantor::RemoteConfig& config = Vantor::RemoteConfig::CONFIG();
  ImGui::Text("since the last full-screen advert %.0f s (gap %.0f s)",
              static_cast<double>(VantorAdsSdk::Now() - VantorAdsSdk::s_lastTimeShowInter),
              static_cast<double>(config.GetTimeBetweenShowInterstitial()));
  ImGui::Text("since the first launch %.0f s (interstitials from %.0f s)",
              static_cast<double>(VantorAdsSdk::TimeSinceFirstOpen()),
              static_cast<double>(config.GetTimeStartToShowInterstitial()));
  // The reason is found by searching the log tail for this wording, so the log message and this
  // text must stay in step.
  const std::string_view line = s.log.LastWith(" not show");
  const std::string_view refusal = line.empty() ? std::string_view("none since the panel was set up") : line;
  // The explicit length is needed because a string_view need not end in a zero.
  ImGui::TextWrapped("last refusal: %.*s", static_cast<int>(refusal.size()), refusal.data());
}

void DrawEventLog() {
  const Vantor::VantorLog* log = Vantor::VantorLog::Instance();
  if (!log) {
    ImGui::TextDisabled("the event-log client has not started");
    return;
  }
  ImGui::Text("session: %s", log->sessionId() ? log->sessionId()->c_str() : "not open");
  ImGui::Text("queued reports: %zu", log->pendingRequests().size());
  int shown = 0;
  for (const auto& entry : log->pendingRequests()) {
    // Eight rows at most; the total above still counts the whole queue.
    if (++shown > 8) break;
    ImGui::BulletText("%.90s (retries %d)", entry.url.c_str(), entry.retryCount);
  }
}

void DrawBugReport(PanelState& s) {
  // The ride may already have ended and can still be reported.
  const RideSession* ride = RideRecorder::Current();
  if (ride)
    ImGui::Text("ride: level %d (index %d), %llu steps recorded%s", ride->recording().level + 1, ride->recording().level,
                static_cast<unsigned long long>(ride->recording().StepCount()), ride->ended() ? " (ended)" : "");
  else
    ImGui::TextDisabled("no ride recorded yet");
  if (ImGui::Button("Write bug report")) {
    std::string error;
    // The path is taken relative to the folder two levels up, so the line shows bug-reports and
    // the stamp without the full path.
    if (auto written = DebugPanel::WriteBugReport(error))
      s.reportLine = "written to " + written->folder.lexically_relative(written->folder.parent_path().parent_path()).string();
    else
      s.reportLine = "not written: " + error;
  }
  if (!s.reportLine.empty()) ImGui::TextWrapped("%s", s.reportLine.c_str());
}

void DrawLog(const PanelState& s) {
  ImGui::BeginChild("log", ImVec2(0, 140), true);
  // Unformatted, so a percent sign in a log line is not read as a format.
  for (const std::string& line : s.log.lines()) ImGui::TextUnformatted(line.c_str());
  ImGui::EndChild();
}

void DrawEntry(PanelState& s) {
  ImGui::TextUnformatted("Entry code");
  // Focus goes to the next widget, so this must come before the InputText. Asking on each frame
  // would hold the keyboard in the field.
  if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  const bool entered = ImGui::InputText("##code", s.code.data(), s.code.size(),
                                        ImGuiInputTextFlags_Password | ImGuiInputTextFlags_EnterReturnsTrue);
  ImGui::SameLine();
  // The view ends at the first zero, which leaves out the unused rest of the buffer.
  if (ImGui::Button("Enter") || entered) DebugPanel::Enter(std::string_view(s.code.data()));
  if (s.refused) ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "refused");
}

void DrawPanel() {
  PanelState* state = State().get();
  if (!state || !state->shown) return;
  PanelState& s = *state;
  // Unscaled time, so a slowed or stopped time scale does not distort the frame cost.
  s.frameMs.Add(Engine::Time::unscaledDeltaTime() * 1000.0f);
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_Appearing);
  // Leaves 10 units free on each side: a display 400 wide gives min(520, 380) = 380.
  const ImVec2 full(std::min(520.0f, io.DisplaySize.x - 20), io.DisplaySize.y - 20);
  if (!s.unlocked) {
    ImGui::SetNextWindowSize(ImVec2(std::min(380.0f, full.x), 0.0f), ImGuiCond_Always);  // as tall as the field
  } else {
    // On the first frame after unlocking, the window still has the size of the code field, so the
    // full size is forced once. After that the size is set only when the window appears, leaving
    // the tester free to resize it.
    ImGui::SetNextWindowSize(full, s.justUnlocked ? ImGuiCond_Always : ImGuiCond_Appearing);
    s.justUnlocked = false;
  }
  bool open = true;
  if (ImGui::Begin("Debug panel", &open)) {
    if (!s.unlocked) {
      DrawEntry(s);
    } else {
      if (ImGui::CollapsingHeader("Performance and time", ImGuiTreeNodeFlags_DefaultOpen)) DrawPerformance(s);
      if (ImGui::CollapsingHeader("Bug report", ImGuiTreeNodeFlags_DefaultOpen)) DrawBugReport(s);
      if (ImGui::CollapsingHeader("Scene")) DrawScene(s);
      if (ImGui::CollapsingHeader("Player data")) DrawPlayerData(s);
      if (ImGui::CollapsingHeader("Remote configuration")) DrawRemoteConfig();
      if (ImGui::CollapsingHeader("Adverts")) DrawAdverts(s);
      if (ImGui::CollapsingHeader("Event log")) DrawEventLog();
      if (ImGui::CollapsingHeader("Log")) DrawLog(s);
    }
  }
  // ImGui requires End even when Begin returned false, as it does for a collapsed window.
  ImGui::End();
  if (!open) DebugPanel::Hide();
}

}  // namespace

// Offers two ways in, the button's service and a named screen. Both lead to Show, and no panel
// state is created here.
void DebugPanel::Install() {
  UIButtonDebugPanel::SetService({&DebugPanel::Initialize, &DebugPanel::Show});
  ScreenRegistry::Add("debugpanel", GameHelper::kMenuScene, "the testers' debug panel, asking for its entry code",
                      [] { DebugPanel::Show(); });
}

// Later calls keep the existing state, so Show, Enter and WriteBugReport can each call this first.
void DebugPanel::Initialize() {
  if (!State()) State() = std::make_unique<PanelState>();
}

void DebugPanel::Show() {
  Initialize();
  PanelState& s = *State();
  // A second Show would otherwise attach the callbacks twice, drawing the window and sampling each
  // step twice.
  if (s.shown) return;
  // Hide leaves the host running, so this start is normally needed once. Without a renderer, as in
  // a run with no window, `shown` stays false and nothing is attached.
  if (!Engine::UI::ImGuiHost::running()) {
    Engine::RenderDevice* device = Engine::RenderDevice::current();
    SDL_Renderer* renderer = device ? device->sdl() : nullptr;
    if (!renderer || !Engine::UI::ImGuiHost::Start(renderer, SDL_RenderGetWindow(renderer))) {
      Engine::Debug::LogWarning("Debug panel: nothing to draw it on (it shows in a window)");
      return;
    }
  }
  s.shown = true;
  // Samples from before the panel was hidden would mix with the new ones, so both rings start
  // empty.
  s.frameMs = {};
  s.stepMs = {};
  Engine::UI::ImGuiHost::onPanels.Add(&DrawPanel);
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::FixedStep, kBeforePhysics, &StepBegin);
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::FixedStep, kAfterPhysics, &StepEnd);
}

// Undoes what Show attached, and does nothing if the panel is not showing. The state itself stays.
void DebugPanel::Hide() {
  PanelState* s = State().get();
  if (!s || !s->shown) return;
  s->shown = false;
  ClearCode(*s);
  Engine::UI::ImGuiHost::onPanels.Remove(&DrawPanel);
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FixedStep, &StepBegin);
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FixedStep, &StepEnd);
}

bool DebugPanel::Shown() { return State() && State()->shown; }

bool DebugPanel::Unlocked() { return State() && State()->unlocked; }

bool DebugPanel::Enter(std::string_view code) {
  Initialize();
  PanelState& s = *State();
  const Vantor::VantorConfig* config = Vantor::VantorConfig::CONFIG();
  // Without a configuration, no code is accepted.
  const bool ok = config && DebugPanelCode::Matches(code, config->debugPanelCode);
  // Must come after the comparison, because `code` may be a view into this same buffer when
  // DrawEntry calls.
  ClearCode(s);
  s.refused = !ok;
  // Worked out before `unlocked` changes on the next line; in the other order it would be false in
  // each case.
  s.justUnlocked = ok && !s.unlocked;
  s.unlocked = s.unlocked || ok;
  // The message tells the result but not the code, and log lines can end up in a bug report.
  Engine::Debug::Log(ok ? "Debug panel: entry code accepted" : "Debug panel: entry code refused");
  return ok;
}

std::optional<BugReport::Written> DebugPanel::WriteBugReport(std::string& error) {
  const RideSession* ride = RideRecorder::Current();
  if (!ride) {
    error = "no ride has been recorded (ride a level first)";
    return std::nullopt;
  }
  // The log tail lives in the state, which must exist even if the panel was never opened.
  Initialize();
  auto written = BugReport::Write(ride->SoFar(), State()->log.Text(), error);
  if (written) Engine::Debug::Log("Debug panel: bug report written to " + written->folder.filename().string());
  return written;
}

// Hide comes first so that the callbacks are detached before the state goes. It returns early for
// a hidden panel, so the code is wiped here as well.
void DebugPanel::Reset() {
  Hide();
  if (State()) ClearCode(*State());
  State().reset();
}

}  // namespace Game
