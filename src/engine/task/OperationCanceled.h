#pragma once
#include <stdexcept>
#include <string>

namespace plenora::engine {

// Raised into an awaiting task when its cancellation token fires (or its owner was destroyed).
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("The operation was canceled.") {}
  explicit OperationCanceled(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace plenora::engine
