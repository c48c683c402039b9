/*
 * Pins down how callbacks compare and how a list removes them. Members compare by object and
 * function, plain functions by address, and a lambda equals just its own copies. The list tests
 * build on this: entries go by pair, by handle or by target, even from inside a running Invoke.
 */
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <string>

namespace plenora::engine {
namespace {

struct Listener {
  int calls = 0;
  std::string last;
  void On(const std::string& s) {
    ++calls;
    last = s;
  }
  void Other(const std::string&) { ++calls; }
};

int plainCalls = 0;
void Plain(const std::string&) { ++plainCalls; }

TEST(Callback, MembersCompareByObjectAndFunction) {
  Listener a, b;
  EXPECT_EQ(Callback<const std::string&>(&a, &Listener::On), Callback<const std::string&>(&a, &Listener::On));
  EXPECT_FALSE(Callback<const std::string&>(&a, &Listener::On) == Callback<const std::string&>(&b, &Listener::On));
  EXPECT_FALSE(Callback<const std::string&>(&a, &Listener::On) == Callback<const std::string&>(&a, &Listener::Other));
  EXPECT_EQ(Callback<const std::string&>(&Plain), Callback<const std::string&>(&Plain));
  EXPECT_EQ(Callback<const std::string&>(&a, &Listener::On).Hash(), Callback<const std::string&>(&a, &Listener::On).Hash());
}

TEST(Callback, LambdasAreEqualOnlyToTheirCopies) {
  const auto f = Callback<const std::string&>::FromFunction([](const std::string&) {});
  const auto g = Callback<const std::string&>::FromFunction([](const std::string&) {});
  const auto copy = f;
  EXPECT_EQ(f, copy);
  EXPECT_FALSE(f == g);
  // A wrapped lambda carries a nonzero id as its identity; a plain function needs none and answers
  // 0.
  EXPECT_NE(f.FunctionId(), 0u);
  EXPECT_EQ(Callback<const std::string&>(&Plain).FunctionId(), 0u);
}

TEST(CallbackList, RemovesMembersByPairLambdasByHandleAndTargetsWhole) {
  CallbackList<const std::string&> list;
  Listener a, b;
  int lambdaCalls = 0;
  list.Add(&a, &Listener::On);
  list.Add(&b, &Listener::On);
  list.Add(&b, &Listener::Other);
  const auto handle = list.Add([&](const std::string&) { ++lambdaCalls; });
  list.Invoke("x");
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(a.last, "x");
  // Both On and Other of b are in the list and each adds one.
  EXPECT_EQ(b.calls, 2);
  EXPECT_EQ(lambdaCalls, 1);
  list.Remove(&a, &Listener::On);
  list.Remove(handle);
  // Takes both entries of b at once: four entries less one, one and two leave none.
  list.RemoveTarget(&b);
  EXPECT_EQ(list.Count(), 0);
  list.Invoke("y");
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(lambdaCalls, 1);
}

TEST(CallbackList, ACallbackMayRemoveItselfWhileTheListRuns) {
  CallbackList<> list;
  int calls = 0;
  // Declared ahead of the lambda, which captures it by reference; Add fills it in before Invoke
  // can run the lambda.
  CallbackList<>::Handle own;
  own = list.Add([&] {
    ++calls;
    list.Remove(own);
  });
  list.Invoke();
  list.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace plenora::engine
