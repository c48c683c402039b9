/*
 * Describes a small panel with nested Build calls and checks that the tree, sizes, components and
 * pointers handed out through Ref match the description.
 */
#include <gtest/gtest.h>

#include "engine/core/Build.h"

namespace plenora::engine {
namespace {

struct Label : Component {
  explicit Label(std::string text) : text(std::move(text)) {}
  std::string text;
  int size = 0;
};

TEST(BuildTest, LayoutCallsShapeTheTreeTheyDescribe) {
  Node root("root");
  root.Transform().SetSizeDelta({1080, 1920});
  Node* closeButton = nullptr;
  Label* title = nullptr;
  Build(root, "Panel")
      .Stretch(40)
      .Child("Title",
             [&](Build& b) {
               b.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size({800, 120}).Position({0, -60});
               // The text goes to the Label constructor, then the lambda sets the rest. Ref after
               // With yields the component; the Close child calls it without With and gets the
               // node.
               b.With<Label>([](Label& l) { l.size = 64; }, "Level complete").Ref(title);
             })
      .Child("Close", [&](Build& b) { b.Anchor({1, 1}).Size({96, 96}).Active(false).Ref(closeButton); });

  Node* panel = root.Find("Panel");
  ASSERT_NE(panel, nullptr);
  // Stretch(40) takes 40 off each side: 1080 - 80 = 1000 and 1920 - 80 = 1840.
  EXPECT_EQ(panel->Transform().Size(), Vec2(1000, 1840));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Level complete");
  EXPECT_EQ(title->size, 64);
  EXPECT_EQ(title->GetNode(), root.Find("Panel/Title"));
  // Measured from the panel's centre: the top edge is at 1840 / 2 = 920, and the title hangs 60
  // below it.
  EXPECT_EQ(title->GetNode()->Transform().LocalPosition(), Vec2(0, 920 - 60));
  EXPECT_EQ(closeButton, root.Find("Panel/Close"));
  EXPECT_FALSE(closeButton->ActiveSelf());
  EXPECT_EQ(panel->Child(0)->Name(), "Title") << "children keep the order they are written in";
}

}  // namespace
}  // namespace plenora::engine
