/*
 * Builds subscribers from a filter and a callback and hands them to the bus. The member-function
 * forms wrap target and method in a Callback, the typed forms add an exact or assignable filter,
 * and everything ends in the two untyped functions at the top. Removal builds the same chain again
 * and relies on each part comparing equal, so it has to use the same form, event type and callback
 * as the subscription.
 */
#pragma once
// The convenience forms every listener uses: a filter plus an action handler, removed again by
// value (the same member function of the same object finds its subscription).
#include <memory>

#include "frame/events/EventBus.h"

namespace plenora::EventBusExtension {

inline std::shared_ptr<IEventSubscriber> Subscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter,
                                                   std::shared_ptr<IEventHandler> handler) {
  auto subscriber = std::make_shared<EventSubscriber>(std::move(filter), std::move(handler));
  bus.Subscribe(subscriber);
  // The caller may keep this and pass it to the bus's Unsubscribe, which also works for callbacks
  // that cannot be rebuilt.
  return subscriber;
}

inline void Unsubscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter, std::shared_ptr<IEventHandler> handler) {
  // The temporary subscriber serves only as a search key and dies with this call; when nothing
  // equals it, the bus stays unchanged.
  bus.Unsubscribe(EventSubscriber(std::move(filter), std::move(handler)));
}

template <class T>
std::shared_ptr<IEventSubscriber> Subscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter, Callback<T> callback) {
  return Subscribe(bus, std::move(filter), std::make_shared<ActionEventHandler<T>>(std::move(callback)));
}

template <class T>
void Unsubscribe(IEventBus& bus, std::shared_ptr<const IEventFilter> filter, Callback<T> callback) {
  Unsubscribe(bus, std::move(filter), std::make_shared<ActionEventHandler<T>>(std::move(callback)));
}

template <class T>
std::shared_ptr<IEventSubscriber> SubscribeExact(IEventBus& bus, Callback<T> callback) {
  return Subscribe<T>(bus, std::make_shared<ExactEventFilter>(ExactEventFilter::Of<T>()), std::move(callback));
}
template <class T>
void UnsubscribeExact(IEventBus& bus, Callback<T> callback) {
  // Takes out exact subscriptions only: an assignable filter for the same T never equals an exact
  // one.
  Unsubscribe<T>(bus, std::make_shared<ExactEventFilter>(ExactEventFilter::Of<T>()), std::move(callback));
}
template <class T>
std::shared_ptr<IEventSubscriber> SubscribeAssignable(IEventBus& bus, Callback<T> callback) {
  return Subscribe<T>(bus, std::make_shared<AssignableEventFilter>(AssignableEventFilter::Of<T>()), std::move(callback));
}
template <class T>
void UnsubscribeAssignable(IEventBus& bus, Callback<T> callback) {
  Unsubscribe<T>(bus, std::make_shared<AssignableEventFilter>(AssignableEventFilter::Of<T>()), std::move(callback));
}

// Member-function forms: SubscribeAssignable(bus, this, &Listener::OnEvent).
template <class C, class T, class R>
std::shared_ptr<IEventSubscriber> SubscribeAssignable(IEventBus& bus, C* target, R (C::*method)(const T&)) {
  // The Callback stores target as a raw pointer, so the listener must unsubscribe before it is
  // destroyed.
  return SubscribeAssignable<T>(bus, Callback<T>(target, method));
}
template <class C, class T, class R>
void UnsubscribeAssignable(IEventBus& bus, C* target, R (C::*method)(const T&)) {
  // Target address, method and T together identify the subscription; another object of the same
  // class does not match.
  UnsubscribeAssignable<T>(bus, Callback<T>(target, method));
}
template <class C, class T, class R>
std::shared_ptr<IEventSubscriber> SubscribeExact(IEventBus& bus, C* target, R (C::*method)(const T&)) {
  return SubscribeExact<T>(bus, Callback<T>(target, method));
}
template <class C, class T, class R>
void UnsubscribeExact(IEventBus& bus, C* target, R (C::*method)(const T&)) {
  UnsubscribeExact<T>(bus, Callback<T>(target, method));
}

}  // namespace plenora::EventBusExtension
