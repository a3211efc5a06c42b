#pragma once
// Level objects that react when the rider's body enters their trigger.
namespace Game {

class Moto;

class IMotoCollidable {
 public:
  virtual void OnTriggerEnter(Moto* moto) = 0;

 protected:
  ~IMotoCollidable() = default;
};

}  // namespace Game
