#pragma once
// The advert layer's process-wide switches. Seam: until the advert manager
// joins the build it holds only the remove-ads flag the game keeps up to date.
namespace Vantor {

class VantorAdsSdk {
 public:
  VantorAdsSdk() = delete;

  // While set, forced adverts (interstitials, banners) are not shown.
  static bool s_isRemoveAds;
};

}  // namespace Vantor
