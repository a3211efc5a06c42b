#pragma once
// Level objects that react when one of the bike's wheels enters their trigger.
namespace Game {

class MotoWheel;

class IMotoWheelCollidable {
 public:
  virtual void OnTriggerEnter(MotoWheel* wheel) = 0;

 protected:
  ~IMotoWheelCollidable() = default;
};

}  // namespace Game
