#pragma once
#include <cstddef>

#include "frame/events/Callback.h"
#include "frame/events/EventType.h"

namespace plenora {

class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual bool Equals(const IEventHandler& other) const = 0;
  virtual std::size_t Hash() const = 0;
};

// Handles events of one type T, and of every type derived from T.
class IGenericEventHandlerBase : public IEventHandler {
 public:
  virtual const EventType* HandledType() const = 0;
  virtual void HandleErased(const void* event) = 0;  // `event` points to a HandledType() value
};

template <class T>
class IGenericEventHandler : public IGenericEventHandlerBase {
 public:
  virtual void HandleEvent(const T& eventData) = 0;
  const EventType* HandledType() const final { return EventTypeOf<T>(); }
  void HandleErased(const void* event) final { HandleEvent(*static_cast<const T*>(event)); }
};

// Handles events of every type; receives the type with the event.
class ISimpleEventHandler : public IEventHandler {
 public:
  virtual void HandleEvent(const EventType* type, const void* eventData) = 0;
};

template <class T>
class ActionEventHandler final : public IGenericEventHandler<T> {
 public:
  explicit ActionEventHandler(Callback<T> action) : action_(std::move(action)) {}
  void HandleEvent(const T& eventData) override {
    if (action_) action_(eventData);
  }
  bool Equals(const IEventHandler& other) const override {
    auto* o = dynamic_cast<const ActionEventHandler<T>*>(&other);
    return o && o->action_ == action_;
  }
  std::size_t Hash() const override { return action_.Hash(); }

 private:
  Callback<T> action_;
};

}  // namespace plenora
