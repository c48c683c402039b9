/*
 * Joins a filter and a handler into one subscriber. The bus first asks HandlesEvent, which
 * consults the filter alone, then calls HandleEvent, which picks the delivery route from the
 * handler's interface. Equality compares the two parts by value, so a second subscriber built from
 * equal parts stands for the first.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "frame/InvalidOperationError.h"
#include "frame/events/EventFilter.h"
#include "frame/events/EventHandler.h"

namespace plenora {

class IEventSubscriber {
 public:
  virtual ~IEventSubscriber() = default;
  virtual bool HandlesEvent(const EventType* type) const = 0;
  virtual void HandleEvent(const EventType* type, const void* eventData) = 0;
  virtual bool Equals(const IEventSubscriber& other) const = 0;
  virtual std::size_t Hash() const = 0;

  template <class T>
  bool HandlesEvent() const { return HandlesEvent(EventTypeOf<T>()); }
  template <class T>
  void HandleEvent(const T& eventData) { HandleEvent(EventTypeOf<T>(), &eventData); }
};

class EventSubscriber final : public IEventSubscriber {
 public:
  EventSubscriber(std::shared_ptr<const IEventFilter> filter, std::shared_ptr<IEventHandler> handler)
      : filter_(std::move(filter)), handler_(std::move(handler)) {}

  // Without a filter nothing is accepted.
  bool HandlesEvent(const EventType* type) const override { return filter_ && filter_->HandlesEvent(type); }

  void HandleEvent(const EventType* type, const void* eventData) override {
    // Tested first, so a handler offering both interfaces gets the raw event with its published
    // type.
    if (auto* simple = dynamic_cast<ISimpleEventHandler*>(handler_.get())) {
      simple->HandleEvent(type, eventData);
      return;
    }
    if (auto* generic = dynamic_cast<IGenericEventHandlerBase*>(handler_.get())) {
      // The pointer must be converted step by step, as a base may sit at another address inside
      // the event. A handler for A thus receives the A part of a published B derived from it.
      if (const void* asHandled = CastEvent(type, eventData, generic->HandledType())) {
        generic->HandleErased(asHandled);
        return;
      }
    }
    // Reached with an empty handler, or when the filter lets through a type the handler cannot
    // take, such as a filter for A paired with a handler for the derived B.
    throw InvalidOperationError("Unsupported event handler for event of type '" + std::string(type->name) + "'");
  }

  bool Equals(const IEventSubscriber& other) const override {
    auto* o = dynamic_cast<const EventSubscriber*>(&other);
    if (!o) return false;
    // Two empty filters count as equal, an empty and a set one do not.
    const bool filtersEqual = filter_ == o->filter_ || (filter_ && o->filter_ && filter_->Equals(*o->filter_));
    const bool handlersEqual =
        handler_ == o->handler_ || (handler_ && o->handler_ && handler_->Equals(*o->handler_));
    return filtersEqual && handlersEqual;
  }

  std::size_t Hash() const override {
    // An empty part adds 0, which keeps the hash in step with Equals.
    return 16337 + 31 * (filter_ ? filter_->Hash() : 0) + (handler_ ? handler_->Hash() : 0);
  }

 private:
  std::shared_ptr<const IEventFilter> filter_;
  std::shared_ptr<IEventHandler> handler_;
};

}  // namespace plenora
