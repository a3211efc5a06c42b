/*
 * Answers where the bike starts and which times earn stars, from fields filled through the
 * visitor. The star times can also be read from a template without placing the level in the scene.
 */
#include "Game/Gameplay/Level.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/GameFactory.h"

namespace Game {

Engine::Vector3 Level::StartPos() const {
  // A level authored without a start point still places the bike somewhere sane.
  return _startPoint ? _startPoint->position() : transform()->position();
}

std::optional<Level::StarTimes> Level::StarTimesOf(int levelIndex, bool challenge) {
  const Engine::Template* prefab = GameFactory::GetLevelPrefab(levelIndex, challenge);
  // The unique_ptr owns this temporary tree and frees it on return, so the three times are copied
  // out rather than referenced.
  const std::unique_ptr<Engine::GameObject> tree = prefab ? Engine::BuildTree(prefab->root(), prefab->file()) : nullptr;
  const Level* level = tree ? tree->GetComponent<Level>() : nullptr;
  if (!level) return std::nullopt;
  return StarTimes{level->_timeGet1Star, level->_timeGet2Star, level->_timeGet3Star};
}

// These strings are the keys in authored levels; renaming one detaches the values stored under it.
void Level::Fields(Engine::FieldVisitor& v) {
  v("_startPoint", _startPoint);
  v("_backgroundID", _backgroundID);
  v("_timeGet1Star", _timeGet1Star);
  v("_timeGet2Star", _timeGet2Star);
  v("_timeGet3Star", _timeGet3Star);
}

}  // namespace Game
