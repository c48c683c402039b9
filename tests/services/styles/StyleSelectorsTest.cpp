/*
 * Checks the selector components that copy a style's row onto a target: an image colour, a text
 * colour, a toggle button's look and a particle material. Each test builds a node under the kept
 * root, gives its selector rows keyed by style name, runs one frame and then switches styles
 * through the Director's manager. The checks follow each switch without another frame, so a
 * selector has to react inside ApplyStyle or on being enabled. Every test starts from the
 * "default" style.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "services/styles/StylesGraphicColorSelector.h"
#include "services/styles/StylesManager.h"
#include "services/styles/StylesTextColorSelector.h"
#include "services/styles/StylesToggleButtonSelector.h"
#include "services/styles/StylesUIParticleSystemMaterialSelector.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

constexpr engine::Color kLight{0.9f, 0.9f, 0.9f};
constexpr engine::Color kNight{0.1f, 0.1f, 0.1f};
// Used as the colour set by hand in the image and label tests. No row there holds it, so seeing
// red means the selector did not touch the target.
constexpr engine::Color kRed{1, 0, 0};

// Configuring the Director is enough to give it a styles manager. The engine is a member and
// outlives TearDown, so nodes and their selectors are destroyed after the Director has gone.
class StyleSelectorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    Director::Destroy();
    Director::Configure(GlobalSettings{});
  }
  void TearDown() override {
    Director::Destroy();
    engine::Platform::Reset();
  }
  StylesManager& Styles() { return *Director::Styles(); }
  // A kept node with an image and its selector of two rows, after its first frame.
  engine::Image* StyledImage(bool active = true) {
    engine::Node* node = engine.KeptRoot()->CreateChild("Image");
    // Set before the components are added, so with false the selector is not enabled during the
    // first frame and the image stays red.
    node->SetActive(active);
    auto* image = node->AddComponent<engine::Image>();
    image->SetColor(kRed);
    node->AddComponent<StylesGraphicColorSelector>()->styles = {{"default", kLight}, {"dark", kNight}};
    engine.Step(0.016f);
    return image;
  }

  plenora::testing::TempDataFolder folder{"plenora-styles"};
  engine::Engine engine;
};

// A missing row means the target keeps what it has, not that it falls back: the label stays light
// under "dark" because its "default" row was applied earlier, and the image stays night under
// "Dark" instead of returning to light.
TEST_F(StyleSelectorsTest, TheActiveRowAppliesAtOnceAndAStyleWithoutARowLeavesTheTarget) {
  engine::Image* image = StyledImage();
  EXPECT_EQ(image->GetColor(), kLight);

  engine::Node* labelNode = engine.KeptRoot()->CreateChild("Label");
  auto* label = labelNode->AddComponent<engine::Text>();
  label->SetColor(kRed);
  labelNode->AddComponent<StylesTextColorSelector>()->styles = {{"default", kLight}};  // no "dark" row
  engine.Step(0.016f);
  EXPECT_EQ(label->GetColor(), kLight);

  Styles().ApplyStyle("dark");
  EXPECT_EQ(image->GetColor(), kNight);
  EXPECT_EQ(label->GetColor(), kLight);

  Styles().ApplyStyle("Dark");  // names are exact: no row, nothing changes
  EXPECT_EQ(image->GetColor(), kNight);
}

// "default" is already active, so the call must not reach the selectors; if it did, the owner's
// red would turn light again.
TEST_F(StyleSelectorsTest, ApplyingTheActiveStyleAgainRestylesNothing) {
  engine::Image* image = StyledImage();
  image->SetColor(kRed);  // changed by its owner after styling
  Styles().ApplyStyle("default");
  EXPECT_EQ(image->GetColor(), kRed);
}

TEST_F(StyleSelectorsTest, ASelectorEnabledLaterPicksUpTheStyleChangedMeanwhile) {
  engine::Image* image = StyledImage(false);
  Styles().ApplyStyle("dark");
  EXPECT_EQ(image->GetColor(), kRed);  // disabled selectors do not listen
  // Enabling the node applies the active style at once, with no frame in between.
  image->GetNode()->SetActive(true);
  EXPECT_EQ(image->GetColor(), kNight);

  // The second round covers a selector that had already been enabled and styled: it must not go on
  // showing night after the style changed while it was off.
  image->GetNode()->SetActive(false);
  Styles().ApplyStyle("default");
  image->GetNode()->SetActive(true);
  EXPECT_EQ(image->GetColor(), kLight);
}

// The tab is inactive throughout, so a restyle has to refresh the label straight away and not wait
// for the next toggle. With the light row the label is light; after the switch, both the stored
// inactive colour and the label are night.
TEST_F(StyleSelectorsTest, ATabRestyledWhileInactiveShowsItsNewInactiveLookAtOnce) {
  engine::Node* node = engine.KeptRoot()->CreateChild("Tab");
  auto* label = node->CreateChild("Label")->AddComponent<engine::Text>();
  auto* tab = node->AddComponent<ToggleButton>();
  tab->label = label;
  tab->SetActive(false);
  // The last value of each row is the one that differs, and it is expected in inactiveFontColor.
  node->AddComponent<StylesToggleButtonSelector>()->styles = {
      {"default", nullptr, kRed, nullptr, kLight},
      {"dark", nullptr, kRed, nullptr, kNight},
  };
  engine.Step(0.016f);
  EXPECT_EQ(label->GetColor(), kLight);
  Styles().ApplyStyle("dark");
  EXPECT_EQ(tab->inactiveFontColor, kNight);
  EXPECT_EQ(label->GetColor(), kNight);
  // Restyling changes the look only; it must not switch the tab on.
  EXPECT_FALSE(tab->isActive);
}

// Checks the start and end colours held by the component, which the selector overwrites from the
// row's material. The end colour is the start colour at zero alpha.
TEST_F(StyleSelectorsTest, AParticleMaterialChangesWhatNewParticlesAreBornWith) {
  engine::Node* node = engine.KeptRoot()->CreateChild("Sparkles");
  auto* particles = node->AddComponent<engine::Particles>();
  ParticleMaterial night;
  night.startColor = kNight;
  night.endColor = kNight.WithAlpha(0);
  node->AddComponent<StylesUIParticleSystemMaterialSelector>()->styles = {{"dark", night}};
  engine.Step(0.016f);
  EXPECT_EQ(particles->startColor, engine::Color::White());  // no "default" row: as built
  Styles().ApplyStyle("dark");
  EXPECT_EQ(particles->startColor, kNight);
  EXPECT_EQ(particles->endColor, kNight.WithAlpha(0));
}

}  // namespace
}  // namespace plenora
