/*
 * Collects the bindings of one implementation and hands them to a container. The order matters:
 * set the implementation, bind it to its abstractions, then call Add. Until Add or Remove is
 * called the container knows nothing of the descriptor, and it reads the bindings during that
 * call.
 */
#pragma once
#include <type_traits>

#include "frame/InvalidOperationError.h"
#include "frame/services/IServiceContainer.h"

namespace plenora {

// A short-lived builder: CreateServiceDescriptor(container, impl).BindTo<IFoo>().Add().
template <class Impl>
class ServiceDescriptor final : public IServiceDescriptor {
 public:
  explicit ServiceDescriptor(IServiceContainer& container) : container_(container) {}

  ServiceDescriptor& SetImplementation(Impl* implementation) {
    implementation_ = implementation;
    return *this;
  }

  template <class T>
  ServiceDescriptor& BindTo(ServiceBindingOptions option = ServiceBindingOptions::Default) {
    // Rejects an unrelated abstraction at compile time.
    static_assert(std::is_convertible_v<Impl*, T*>, "the implementation must provide the abstraction");
    // Binding again changes only the option: BindTo<T>() followed by BindTo<T>(Exclusive) leaves
    // one Exclusive binding, and a third BindTo<T> throws.
    if (ServiceBinding* existing = FindBinding(bindings_, ServiceTypeOf<T>())) {
      if (existing->Option == ServiceBindingOptions::Exclusive)
        throw InvalidOperationError("Trying to override exlusive binding");
      existing->Option = option;
    } else {
      // Converted to T* before it becomes void*, since a base class may sit at another address
      // than the object. The implementation must be set by now, or a null instance is stored.
      bindings_.push_back(ServiceBinding{ServiceTypeOf<T>(), option, static_cast<T*>(implementation_)});
    }
    return *this;
  }

  const ServiceType* ImplementationType() const override { return ServiceTypeOf<Impl>(); }
  // For polymorphic types this is the address of the complete object, so it can be removed later
  // through a base pointer.
  const void* Implementation() const override { return ServiceIdentity(implementation_); }
  const ServiceBindings& Bindings() const override { return bindings_; }
  void Add() override { container_.AddService(*this); }
  void Remove() override { container_.RemoveService(*this); }

 private:
  // Held by reference: the container must outlive the descriptor.
  IServiceContainer& container_;
  Impl* implementation_ = nullptr;
  ServiceBindings bindings_;
};

namespace ServiceContainerExtension {
template <class T>
ServiceDescriptor<T> CreateServiceDescriptor(IServiceContainer& container, T* implementation) {
  ServiceDescriptor<T> descriptor(container);
  descriptor.SetImplementation(implementation);
  return descriptor;
}
}  // namespace ServiceContainerExtension

}  // namespace plenora
