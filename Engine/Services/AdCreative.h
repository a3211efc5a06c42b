#pragma once
// One advert's content: our own promotions (a skin, a level, the challenge)
// as vector art with a title and a call to action. The shipped ones are the
// AdCreatives catalogue; an advert server may send others, which may only
// name art the game ships.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Services/AdTypes.h"

namespace Engine {
class Sprite;
}

namespace Engine::Ads {

struct AdCreative {
  std::string id;
  std::string title;
  std::string callToAction;
  std::string art;  // the name of a shipped sprite
  Color background{0.12f, 0.16f, 0.3f, 1.0f};
  Color accent{1.0f, 0.54f, 0.17f, 1.0f};
  int64_t valueMicros = 0;  // what an impression is worth
  std::string currencyCode = "USD";

  void Fields(FieldVisitor& v) {
    v("id", id);
    v("title", title);
    v("callToAction", callToAction);
    v("art", art);
    v("background", background);
    v("accent", accent);
    v("valueMicros", valueMicros);
    v("currencyCode", currencyCode);
  }

  // The art, or null when the name is no shipped sprite.
  Sprite* Art() const;

  // A creative from an advert server's answer: a JSON object with a title, a
  // call to action and the name of shipped art (colours and value optional).
  // Anything else (malformed, wrong types, unknown art, overlong texts,
  // invalid UTF-8) gives nothing, with the reason in `error`.
  static std::optional<AdCreative> FromServer(std::string_view body, std::string& error);
};

// The shipped creatives, per format; the network rotates through them.
class AdCreatives final : public ScriptableObject {
 public:
  static AdCreatives* Get();  // null when the assets hold none

  const std::vector<AdCreative>& For(AdFormat format) const;

  void Fields(FieldVisitor& v) override {
    v("_interstitial", _interstitial);
    v("_rewarded", _rewarded);
    v("_appOpen", _appOpen);
    v("_banner", _banner);
  }

 private:
  std::vector<AdCreative> _interstitial, _rewarded, _appOpen, _banner;
};

}  // namespace Engine::Ads
