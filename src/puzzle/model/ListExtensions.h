#pragma once
// List helpers shared across the game. A missing (null) or empty list counts as empty and never
// fails; random choices draw from the game's one seeded source.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace plenora::ListExtensions {

template <class T>
T* First(std::vector<T>* list) { return list && !list->empty() ? &list->front() : nullptr; }
template <class T>
const T* First(const std::vector<T>* list) { return list && !list->empty() ? &list->front() : nullptr; }
template <class T>
T* Last(std::vector<T>* list) { return list && !list->empty() ? &list->back() : nullptr; }
template <class T>
const T* Last(const std::vector<T>* list) { return list && !list->empty() ? &list->back() : nullptr; }

template <class T, class Predicate>
T* FindFirst(std::vector<T>* list, Predicate&& predicate) {
  if (!list) return nullptr;
  for (auto& item : *list) {
    if (predicate(item)) return &item;
  }
  return nullptr;
}

template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>* list, Predicate&& predicate) {
  std::vector<T> found;
  if (!list) return found;
  for (const auto& item : *list) {
    if (predicate(item)) found.push_back(item);
  }
  return found;
}

// Walks from the last element to the first; answers how many were removed.
template <class T, class Predicate>
int RemoveAll(std::vector<T>* list, Predicate&& predicate) {
  if (!list) return 0;
  int removed = 0;
  for (std::size_t i = list->size(); i-- > 0;) {
    if (predicate((*list)[i])) {
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    }
  }
  return removed;
}

template <class T>
T* RandomObject(std::vector<T>* list) {
  if (!list || list->empty()) return nullptr;
  return &(*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
}

// Fisher-Yates from the last position down.
template <class T>
void Shuffle(std::vector<T>* list) {
  if (!list) return;
  for (int i = static_cast<int>(list->size()) - 1; i > 0; --i) {
    const int j = engine::Random::Range(0, i + 1);
    std::swap((*list)[static_cast<std::size_t>(i)], (*list)[static_cast<std::size_t>(j)]);
  }
}

}  // namespace plenora::ListExtensions
