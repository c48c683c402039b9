#pragma once

namespace plenora {

// The star a daily-challenge level earned; stored in the save file by these values.
enum class UIChallengeCellStarType { None = 0, Golden = 1, Gem = 2 };

}  // namespace plenora
