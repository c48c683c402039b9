/*
 * Drives the UI screen stacks through a real engine in fixed steps: pop-ups and loaders are
 * created from registered templates, shown, hidden and watched until their nodes are gone. The
 * fixture registers the templates, a test builds a UIManager whose settings list the template
 * addresses it may use, and stepping the engine lets clips and delays advance. Creating a screen
 * and showing it are separate: showing puts it on the stack and gives it a depth by its position.
 * The last two tests leave the fixture aside and check how settings are read from JSON and from
 * the shipped asset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/Options.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/UIScreenTemplates.h"
#include "frame/ui/screens/UIBackgroundLoader.h"
#include "frame/ui/screens/UIInfoPopup.h"
#include "frame/ui/screens/UISpinner.h"
#include "scenes/ui/InfoPopupTemplate.h"
#include "scenes/ui/UITemplates.h"

namespace plenora {
namespace {

// Seconds per engine step, so Frames(10) plays half a second. The frame counts in the tests rest
// on this value.
constexpr float kDt = 0.05f;

// A screen class of its own that reuses the pop-up's layout: it must not stand in for UIInfoPopup.
class FancyInfoPopup : public UIInfoPopup {};

// A template whose author forgot the animator.
void BuildStillPopup(engine::Node& root) {
  // The component's animator and label are left as they are by default, so hiding finds no clip to
  // wait for.
  root.AddComponent<engine::Canvas>();
  root.AddComponent<UIInfoPopup>();
}

class UIScreensTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, so the templates are registered with an
  // engine in place.
  UIScreensTest() {
    ui_templates::RegisterUITemplates();
    UIScreenTemplates::Register<FancyInfoPopup>("test/FancyInfoPopup", [](engine::Node& root) {
      ui_templates::BuildInfoPopup(root);
      // Swap the component for the subclass, keeping the layout.
      auto* plain = root.GetComponent<UIInfoPopup>();
      auto* fancy = root.AddComponent<FancyInfoPopup>();
      // For a moment the node holds two pop-up components; the subclass takes over the pointers
      // before the plain one is destroyed.
      fancy->label = plain->label;
      fancy->animator = plain->animator;
      engine::Engine::DestroyDetached(plain);
    });
    UIScreenTemplates::Register<UIInfoPopup>("test/StillPopup", &BuildStillPopup);
  }

  std::unique_ptr<UIManager> Manager(std::vector<std::string> screens,
                                     std::vector<std::string> loaders = {ui_templates::kBackgroundLoader,
                                                                         ui_templates::kSpinner}) {
    // The depth fields are not set here, so the tests see the defaults: screens from 50 in steps
    // of 0.1, loaders from 75.
    auto settings = std::make_shared<UISettings>();
    settings->screens = std::move(screens);
    settings->loaders = std::move(loaders);
    return std::make_unique<UIManager>(settings);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  // The depths come back in stack order, bottom first. Comparing two such vectors with EXPECT_EQ
  // is exact, without the tolerance of EXPECT_FLOAT_EQ.
  static std::vector<float> Depths(const std::vector<UIScreen*>& screens) {
    std::vector<float> depths;
    for (auto* s : screens) depths.push_back(s->CameraDepth());
    return depths;
  }

  engine::Engine engine;
};

TEST_F(UIScreensTest, InfoPopupOpensRegisteredAndIsDestroyedAtTheEndOfItsHideClip) {
  auto ui = Manager({ui_templates::kInfoPopup});
  int hiddenCalls = 0;
  UIInfoPopup* popup = ui->Screens().CreateScreen<UIInfoPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetNode()->Parent(), ui->Screens().Root());
  EXPECT_EQ(ui->Screens().Count(), 0) << "creating does not show";

  popup->Show("Three keys open the chest", [&] { ++hiddenCalls; });
  EXPECT_EQ(ui->Screens().Count(), 1);
  // The first position gets the minimum depth itself, with no step added.
  EXPECT_FLOAT_EQ(popup->CameraDepth(), 50.0f);
  EXPECT_EQ(popup->label->GetText(), "Three keys open the chest");
  Frames(10);

  // The node is destroyed during the steps below, so its life is followed through a handle; the
  // raw pointer must not be used after that.
  engine::Handle<engine::Node> node(popup->GetNode());
  popup->Hide();
  // After 0.1 s of hiding the screen still counts as open and its callback is held back. After 0.4
  // s the clip has ended, and node, stack entry and callback are all dealt with.
  Frames(2);
  EXPECT_TRUE(node.IsAlive()) << "still fading out";
  EXPECT_EQ(ui->Screens().Count(), 1);
  EXPECT_EQ(hiddenCalls, 0);
  Frames(6);
  EXPECT_FALSE(node.IsAlive());
  EXPECT_EQ(ui->Screens().Count(), 0);
  EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(UIScreensTest, StackDepthsFollowPositionsAndLoadersDrawAboveScreens) {
  auto ui = Manager({ui_templates::kInfoPopup});
  std::vector<UIInfoPopup*> popups;
  for (int i = 0; i < 3; ++i) {
    popups.push_back(ui->Screens().CreateScreen<UIInfoPopup>());
    popups.back()->Show("screen " + std::to_string(i));
  }
  // Depth is 50 + position * 0.1, so position 2 gives 50.2.
  EXPECT_EQ(Depths(ui->Screens().Stack()), (std::vector<float>{50.0f, 50.1f, 50.2f}));
  // The canvases carry the same depths, so the stack order is also the drawing order.
  EXPECT_FLOAT_EQ(popups[2]->Camera()->CameraDepth(), 50.2f);

  UISpinner* spinner = ui->Loaders().CreateScreen<UISpinner>();
  ASSERT_NE(spinner, nullptr);
  spinner->Show();
  // Loaders count from a base of their own. A screen would need position 250 to reach 75.
  EXPECT_FLOAT_EQ(spinner->CameraDepth(), 75.0f);
  Frames(10);

  popups[1]->Hide();
  Frames(10);
  // Removing the middle screen closes the gap: the former third one moves from 50.2 to 50.1
  // without being shown again.
  EXPECT_EQ(Depths(ui->Screens().Stack()), (std::vector<float>{50.0f, 50.1f}));
  EXPECT_EQ(ui->Screens().Stack().back(), popups[2]);

  // What is drawn: bottom screen, top screen, then the loader over both.
  const auto order = engine::Canvas::RootCanvasesInDrawOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], popups[0]->Camera());
  EXPECT_EQ(order[1], popups[2]->Camera());
  EXPECT_EQ(order[2], spinner->Camera());
}

TEST_F(UIScreensTest, ShownLaterDrawsAboveEvenWhenCreatedEarlier) {
  auto ui = Manager({ui_templates::kInfoPopup});
  UIInfoPopup* first = ui->Screens().CreateScreen<UIInfoPopup>();
  UIInfoPopup* second = ui->Screens().CreateScreen<UIInfoPopup>();
  // Depth is handed out by Show, so `second` takes 50.0 and then `first` takes 50.1, whatever the
  // order of creation.
  second->Show("below");
  first->Show("above");
  const auto order = engine::Canvas::RootCanvasesInDrawOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], second->Camera());
  EXPECT_EQ(order[1], first->Camera());
}

TEST_F(UIScreensTest, ScreenWithoutTemplateOfItsExactClassIsNotCreated) {
  auto ui = Manager({"test/FancyInfoPopup"});
  engine::LogCapture log;
  // "test/StillPopup" is registered for UIInfoPopup too, but this manager's settings do not list
  // it, and the listed template of a derived class does not count for its base.
  EXPECT_EQ(ui->Screens().CreateScreen<UIInfoPopup>(), nullptr);
  EXPECT_TRUE(log.Contains("no screen template of class UIInfoPopup")) << "the error names the class";
  EXPECT_NE(ui->Screens().CreateScreen<FancyInfoPopup>(), nullptr);
  Frames(1);
  EXPECT_EQ(ui->Screens().Root()->ChildCount(), 1) << "only the fancy one was made";
}

TEST_F(UIScreensTest, TemplateWithoutAnimatorStillClosesAndAnswers) {
  auto ui = Manager({"test/StillPopup"});
  engine::LogCapture log;
  bool hidden = false;
  UIInfoPopup* popup = ui->Screens().CreateScreen<UIInfoPopup>();
  ASSERT_NE(popup, nullptr);
  popup->Show("no clips", [&] { hidden = true; });
  // With no clip to play, Hide finishes inside the call: the callback and the stack count are
  // checked with no frame in between.
  popup->Hide();
  EXPECT_TRUE(hidden);
  EXPECT_EQ(ui->Screens().Count(), 0);
  EXPECT_TRUE(log.Contains("has no \"Hide\" clip"));
}

TEST_F(UIScreensTest, BackgroundLoaderAnswersWhenCoveredAndHidesAfterItsDelay) {
  auto ui = Manager({});
  int showed = 0;
  UIBackgroundLoader* loader = ui->Loaders().CreateScreen<UIBackgroundLoader>();
  ASSERT_NE(loader, nullptr);
  loader->Show([&] { ++showed; });
  EXPECT_EQ(ui->Loaders().Count(), 1);
  // 0.15 s is too early and 0.55 s in total is late enough: the callback waits for the cover
  // instead of firing inside Show.
  Frames(3);
  EXPECT_EQ(showed, 0);
  Frames(8);
  EXPECT_EQ(showed, 1);

  engine::Handle<engine::Node> node(loader->GetNode());
  // The delay runs in engine time: after 6 steps (0.30 s) it is still going, after 8 steps (0.40
  // s) the 0.35 s are past and the hide clip has been triggered.
  loader->Hide(0.35f);
  Frames(6);  // 0.3 s: still waiting, fully covering
  EXPECT_EQ(loader->animator->CurrentTrigger(), "");
  Frames(2);
  EXPECT_EQ(loader->animator->CurrentTrigger(), "Hide");
  Frames(10);
  EXPECT_FALSE(node.IsAlive());
  EXPECT_EQ(ui->Loaders().Count(), 0);
  EXPECT_EQ(showed, 1);
}

TEST_F(UIScreensTest, ScreenMadeWithoutStackStillGoesAfterHiding) {
  engine::Node* root = engine::Scenes::CreateScene("loose").Root();
  // Instantiating the template directly gives the screen no manager or stack to remove it, so its
  // node has to go without their help once the hide clip ends.
  engine::Node* node = engine::Templates::Instantiate(ui_templates::kInfoPopup, root);
  ASSERT_NE(node, nullptr);
  auto* popup = node->GetComponent<UIInfoPopup>();
  engine::Handle<engine::Node> alive(node);
  popup->Show("alone");
  Frames(10);
  popup->Hide();
  Frames(10);
  EXPECT_FALSE(alive.IsAlive());
}

TEST_F(UIScreensTest, StackRootsOutliveSceneChangesAndGoWithTheManager) {
  auto ui = Manager({ui_templates::kInfoPopup});
  engine::Handle<engine::Node> root(ui->Screens().Root());
  EXPECT_EQ(root->Name(), "UIScreens");
  EXPECT_EQ(ui->Loaders().Root()->Name(), "UILoaders");
  // The kept root stays through a non-additive load; a stack root inside the current scene would
  // go with that scene.
  EXPECT_EQ(root->Parent(), engine.KeptRoot());
  ui->Screens().CreateScreen<UIInfoPopup>()->Show("kept");
  engine::Scenes::Register("test/map", [](engine::Node&) {});
  auto load = engine::Scenes::LoadSceneAsync("test/map", /*additive=*/false);
  // Gives the asynchronous load its frames. The assert makes sure the scene change has happened
  // before survival is judged.
  Frames(3);
  ASSERT_TRUE(engine::Scenes::Find("test/map").IsValid());
  EXPECT_TRUE(root.IsAlive());
  EXPECT_EQ(ui->Screens().Count(), 1);
  // The roots belong to the manager, so destroying it takes them down, open pop-up included; the
  // handle is checked after one more step.
  ui.reset();
  Frames(1);
  EXPECT_FALSE(root.IsAlive());
}

TEST(UISettingsTest, MalformedFieldsKeepTheirDefaults) {
  engine::LogCapture log;
  const UISettings settings = UISettings::FromJson(nlohmann::json::parse(
      R"({"minUICameraDepth": "high", "uiCameraDepthStep": 0.5, "screens": [1, 2], "loaders": ["ui/loaders/X"]})"));
  // A wrong type spoils its own field alone: the text depth and the list of numbers fall back to
  // defaults and are logged, while the step and the loaders beside them are read.
  EXPECT_FLOAT_EQ(settings.minUICameraDepth, 50.0f);
  EXPECT_FLOAT_EQ(settings.uiCameraDepthStep, 0.5f);
  EXPECT_TRUE(settings.screens.empty());
  EXPECT_EQ(settings.loaders, (std::vector<std::string>{"ui/loaders/X"}));
  EXPECT_FLOAT_EQ(settings.minLoaderCameraDepth, 75.0f);
  EXPECT_TRUE(log.Contains("minUICameraDepth"));
  EXPECT_TRUE(log.Contains("screens"));
  // A root that is no object gives the defaults as well, instead of throwing.
  EXPECT_FLOAT_EQ(UISettings::FromJson(nlohmann::json::array()).loaderCameraDepthStep, 0.1f);
}

TEST(UISettingsTest, ShippedAssetNamesOnlyRegisteredScreenTemplates) {
  GameScenes::RegisterAll(Options{});  // every template the game registers
  const engine::AssetLoader assets(std::string(PLENORA_SOURCE_DIR) + "/assets");
  const auto settings = UISettings::Load(assets);
  ASSERT_FALSE(settings->screens.empty());
  ASSERT_FALSE(settings->loaders.empty());
  // Goes over pointers, so both lists pass through one check without being copied.
  for (const auto* list : {&settings->screens, &settings->loaders}) {
    for (const auto& address : *list) EXPECT_NE(UIScreenTemplates::Find(address), nullptr) << address;
  }
  engine::LogCapture log;
  // A missing asset still yields settings that can be used, with no screens in them, and the log
  // names the asset.
  EXPECT_TRUE(UISettings::Load(assets, "NoSuchSettings")->screens.empty());
  EXPECT_TRUE(log.Contains("NoSuchSettings"));
}

}  // namespace
}  // namespace plenora
