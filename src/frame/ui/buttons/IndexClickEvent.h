#pragma once
// Listeners of a click that carries an index (a tab). A listener made from a member function of
// an object is removed again with the same object and function.
#include <algorithm>
#include <utility>
#include <vector>

#include "frame/events/Callback.h"

namespace plenora {

class IndexClickEvent {
 public:
  void AddListener(Callback<int> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveListener(const Callback<int>& listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) listeners_.erase(it);
  }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  // Listeners may come and go meanwhile: the call goes to those present when it began.
  void Invoke(int index) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(index);
  }

 private:
  std::vector<Callback<int>> listeners_;
};

}  // namespace plenora
