#include "Game/LevelObjects/Platforms/WaterRenderLayer.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/PolygonRenderer.h"

namespace Game {

void WaterRenderLayer::Fields(Engine::FieldVisitor& v) {
  v("_sortingLayerName", _sortingLayerName);
  v("_sortingOrder", _sortingOrder);
}

void WaterRenderLayer::Awake() {
  // The water's surface is drawn as a filled outline: that is its mesh.
  if (auto* mesh = GetComponent<Engine::PolygonRenderer>()) {
    mesh->set_sortingLayerName(_sortingLayerName);
    mesh->set_sortingOrder(_sortingOrder);
  }
}

}  // namespace Game
