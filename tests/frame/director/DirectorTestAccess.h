#pragma once
// Puts managers into the Director's slots that a configured-only Director leaves empty.
#include <memory>

#include "frame/director/Director.h"

namespace plenora {

struct DirectorTestAccess {
  static void SetContent(std::shared_ptr<ContentManager> content) { Director::content_ = std::move(content); }
  static void SetTutorial(std::shared_ptr<TutorialController> tutorial) { Director::tutorial_ = std::move(tutorial); }
};

}  // namespace plenora
