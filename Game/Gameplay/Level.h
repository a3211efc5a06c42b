#pragma once
// The root of every level template: where a fresh attempt starts, which
// background shows behind it, and the finish times that earn stars.
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Game {

class Level : public Engine::Behaviour {
 public:
  struct StarTimes {
    int get1Star = 0, get2Star = 0, get3Star = 0;
  };
  // The star times the template of a level authors (`challenge`: of the
  // challenge list), read from a copy that never runs; none when the level
  // cannot be loaded.
  static std::optional<StarTimes> StarTimesOf(int levelIndex, bool challenge);

  // World position of the start point (the level's own when none is set).
  Engine::Vector3 StartPos() const;
  // 1-based index into the background list.
  int BackgroundID() const { return _backgroundID; }
  // Seconds: a finish strictly below earns that many stars.
  int TimeGet1Star() const { return _timeGet1Star; }
  int TimeGet2Star() const { return _timeGet2Star; }
  int TimeGet3Star() const { return _timeGet3Star; }

  void SetStartPoint(Engine::Transform* startPoint) { _startPoint = startPoint; }

  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::Transform> _startPoint;
  int _backgroundID = 1;
  int _timeGet1Star = 0;
  int _timeGet2Star = 0;
  int _timeGet3Star = 0;
};

}  // namespace Game
