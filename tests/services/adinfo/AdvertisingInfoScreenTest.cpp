/*
 * Opens the advertising information screen through a real UIManager and engine, and checks its
 * texts and how it closes. The fixture registers the UI templates, then builds the manager with
 * this one screen; Open creates and shows it, and Frames moves time on so that fades and removal
 * can happen. The hidden counter records how often the screen answered its caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIManager.h"
#include "scenes/screens/ScreensTemplates.h"
#include "scenes/ui/UITemplates.h"
#include "services/advertising/UIAdvertisingInfoScreen.h"

namespace plenora {
namespace {

class AdvertisingInfoScreenTest : public ::testing::Test {
 protected:
  AdvertisingInfoScreenTest() {
    ui_templates::RegisterUITemplates();
    auto settings = std::make_shared<UISettings>();
    settings->screens = {screens_templates::kAdvertisingInfoScreen};
    ui = std::make_unique<UIManager>(settings);
  }
  // A frame is 0.05 seconds, so the usual ten frames give half a second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.05f);
  }
  UIAdvertisingInfoScreen* Open(UIAdvertisingInfoScreenType type) {
    auto* screen = ui->Screens().CreateScreen<UIAdvertisingInfoScreen>();
    if (screen) screen->Show(type, [this] { ++hidden; });
    return screen;
  }

  // Declared before ui, so the engine exists first and is destroyed last.
  engine::Engine engine;
  std::unique_ptr<UIManager> ui;
  int hidden = 0;
};

TEST_F(AdvertisingInfoScreenTest, TextsComeFromTheEntryOfTheShownType) {
  struct Case {
    UIAdvertisingInfoScreenType type;
    bool hasTexts;
  };
  for (const Case c : {Case{UIAdvertisingInfoScreenType::RewardedVideoNotLoaded, true},
                       Case{UIAdvertisingInfoScreenType::None, false}}) {
    auto* screen = Open(c.type);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->headerLabel->GetText(), c.hasTexts ? screen->data.front().HeaderText : "");
    EXPECT_EQ(screen->textLabel->GetText(), c.hasTexts ? screen->data.front().Text : "");
    // Without this, an entry with empty texts would pass the comparisons above while showing
    // nothing.
    EXPECT_EQ(!screen->headerLabel->GetText().empty(), c.hasTexts) << static_cast<int>(c.type);
    screen->Hide();
    Frames(10);
  }
}

TEST_F(AdvertisingInfoScreenTest, CloseAnswersOnceAndTheScreenLeavesItsStack) {
  auto* screen = Open(UIAdvertisingInfoScreenType::RewardedVideoNotLoaded);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ui->Screens().Count(), 1);
  Frames(10);
  // The handle can still be asked after the node is destroyed, when the screen pointer may no
  // longer be used.
  engine::Handle<engine::Node> node(screen->GetNode());
  auto* close = screen->GetNode()->FindDescendant("CloseButton")->GetComponent<engine::Button>();
  ASSERT_NE(close, nullptr);
  close->Press();
  close->Press();  // a second tap while it fades out
  // The answer comes with the press, before the screen is gone, and the second press adds none.
  EXPECT_EQ(hidden, 1);
  Frames(10);
  EXPECT_FALSE(node.IsAlive());
  EXPECT_EQ(ui->Screens().Count(), 0);
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace plenora
