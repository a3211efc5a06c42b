#pragma once
// A reference to one skin, by kind and id; saved inside DataGame.
#include <string>

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/SkinType.h"

namespace Game {

class SkinEquip {
 public:
  SkinEquip() = default;
  SkinEquip(SkinType type, int id) : _type(type), _id(id) {}

  SkinType Type() const { return _type; }
  void SetType(SkinType type) { _type = type; }
  int ID() const { return _id; }
  void SetID(int id) { _id = id; }

  void Copy(const SkinEquip& other) {
    _type = other._type;
    _id = other._id;
  }
  bool IsEqual(const SkinEquip& other) const { return _type == other._type && _id == other._id; }
  // "Premium - 3"
  std::string ToString() const;

  // A kind outside SkinType or a negative id: whether it names a skin at all.
  bool IsValid() const {
    const auto type = static_cast<int32_t>(_type);
    return type >= static_cast<int32_t>(SkinType::Premium) && type <= static_cast<int32_t>(SkinType::Coin) && _id >= 0;
  }

  void Fields(Engine::FieldVisitor& v) {
    v("_type", _type);
    v("_id", _id);
  }

 private:
  SkinType _type = SkinType::Premium;
  int _id = 0;
};

}  // namespace Game
