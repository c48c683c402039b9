#pragma once
#include <optional>
#include <vector>

#include "frame/services/IServiceDescriptor.h"

namespace plenora {

class IServiceContainer {
 public:
  virtual ~IServiceContainer() = default;
  virtual void AddService(const IServiceDescriptor& descriptor) = 0;
  virtual void RemoveService(const IServiceDescriptor& descriptor) = 0;

  template <class T>
  void RemoveService(T* implementation) {
    RemoveImplementation(ServiceIdentity(implementation));
  }

  // The implementation bound to T most recently, or nothing.
  template <class T>
  T* GetService() const {
    return static_cast<T*>(FindLast(ServiceTypeOf<T>()));
  }

  // Every implementation bound to T in registration order; nothing when T was never bound,
  // an empty list when all of them were removed again.
  template <class T>
  std::optional<std::vector<T*>> GetServices() const {
    auto found = FindAll(ServiceTypeOf<T>());
    if (!found) return std::nullopt;
    std::vector<T*> services;
    services.reserve(found->size());
    for (void* s : *found) services.push_back(static_cast<T*>(s));
    return services;
  }

 protected:
  virtual void RemoveImplementation(const void* identity) = 0;
  virtual void* FindLast(const ServiceType* type) const = 0;
  virtual std::optional<std::vector<void*>> FindAll(const ServiceType* type) const = 0;
};

}  // namespace plenora
