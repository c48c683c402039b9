/*
 * Checks a scrolling list that creates items only for the rows in view and rebinds them as it
 * moves. The fixture makes a list 1000 units tall with 1000 rows of 100, whose builder creates an
 * item and whose binder gives it an index. Tests move the list directly or through scripted wheel
 * and touch input, run frames so that items are laid out, then look at which rows have an item.
 */
#include "engine/ui/ScrollList.h"

#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"

namespace plenora::engine {
namespace {

class ScrollListFixture : public UiFixture {
 protected:
  void SetUp() override {
    Node* viewport = Panel(canvas->GetNode(), "list", 0, 0, 1000, 1000);
    viewport->AddComponent<Mask>();
    list = viewport->AddComponent<ScrollList>();
    list->SetItemBuilder([&](Node& content) {
      Node* item = content.CreateChild("item");
      item->AddComponent<Image>();
      return item;
    });
    // Everything that depends on the index is set here and not in the builder, since one item
    // serves many rows over time.
    list->SetItemBinder([&](Node& item, int index) {
      item.SetName("item " + std::to_string(index));
      ++binds;
    });
    list->SetItemHeight(100);
    list->SetItemCount(1000);
  }

  // Asks for each index in turn; a row without an item answers null and is left out.
  std::set<int> Shown() const {
    std::set<int> shown;
    for (int i = 0; i < list->ItemCount(); ++i)
      if (list->VisibleItem(i)) shown.insert(i);
    return shown;
  }

  ScrollList* list = nullptr;
  int binds = 0;
};

TEST_F(ScrollListFixture, OnlyVisibleItemsExistAndAreReused) {
  backend.Run(engine, 1);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  const int made = list->InstantiatedCount();
  EXPECT_LE(made, 11);

  // The extra 50 leaves half of row 500 in view and brings in half of row 510, so eleven rows show
  // where ten did before.
  list->SetScrollPosition(50'050);
  backend.Run(engine, 1);
  EXPECT_EQ(Shown(), (std::set<int>{500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510}));
  EXPECT_LE(list->InstantiatedCount(), 11);  // scrolled items are reused, not made anew
  EXPECT_EQ(list->VisibleItem(505)->Name(), "item 505");
  // Item 505 sits 500 units below the top of the list's view (50 of item 500 scrolled away).
  EXPECT_NEAR(list->VisibleItem(505)->Transform().WorldCorners()[1].y, 1000 - 450, 0.01f);
}

TEST_F(ScrollListFixture, ScrollIsClampedToTheContent) {
  list->SetScrollPosition(1e9f);
  // Content of 100,000 less the 1000 in view gives a limit of 99,000.
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 1000 * 100 - 1000);
  list->SetScrollPosition(-5);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
  list->SetItemCount(3);  // shorter than the view: nothing to scroll
  EXPECT_FLOAT_EQ(list->MaxScrollPosition(), 0);
  backend.Run(engine, 1);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
}

TEST_F(ScrollListFixture, WheelAndFlingScroll) {
  backend.Script().Wheel(1, Screen(500, 500), -2);
  backend.Run(engine, 1);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 2 * list->wheelStep);

  // A quick upward drag of 100 pixels (500 units) keeps gliding after the finger lifts, then stops.
  list->SetScrollPosition(0);
  // The finger moves up 500 units over four frames from frame 3, and the content follows it one to
  // one. The end of the content is far away, so it cannot be what stops the glide.
  backend.Script().TouchDrag(3, 0, Screen(500, 200), Screen(500, 700), 4);
  backend.Run(engine, 6);
  const float released = list->ScrollPosition();
  EXPECT_NEAR(released, 500, 1.0f);
  backend.Run(engine, 10);
  EXPECT_GT(list->ScrollPosition(), released + 50);
  backend.Run(engine, 600);
  // Compared exactly, so the speed has to reach zero and not just fade towards it.
  EXPECT_EQ(list->Velocity(), 0);
}

TEST_F(ScrollListFixture, PerItemHeightsPlaceItems) {
  list->SetItemHeights([](int i) { return i % 2 == 0 ? 100.0f : 300.0f; });
  // The first value is the gap between items and the second the padding above the first, so row 3
  // begins at 550. Row 2 ends at 540, which is why scrolling to row 3 leaves it as the first one
  // shown.
  list->SetSpacing(10, 20);
  EXPECT_FLOAT_EQ(list->ItemTop(3), 20 + 100 + 10 + 300 + 10 + 100 + 10);
  list->ScrollToItem(3);
  backend.Run(engine, 1);
  EXPECT_EQ(*Shown().begin(), 3);
}

TEST_F(ScrollListFixture, ATapClicksAnItemButADragOverItScrollsInstead) {
  std::vector<int> clicked;
  auto* tappable = Panel(canvas->GetNode(), "tappable", 0, 1000, 1000, 500)->AddComponent<ScrollList>();
  tappable->SetItemHeight(100);
  tappable->SetItemBuilder([](Node& content) {
    Node* item = content.CreateChild("item");
    item->AddComponent<Image>();
    item->AddComponent<Button>();
    return item;
  });
  tappable->SetItemBinder([&](Node& item, int index) {
    // A reused item still carries the listener of its former row; without this, one tap would also
    // report old indices. The index is captured by value because the parameter is gone once the
    // binder returns.
    item.GetComponent<Button>()->OnClick().RemoveAllListeners();
    item.GetComponent<Button>()->OnClick().AddListener([&clicked, index] { clicked.push_back(index); });
  });
  tappable->SetItemCount(50);
  // The list's top edge is at 1500, so a tap at 1250 is 250 down, in row 2. During the drag the
  // row travels with the finger and is still under it on release, so the movement itself has to
  // cancel the click.
  backend.Script().Tap(2, 0, Screen(500, 1250)).TouchDrag(5, 0, Screen(500, 1250), Screen(500, 1450), 5);
  backend.Run(engine, 12);
  EXPECT_EQ(clicked, (std::vector<int>{2}));  // the third item from the top
  EXPECT_GT(tappable->ScrollPosition(), 150);
}

TEST_F(ScrollListFixture, ABuilderThatMakesNothingIsLoggedOnce) {
  // Must exist before the list runs, or the message would be missed.
  LogCapture log;
  auto* broken = Panel(canvas->GetNode(), "broken", 0, 0, 500, 500)->AddComponent<ScrollList>();
  broken->SetItemBuilder([](Node&) -> Node* { return nullptr; });
  broken->SetItemCount(20);
  // Several empty rows over three frames give many chances to repeat the message, but one is
  // expected.
  backend.Run(engine, 3);
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const std::string& l) { return l.find("made no item") != std::string::npos; }),
            1);
  EXPECT_EQ(broken->VisibleItem(0), nullptr);
}

}  // namespace
}  // namespace plenora::engine
