#pragma once
// An immediate-mode list of draws for one target, in device pixels (origin top
// left, y down): triangles with or without a texture, rectangles, lines,
// polygons and text, under a stack of clip rectangles. Build it, Submit it.
// The scene's renderers and the UI both draw through it.
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Render/DrawPrimitives.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureCoverage.h"

namespace Engine {

class Font;
class RenderDevice;

class DrawList {
 public:
  void Clear();
  bool empty() const { return commands_.empty(); }

  // Clips later draws to `rect`, intersected with the clip already in force.
  void PushClip(const RectF& rect);
  void PopClip();

  void SetBlend(BlendMode blend) { blend_ = blend; }

  // Index triples into `vertices`. The texture is kept alive until Clear.
  void AddTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                    std::shared_ptr<const Texture> texture = nullptr);
  // Corners in order (a quad a-b-c-d), with matching texture coordinates.
  void AddQuad(const Vector2 p[4], const Vector2 uv[4], const Color& color,
               std::shared_ptr<const Texture> texture = nullptr);
  void AddRect(const RectF& rect, const Color& color);
  void AddRectOutline(const RectF& rect, const Color& color, float thickness = 1.0f);
  void AddImage(std::shared_ptr<const Texture> texture, const RectF& rect, const Color& tint = Color::white(),
                Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
  void AddLine(Vector2 a, Vector2 b, const Color& color, float thickness = 1.0f);
  // Says that the last `count` vertices added, in order, outline a simple
  // polygon that the draws added so far fill opaquely (the ground): what lies
  // below its edges across the whole screen is hidden from earlier draws.
  void MarkOpaqueOutline(int count);
  // Any simple polygon (triangulated).
  void AddPolygon(const std::vector<Vector2>& points, const Color& color);
  // Text placed so that `pivot` of its box (0,0 top left, 0.5,0.5 centre, 1,1
  // bottom right) lands on `position`; `scale` resizes the rasterised picture.
  // Returns the box drawn.
  RectF AddText(Font& font, std::string_view text, Vector2 position, const Color& color, Vector2 pivot = {0, 0},
                float scale = 1.0f);

  // Draws the list. Where a later opaque picture covers the whole bottom of
  // an upright one (the sky behind the hills, a far layer behind a near one),
  // the earlier draw is clipped above it: the same frame, fewer pixels filled.
  void Submit(RenderDevice& device);
  // `cutHidden` false: every draw whole and blended, as given (else a fully
  // opaque picture or shape is also written without blending, and, on a device
  // that joins pieces exactly, a large upright picture is drawn by its regions
  // (TextureCoverage.h): its solid parts without blending, its clear parts not
  // at all; the same pixels, cheaper).
  void Submit(RenderDevice& device, bool cutHidden);
  // Works out those clips for a target of this size, and the lowest row each command still draws.
  void CutHidden(float screenWidth, float screenHeight);
  float VisibleBottom(size_t command) const;

  // Buffers, emptied, for a renderer to build one shape in before AddTriangles;
  // they keep their capacity, so steady frames allocate nothing.
  struct Scratch {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  Scratch& scratch() {
    scratch_.vertices.clear();
    scratch_.indices.clear();
    return scratch_;
  }

  size_t commandCount() const { return commands_.size(); }
  size_t vertexCount() const { return vertices_.size(); }

 private:
  struct Command {
    std::shared_ptr<const Texture> texture;
    BlendMode blend;
    int clip;  // index into clips_, -1: none
    int firstVertex, vertexCount;
    int firstIndex, indexCount;
  };
  Command& Open(const std::shared_ptr<const Texture>& texture, int vertexCount);
  // An upright screen rectangle known to be filled opaquely.
  struct Cover {
    float x0, y0, x1, y1;
  };
  void AddCovers(const Command& c, float screenWidth, float screenHeight);
  void AddOutlineCover(int firstVertex, int count, float screenWidth, float screenHeight);
  bool IsOpaque(const Command& c) const;
  // Whether every quad of the command is an upright picture worth drawing by regions.
  bool ByRegions(const Command& c) const;
  void SubmitByRegions(RenderDevice& device, const Command& c, float visibleBottom);
  // How far down the quad is still seen (its bottom when nothing covers it).
  float SeenBottom(const Vertex* quad, float screenWidth, float screenHeight) const;

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Command> commands_;
  std::vector<RectF> clips_;
  std::vector<int> clipStack_;
  BlendMode blend_ = BlendMode::Alpha;
  Scratch scratch_;
  RegionPieces pieces_;              // one quad's, while submitting
  std::vector<int> pieceIndices_;    // quads' corner triples, 0-1-2 0-2-3 then 4-5-6 4-6-7 and so on
  std::vector<Cover> covers_;  // while cutting: those of the commands after the current one
  std::vector<float> visibleBottom_;  // per command, from CutHidden
  struct Outline {
    size_t command;
    int firstVertex, count;
  };
  std::vector<Outline> outlines_;  // in the order marked
};

}  // namespace Engine
