#pragma once
// The calendar's templates: a day cell, a month block, the tab's panel, the unlock
// announcement and the gem offer (both screens, listed in UISettings).
namespace plenora {

class UIChallengeScreen;

namespace engine {
class Build;
class Node;
}  // namespace engine

namespace challenge_templates {

inline constexpr const char* kCell = "challenge/UIChallengeCell";
inline constexpr const char* kMonth = "challenge/UIChallengeCells";
inline constexpr const char* kUnlocked = "ui/screens/UIChallengeUnlockedScreen";
inline constexpr const char* kAddGems = "ui/screens/AddGemsPopUp";

void Register();

void BuildCell(engine::Node& root);
void BuildMonth(engine::Node& root);
void BuildUnlocked(engine::Node& root);
void BuildAddGems(engine::Node& root);
// The tab's panel inside `panel` (sized by the caller): cup bar, months, touch blocker.
UIChallengeScreen* BuildPanel(engine::Build& panel);

}  // namespace challenge_templates
}  // namespace plenora
