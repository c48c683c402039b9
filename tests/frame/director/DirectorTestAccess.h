#pragma once
// Puts managers into the Director's slots that a configured-only Director leaves empty. The
// content manager and the tutorial controller also fill the slots of the small interfaces that
// the services read (as the composition does), so the callers must see their complete types.
#include <cstddef>
#include <memory>

#include "frame/director/Director.h"

namespace plenora {

struct DirectorTestAccess {
  template <class Content>
  static void SetContent(std::shared_ptr<Content> content) {
    Director::levelCatalogue_ = content;
    Director::content_ = std::move(content);
  }
  static void SetContent(std::nullptr_t) {
    Director::levelCatalogue_.reset();
    Director::content_.reset();
  }
  template <class Tutorial>
  static void SetTutorial(std::shared_ptr<Tutorial> tutorial) {
    Director::tutorialState_ = tutorial;
    Director::tutorial_ = std::move(tutorial);
  }
};

}  // namespace plenora
