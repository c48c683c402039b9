/*
 * Pins down whom the event bus calls, in what order, and what happens when subscriptions change or
 * handlers fail. Listeners append to one shared log, so a single comparison checks both the
 * receivers and their order. Subscriptions come in two kinds: an assignable one also takes events
 * derived from its type, an exact one takes only the type itself. Both the direct and the
 * asynchronous way of publishing are exercised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/events/EventBusExtension.h"

using namespace plenora;
namespace bus = plenora::EventBusExtension;

namespace {
struct BaseEvent {
  int value = 0;
};
struct DerivedEvent : BaseEvent {
  using Base = BaseEvent;
  std::string text;
};
struct OtherEvent {};

struct Listener {
  // A pointer to a log owned by the test, so several listeners can write to the same one.
  std::vector<std::string>* log;
  std::string name;
  void OnBase(const BaseEvent& e) { log->push_back(name + ":base:" + std::to_string(e.value)); }
  void OnDerived(const DerivedEvent& e) { log->push_back(name + ":derived:" + e.text); }
};
}  // namespace

TEST(EventBus, AssignableReachesDerivedAndExactDoesNot) {
  EventBus b;
  std::vector<std::string> log;
  Listener a{&log, "a"}, x{&log, "x"};
  bus::SubscribeAssignable(b, &a, &Listener::OnBase);
  // The derived event with 7 reaches only "a", the plain one with 3 reaches both in order of
  // subscription, and OtherEvent reaches neither.
  bus::SubscribeExact(b, &x, &Listener::OnBase);
  DerivedEvent e;
  e.value = 7;
  b.Publish(e);
  b.Publish(BaseEvent{3});
  b.Publish(OtherEvent{});
  EXPECT_EQ(log, (std::vector<std::string>{"a:base:7", "a:base:3", "x:base:3"}));
}

TEST(EventBus, SameCallbackTwiceIsCalledTwiceAndSurvivesOneUnsubscribe) {
  EventBus b;
  std::vector<std::string> log;
  Listener a{&log, "a"}, other{&log, "o"};
  bus::SubscribeAssignable(b, &a, &Listener::OnBase);
  // Equal subscriptions are kept apart and each unsubscribe takes away one: event 1 arrives twice,
  // event 2 once and event 3 not at all.
  bus::SubscribeAssignable(b, &a, &Listener::OnBase);
  bus::UnsubscribeAssignable(b, &other, &Listener::OnBase);   // never subscribed: no change
  bus::UnsubscribeExact(b, &a, &Listener::OnBase);            // other filter kind: no change
  b.Publish(BaseEvent{1});
  bus::UnsubscribeAssignable(b, &a, &Listener::OnBase);
  b.Publish(BaseEvent{2});
  bus::UnsubscribeAssignable(b, &a, &Listener::OnBase);
  b.Publish(BaseEvent{3});
  EXPECT_EQ(log, (std::vector<std::string>{"a:base:1", "a:base:1", "a:base:2"}));
}

TEST(EventBus, ChangesDuringDeliveryApplyFromTheNextPublication) {
  EventBus b;
  std::vector<std::string> log;
  Listener late{&log, "late"}, second{&log, "second"};
  auto first = Callback<BaseEvent>::FromFunction([&](const BaseEvent& e) {
    log.push_back("first:" + std::to_string(e.value));
    if (e.value == 1) {
      bus::SubscribeAssignable(b, &late, &Listener::OnBase);
      bus::UnsubscribeAssignable(b, &second, &Listener::OnBase);  // still gets the current event
      // The nested publication runs to its end inside this handler, before "second" gets event 1.
      // It already sees the changed list, so it goes to "first" and "late". Its value of 2 keeps
      // the branch from being entered again.
      b.Publish(DerivedEvent{{2}, "nested"});
    }
  });
  bus::SubscribeAssignable(b, first);
  bus::SubscribeAssignable(b, &second, &Listener::OnBase);
  b.Publish(BaseEvent{1});
  EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first:2", "late:base:2", "second:base:1"}));
  // Removal works with the same Callback object that was subscribed, which is why the test keeps
  // it in a variable.
  bus::UnsubscribeAssignable(b, first);
  log.clear();
  b.Publish(BaseEvent{5});
  EXPECT_EQ(log, (std::vector<std::string>{"late:base:5"}));
}

TEST(EventBus, HandlerErrorStopsThatPublication) {
  EventBus b;
  std::vector<std::string> log;
  Listener after{&log, "after"};
  bus::SubscribeAssignable(b, Callback<BaseEvent>::FromFunction([](const BaseEvent&) { throw std::runtime_error("boom"); }));
  bus::SubscribeAssignable(b, &after, &Listener::OnBase);
  // The exception leaves Publish itself, so the handler subscribed after the throwing one is never
  // reached.
  EXPECT_THROW(b.Publish(BaseEvent{}), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST(EventBus, DerivedHandlerBehindBaseFilterIsUnsupported) {
  EventBus b;
  std::vector<std::string> log;
  Listener l{&log, "l"};
  // An assignable filter of the base with a handler for the derived type cannot take a base event.
  bus::Subscribe(b, std::make_shared<AssignableEventFilter>(AssignableEventFilter::Of<BaseEvent>()),
                 std::make_shared<ActionEventHandler<DerivedEvent>>(Callback<DerivedEvent>(&l, &Listener::OnDerived)));
  // Subscribing the mismatched pair succeeds; the error appears only when an event passes the
  // filter.
  try {
    b.Publish(BaseEvent{});
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_NE(std::string(e.what()).find("Unsupported event handler for event of type '"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("BaseEvent"), std::string::npos);
  }
}

TEST(EventBus, PublishAsyncCompletesAfterEveryHandler) {
  EventBus b;
  // Atomic, so the sum is right whichever threads run the handlers. Three handlers adding 2 each
  // give 6.
  std::atomic<int> handled{0};
  for (int i = 0; i < 3; ++i)
    bus::SubscribeAssignable(b, Callback<BaseEvent>::FromFunction([&](const BaseEvent& e) { handled += e.value; }));
  b.PublishAsync(BaseEvent{2}).get();
  EXPECT_EQ(handled, 6);
  EventBus empty;
  // With no handlers the future must still become ready, or get() would block forever.
  empty.PublishAsync(BaseEvent{}).get();
}
