/*
 * Decides which event types a subscriber accepts, by comparing type descriptors rather than
 * looking at the event itself. EventSubscriber asks HandlesEvent before delivery and uses Equals
 * when a subscription is looked up for removal.
 */
#pragma once
#include <cstddef>
#include <functional>

#include "frame/events/EventType.h"

namespace plenora {

class IEventFilter {
 public:
  virtual ~IEventFilter() = default;
  virtual bool HandlesEvent(const EventType* type) const = 0;
  template <class T>
  bool HandlesEvent() const { return HandlesEvent(EventTypeOf<T>()); }
  // Must hold for separately built filters with the same meaning, since unsubscribing compares a
  // new filter with the stored one. Equal filters must also give equal hashes.
  virtual bool Equals(const IEventFilter& other) const = 0;
  virtual std::size_t Hash() const = 0;
};

// Accepts only events published under exactly its type.
class ExactEventFilter final : public IEventFilter {
 public:
  explicit ExactEventFilter(const EventType* type) : type_(type) {}
  template <class T>
  static ExactEventFilter Of() { return ExactEventFilter(EventTypeOf<T>()); }
  // Comparing addresses is enough because EventTypeOf yields one static descriptor per type.
  bool HandlesEvent(const EventType* type) const override { return type == type_; }
  bool Equals(const IEventFilter& other) const override {
    auto* o = dynamic_cast<const ExactEventFilter*>(&other);
    return o && o->type_ == type_;
  }
  std::size_t Hash() const override { return std::hash<const void*>{}(type_); }

 private:
  const EventType* type_;
};

// Accepts events published under its type or any type derived from it.
class AssignableEventFilter final : public IEventFilter {
 public:
  explicit AssignableEventFilter(const EventType* type) : type_(type) {}
  template <class T>
  static AssignableEventFilter Of() { return AssignableEventFilter(EventTypeOf<T>()); }
  // With B naming A as its Base, a filter for A accepts B, while a filter for B rejects A.
  bool HandlesEvent(const EventType* type) const override { return IsAssignable(type, type_); }
  bool Equals(const IEventFilter& other) const override {
    auto* o = dynamic_cast<const AssignableEventFilter*>(&other);
    // The cast fails for an exact filter, so the two kinds differ even for one type, although
    // their hashes coincide.
    return o && o->type_ == type_;
  }
  std::size_t Hash() const override { return std::hash<const void*>{}(type_); }

 private:
  const EventType* type_;
};

}  // namespace plenora
