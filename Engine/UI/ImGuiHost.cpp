#include "Engine/UI/ImGuiHost.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"

namespace Engine::UI {

namespace {
struct HostState {
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;
  bool running = false;
  // Who the pointer went down on: its drag and release follow the press.
  enum class Press { None, Panel, Game } press = Press::None;
};
HostState& S() {
  static HostState state;
  return state;
}
// Whether a point (window coordinates) is on a panel drawn last frame. Asked
// per event rather than from ImGui's own capture flag, which is only
// brought up to date at the next frame: a tap lands without any motion
// before it, and must reach the game when it misses the panels.
bool OverPanel(float x, float y) {
  for (ImGuiWindow* w : GImGui->Windows)
    if (w->WasActive && !w->Hidden && w->Rect().Contains(ImVec2(x, y))) return true;
  return false;
}

}  // namespace

Event<> ImGuiHost::onPanels;

bool ImGuiHost::Start(SDL_Renderer* renderer, SDL_Window* window) {
  Stop();
  if (!renderer) {
    Debug::LogError("imgui: no renderer to draw with");
    return false;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // panel layout is not worth a file in the player's folder
  ImGui::StyleColorsDark();
  bool ok = ImGui_ImplSDLRenderer_Init(renderer);
  if (ok && window) ok = ImGui_ImplSDL2_InitForSDLRenderer(window);
  if (!ok) {
    Debug::LogError("imgui: the SDL backends did not start");
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  S() = {renderer, window, true};
  RenderSystem::SetDeviceOverlay(&ImGuiHost::Frame);
  return true;
}

void ImGuiHost::Stop() {
  HostState& s = S();
  if (!s.running) return;
  RenderSystem::SetDeviceOverlay({});
  if (s.window) ImGui_ImplSDL2_Shutdown();
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui::DestroyContext();
  s = {};
}

bool ImGuiHost::running() { return S().running; }

bool ImGuiHost::ProcessEvent(const SDL_Event& event) {
  HostState& s = S();
  if (!s.running || !s.window || onPanels.empty()) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      s.press = OverPanel(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) ? HostState::Press::Panel
                                                                                                  : HostState::Press::Game;
      return s.press == HostState::Press::Panel;
    case SDL_MOUSEBUTTONUP: {
      const bool panel = s.press == HostState::Press::Panel;
      s.press = HostState::Press::None;
      return panel;
    }
    case SDL_MOUSEMOTION:
      if (s.press != HostState::Press::None) return s.press == HostState::Press::Panel;
      return OverPanel(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    case SDL_MOUSEWHEEL:
      return OverPanel(io.MousePos.x, io.MousePos.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void ImGuiHost::Frame() {
  HostState& s = S();
  // With no panel open nothing is built or drawn.
  if (!s.running || onPanels.empty()) return;
  ImGui_ImplSDLRenderer_NewFrame();
  if (s.window) {
    ImGui_ImplSDL2_NewFrame();
  } else {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    float dt = Time::unscaledDeltaTime();
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
  }
  ImGui::NewFrame();
  onPanels.Invoke();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Engine::UI
