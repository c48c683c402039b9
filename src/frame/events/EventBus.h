#pragma once
// In-process publish/subscribe. Delivery is synchronous, in subscription order, over a snapshot
// of the subscriber list taken under the lock, so handlers may (un)subscribe and publish freely.
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "frame/events/EventSubscriber.h"

namespace plenora {

class IEventBus {
 public:
  virtual ~IEventBus() = default;
  virtual void Subscribe(std::shared_ptr<IEventSubscriber> subscriber) = 0;
  virtual void Unsubscribe(const IEventSubscriber& subscriber) = 0;
  virtual void PublishErased(const EventType* type, const void* eventData) = 0;
  virtual std::future<void> PublishErasedAsync(const EventType* type, std::shared_ptr<const void> eventData) = 0;

  template <class T>
  void Publish(const T& eventData) { PublishErased(EventTypeOf<T>(), &eventData); }

  // Completes when every accepting subscriber has handled the event on a worker of its own.
  template <class T>
  std::future<void> PublishAsync(T eventData) {
    return PublishErasedAsync(EventTypeOf<T>(), std::make_shared<const T>(std::move(eventData)));
  }
};

class EventBus final : public IEventBus {
 public:
  void Subscribe(std::shared_ptr<IEventSubscriber> subscriber) override;
  void Unsubscribe(const IEventSubscriber& subscriber) override;
  void PublishErased(const EventType* type, const void* eventData) override;
  std::future<void> PublishErasedAsync(const EventType* type, std::shared_ptr<const void> eventData) override;
  std::size_t SubscriberCount() const;

 private:
  std::vector<std::shared_ptr<IEventSubscriber>> Snapshot() const;

  mutable std::mutex lock_;
  std::vector<std::shared_ptr<IEventSubscriber>> subscribers_;
};

}  // namespace plenora
