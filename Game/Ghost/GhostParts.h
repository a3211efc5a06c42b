#pragma once
// The parts of a bike a ghost shows: every sprite below the bike's root, in
// hierarchy order, named by its path from the root ("Rider/Torso/Sprite").
// Recording and playback find the same parts by the same names, so a ghost
// recorded on one skin is drawn on another as far as their parts match.
#include <string>
#include <vector>

#include "Game/Ghost/GhostTrack.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Game {

struct GhostPart {
  std::string path;
  Engine::SpriteRenderer* renderer = nullptr;
};

std::vector<GhostPart> GhostPartsOf(Engine::Transform* bike);

// The world pose a part is drawn at.
GhostPose GhostPoseOf(const Engine::Transform* part);

}  // namespace Game
