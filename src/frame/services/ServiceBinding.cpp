/*
 * Finds an abstraction's binding by comparing type addresses; the pointer leads into the vector
 * and lasts only until that changes.
 */
#include "frame/services/ServiceBinding.h"

#include <algorithm>

namespace plenora {

ServiceBinding* FindBinding(ServiceBindings& bindings, const ServiceType* type) {
  auto it = std::find_if(bindings.begin(), bindings.end(), [type](const ServiceBinding& b) { return b.Type == type; });
  return it == bindings.end() ? nullptr : &*it;
}

// The cast only shares the search above; nothing is modified.
const ServiceBinding* FindBinding(const ServiceBindings& bindings, const ServiceType* type) {
  return FindBinding(const_cast<ServiceBindings&>(bindings), type);
}

}  // namespace plenora
