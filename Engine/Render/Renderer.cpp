/*
 * Keeps a renderer's layer value and its place in the render system in step with its name and
 * enabled state.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SortingLayers.h"

namespace Engine {

void Renderer::set_sortingLayerName(std::string name) {
  _sortingLayerName = std::move(name);
  sortingLayerValue_ = SortingLayers::ValueOf(_sortingLayerName);
}

void Renderer::Fields(FieldVisitor& v) {
  v("sortingLayer", _sortingLayerName);
  v("sortingOrder", _sortingOrder);
}

// Fields fills in only the name, so its value is looked up here.
void Renderer::Awake() { sortingLayerValue_ = SortingLayers::ValueOf(_sortingLayerName); }

void Renderer::OnEnable() {
  joinSerial_ = RenderSystem::Join(this);
  OnRendererEnable();
}

void Renderer::OnDisable() {
  RenderSystem::Leave(this);
  OnRendererDisable();
}

}  // namespace Engine
