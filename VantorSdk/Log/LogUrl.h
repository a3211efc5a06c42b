#pragma once
// The event log's wire format: request URLs whose query carries typed values
// ("_i12", "_f1.5", "_bTrue", "_I1;2;3", "_S" + escaped texts joined by ";";
// plain escaped text for strings).
#include <optional>
#include <string>
#include <string_view>

#include "VantorSdk/Log/KeyValues.h"

namespace Vantor {

// One value as the query writes it; texts are UTF-8 percent-encoded.
std::string ConvertValue(const LogValue& value);
// A key's text: strings as they are, other values without their type prefix.
std::string KeyText(const LogValue& key);
// "k1=v1&k2=v2…" from a flat key, value… list: each key at its first place,
// with the last value given for it. Nothing for an empty list.
std::optional<std::string> BuildParams(const KeyValues& keyValues);
// base + "/" + path, then "?" and the parameters when there are any.
std::string BuildUrl(std::string_view baseUrl, std::string_view path, const KeyValues& keyValues);

}  // namespace Vantor
