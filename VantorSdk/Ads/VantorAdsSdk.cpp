#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace Vantor {

bool VantorAdsSdk::s_isRemoveAds = false;

}  // namespace Vantor
