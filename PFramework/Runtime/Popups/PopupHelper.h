#pragma once
// Makes popups from their templates under the scene's popup root.
//
//   PopupHelper::CreateConfirm(*template, "Quit", "Leave the level?", [](bool yes) { ... });
#include <functional>
#include <string>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace PFramework::Runtime {

class PopupBehaviour;
class PopupConfirm;
class PopupMessage;

class PopupHelper {
 public:
  PopupHelper() = delete;

  // The root found last; looked up again once its scene is gone.
  static Engine::Transform* PopupRoot();
  static void SetPopupRoot(Engine::Transform* root) { s_popupRoot = root; }

  // The new popup's component, moved above everything else under the root.
  // Null (with an error logged) when the scene has no popup root or the
  // template's root has no such component.
  template <class T = PopupBehaviour>
  static T* Create(const Engine::Template& popup) {
    Engine::GameObject* created = Spawn(popup);
    if (!created) return nullptr;
    T* component = created->GetComponent<T>();
    if (!component) ReportMissing(popup, created);
    return component;
  }
  static PopupConfirm* CreateConfirm(const Engine::Template& popup, const std::string& header,
                                     const std::string& content, std::function<void(bool)> onConfirm);
  static PopupMessage* CreateMessage(const Engine::Template& popup, const std::string& msg);

 private:
  static Engine::GameObject* Spawn(const Engine::Template& popup);
  static void ReportMissing(const Engine::Template& popup, Engine::GameObject* created);

  static inline Engine::Ref<Engine::Transform> s_popupRoot;
};

}  // namespace PFramework::Runtime
