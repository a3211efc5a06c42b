#pragma once
// Level objects that the trigger zones switch on and off.
namespace Game {

class IObjectActivable {
 public:
  virtual void Active() = 0;
  virtual void Deactive() = 0;

 protected:
  ~IObjectActivable() = default;
};

}  // namespace Game
