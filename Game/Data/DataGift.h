#pragma once
// One of the five gift cards, saved inside DataGame.
#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/LoadedValue.h"

namespace Game {

class DataGift {
 public:
  bool Revealed() const { return _revealed; }
  void SetRevealed(bool revealed) { _revealed = revealed; }
  // A SkinType value: Premium (0) or Coin (2).
  int Type() const { return _type; }
  void SetType(int type) { _type = type; }
  // The skin's id within its type.
  int ID() const { return _id; }
  void SetID(int id) { _id = id; }
  // Rewarded adverts watched toward unlocking the card.
  int AdsCount() const { return _adsCount; }
  void SetAdsCount(int count) { _adsCount = count; }

  // Loaded values outside their range back to their defaults (LoadedValue.h).
  void Validate(const std::string& field) {
    LoadedValue::Keep(field + "._type", _type, _type == 0 || _type == 2, 0, std::to_string(_type));
    LoadedValue::Count(field + "._id", _id);
    LoadedValue::Count(field + "._adsCount", _adsCount);
  }

  void Fields(Engine::FieldVisitor& v) {
    v("_revealed", _revealed);
    v("_type", _type);
    v("_id", _id);
    v("_adsCount", _adsCount);
  }

 private:
  bool _revealed = false;
  int _type = 0;
  int _id = 0;
  int _adsCount = 0;
};

}  // namespace Game
