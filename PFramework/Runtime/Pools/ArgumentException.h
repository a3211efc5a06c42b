#pragma once
// Failures for bad construction arguments: the message, and the argument named apart.
#include <stdexcept>
#include <string>

namespace PFramework::Runtime {

class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName);
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// A required argument that was not given.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName);
};

}  // namespace PFramework::Runtime
