/*
 * Keeps the subscriber list and delivers events to it, on the caller's thread or on one worker per
 * accepting subscriber. The mutex covers only the list. Both publish paths work on a copy, so
 * handlers run unlocked and a subscriber removed during a publish still gets that event.
 */
#include "frame/events/EventBus.h"

#include <algorithm>

namespace plenora {

void EventBus::Subscribe(std::shared_ptr<IEventSubscriber> subscriber) {
  std::lock_guard guard(lock_);
  subscribers_.push_back(std::move(subscriber));
}

void EventBus::Unsubscribe(const IEventSubscriber& subscriber) {
  std::lock_guard guard(lock_);
  // Matching by value lets a freshly built equal subscriber find the stored one. Only the first
  // match goes, so a listener subscribed twice needs two calls. Equals runs under the
  // non-recursive lock and must not call the bus.
  auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                         [&](const auto& s) { return s.get() == &subscriber || s->Equals(subscriber); });
  if (it != subscribers_.end()) subscribers_.erase(it);
}

std::vector<std::shared_ptr<IEventSubscriber>> EventBus::Snapshot() const {
  std::lock_guard guard(lock_);
  return subscribers_;
}

std::size_t EventBus::SubscriberCount() const {
  std::lock_guard guard(lock_);
  return subscribers_.size();
}

void EventBus::PublishErased(const EventType* type, const void* eventData) {
  for (const auto& subscriber : Snapshot())
    if (subscriber->HandlesEvent(type)) subscriber->HandleEvent(type, eventData);
}

std::future<void> EventBus::PublishErasedAsync(const EventType* type, std::shared_ptr<const void> eventData) {
  std::vector<std::future<void>> running;
  // The lambda shares ownership of subscriber and event, so both outlive this call.
  for (const auto& subscriber : Snapshot())
    if (subscriber->HandlesEvent(type))
      running.push_back(std::async(std::launch::async, [subscriber, type, eventData] {
        subscriber->HandleEvent(type, eventData.get());
      }));
  // With no taker the future is ready at once, not deferred.
  if (running.empty()) {
    std::promise<void> done;
    done.set_value();
    return done.get_future();
  }
  // The workers are already running; only the joining is deferred, to the thread that calls get or
  // wait. A handler's exception surfaces from get, the earliest subscriber's first.
  return std::async(std::launch::deferred, [running = std::move(running)]() mutable {
    for (auto& f : running) f.get();
  });
}

}  // namespace plenora
