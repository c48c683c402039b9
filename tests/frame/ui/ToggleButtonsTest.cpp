/*
 * Presses the buttons of a two-tab bar and checks which tab is active and which callbacks ran. A
 * press goes from the button to its tab and on to the controller, which runs the tab's action or,
 * for a locked challenge, reports how many levels are missing. Whether the challenge is open
 * depends on the inventory, a debug switch and a remote number. These sit behind static services,
 * so SetUp configures them on a new temporary folder before a test calls BuildBar.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "progress/Inventory.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/toggles/ToggleButtonsController.h"

namespace plenora {
namespace {

struct FixedRemoteConfig final : IRemoteConfig {
  // For another key the && stops before TryAssign, so the target stays untouched and the answer is
  // false.
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override {
    return key == "completed_levels_count_to_unlock_challenge" && target.TryAssign(5);
  }
};

class ToggleButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X characters, so the pattern must be a
    // writable string and not a temporary path.
    std::string pattern = (std::filesystem::temp_directory_path() / "plenora-tabs-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    engine::DataFolder::Use(folder_);
    AppHost::Reset();
    // The remote config goes in after Reset, which would drop it, and before Configure. The
    // Director comes last, once the data folder and the host are ready.
    AppHost::SetRemoteConfig(std::make_shared<FixedRemoteConfig>());
    AppHost::Configure();
    Director::Destroy();
    Director::Configure(GlobalSettings{});
  }
  void TearDown() override {
    Director::Destroy();
    AppHost::Reset();
    engine::DataFolder::Use({});
    // The folder is removed only after the Director and the host are gone and the data folder
    // setting is cleared, so nothing still points at it.
    std::filesystem::remove_all(folder_);
  }

  // The map's bar: tab 0 the collection, tab 1 the challenge.
  void BuildBar(bool isCollection) {
    // The bar is filled while it is outside the scene and adopted at the end, so the controller
    // starts with its tabs, actions and isCollection already set. The raw pointers kept by the
    // fixture stay valid, since adopting moves the ownership and not the node.
    auto bar = std::make_unique<engine::Node>("Tabs");
    controller = bar->AddComponent<ToggleButtonsController>();
    controller->isCollection = isCollection;
    controller->onChallengeLocked = [this](int left) { lockedMessages.push_back(left); };
    for (int i = 0; i < 2; ++i) {
      engine::Node* node = bar->CreateChild("Tab" + std::to_string(i));
      buttons[i] = node->AddComponent<engine::Button>();
      tabs[i] = node->AddComponent<ToggleButton>();
      tabs[i]->dot = node->CreateChild("Dot");
      tabs[i]->label = node->CreateChild("Label")->AddComponent<engine::Text>();
      tabs[i]->activeFontColor = engine::Color::FromHex("#2E3440");
      // The index is captured by value, because the loop variable is gone by the time a tab is
      // pressed.
      controller->buttons.push_back({tabs[i], {[this, i] { actions.push_back(i); }}});
    }
    scene->AdoptChild(std::move(bar));
  }
  std::vector<bool> Active() const { return {tabs[0]->isActive, tabs[1]->isActive}; }

  std::filesystem::path folder_;
  engine::Engine engine;
  engine::Node* scene = engine::Scenes::CreateScene("map").Root();
  ToggleButtonsController* controller = nullptr;
  engine::Button* buttons[2] = {};
  ToggleButton* tabs[2] = {};
  std::vector<int> actions;
  std::vector<int> lockedMessages;
};

TEST_F(ToggleButtonsTest, OpensOnTheMapsTabAndSwitchesOnceARealChangeIsAsked) {
  // Unlocked before the bar is built, since the bar opens on the challenge tab straight away.
  Director::Inventory()->IsChallengeUnlocked(true);
  BuildBar(/*isCollection=*/false);
  EXPECT_EQ(Active(), (std::vector<bool>{false, true}));
  EXPECT_EQ(tabs[1]->index, 1);
  EXPECT_TRUE(tabs[1]->dot->ActiveSelf());
  EXPECT_FALSE(tabs[0]->dot->ActiveSelf());
  EXPECT_EQ(tabs[1]->label->GetColor(), engine::Color::FromHex("#2E3440"));

  buttons[1]->Press();
  EXPECT_TRUE(actions.empty()) << "the selected tab does nothing";
  buttons[0]->Press();
  EXPECT_EQ(Active(), (std::vector<bool>{true, false}));
  EXPECT_EQ(actions, (std::vector<int>{0}));
  EXPECT_EQ(controller->SelectedIndex(), 0);
}

TEST_F(ToggleButtonsTest, LockedChallengeTellsHowManyLevelsAreMissingAndKeepsTheCollection) {
  BuildBar(/*isCollection=*/true);
  buttons[1]->Press();
  EXPECT_EQ(lockedMessages, (std::vector<int>{5})) << "5 from the remote key, none completed yet";
  EXPECT_EQ(Active(), (std::vector<bool>{true, false}));
  EXPECT_TRUE(actions.empty());

  Director::GlobalSettings()->IsContentOpenDebug(true);  // the developer switch opens it
  // The same press now succeeds without rebuilding the bar, so the lock is looked up at the press.
  // The message count stays at 1.
  buttons[1]->Press();
  EXPECT_EQ(lockedMessages.size(), 1u);
  EXPECT_EQ(Active(), (std::vector<bool>{false, true}));
  EXPECT_EQ(actions, (std::vector<int>{1}));
}

TEST_F(ToggleButtonsTest, ReEnabledTabCountsOneClickOnce) {
  Director::Inventory()->IsChallengeUnlocked(true);
  BuildBar(/*isCollection=*/true);
  int clicks = 0;
  struct Counter {
    int* clicks;
    void OnClicked(const int&) { ++*clicks; }
  } counter{&clicks};
  tabs[1]->OnButtonClicked.AddListener({&counter, &Counter::OnClicked});
  // Both the tab and the controller go off and on again. If either subscribed a second time
  // without leaving first, one press could be counted twice.
  tabs[1]->SetEnabled(false);
  tabs[1]->SetEnabled(true);
  controller->SetEnabled(false);
  controller->SetEnabled(true);
  buttons[1]->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(actions, (std::vector<int>{1}));
}

}  // namespace
}  // namespace plenora
