/*
 * Exercises helpers that take a pointer to a list or map and accept null, and a callback list
 * whose entries can be removed again. The random helpers draw from a shared engine source, so the
 * shuffle test seeds it right before each shuffle to get the same order twice. The callback test
 * counts calls to see who is still registered after each removal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/random/Random.h"
#include "puzzle/model/CollectionExtensions.h"
#include "puzzle/model/DictionaryExtensions.h"
#include "puzzle/model/ListExtensions.h"
#include "puzzle/model/MulticastAction.h"

using namespace plenora;

namespace {

TEST(ListExtensions, MissingOrEmptyListsAreEmpty) {
  std::vector<int>* missing = nullptr;
  std::vector<int> empty;
  // Null and empty go through the same checks: lookups give null, the filter gives an empty list,
  // RemoveAll gives 0 and Shuffle simply returns.
  for (std::vector<int>* list : {missing, &empty}) {
    EXPECT_EQ(ListExtensions::First(list), nullptr);
    EXPECT_EQ(ListExtensions::Last(list), nullptr);
    EXPECT_EQ(ListExtensions::RandomObject(list), nullptr);
    EXPECT_EQ(ListExtensions::FindFirst(list, [](int) { return true; }), nullptr);
    EXPECT_TRUE(ListExtensions::Where(list, [](int) { return true; }).empty());
    EXPECT_EQ(ListExtensions::RemoveAll(list, [](int) { return true; }), 0);
    ListExtensions::Shuffle(list);
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(list));
  }
  std::map<int, int>* noMap = nullptr;
  // A null map gives a value-initialised pair, here 0 and 0.
  EXPECT_EQ(DictionaryExtensions::RandomEntry(noMap), (std::pair<int, int>{}));
}

TEST(ListExtensions, ElementsAndOrder) {
  std::vector<int> list{5, 2, 8, 2, 9};
  EXPECT_EQ(*ListExtensions::First(&list), 5);
  EXPECT_EQ(*ListExtensions::Last(&list), 9);
  EXPECT_EQ(*ListExtensions::FindFirst(&list, [](int v) { return v > 6; }), 8);
  EXPECT_EQ(ListExtensions::Where(&list, [](int v) { return v != 2; }), (std::vector<int>{5, 8, 9}));
  EXPECT_EQ(ListExtensions::RemoveAll(&list, [](int v) { return v == 2; }), 2);
  EXPECT_EQ(list, (std::vector<int>{5, 8, 9}));
}

TEST(ListExtensions, ShuffleIsAPermutationFromTheSeededSource) {
  std::vector<int> a(20), b(20);
  for (int i = 0; i < 20; ++i) a[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] = i;
  engine::Random::Seed(42);
  ListExtensions::Shuffle(&a);
  engine::Random::Seed(42);
  ListExtensions::Shuffle(&b);
  EXPECT_EQ(a, b);
  auto sorted = a;
  std::sort(sorted.begin(), sorted.end());
  // Smallest 0, largest 19 and no equal neighbours among 20 sorted integers leave only 0 to 19,
  // each once.
  EXPECT_EQ(sorted.front(), 0);
  EXPECT_EQ(sorted.back(), 19);
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());  // nothing lost or doubled
  EXPECT_NE(a, sorted);
  std::map<int, int> map{{1, 10}, {2, 20}, {3, 30}};
  const auto entry = DictionaryExtensions::RandomEntry(&map);
  // at throws for an unknown key, so an entry that is not in the map fails as surely as a wrong
  // value.
  EXPECT_EQ(map.at(entry.first), entry.second);
}

struct Listener {
  int calls = 0;
  void OnUpdated() { ++calls; }
};

TEST(MulticastAction, MembersRemoveByPairAndLambdasByHandle) {
  MulticastAction action;
  Listener a, b;
  int lambdaCalls = 0;
  action.Add(&a, &Listener::OnUpdated);
  action.Add(&b, &Listener::OnUpdated);
  const auto handle = action.Add([&] { ++lambdaCalls; });
  action.Invoke();
  action.Remove(&a, &Listener::OnUpdated);
  action.Remove(handle);
  action.Invoke();
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 2);
  EXPECT_EQ(lambdaCalls, 1);
  // A listener that removes itself while the list runs.
  int selfRemoving = 0;
  // Declared before the lambda, which captures it by reference: Add returns the handle only after
  // the lambda exists, and the lambda reads it during Invoke.
  MulticastAction::Handle own;
  own = action.Add([&] {
    ++selfRemoving;
    action.Remove(own);
  });
  action.Invoke();
  action.Invoke();
  EXPECT_EQ(selfRemoving, 1);
}

}  // namespace
