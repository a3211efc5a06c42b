/*
 * Turns an advert server's reply into a checked AdCreative and hands out the shipped lists by
 * format. FromServer parses first, then tests the fields one after another and stops at the first
 * failure, so the error holds a single reason. The lists that For returns do not pass through
 * those tests.
 */
#include "Engine/Services/AdCreative.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Ads {

namespace {

constexpr size_t kMaxTitle = 48;
constexpr size_t kMaxCallToAction = 24;

}  // namespace

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::Banner: return "banner";
  }
  return "unknown";
}

Sprite* AdCreative::Art() const {
  if (art.empty() || !AssetDatabase::Exists(art)) return nullptr;
  std::string error;
  // The cast gives null when the asset of that name is not a Sprite, so FromServer refuses it just
  // like a missing one.
  return dynamic_cast<Sprite*>(AssetDatabase::Find(art, error));
}

std::optional<AdCreative> AdCreative::FromServer(std::string_view body, std::string& error) {
  AdCreative creative;
  try {
    const Json json = Json::parse(body);
    FieldVisitor::ReadRecord(json, creative, {});
  } catch (const std::exception& e) {
    error = std::string("the creative is not valid: ") + e.what();
    return std::nullopt;
  }
  // size() counts bytes, not characters: a title of 30 two-byte letters is 60 bytes long and is
  // refused.
  if (creative.title.empty() || creative.title.size() > kMaxTitle) {
    error = "the creative's title is empty or longer than " + std::to_string(kMaxTitle) + " bytes";
    return std::nullopt;
  }
  if (creative.callToAction.empty() || creative.callToAction.size() > kMaxCallToAction) {
    error = "the creative's call to action is empty or longer than " + std::to_string(kMaxCallToAction) + " bytes";
    return std::nullopt;
  }
  if (!creative.Art()) {
    error = "the creative names art the game does not ship (\"" + creative.art + "\")";
    return std::nullopt;
  }
  // Zero passes: an impression may be worth nothing.
  if (creative.valueMicros < 0) {
    error = "the creative's value is negative";
    return std::nullopt;
  }
  return creative;
}

AdCreatives* AdCreatives::Get() {
  if (!AssetDatabase::Exists("AdCreatives")) return nullptr;
  return AssetDatabase::Load<AdCreatives>("AdCreatives");
}

const std::vector<AdCreative>& AdCreatives::For(AdFormat format) const {
  switch (format) {
    case AdFormat::Interstitial: return _interstitial;
    case AdFormat::Rewarded: return _rewarded;
    case AdFormat::AppOpen: return _appOpen;
    case AdFormat::Banner: return _banner;
  }
  // Reached only by a number outside the enum; a reference must still be returned, so it falls
  // back to a real list.
  return _interstitial;
}

}  // namespace Engine::Ads
