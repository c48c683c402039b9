#pragma once
#include <stdexcept>
#include <string>

namespace plenora {

// Misuse of the frame: raised with a fixed English message.
class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace plenora
