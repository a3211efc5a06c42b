#pragma once
// Shows an app-open advert whenever the app comes back from the background
// (the window restored from minimised or given focus again). Lives on the
// persistent object "VantorAppOpen" that the advert layer makes at start-up.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Vantor {

class VantorAppOpenManager : public Engine::Behaviour {
 public:
  static inline Engine::Ref<VantorAppOpenManager> INSTANCE;
  // Whether the first-chance app-open advert is still to come this process.
  static inline bool needShowAppOpenFirst = true;

  // Makes the persistent object carrying the manager.
  static VantorAppOpenManager* Create();

  // The app-open advert at the first chance after start, when the pacing asks
  // for one; acts at most once per process.
  void CheckShowAppOpenFirst();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Vantor
