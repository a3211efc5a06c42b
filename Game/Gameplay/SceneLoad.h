#pragma once
// Every scene change the gameplay makes goes through here. Seam: until the
// framework's scene transition (the animated cover) joins the build, it loads
// the scene directly.
namespace Game {

class SceneLoad {
 public:
  SceneLoad() = delete;

  static constexpr int kMenuScene = 1;
  static constexpr int kGameScene = 2;

  static void Load(int buildIndex);
};

}  // namespace Game
