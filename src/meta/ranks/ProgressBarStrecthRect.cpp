/*
 * Turns a value into the width of the fill rectangle and reports the value to listeners: SetValue
 * raises it to minValue if it is lower, redraws, then notifies.
 */
#include "meta/ranks/ProgressBarStrecthRect.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace plenora {

void ProgressBarStrecthRect::Awake() {
  if (!main) main = GetNode();
}

engine::Vec2 ProgressBarStrecthRect::originalSizeDelta() const {
  const engine::Node* bar = main ? main : GetNode();
  return bar ? bar->Transform().Size() : engine::Vec2{};
}

void ProgressBarStrecthRect::SetValue(float value) {
  value_ = std::max(value, minValue);
  UpdateView();
  // Listeners are called from a copy, so one may add or remove listeners during the call.
  const auto listeners = listeners_;
  for (const auto& l : listeners) l.call(value_);
}

void ProgressBarStrecthRect::UpdateView() {
  if (!fill) return;
  auto& t = fill->Transform();
  // For a bar 200 wide at value 0.25 the x delta is -(200 x 0.75) = -150, leaving 50 visible.
  t.SetSizeDelta({-(originalSizeDelta().x * (1.0f - value_)), t.SizeDelta().y});
}

int ProgressBarStrecthRect::AddOnUpdatedValue(std::function<void(float)> listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void ProgressBarStrecthRect::RemoveOnUpdatedValue(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace plenora
