#pragma once
// A tab and what its selection does.
#include <functional>
#include <vector>

namespace plenora {

class ToggleButton;

struct ToggleButtonAction {
  ToggleButton* button = nullptr;
  std::vector<std::function<void()>> onButtonClick;
};

}  // namespace plenora
