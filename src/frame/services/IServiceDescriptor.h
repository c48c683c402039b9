#pragma once
#include "frame/services/ServiceBinding.h"

namespace plenora {

// Describes one implementation and the abstractions it answers for. Binding happens on the
// concrete ServiceDescriptor, which knows the implementation's static type.
class IServiceDescriptor {
 public:
  virtual ~IServiceDescriptor() = default;
  virtual const ServiceType* ImplementationType() const = 0;
  virtual const void* Implementation() const = 0;
  virtual const ServiceBindings& Bindings() const = 0;
  virtual void Add() = 0;
  virtual void Remove() = 0;
};

}  // namespace plenora
