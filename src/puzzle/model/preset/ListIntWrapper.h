/*
 * Wraps a vector of ints so that a vertex can keep one list per segment. Range loops see the
 * values as read-only; changes go through the indexed access, the add and remove calls, or the
 * public vector itself.
 */
#pragma once
// One per-segment list of vertex indices (an entry of a vertex's required connections).
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace plenora {

class ListIntWrapper {
 public:
  ListIntWrapper() = default;
  ListIntWrapper(std::initializer_list<int> values) : list(values) {}
  explicit ListIntWrapper(std::vector<int> values) : list(std::move(values)) {}

  int Count() const { return static_cast<int>(list.size()); }
  // The index is not checked, so it must lie between 0 and Count() - 1.
  int& operator[](int i) { return list[static_cast<std::size_t>(i)]; }
  int operator[](int i) const { return list[static_cast<std::size_t>(i)]; }
  void Add(int value) { list.push_back(value); }
  bool Contains(int value) const { return std::find(list.begin(), list.end(), value) != list.end(); }
  // Removing 4 from {4, 7, 4} leaves {7, 4}.
  bool Remove(int value) {  // first occurrence only
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }
  void RemoveAt(int i) { list.erase(list.begin() + i); }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  friend bool operator==(const ListIntWrapper&, const ListIntWrapper&) = default;

  std::vector<int> list;
};

}  // namespace plenora
