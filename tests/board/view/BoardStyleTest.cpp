/*
 * Checks that applying the dark style recolours a line already on the board and sets the colour
 * for lines drawn afterwards.
 */
#include <gtest/gtest.h>

#include "board/BoardHarness.h"
#include "scenes/ui/Palette.h"
#include "services/styles/StylesManager.h"

namespace plenora {
namespace {

using plenora::testing::BoardHarness;

TEST(BoardStyle, TheDarkStyleGivesDrawnAndLaterLinesTheLightLineColour) {
  BoardHarness h;
  ASSERT_EQ(h.status, LoadStatus::Succeeded);
  h.Drag(0, 1);
  ASSERT_EQ(h.View()->Lines().size(), 1u);
  EXPECT_EQ(h.View()->LinesColor(), palette::kDarkLine);

  // Applied with the board open and no frame stepped, so the expectations below need the
  // recolouring to happen within this call.
  Director::Styles()->ApplyStyle("dark");
  EXPECT_EQ(h.View()->LinesColor(), palette::dark::kLine);
  EXPECT_EQ(h.View()->Lines()[0]->GetColor(), palette::dark::kLine);
  h.Drag(1, 2);
  ASSERT_EQ(h.View()->Lines().size(), 2u);
  EXPECT_EQ(h.View()->Lines()[1]->GetColor(), palette::dark::kLine);
}

}  // namespace
}  // namespace plenora
