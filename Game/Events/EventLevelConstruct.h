#pragma once
// The level and the bike of this scene load exist; the camera and the
// background take them from here. A new record per post, once per load.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Engine {
class Transform;
}

namespace Game {

class Level;

class EventLevelConstruct final : public PFramework::Runtime::IEvent {
 public:
  EventLevelConstruct(Game::Level* level, Engine::Transform* playerTransform)
      : _level(level), _playerTransform(playerTransform) {}
  Game::Level* Level() const { return _level; }
  Engine::Transform* PlayerTransform() const { return _playerTransform; }

 private:
  Game::Level* _level;
  Engine::Transform* _playerTransform;
};

}  // namespace Game
