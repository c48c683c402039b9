#pragma once
// Gives the board's lines the colour of the active style.
#include "engine/core/Handle.h"
#include "services/styles/StyleData.h"
#include "services/styles/StylesSelector.h"

namespace plenora {

class PuzzleView;

class StylesPuzzleViewSelector : public StylesSelector<PuzzleViewStyleData> {
 public:
  engine::Handle<PuzzleView> target;  // looked up on the same node on first use when not set

 protected:
  bool HasTarget() override;
  void ApplyRow(const PuzzleViewStyleData& row) override;
};

}  // namespace plenora
