#pragma once
// One rider skin: the bike-and-rider template built at the start point, and
// the skin's name in the skeletal animation data (shown by previews).
#include <string>

#include "Engine/Assets/Template.h"

namespace Game {

class SkinConfig {
 public:
  Engine::Template* Prefab() const { return _prefab.get(); }
  const std::string& Skin() const { return _skin; }

  void Fields(Engine::FieldVisitor& v) {
    v("_prefab", _prefab);
    v("_skin", _skin);
  }

 private:
  Engine::AssetRef<Engine::Template> _prefab;
  std::string _skin;
};

}  // namespace Game
