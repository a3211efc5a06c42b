/*
 * Merges the boxes of an object's renderers into one.
 */
#include "PFramework/Runtime/Extensions/RenderExtensions.h"

#include <vector>

namespace PFramework::Runtime {

Engine::Bounds RendererBounds::CalculateBounds(const Engine::GameObject* obj) {
  std::vector<Engine::Renderer*> renderers;
  obj->GetComponentsInChildren(renderers);  // the object's own renderer comes first
  if (renderers.empty()) return Engine::Bounds{};
  // Starts from a real renderer's box, since a default one would pull the origin into the union.
  Engine::Bounds bounds = renderers.front()->bounds();
  for (size_t i = 1; i < renderers.size(); ++i) bounds.Encapsulate(renderers[i]->bounds());
  return bounds;
}

}  // namespace PFramework::Runtime
