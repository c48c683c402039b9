/*
 * Builds a small tree of images and texts in palette colours, attaches styling to its root and
 * switches the style to dark and back. What a graphic turns into depends on its colour and also on
 * where it sits, so the tree repeats white in several places with different expected results. The
 * Director is configured but not initialized, which is enough to have a styles manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/Styling.h"
#include "services/styles/StylesManager.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

engine::Node& Child(engine::Node& parent, const char* name) { return *parent.CreateChild(name); }
// Adds a graphic of the given kind in its starting colour and returns it, so the test can read the
// colour again after each switch.
template <class G>
G* Paint(engine::Node& node, engine::Color colour) {
  auto* graphic = node.AddComponent<G>();
  graphic->SetColor(colour);
  return graphic;
}

TEST(Styling, GroundsAndInksTurnDarkWhileAccentsWhatSitsOnThemAndKeptSubtreesStay) {
  plenora::testing::TempDataFolder folder{"plenora-styling"};
  engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
  Director::Destroy();
  Director::Configure(GlobalSettings{});
  engine::Engine engine;
  engine::Node& root = Child(*engine.KeptRoot(), "Screen");
  auto* card = Paint<engine::Image>(Child(root, "Card"), palette::kWhite);
  auto* title = Paint<engine::Text>(Child(*card->GetNode(), "Title"), palette::kInk);
  auto* button = Paint<engine::Image>(Child(*card->GetNode(), "Button"), palette::kAccent);
  // White like the card, but lying on the accent button, so it must stay white when the card turns
  // dark. The glyph repeats this with an Image, showing that the kind of component is not the
  // reason.
  auto* caption = Paint<engine::Text>(Child(*button->GetNode(), "Caption"), palette::kWhite);
  auto* glyph = Paint<engine::Image>(Child(*button->GetNode(), "Glyph"), palette::kWhite);
  engine::Node& kept = Child(*card->GetNode(), "Marker");
  // The marker has the card's colour and kind and lies on the card; this component alone keeps it
  // from being restyled.
  kept.AddComponent<KeepLook>();
  auto* marker = Paint<engine::Image>(kept, palette::kWhite);
  auto* odd = Paint<engine::Image>(Child(root, "Odd"), engine::Color{0.3f, 0.6f, 0.1f});
  // Attached once the whole tree is built and painted, followed by one frame before the first
  // switch.
  styling::Attach(root);
  engine.Step(0.016f);

  Director::Styles()->ApplyStyle("dark");
  EXPECT_EQ(card->GetColor(), palette::dark::kCard);
  EXPECT_EQ(title->GetColor(), palette::dark::kInk);
  EXPECT_EQ(button->GetColor(), palette::kAccent);
  EXPECT_EQ(caption->GetColor(), palette::kWhite);
  EXPECT_EQ(glyph->GetColor(), palette::kWhite);
  EXPECT_EQ(marker->GetColor(), palette::kWhite);
  EXPECT_EQ(odd->GetColor(), (engine::Color{0.3f, 0.6f, 0.1f}));  // not a palette colour

  // The way back has to restore the light colours from the dark ones, for the ground and the ink
  // alike.
  Director::Styles()->ApplyStyle("default");
  EXPECT_EQ(card->GetColor(), palette::kWhite);
  EXPECT_EQ(title->GetColor(), palette::kInk);
  // The Director goes before the engine, which lives to the end of the scope, so the styled nodes
  // are destroyed with no Director left.
  Director::Destroy();
  engine::Platform::Reset();
}

}  // namespace
}  // namespace plenora
