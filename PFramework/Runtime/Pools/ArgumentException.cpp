/*
 * Builds argument errors whose what() text holds only the message; the parameter name is available
 * separately through ParamName().
 */
#include "PFramework/Runtime/Pools/ArgumentException.h"

namespace PFramework::Runtime {

ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : std::invalid_argument(message), paramName_(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}

}  // namespace PFramework::Runtime
