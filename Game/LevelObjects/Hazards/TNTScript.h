#pragma once
// A TNT charge. The matching part of the bike ("Player": the rider's body,
// "Motor": a wheel) arms it once; after `_waitTime` seconds of game time it
// hides itself, shakes the camera, pushes the bodies in its radius, shows the
// blast and plays an explosion sound. The push is the explosion-force rule:
// strength 0.2 × `_force` fading to nothing at `_radius`, aimed at the charge
// lifted by `_upliftModifer`.
#include <string>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/Moto/IMotoCollidable.h"
#include "Game/Moto/IMotoWheelCollidable.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class TNTScript : public PFramework::Runtime::MonoCached, public IMotoCollidable, public IMotoWheelCollidable {
 public:
  // Disarms the trigger and (re)starts the fuse.
  void ActiveTNT();
  void Explode();
  // Authoring: takes `other`'s blast values, and the size and offset of the
  // second box collider on its object for this charge's trigger.
  void CopyValue(const TNTScript& other);

  void OnTriggerEnter(Moto* moto) override;
  void OnTriggerEnter(MotoWheel* wheel) override;

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  bool Armed() const { return _tween.IsActive(); }

 private:
  const Engine::Template* ExplosionEffect() const;

  float _force = 0.0f;
  float _radius = 0.0f;
  float _upliftModifer = 0.0f;
  float _waitTime = 0.0f;
  std::string _triggerWithWho;
  Engine::Ref<Engine::BoxCollider2D> _trigger;
  int _lmExplode = -1;
  Engine::AssetRef<Engine::Template> _objExplosionEffect;
  Engine::TweenHandle _tween;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Game
