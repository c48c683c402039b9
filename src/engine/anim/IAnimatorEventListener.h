#pragma once
#include <string>

namespace plenora::engine {

// A component on an animator's node that hears the animator's end-of-clip events
// ("Animator_OnShown", "Animator_OnHidden", ...).
class IAnimatorEventListener {
 public:
  virtual ~IAnimatorEventListener() = default;
  virtual void OnAnimatorEvent(const std::string& name) = 0;
};

}  // namespace plenora::engine
