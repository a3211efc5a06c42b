/*
 * Opens popups in two steps: Spawn instantiates the template under the popup root, then the typed
 * creators fetch the component and fill in its content. The root is shared static state, set by
 * PopupRootSetter or found by a scene search when the reference is empty.
 */
#include "PFramework/Runtime/Popups/PopupHelper.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "PFramework/Runtime/Popups/PopupConfirm.h"
#include "PFramework/Runtime/Popups/PopupMessage.h"
#include "PFramework/Runtime/Popups/PopupRootSetter.h"

namespace PFramework::Runtime {

Engine::Transform* PopupHelper::PopupRoot() {
  if (!s_popupRoot)
    if (auto* setter = Engine::GameObject::FindObjectOfType<PopupRootSetter>()) s_popupRoot = setter->transform();
  return s_popupRoot.get();
}

Engine::GameObject* PopupHelper::Spawn(const Engine::Template& popup) {
  Engine::Transform* root = PopupRoot();
  if (!root) {
    Engine::Debug::LogError("popup '" + popup.assetName() + "' cannot open: the scene has no PopupRootSetter");
    return nullptr;
  }
  Engine::GameObject* created = Engine::Instantiate(popup, root);
  // The last sibling is drawn on top, so a new popup covers those already open.
  created->transform()->SetAsLastSibling();
  return created;
}

void PopupHelper::ReportMissing(const Engine::Template& popup, Engine::GameObject* created) {
  Engine::Debug::LogError("popup '" + popup.assetName() + "' lacks the requested popup component");
  // Create returns null in this case, so the caller gets no handle to the instance and it must go
  // here.
  Engine::Object::Destroy(created);
}

PopupConfirm* PopupHelper::CreateConfirm(const Engine::Template& popup, const std::string& header,
                                         const std::string& content, std::function<void(bool)> onConfirm) {
  PopupConfirm* confirm = Create<PopupConfirm>(popup);
  // Create has already logged the reason for a null, which is passed on as it is.
  if (confirm) confirm->Construct(header, content, std::move(onConfirm));
  return confirm;
}

PopupMessage* PopupHelper::CreateMessage(const Engine::Template& popup, const std::string& msg) {
  PopupMessage* message = Create<PopupMessage>(popup);
  if (message) message->Construct(msg);
  return message;
}

}  // namespace PFramework::Runtime
