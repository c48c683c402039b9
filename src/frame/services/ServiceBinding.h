#pragma once
#include <cstdint>
#include <vector>

#include "frame/services/ServiceType.h"

namespace plenora {

enum class ServiceBindingOptions : std::int32_t {
  Default = 0,
  // May not be overridden by a later binding of the same implementation to the same abstraction.
  Exclusive = 1,
};

// One implementation bound to one abstraction. `instance` is the implementation already
// converted to the abstraction, so a look-up hands it out without knowing the concrete type.
struct ServiceBinding {
  const ServiceType* Type = nullptr;
  ServiceBindingOptions Option = ServiceBindingOptions::Default;
  void* instance = nullptr;
};

using ServiceBindings = std::vector<ServiceBinding>;

ServiceBinding* FindBinding(ServiceBindings& bindings, const ServiceType* type);
const ServiceBinding* FindBinding(const ServiceBindings& bindings, const ServiceType* type);

}  // namespace plenora
