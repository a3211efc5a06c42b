/*
 * Classifies a build by case-sensitive substring search; "hyperpublish.app" is PUBLISH because
 * that test runs first.
 */
#include "VantorSdk/Utils/BuildType.h"

namespace Vantor {

BuildType BuildTypeFromIdentifier(std::string_view identifier) {
  // Without a dot, find returns npos and the whole identifier is kept.
  const std::string_view first = identifier.substr(0, identifier.find('.'));
  if (first.find("publish") != std::string_view::npos) return BuildType::PUBLISH;
  if (first.find("hyper") != std::string_view::npos) return BuildType::HYPER;
  return BuildType::CASUAL;
}

}  // namespace Vantor
