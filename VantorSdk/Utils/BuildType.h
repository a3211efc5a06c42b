#pragma once
// Which kind of build this is; the splash shows the logo and colour of its kind.
#include <string_view>

namespace Vantor {

enum class BuildType : int { CASUAL = 1, HYPER = 2, PUBLISH = 3 };

// From the application identifier's first dot-separated segment: PUBLISH when
// it contains "publish", else HYPER when it contains "hyper", else CASUAL.
BuildType BuildTypeFromIdentifier(std::string_view identifier);

}  // namespace Vantor
