/*
 * States of one calendar cell; IsLocked() leaves out LockedByCurrency.
 */
#pragma once

namespace plenora {

enum class UIChallengeCellState {
  None = 0,
  Default = 1,
  Locked = 2,
  Started = 3,
  LockedTillTommorow = 4,
  LockedByCurrency = 5,
  Finished = 6,
};

}  // namespace plenora
