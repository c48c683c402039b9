/*
 * Keeps the bindings of one implementation, with at most one per abstraction. AddBinding guards
 * that rule, and the constructor and AddBindings both go through it.
 */
#include "frame/services/ServiceBindingsData.h"

#include <algorithm>

#include "frame/InvalidOperationError.h"

namespace plenora {

ServiceBindingsData::ServiceBindingsData(const IServiceDescriptor& descriptor)
    : implementationType_(descriptor.ImplementationType()), implementation_(descriptor.Implementation()) {
  AddBindings(descriptor.Bindings());
}

void ServiceBindingsData::AddBinding(const ServiceBinding& binding) {
  // A repeated Default binding is ignored and the first one stays. If either side is Exclusive it
  // throws, so adding the same Exclusive binding twice fails too.
  if (const ServiceBinding* existing = FindBinding(bindings_, binding.Type)) {
    if (binding.Option == ServiceBindingOptions::Exclusive)
      throw InvalidOperationError("Trying to override existing binding with exlusive binding");
    if (existing->Option == ServiceBindingOptions::Exclusive)
      throw InvalidOperationError("Trying to override exlusive binding");
    return;
  }
  bindings_.push_back(binding);
}

void ServiceBindingsData::AddBindings(const ServiceBindings& bindings) {
  for (const auto& b : bindings) AddBinding(b);
}

// Matches by abstraction alone; the option and instance of the argument play no part.
void ServiceBindingsData::RemoveBinding(const ServiceBinding& binding) {
  std::erase_if(bindings_, [&](const ServiceBinding& b) { return b.Type == binding.Type; });
}

void ServiceBindingsData::RemoveBindings(const ServiceBindings& bindings) {
  for (const auto& b : bindings) RemoveBinding(b);
}

// Leaves `binding` untouched when it returns false.
bool ServiceBindingsData::TryGetBinding(const ServiceType* type, ServiceBinding& binding) const {
  const ServiceBinding* found = FindBinding(bindings_, type);
  if (found) binding = *found;
  return found != nullptr;
}

}  // namespace plenora
