#pragma once
// Decides which tutorial a player sees and when. Created once by the Director; it answers from
// the save file's completed tutorials and the content's tutorial levels, both reached through
// the Director on every call (either may be missing in tests or after a failed start).
#include <string>

namespace plenora {

struct LevelPreset;

class TutorialController {
 public:
  static constexpr const char* HighlightColor = "#FF7526";

  bool IsOnboardingRequired() const;
  bool IsTextHintAvailable() const;
  bool IsMainTutorialComplete() const;

  // The first of the content's tutorial levels; nothing when the content has none.
  const LevelPreset* GetOnboardingLevelPreset() const;
  int GetTutorialLevelIndex(const std::string& id) const;
  const LevelPreset* GetTutorialLevelPreset(const std::string& id) const;
  // Only the first tutorial level, and only while onboarding is still required.
  bool IsTutorialLevelAvailable(const std::string& id) const;

 private:
  static bool IsComplete(const char* tutorial);
};

}  // namespace plenora
