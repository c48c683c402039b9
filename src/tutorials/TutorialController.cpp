/*
 * Answers tutorial questions afresh on each call from the Director's inventory and content, and
 * stores nothing itself. Without an inventory every tutorial counts as unfinished, so onboarding
 * is required and text hints are unavailable. Without content the level lookups give -1 or null.
 */
#include "tutorials/TutorialController.h"

#include "frame/director/Director.h"
#include "progress/Inventory.h"
#include "puzzle/content/ContentManager.h"
#include "tutorials/TutorialKeys.h"

namespace plenora {

namespace Tutorials = TutorialKeys::Tutorials;

bool TutorialController::IsComplete(const char* tutorial) {
  const auto* inventory = Director::Inventory();
  return inventory && inventory->IsTutorialComplete(tutorial);
}

bool TutorialController::IsOnboardingRequired() const { return !IsComplete(Tutorials::Onboarding); }

bool TutorialController::IsTextHintAvailable() const { return IsComplete(Tutorials::Onboarding); }

bool TutorialController::IsMainTutorialComplete() const {
  return IsComplete(Tutorials::Onboarding) && IsComplete(Tutorials::Collection);
}

const LevelPreset* TutorialController::GetOnboardingLevelPreset() const {
  const auto* content = Director::Content();
  if (!content || content->TutorialLevels().empty()) return nullptr;
  return &content->TutorialLevels().front();
}

int TutorialController::GetTutorialLevelIndex(const std::string& id) const {
  const auto* content = Director::Content();
  if (!content) return -1;
  const auto& levels = content->TutorialLevels();
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].ID() == id) return static_cast<int>(i);
  return -1;
}

// An index of zero or more proves that the content exists and has that position, so the second
// access needs no check of its own.
const LevelPreset* TutorialController::GetTutorialLevelPreset(const std::string& id) const {
  const int index = GetTutorialLevelIndex(id);
  return index < 0 ? nullptr : &Director::Content()->TutorialLevels()[static_cast<size_t>(index)];
}

// An unknown id has index -1 and is refused here just like the levels after the first.
bool TutorialController::IsTutorialLevelAvailable(const std::string& id) const {
  return GetTutorialLevelIndex(id) == 0 && IsOnboardingRequired();
}

}  // namespace plenora
