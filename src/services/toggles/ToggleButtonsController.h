#pragma once
// The tab bar at the bottom of the level map: tab 0 the collection, tab 1 the daily challenge.
// One tab is selected at a time; selecting another runs its actions. While the challenge is
// locked its tab stays unselected and the player is told how many levels are still missing.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "frame/ui/buttons/ToggleButtonAction.h"

namespace plenora {

class ToggleButtonsController : public engine::Component {
 public:
  static constexpr int kChallengeTab = 1;

  int ininialSelectedIndex = 0;
  std::vector<ToggleButtonAction> buttons;
  // Set by the level map before the bar wakes: whether the map opens on the collection.
  bool isCollection = true;
  // Opens the "complete more levels" screen with the number of levels still missing.
  std::function<void(int levelsLeft)> onChallengeLocked;

  void OnButtonClicked(const int& index);
  int SelectedIndex() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool IsChallengeLocked();
  void Select(int index);
};

}  // namespace plenora
