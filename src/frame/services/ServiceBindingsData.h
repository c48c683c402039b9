/*
 * Copies an implementation's identity, static type and bindings out of a descriptor, so the record
 * can outlive that short-lived builder.
 */
#pragma once
#include "frame/services/IServiceDescriptor.h"

namespace plenora {

// The container's record of one registered implementation.
class ServiceBindingsData {
 public:
  explicit ServiceBindingsData(const IServiceDescriptor& descriptor);

  const ServiceType* ImplementationType() const { return implementationType_; }
  const void* Implementation() const { return implementation_; }
  const ServiceBindings& Bindings() const { return bindings_; }

  void AddBinding(const ServiceBinding& binding);
  void AddBindings(const ServiceBindings& bindings);
  void RemoveBinding(const ServiceBinding& binding);
  void RemoveBindings(const ServiceBindings& bindings);
  bool TryGetBinding(const ServiceType* type, ServiceBinding& binding) const;

 private:
  const ServiceType* implementationType_;
  // Not owned, and used as a key rather than called through; the usable pointers are the converted
  // ones in bindings_.
  const void* implementation_;
  ServiceBindings bindings_;
};

}  // namespace plenora
