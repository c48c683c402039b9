#pragma once
// Maps abstractions to live objects handed over by their owners; it never creates or destroys
// them. Several implementations of one abstraction are kept in registration order.
#include <memory>
#include <mutex>
#include <unordered_map>

#include "frame/services/IServiceContainer.h"
#include "frame/services/ServiceBindingsData.h"

namespace plenora {

class ServiceContainer final : public IServiceContainer {
 public:
  void AddService(const IServiceDescriptor& descriptor) override;
  void RemoveService(const IServiceDescriptor& descriptor) override;
  using IServiceContainer::RemoveService;

 protected:
  void RemoveImplementation(const void* identity) override;
  void* FindLast(const ServiceType* type) const override;
  std::optional<std::vector<void*>> FindAll(const ServiceType* type) const override;

 private:
  using DataList = std::vector<std::shared_ptr<ServiceBindingsData>>;
  void RemoveFromAbstraction(const ServiceType* type, const ServiceBindingsData* data);

  mutable std::recursive_mutex lockTarget_;
  std::unordered_map<const ServiceType*, DataList> abstractions_;
  std::unordered_map<const void*, std::shared_ptr<ServiceBindingsData>> implementations_;
};

}  // namespace plenora
