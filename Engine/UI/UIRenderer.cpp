#include "Engine/UI/UIRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasDrawOrder.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIMaterial.h"

namespace Engine::UI {

namespace {
// The UI draws after the world's overlays that sit below it (none yet) and before debug overlays.
constexpr int kOverlayOrder = 100;

void DrawOverlay(DrawList& list) { UIRenderer::Draw(list); }
}  // namespace

void UIRenderer::Install() {
  RenderSystem::RemoveOverlay(&DrawOverlay);
  RenderSystem::AddOverlay(kOverlayOrder, &DrawOverlay);
}

void UIRenderer::Draw(DrawList& list) {
  const float height = static_cast<float>(Screen::height());
  // Every frame rebuilds these: they keep their room between frames.
  static std::vector<DrawItem> items;
  static UIMesh mesh;
  static std::vector<Vertex> vertices;
  CollectDrawOrder(items);
  for (const DrawItem& item : items) {
    if (item.alpha <= 0.0f) continue;
    Graphic* g = item.graphic;
    g->PopulateMesh(mesh);
    if (mesh.empty()) continue;
    // The graphic's local-to-screen map, as origin and axes (rectangles do not shear).
    Transform* t = g->transform();
    Vector3 o = t->TransformPoint({0, 0, 0});
    Vector3 ax = t->TransformPoint({1, 0, 0}) - o;
    Vector3 ay = t->TransformPoint({0, 1, 0}) - o;
    const Color tint = g->transitionTint() * Color{1, 1, 1, item.alpha};
    const UIMaterial* material = g->material();
    if (item.clipped)
      list.PushClip({item.clip.x, height - item.clip.y - item.clip.height, item.clip.width, item.clip.height});
    for (const UIMeshBatch& batch : mesh.batches()) {
      vertices.clear();
      for (const Vertex& v : batch.vertices) {
        float x = o.x + ax.x * v.position.x + ay.x * v.position.y;
        float y = o.y + ax.y * v.position.x + ay.y * v.position.y;
        Color c = v.color * tint;
        if (material) c = material->Apply(c);
        vertices.push_back({{x, height - y}, c, v.uv});
      }
      std::shared_ptr<const Texture> texture = material ? material->Apply(batch.texture) : batch.texture;
      list.AddTriangles(vertices.data(), static_cast<int>(vertices.size()), batch.indices.data(),
                        static_cast<int>(batch.indices.size()), std::move(texture));
    }
    if (item.clipped) list.PopClip();
  }
  mesh.Clear();  // lets go of the last graphic's textures
  items.clear();
}

}  // namespace Engine::UI
