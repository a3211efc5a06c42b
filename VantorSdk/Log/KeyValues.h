#pragma once
// The typed values of an event-log report: a flat key, value, key, value…
// list. A value's type decides its encoding on the wire ("_i12", "_f1.5",
// "_I1;2;3", plain escaped text for strings).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vantor {

using LogValue = std::variant<std::string, int32_t, float, bool, int64_t, double, std::vector<int32_t>,
                              std::vector<float>, std::vector<bool>, std::vector<int64_t>, std::vector<double>,
                              std::vector<std::string>>;
using KeyValues = std::vector<LogValue>;

}  // namespace Vantor
