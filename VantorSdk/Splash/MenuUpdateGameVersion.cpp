/*
 * Reads the version once, in Awake; on an object without a Text it does nothing.
 */
#include "VantorSdk/Splash/MenuUpdateGameVersion.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace Vantor {

void MenuUpdateGameVersion::Awake() {
  if (auto* text = GetComponent<Engine::UI::Text>()) text->set_text("v" + Engine::Application::version());
}

}  // namespace Vantor
