/*
 * Turns a bike's hierarchy into a flat list of sprites with slash-joined paths, and reads one
 * part's position and z angle as a pose; a null bike gives an empty list.
 */
#include "Game/Ghost/GhostParts.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Game {

std::vector<GhostPart> GhostPartsOf(Engine::Transform* bike) {
  std::vector<GhostPart> parts;
  if (!bike) return parts;
  std::vector<Engine::SpriteRenderer*> renderers;
  bike->gameObject()->GetComponentsInChildren(renderers, true);
  for (Engine::SpriteRenderer* renderer : renderers) {
    std::string path;
    // Climbs from the sprite towards the root, putting each name in front; a sprite on the root
    // itself ends with no path and is dropped.
    for (const Engine::Transform* t = renderer->transform(); t && t != bike; t = t->parent())
      path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    if (!path.empty()) parts.push_back({std::move(path), renderer});
  }
  return parts;
}

GhostPose GhostPoseOf(const Engine::Transform* part) {
  const Engine::Vector3 p = part->position();
  return {{p.x, p.y}, part->eulerAngles().z};
}

}  // namespace Game
