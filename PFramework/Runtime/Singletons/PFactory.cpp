/*
 * Maps the settings to their data field names and picks which object the static getters read.
 */
#include "PFramework/Runtime/Singletons/PFactory.h"

namespace PFramework::Runtime {

void PFactory::Fields(Engine::FieldVisitor& v) {
  v("_sceneTransitionFadeInDuration", _sceneTransitionFadeInDuration);
  v("_sceneTransitionLoadDuration", _sceneTransitionLoadDuration);
  v("_sceneTransitionFadeOutDuration", _sceneTransitionFadeOutDuration);
  v("_sceneTransitionPrefab", _sceneTransitionPrefab);
  v("_sfxClick", _sfxClick);
}

const PFactory& PFactory::Settings() {
  if (const PFactory* asset = Instance()) return *asset;
  // Built once, on the first miss; a later call still tries the asset first.
  static const PFactory defaults;
  return defaults;
}

}  // namespace PFramework::Runtime
