#pragma once
// The advert network's vocabulary: formats, where a banner sits, and the
// value of a paid impression.
#include <cstdint>
#include <string>

namespace Engine::Ads {

enum class AdFormat : int { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3 };

const char* ToString(AdFormat format);

enum class AdPosition : int { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// What one impression earned, in millionths of the currency unit.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode = "USD";
};

}  // namespace Engine::Ads
