/*
 * Checks the collection map end to end: block conditions, entering levels, loading and releasing
 * pictures, rewarded offers, the calendar announcement and the tutorial pointer. A test describes
 * its blocks as BlockSpecs, prepares the inventory in a callback and passes remote settings;
 * MapHarness builds the map from these, and the test then taps, steps frames and reads the views.
 * What depends on arrival, such as popups and hidden rewarded levels, is refreshed by calling
 * EnterCollection() again after a change. Transitions take several frames, so tests step before
 * looking at the screen stack or the playground.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "MapHarness.h"

#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/buttons/ToggleButton.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "meta/collection/LevelsBlockView.h"
#include "meta/collection/UICompleteToUnlockScreen.h"
#include "engine/platform/clock/FakeClock.h"
#include "meta/challenge/UIChallengeScreen.h"
#include "meta/challenge/UIChallengeUnlockedScreen.h"
#include "meta/rewarded/UIRewardedLevelScreen.h"
#include "puzzle/content/LevelsBlockConfig.h"

namespace plenora::testing {
namespace {

// These ids are on no map here, so the finished count rises while the levels under test stay
// unfinished.
void CompleteSomeLevels(Inventory& inventory, int count) {
  for (int i = 0; i < count; ++i) inventory.CompleteLevel("elsewhere-" + std::to_string(i), false);
}

LevelsBlockView* BlockNamed(CollectionController& map, const std::string& name) {
  // A view may hold no block, so that is checked before its name is read.
  for (LevelsBlockView* view : map.blocksViews)
    if (view->Block() && view->Block()->name == name) return view;
  return nullptr;
}

UICompleteToUnlockScreen* OpenNotice() {
  for (UIScreen* screen : Director::UI()->Screens().Stack())
    if (auto* notice = dynamic_cast<UICompleteToUnlockScreen*>(screen)) return notice;
  return nullptr;
}

// Empty until gameplay is the current playground, which makes it usable both as a wait condition
// and as proof that nothing was entered.
std::string EnteredLevel() {
  auto* gameplay = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
  return gameplay ? gameplay->LevelPreset().ID() : std::string();
}

// A channel whose ad manager has no video ready.
ChannelSettings NoVideoChannel() {
  ChannelSettings settings;
  settings.channelName = "vivo";
  return settings;
}

// The number is how many finished pictures a block needs: none for "1", ten for "2".
const std::vector<BlockSpec> kTwoBlocks = {{"1", 0, {"crystal", "heart"}}, {"2", 10, {"fish", "apple"}}};

TEST(CollectionMap, AFingerDraggedUpOverTheButtonsScrollsTheMapDown) {
  // Fourteen pictures make the map taller than the screen, so there is something to scroll.
  const std::vector<std::string> ids = {"crystal", "heart", "fish", "apple", "house", "mushroom", "icecream",
                                        "catface", "sunset", "tulip", "owl", "cupcake", "penguin", "balloon"};
  MapHarness map({{"1", 0, ids}});
  map.Step(10);
  const float before = map.Map()->scroll->ScrollPosition();
  const engine::Vec2 middle = MapHarness::ScreenOf(*map.ButtonOf("fish")->GetNode());
  // The gesture starts on a button and is scheduled for the next frame; the steps below play it
  // out. It begins and ends 300 apart, which must be read as a drag and not as a press of "fish".
  map.backend->Script().TouchDrag(map.backend->FramesStepped() + 1, 0, middle, middle - engine::Vec2{0, 300}, 12);
  map.Step(40);
  EXPECT_GT(std::abs(map.Map()->scroll->ScrollPosition() - before), 1.0f);
  EXPECT_EQ(Director::Playgrounds()->GetCurrentPlayground<CollectionPlayground>() != nullptr, true)
      << "a drag is no tap: the map stays";
}

}  // namespace

TEST(CollectionMap, ABlockReadsItsConditionAndOpensOnceEnoughPicturesAreDone) {
  struct Case {
    int completed;
    const char* label;
    bool unlocked;
  };
  // Seven finished leaves the block short of ten. Twelve goes past it, and the label stops at the
  // requirement: "10 / 10", not "12 / 10".
  for (const Case c : {Case{7, "7 / 10", false}, Case{12, "10 / 10", true}}) {
    SCOPED_TRACE(c.completed);
    // The inventory is filled in the callback so that the counts are there when the map first
    // reads them.
    MapHarness map(kTwoBlocks, [&](Inventory& inventory) { CompleteSomeLevels(inventory, c.completed); });
    ASSERT_NE(map.Map(), nullptr);
    LevelsBlockView* first = BlockNamed(*map.Map(), "1");
    LevelsBlockView* second = BlockNamed(*map.Map(), "2");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->conditionRoot->ActiveSelf());  // the first block needs nothing
    EXPECT_TRUE(second->conditionRoot->ActiveSelf());
    EXPECT_EQ(second->conditionLabel->GetText(), c.label);
    LevelButton* fish = map.ButtonOf("fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->isUnlocked, c.unlocked);
    EXPECT_EQ(fish->closedRoot->ActiveSelf(), !c.unlocked);
    // Numbering runs on across blocks: two levels in block "1", so the first of block "2" is 3.
    EXPECT_EQ(fish->Number(), 3);
    EXPECT_EQ(fish->numberLabel->GetText(), "3");

    map.Tap(*fish->GetNode());
    map.Step(30);
    UICompleteToUnlockScreen* notice = OpenNotice();
    if (c.unlocked) {
      EXPECT_EQ(notice, nullptr);
      // Entering takes a varying number of frames. If the wait runs out, the comparison below
      // fails on an empty id.
      map.StepUntil([] { return !EnteredLevel().empty(); });
      EXPECT_EQ(EnteredLevel(), "fish");
      EXPECT_EQ(Director::Inventory()->LastStartedCollectionLevelId(), "fish");
    } else {
      ASSERT_NE(notice, nullptr);
      // 10 needed less 7 finished leaves 3.
      EXPECT_EQ(notice->label->GetText(), "再完成 3 个作品才能解锁");
      EXPECT_TRUE(EnteredLevel().empty());
      notice->GetNode()->FindDescendant("CloseButton")->GetComponent<engine::Button>()->Press();
      // Closing is not instant; the notice needs frames before it is gone from the stack.
      map.Step(30);
      EXPECT_EQ(OpenNotice(), nullptr);
    }
  }
}

TEST(CollectionMap, TwoQuickTapsEnterOnlyTheFirstLevel) {
  MapHarness map(kTwoBlocks);
  LevelButton* crystal = map.ButtonOf("crystal");
  LevelButton* heart = map.ButtonOf("heart");
  ASSERT_TRUE(crystal && heart);
  // Both presses land with no frame between them, so the second arrives while the first transition
  // is still pending. The first press clears the shared flag checked below, and that is what makes
  // the second one do nothing.
  crystal->button->Press();
  heart->button->Press();
  EXPECT_FALSE(LevelButton::isLevelTransitionAvailable());
  ASSERT_TRUE(map.StepUntil([] { return !EnteredLevel().empty(); }));
  // Extra frames after the level is up give a wrongly accepted second press time to show itself.
  map.Step(60);
  EXPECT_EQ(EnteredLevel(), "crystal");
  EXPECT_EQ(Director::Inventory()->LastStartedCollectionLevelId(), "crystal");
  EXPECT_TRUE(LevelButton::isLevelTransitionAvailable());  // released once the level is up
  EXPECT_FALSE(engine::Scenes::Find("Collection"));
}

TEST(CollectionMap, TheRewardedLevelRightAfterTheLastStartedOneIsOffered) {
  // "sailboat" follows "house" directly, and "mushroom" follows "sailboat" but lies in the next
  // block, which needs 5 finished pictures.
  const std::vector<BlockSpec> blocks = {
      {"1", 0, {"crystal", "heart", "fish", "apple", "house", "sailboat:Rewarded"}},
      {"2", 5, {"mushroom:Rewarded", "icecream"}}};
  struct Case {
    const char* lastStarted;
    bool popup;
    bool videoReady;
    const char* offered;  // empty: nothing
  };
  // The first case is the one with an offer. The others each change one thing: the last level is
  // "sailboat", followed by a rewarded level in the still closed block "2"; it is "fish", followed
  // by the plain "apple"; the popup is switched off; no video is ready; or no level was started.
  for (const Case c : {Case{"house", true, true, "sailboat"}, Case{"sailboat", true, true, ""},
                       Case{"fish", true, true, ""}, Case{"house", false, true, ""}, Case{"house", true, false, ""},
                       Case{"", true, true, ""}}) {
    SCOPED_TRACE(std::string(c.lastStarted) + (c.popup ? " popup" : "") + (c.videoReady ? " video" : ""));
    MapHarness map(blocks, {}, {{"is_rewarded_level_popup_available", c.popup}});
    if (!c.videoReady) ChannelSdk::UseSettings(NoVideoChannel());
    // Set after the harness has already arrived once, so the popup is judged on the second arrival
    // below.
    Director::Inventory()->LastStartedCollectionLevelId(c.lastStarted);
    // Asks the decision directly; the stack is searched later to see that arriving acts on the
    // same answer.
    LevelConfig* offered = CollectionController::RewardedLevelToOffer();
    EXPECT_EQ(offered ? offered->id : std::string(), c.offered);
    map.EnterCollection();  // arriving again, as after a level
    UIRewardedLevelScreen* offer = nullptr;
    for (UIScreen* screen : Director::UI()->Screens().Stack())
      if (auto* s = dynamic_cast<UIRewardedLevelScreen*>(screen)) offer = s;
    EXPECT_EQ(offer ? offer->Config().id : std::string(), c.offered);
  }
}

TEST(CollectionMap, OnlyButtonsNearTheScreenHoldTheirPictures) {
  const std::vector<std::string> ids = {"crystal", "heart", "fish", "apple", "house", "mushroom", "icecream",
                                        "catface", "sunset", "tulip", "owl", "cupcake", "penguin", "balloon"};
  // Everything is finished so that each button has a picture to draw, leaving distance from the
  // screen as the reason for an empty one.
  MapHarness map({{"1", 0, ids}}, [&](Inventory& inventory) {
    for (const auto& id : ids) inventory.CompleteLevel(id, false);
  });
  map.Step(10);
  // Holding means both that the preset is loaded and that the renderer has something to draw.
  auto holding = [&](const std::string& id) {
    LevelButton* button = map.ButtonOf(id);
    return button && button->PuzzlePreset() && !button->iconRenderer->IsEmpty();
  };
  EXPECT_TRUE(holding("crystal"));
  EXPECT_TRUE(map.ButtonOf("crystal")->incompleteRoot->ActiveSelf() == false);
  EXPECT_FALSE(holding("balloon"));  // seven rows down
  EXPECT_FALSE(map.ButtonOf("balloon")->contentRoot->ActiveSelf());

  map.Map()->scroll->SetScrollPosition(map.Map()->scroll->MaxScrollPosition());
  map.Step(10);
  EXPECT_FALSE(holding("crystal"));
  // The preset itself is let go, not merely hidden, which is what keeps memory bounded on a long
  // map.
  EXPECT_EQ(map.ButtonOf("crystal")->PuzzlePreset(), nullptr);
  EXPECT_TRUE(holding("balloon"));
  // The remembered position runs opposite to the list's own: at MaxScrollPosition() it is close to
  // 0.
  EXPECT_LT(CollectionController::scrollPosition(), 0.01f);  // the map remembers where it was left
}

TEST(CollectionMap, AButtonReadsItsPictureFromTheCompactFileAndFallsBackToTheJson) {
  const std::filesystem::path shipped = std::filesystem::path(PLENORA_SOURCE_DIR) / "assets/levels/crystal";
  for (bool broken : {false, true}) {
    // The process id keeps test processes running side by side out of each other's folder. Both
    // passes share the path, so it is emptied first, which also clears what an aborted run left
    // behind.
    const auto assets = std::filesystem::temp_directory_path() / ("plenora-map-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "levels/crystal");
    // The JSON is present in both passes; the compact file is either the real one or garbage, so a
    // picture that appears in the broken pass must have come from the JSON.
    std::filesystem::copy_file(shipped / "preset.json", assets / "levels/crystal/preset.json");
    if (broken) {
      // The temporary stream closes at the end of the statement, so the text is on disk before
      // anything reads it.
      std::ofstream(assets / "levels/crystal/preset.bin") << "not a picture";
    } else {
      std::filesystem::copy_file(shipped / "preset.bin", assets / "levels/crystal/preset.bin");
    }
    MapHarness map({{"1", 0, {"crystal"}}}, [](Inventory& inventory) { inventory.CompleteLevel("crystal", false); });
    map.Step(2);
    LevelButton* button = map.ButtonOf("crystal");
    ASSERT_NE(button, nullptr);
    // The harness has already loaded the picture from the usual assets. Hiding drops it, so
    // showing it again has to read from the folder installed next.
    button->HideIconRenderer();
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(assets));
    // Capturing starts after the first load, so the paths found in the log belong to the reload.
    engine::LogCapture log;
    button->ShowIconRenderer();
    map.Step(5);
    EXPECT_NE(button->PuzzlePreset(), nullptr) << broken;
    EXPECT_FALSE(button->iconRenderer->IsEmpty()) << broken;
    EXPECT_TRUE(log.Contains(broken ? ",levels/crystal/preset.json" : ",levels/crystal/preset.bin")) << broken;
    // The fallback must be announced when it happens and stay silent when the compact file is
    // good.
    EXPECT_EQ(log.Contains("is not usable; reading the JSON picture instead"), broken);
    std::filesystem::remove_all(assets);
  }
}

TEST(CollectionMap, ButtonsShowWhatKindOfLevelTheyAre) {
  // One completed segment makes "heart" a started picture, which is what turns its continue label
  // on; "crystal" is untouched and shows none.
  MapHarness map({{"1", 0, {"crystal", "sailboat:Rewarded", "heart"}}},
                 [](Inventory& inventory) { inventory.IncreaseLevelCompletedSegments("heart", false); });
  LevelButton* sailboat = map.ButtonOf("sailboat");
  LevelButton* heart = map.ButtonOf("heart");
  ASSERT_TRUE(sailboat && heart);
  EXPECT_TRUE(sailboat->videoIconRoot->ActiveSelf());
  EXPECT_EQ(sailboat->numberLabel->GetColor(), sailboat->videoColor);
  EXPECT_FALSE(heart->videoIconRoot->ActiveSelf());
  EXPECT_TRUE(heart->continueLabel->ActiveSelf());
  EXPECT_FALSE(map.ButtonOf("crystal")->continueLabel->ActiveSelf());
  EXPECT_FALSE(heart->premiumIconRoot->ActiveSelf());
  // Positions count from 1, and "sailboat" is second.
  EXPECT_EQ(sailboat->Config()->inScrollViewId, 2);
}

TEST(CollectionMap, RewardedLevelsWithoutAVideoLeaveNoGap) {
  MapHarness map({{"1", 0, {"crystal", "sailboat:Rewarded", "heart"}}});
  // The map was first laid out with the default channel, so it is entered again to lay it out
  // without videos. Buttons are looked up after that.
  ChannelSdk::UseSettings(NoVideoChannel());
  map.EnterCollection();
  LevelButton* heart = map.ButtonOf("heart");
  ASSERT_NE(heart, nullptr);
  LevelButton* sailboat = map.ButtonOf("sailboat");
  ASSERT_NE(sailboat, nullptr);
  // The button still exists but is inactive, and the layout passes over it.
  EXPECT_FALSE(sailboat->GetNode()->ActiveSelf());
  // Heart takes the second cell, beside crystal.
  EXPECT_FLOAT_EQ(heart->Transform().AnchoredPosition().y, map.ButtonOf("crystal")->Transform().AnchoredPosition().y);
}

TEST(CollectionMap, ALevelWithoutAPresetIsLeftOutLoudlyAndTheRestOfItsBlockStays) {
  // Has to precede the harness, whose constructor builds the map and logs the missing preset.
  engine::LogCapture log;
  MapHarness map({{"1", 0, {"crystal", "ghost", "heart"}}});
  EXPECT_TRUE(log.Contains("Failed to find level preset for ID 'ghost': the level is left out of the map"));
  LevelButton* crystal = map.ButtonOf("crystal");
  LevelButton* heart = map.ButtonOf("heart");
  ASSERT_NE(crystal, nullptr);
  ASSERT_NE(heart, nullptr);
  // Heart takes the cell the missing level would have had, beside crystal.
  EXPECT_FLOAT_EQ(heart->Transform().AnchoredPosition().y, crystal->Transform().AnchoredPosition().y);
  // The same y with a larger x means the second cell of the same row.
  EXPECT_GT(heart->Transform().AnchoredPosition().x, crystal->Transform().AnchoredPosition().x);
}

TEST(CollectionMap, TheChallengeTabTellsHowManyPicturesAreMissing) {
  // 8 needed less 3 finished gives the 5 in the notice.
  MapHarness map(kTwoBlocks, [&](Inventory& inventory) { CompleteSomeLevels(inventory, 3); },
                 {{"completed_levels_count_to_unlock_challenge", 8}});
  auto* overlay = map.SceneRoot()->GetComponentInChildren<UIBottomOverlayScreen>();
  ASSERT_NE(overlay, nullptr);
  map.Tap(*overlay->challengeToggle->GetNode());
  map.Step(30);
  UICompleteToUnlockScreen* notice = OpenNotice();
  // A refused tab changes nothing: the calendar stays hidden and the collection toggle stays the
  // active one.
  EXPECT_FALSE(overlay->challenge->GetNode()->ActiveSelf());
  EXPECT_TRUE(UIBottomOverlayScreen::isCollection());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->label->GetText(), "再完成 5 个作品才能解锁");
  EXPECT_TRUE(overlay->collectionToggle->isActive);
  // While the overlay is not interactable nothing under it takes a touch.
  notice->Hide();
  // Lets the notice go first, so that it is the overlay's setting, and not the notice, that stops
  // the tap below.
  map.Step(30);
  overlay->SetInteractable(false);
  map.Tap(*map.ButtonOf("crystal")->GetNode());
  map.Step(60);
  // The tap would otherwise have entered "crystal" within the frames just stepped.
  EXPECT_TRUE(EnteredLevel().empty());
}

TEST(CollectionMap, ReachingTheUnlockCountAnnouncesTheCalendarUntilItsAnimationEndsThenOffersComeBack) {
  engine::Platform::UseClock(std::make_shared<engine::FakeClock>(*engine::ParseLocalDateTime("2026-12-03T12:00:00")));
  const std::vector<BlockSpec> blocks = {{"1", 0, {"crystal", "heart", "fish", "apple", "house", "sailboat:Rewarded"}}};
  // Five finished meets the unlock count, and "sailboat" comes right after "house", so both the
  // announcement and the rewarded offer are due. The announcement goes first and the offer waits.
  MapHarness map(blocks, [&](Inventory& inventory) {
    CompleteSomeLevels(inventory, 5);
    inventory.LastStartedCollectionLevelId("house");
  }, {{"completed_levels_count_to_unlock_challenge", 5}, {"is_rewarded_level_popup_available", true}});
  auto announcement = [] {
    for (UIScreen* screen : Director::UI()->Screens().Stack())
      if (auto* s = dynamic_cast<UIChallengeUnlockedScreen*>(screen)) return s;
    // The cast gives both returns the same pointer type, which a lambda with a deduced return type
    // needs.
    return static_cast<UIChallengeUnlockedScreen*>(nullptr);
  };
  auto offered = [] {
    for (UIScreen* screen : Director::UI()->Screens().Stack())
      if (dynamic_cast<UIRewardedLevelScreen*>(screen)) return true;
    return false;
  };
  ASSERT_NE(announcement(), nullptr);
  EXPECT_FALSE(offered());
  // Leaving without pressing its button: the next arrival announces again.
  announcement()->Hide();
  map.Step(30);
  // The calendar was not unlocked by the announcement being shown, so arriving again brings it
  // back.
  map.EnterCollection();
  ASSERT_NE(announcement(), nullptr);
  map.Step(30);
  auto* overlay = map.SceneRoot()->GetComponentInChildren<UIBottomOverlayScreen>();
  engine::Node* go = announcement()->GetNode()->FindDescendant("ChallengeButton");
  ASSERT_NE(go, nullptr);
  map.Tap(*go);
  EXPECT_TRUE(overlay->challenge->GetNode()->ActiveSelf());
  EXPECT_TRUE(overlay->challengeToggle->isActive);
  EXPECT_FALSE(UIBottomOverlayScreen::isCollection());
  EXPECT_TRUE(overlay->challenge->raycastBlocker->ActiveSelf()) << "no touches while the cups unlock";
  EXPECT_TRUE(overlay->raycastBlocker->ActiveSelf()) << "nor on the tabs";
  // Pressing the button opens the tab at once, but the unlock is recorded when the cup animation
  // ends; until then the blockers hold off touches.
  EXPECT_FALSE(Director::Inventory()->IsChallengeUnlocked());
  ASSERT_TRUE(map.StepUntil([] { return Director::Inventory()->IsChallengeUnlocked(); }));
  EXPECT_FALSE(overlay->challenge->raycastBlocker->ActiveSelf());
  EXPECT_FALSE(overlay->raycastBlocker->ActiveSelf());
  engine::SavedFile::FinishAll();  // saved off the frame: what this frame asked for
  // Reads the inventory back from its file, so this checks the save and not the copy in memory.
  EXPECT_TRUE(Inventory::Deserialize(Inventory::DataPath())->IsChallengeUnlocked());

  map.EnterCollection();
  EXPECT_EQ(announcement(), nullptr);
  // With the unlock recorded, the announcement no longer takes the place of the offer.
  EXPECT_TRUE(offered()) << "the rewarded level after the last one played is offered again";
}

TEST(CollectionMap, AFirstVisitPointsAtTheNextLevel) {
  // With "crystal" finished, "heart" is the first open level and the one to point at.
  MapHarness map(kTwoBlocks, [](Inventory& inventory) { inventory.CompleteLevel("crystal", false); }, {},
                 /*mapTutorialDone=*/false);
  CollectionTutorialView* pointer = map.Map()->tutorialView;
  ASSERT_NE(pointer, nullptr);
  // The pointer has its own button, separate from the one in the map. It has to lie over the real
  // one and enter the same level when tapped.
  LevelButton* copy = pointer->levelButton;
  EXPECT_EQ(copy->Config()->id, "heart");
  EXPECT_EQ(copy->Number(), 2);
  const engine::Vec2 real = MapHarness::ScreenOf(*map.ButtonOf("heart")->GetNode());
  EXPECT_NEAR(MapHarness::ScreenOf(*copy->GetNode()).x, real.x, 1.0f);
  EXPECT_NEAR(MapHarness::ScreenOf(*copy->GetNode()).y, real.y, 1.0f);
  map.Step(60);
  EXPECT_EQ(pointer->Hand->CurrentTrigger(), "Tap");
  map.Tap(*copy->GetNode());
  ASSERT_TRUE(map.StepUntil([] { return !EnteredLevel().empty(); }));
  EXPECT_EQ(EnteredLevel(), "heart");
}

TEST(CollectionMap, TheOfferAndThePointerSkipFinishedLevels) {
  // A replayed rewarded level pays nothing, so it is not offered; the pointer shows the first
  // picture left open, not the one at the index of the finished count.
  const std::vector<BlockSpec> blocks = {{"1", 0, {"crystal", "heart:Rewarded", "fish", "apple"}}};
  MapHarness map(
      blocks,
      [](Inventory& inventory) {
        // Three finished out of four: index 3 would be "apple", which is done, while the first
        // open one is "fish" at index 2. "heart" is rewarded and follows the last started level,
        // but it is finished too.
        for (const char* id : {"crystal", "heart", "apple"}) inventory.CompleteLevel(id, false);
        inventory.LastStartedCollectionLevelId("crystal");
      },
      {{"is_rewarded_level_popup_available", true}}, /*mapTutorialDone=*/false);
  EXPECT_EQ(CollectionController::RewardedLevelToOffer(), nullptr);
  for (UIScreen* screen : Director::UI()->Screens().Stack()) EXPECT_EQ(dynamic_cast<UIRewardedLevelScreen*>(screen), nullptr);
  CollectionTutorialView* pointer = map.Map()->tutorialView;
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->levelButton->Config()->id, "fish");
}

TEST(CollectionMap, ASceneWithoutAMapFailsTheEntry) {
  MapHarness map(kTwoBlocks);
  // The scene builder adds nothing, so the playground finds no map in it and entering has to
  // report failure.
  engine::Scenes::Register("EmptyCollection", [](engine::Node&) {});
  auto playground = std::make_shared<CollectionPlayground>(PlaygroundSettings{"Collection", "EmptyCollection"});
  // Empty until the callback runs, which separates an entry that has not answered yet from one
  // that answered false.
  std::optional<bool> entered;
  Director::Playgrounds()->EnterPlayground(playground, [&](bool ok) { entered = ok; });
  map.StepUntil([&] { return entered.has_value(); });
  EXPECT_EQ(entered, std::optional<bool>(false));
  EXPECT_NE(map.Map(), nullptr);  // the map stays
}

}  // namespace plenora::testing
