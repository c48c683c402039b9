#pragma once
// Gameplay objects register in the Director's container while they live, so tutorials and
// shortcuts find them.
#include "frame/director/Director.h"
#include "frame/services/ServiceDescriptor.h"

namespace plenora::GameplayService {

template <class T>
void Register(T* self) {
  if (auto* container = Director::Container())
    ServiceContainerExtension::CreateServiceDescriptor(*container, self).template BindTo<T>().Add();
}

template <class T>
void Unregister(T* self) {
  if (auto* container = Director::Container()) container->RemoveService(self);
}

template <class T>
T* Find() {
  auto* container = Director::Container();
  return container ? container->GetService<T>() : nullptr;
}

}  // namespace plenora::GameplayService
