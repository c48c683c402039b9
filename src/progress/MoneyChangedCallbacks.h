#pragma once
// Listeners of the gem total: counters follow it while they live, so they add and remove
// themselves with the same (object, member function) callback.
#include <algorithm>
#include <vector>

#include "frame/events/Callback.h"

namespace plenora {

class MoneyChangedCallbacks {
 public:
  void Add(Callback<int> callback) { callbacks_.push_back(std::move(callback)); }
  void Remove(const Callback<int>& callback) {
    auto found = std::find(callbacks_.begin(), callbacks_.end(), callback);
    if (found != callbacks_.end()) callbacks_.erase(found);
  }
  // Over a copy, so that a listener may remove itself while it is called.
  void Invoke(int money) const {
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) callback(money);
  }

 private:
  std::vector<Callback<int>> callbacks_;
};

}  // namespace plenora
