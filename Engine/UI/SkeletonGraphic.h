#pragma once
// The skin preview: a rider on a motorbike drawn from vector parts inside the
// rectangle, dressed by a named skin (its part colours), animated by named
// animations on tracks, and tinted by the graphic's colour. Effects that go
// with a skin (flames) are ordinary child objects the preview switches.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/UI/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

// One picture of a dressed figure, placed in the figure's own units (x
// forward, y up, origin between the axles) and moved by a bone: "" stays put,
// "body" bobs and leans about the hip, "arm" also swings about the shoulder.
struct SkeletonAttachment {
  std::string bone;
  AssetRef<Sprite> sprite;
  Color color = Color::white();
  Vector2 position;
  void Fields(FieldVisitor& v);
};

// How one skin looks: its attachments, drawn in list order, or, for a skin
// without any, the drawn-in figure in the skin's part colours.
struct SkeletonSkin {
  std::string name;
  Color body{0.85f, 0.2f, 0.2f};
  Color helmet{0.95f, 0.95f, 0.95f};
  Color visor{0.15f, 0.2f, 0.3f};
  Color bike{0.2f, 0.2f, 0.25f};
  Color wheel{0.1f, 0.1f, 0.1f};
  Color accent{1.0f, 0.8f, 0.1f};
  std::vector<SkeletonAttachment> attachments;
  void Fields(FieldVisitor& v);
};

// A named motion: over `duration` seconds the rider bobs `cycles` times by
// `bob` (a fraction of the figure's height), leans by `lean` degrees and
// swings the free arm by `wave` degrees.
struct SkeletonAnimation {
  std::string name;
  float duration = 1.0f;
  float cycles = 1.0f;
  float bob = 0.0f;
  float lean = 0.0f;
  float wave = 0.0f;
  void Fields(FieldVisitor& v);
};

class SkeletonGraphic final : public Graphic {
 public:
  SkeletonGraphic();

  // Dresses the figure; false (look unchanged) for a skin it does not have.
  bool SetSkin(std::string_view name);
  // Adds a skin, or replaces the one of the same name.
  void AddSkin(SkeletonSkin skin);
  bool HasSkin(std::string_view name) const;
  const std::string& skin() const { return skin_; }
  // Puts the figure back in its rest pose (no animation offsets), keeping the skin.
  void SetSlotsToSetupPose();
  // Plays a named animation on a track from its start; null for an unknown name.
  const SkeletonAnimation* SetAnimation(int track, std::string_view name, bool loop);
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  // The animation on a track, or null when it is empty or a non-looping one has ended.
  const SkeletonAnimation* CurrentAnimation(int track) const;
  float TrackTime(int track) const;

  const std::vector<SkeletonSkin>& skins() const { return skins_; }
  const std::vector<SkeletonAnimation>& animations() const { return animations_; }

  void Update() override;
  void PopulateMesh(UIMesh& out) override;
  void Fields(FieldVisitor& v) override;

 private:
  struct Track {
    int animation = -1;
    float time = 0;
    bool loop = false;
  };
  const SkeletonSkin& Look() const;
  void DrawFigure(UIMesh& out, const SkeletonSkin& look, float bob, float lean, float wave);
  void DrawAttachments(UIMesh& out, const SkeletonSkin& look, float bob, float lean, float wave);

  std::vector<SkeletonSkin> skins_;
  std::vector<SkeletonAnimation> animations_;
  std::string skin_ = "Default";
  std::string startingAnimation_;
  bool startingLoop_ = true;
  bool unscaledTime_ = true;
  std::vector<Track> tracks_;
  // Attachment skins: the part of figure space fitted into the rectangle, and the bones' pivots.
  Vector2 figureMin_{-1.35f, -0.45f};
  Vector2 figureMax_{1.35f, 2.2f};
  Vector2 hip_{-0.3f, 0.78f};
  Vector2 shoulder_{-0.08f, 1.36f};
};

}  // namespace Engine::UI
