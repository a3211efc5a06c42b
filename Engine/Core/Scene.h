/*
 * Describes a scene and holds its root objects through unique_ptr, so a root belongs to one
 * scene's list at a time. Outsiders read the list; the friend classes can change it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

struct SceneInfo {
  int buildIndex = -1;
  std::string name;
};

// A loaded scene owns its root objects.
class Scene {
 public:
  Scene(int buildIndex, std::string name);
  // Defined in the .cpp because destroying roots_ needs the complete GameObject type.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return info_.buildIndex; }
  const std::string& name() const { return info_.name; }
  const SceneInfo& info() const { return info_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
  size_t rootCount() const { return roots_.size(); }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Transform;
  SceneInfo info_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Engine
