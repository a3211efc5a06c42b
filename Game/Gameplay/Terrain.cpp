/*
 * Gives one outline to the chain collider and the polygon renderer, on Awake and again after each
 * SetOutline. Either component may be absent.
 */
#include "Game/Gameplay/Terrain.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/ChainCollider2D.h"
#include "Engine/Render/PolygonRenderer.h"

namespace Game {

void Terrain::Fields(Engine::FieldVisitor& v) { v("_outline", _outline); }

void Terrain::Awake() { Apply(); }

void Terrain::SetOutline(std::vector<Engine::Vector2> outline) {
  _outline = std::move(outline);
  Apply();
}

void Terrain::Apply() {
  // Two points enclose no area. The early return leaves the collider and renderer with the points
  // they had.
  if (_outline.size() < 3) {
    Engine::Debug::LogError("Terrain '" + gameObject()->name() + "': an outline needs at least 3 points");
    return;
  }
  if (auto* collider = GetComponent<Engine::ChainCollider2D>()) {
    // The loop joins the last point to the first.
    collider->set_loop(true);
    collider->set_points(_outline);
  }
  if (auto* renderer = GetComponent<Engine::PolygonRenderer>()) renderer->set_points(_outline);
}

}  // namespace Game
