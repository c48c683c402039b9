/*
 * Keeps two maps over the same shared records: implementations_ finds a record by object identity,
 * abstractions_ lists the records bound to a type in registration order. Adding and removing must
 * update both, or a look-up would still reach a removed object. Look-ups go from the type's list
 * to the record, which holds the pointer already converted to that type.
 */
#include "frame/services/ServiceContainer.h"

#include <algorithm>

namespace plenora {

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
  std::lock_guard guard(lockTarget_);
  std::shared_ptr<ServiceBindingsData> data;
  // An object that is already registered gets its record extended, so several descriptors for it
  // share one entry.
  if (auto it = implementations_.find(descriptor.Implementation()); it != implementations_.end()) {
    data = it->second;
    data->AddBindings(descriptor.Bindings());
  } else {
    data = std::make_shared<ServiceBindingsData>(descriptor);
    implementations_.emplace(descriptor.Implementation(), data);
  }
  for (const auto& binding : descriptor.Bindings()) {
    auto& list = abstractions_[binding.Type];
    // A record is listed once per abstraction, so GetServices does not hand out the same object
    // twice.
    if (std::find(list.begin(), list.end(), data) == list.end()) list.push_back(data);
  }
}

void ServiceContainer::RemoveService(const IServiceDescriptor& descriptor) {
  std::lock_guard guard(lockTarget_);
  auto it = implementations_.find(descriptor.Implementation());
  if (it == implementations_.end()) return;
  auto data = it->second;
  for (const auto& binding : descriptor.Bindings()) {
    data->RemoveBinding(binding);
    RemoveFromAbstraction(binding.Type, data.get());
  }
  // Removal can be partial: an object bound to two abstractions and removed for one keeps its
  // record for the other. The record goes with its last binding.
  if (data->Bindings().empty()) implementations_.erase(it);
}

void ServiceContainer::RemoveImplementation(const void* identity) {
  std::lock_guard guard(lockTarget_);
  auto it = implementations_.find(identity);
  if (it == implementations_.end()) return;
  for (const auto& binding : it->second->Bindings()) RemoveFromAbstraction(binding.Type, it->second.get());
  // Erased last, because the loop above still reads the record's bindings and passes its address.
  implementations_.erase(it);
}

// Takes no lock itself; both callers already hold lockTarget_.
void ServiceContainer::RemoveFromAbstraction(const ServiceType* type, const ServiceBindingsData* data) {
  // An emptied list stays: it tells "bound once, all removed" from "never bound".
  auto it = abstractions_.find(type);
  if (it == abstractions_.end()) return;
  std::erase_if(it->second, [data](const auto& d) { return d.get() == data; });
}

void* ServiceContainer::FindLast(const ServiceType* type) const {
  std::lock_guard guard(lockTarget_);
  auto it = abstractions_.find(type);
  if (it == abstractions_.end() || it->second.empty()) return nullptr;
  ServiceBinding binding;
  // The list is in registration order, so its back is the latest record.
  return it->second.back()->TryGetBinding(type, binding) ? binding.instance : nullptr;
}

std::optional<std::vector<void*>> ServiceContainer::FindAll(const ServiceType* type) const {
  std::lock_guard guard(lockTarget_);
  auto it = abstractions_.find(type);
  if (it == abstractions_.end()) return std::nullopt;
  std::vector<void*> all;
  ServiceBinding binding;
  for (const auto& data : it->second)
    if (data->TryGetBinding(type, binding)) all.push_back(binding.instance);
  return all;
}

}  // namespace plenora
