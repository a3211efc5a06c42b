#include "Game/Gameplay/Level.h"

#include "Engine/Core/FieldVisitor.h"

namespace Game {

Engine::Vector3 Level::StartPos() const {
  // A level authored without a start point still places the bike somewhere sane.
  return _startPoint ? _startPoint->position() : transform()->position();
}

void Level::Fields(Engine::FieldVisitor& v) {
  v("_startPoint", _startPoint);
  v("_backgroundID", _backgroundID);
  v("_timeGet1Star", _timeGet1Star);
  v("_timeGet2Star", _timeGet2Star);
  v("_timeGet3Star", _timeGet3Star);
}

}  // namespace Game
