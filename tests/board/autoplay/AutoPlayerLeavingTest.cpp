// The auto player in a level entered the way the game enters it: through the playgrounds, so
// that leaving the level (the gameplay playground unloading) is what stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "board/controller/PuzzleController.h"
#include "board/input/PuzzleInput.h"
#include "board/view/PuzzleView.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "frame/director/Director.h"
#include "frame/director/GlobalSettings.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/playgrounds/PlaygroundsSettings.h"
#include "frame/services/IServiceContainer.h"
#include "game/playgrounds/GameplayPlayground.h"
#include "progress/Inventory.h"
#include "puzzle/model/Puzzle.h"
#include "scenes/gameplay/GameplayScene.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "support/TempDataFolder.h"

using namespace plenora;

namespace {

// Finds no value for any key, so nothing in these tests depends on a remote configuration.
struct NoRemoteValues final : IRemoteConfig {
  bool TryGetValue(const std::string&, const RemoteValueTarget&) override { return false; }
};

// Enters the square level through the playgrounds with the auto player switched on, and hands each
// test a controller whose auto player is already active. Assets come from the test fixtures and
// the store is kept in memory, with recording haptics and audio in place of real devices.
class LevelWithAutoPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::filesystem::path(PLENORA_SOURCE_DIR) /
                                                                      "tests/board/fixtures"));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    engine::Platform::UseHaptics(std::make_shared<engine::RecordingHaptics>());
    engine::Platform::UseAudio(std::make_shared<engine::RecordingAudio>());
    GlobalSettings settings;
    settings.playgroundsSettings = std::make_shared<PlaygroundsSettings>();
    // The second playground exists to give the player somewhere to go; its scene is registered
    // below with an empty builder.
    settings.playgroundsSettings->availablePlaygrounds = {{"Gameplay", std::string(GameplayScene::kAddress)},
                                                          {"Elsewhere", "Elsewhere"}};
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<NoRemoteValues>());
    AppHost::Configure();
    Director::Configure(settings);
    Director::Initialize();
    // Marks the onboarding as done before the level is entered, so that this run counts as a
    // player who has finished it.
    Director::Inventory()->CompleteTutorial("onboarding");
    backend.Attach(engine);
    GameplayScene::Register();
    engine::Scenes::Register("Elsewhere", [](engine::Node&) {});
    // The switch is shared state that outlives the fixture, so it is on just while the level is
    // being entered. TearDown clears it again in case the setup ended early.
    PuzzleAutoPlayer::playEveryLevel() = true;
    LevelPreset level;
    level.id = "square";
    level.puzzleReference = "levels/square/preset.json";
    bool entered = false;
    // Entering takes several frames and reports through the callback, so the loop has to be
    // stepped until it fires.
    Director::Playgrounds()->EnterGameplay(level, LevelType::Default, [&](bool ok) { entered = ok; });
    Until([&] { return entered; });
    PuzzleAutoPlayer::playEveryLevel() = false;
    gameplay = Director::Playgrounds()->GetCurrentPlayground<GameplayPlayground>();
    ASSERT_NE(gameplay, nullptr);
    controller = gameplay->Puzzle();
    // The auto player may start some frames after the level is entered. The wait gives up silently
    // at its limit, hence the assertion after it.
    Until([&] { return controller->AutoPlayer().IsActive(); });
    ASSERT_TRUE(controller->AutoPlayer().IsActive());
  }
  void TearDown() override {
    PuzzleAutoPlayer::playEveryLevel() = false;
    // The scene goes first: its objects release what they loaded through the platform.
    backendOwned.reset();
    engineOwned.reset();
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
  }
  // Steps one frame at a time until the condition holds or the limit is used up. It does not
  // report a timeout, so a test must check the condition itself afterwards.
  template <class F>
  void Until(F done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) backend.Run(engine, 1);
  }
  PuzzleInput* Input() { return Director::Container()->GetService<PuzzleInput>(); }

  plenora::testing::TempDataFolder folder{"plenora-autoplay"};
  // Held by pointers so that TearDown can destroy the backend and the engine before the services
  // they use. Members are initialised in the order declared, so both owners must stay above the
  // references bound to them, and those references must not be used after the reset.
  std::unique_ptr<engine::Engine> engineOwned = std::make_unique<engine::Engine>();
  std::unique_ptr<engine::HeadlessBackend> backendOwned = std::make_unique<engine::HeadlessBackend>();
  engine::Engine& engine = *engineOwned;
  engine::HeadlessBackend& backend = *backendOwned;
  GameplayPlayground* gameplay = nullptr;
  PuzzleController* controller = nullptr;
};

// Two moments to leave at: while the camera still frames the level, and between two lines.
class LeavingAt : public LevelWithAutoPlayer, public ::testing::WithParamInterface<bool> {};

TEST_P(LeavingAt, TheLevelsCancellationStopsTheWalkAndGivesTheBoardBack) {
  const bool betweenLines = GetParam();
  if (betweenLines) {
    // Two lines prove that the walk is under way; the assertions that follow make sure it has
    // neither finished nor is still in the opening camera move.
    Until([&] { return controller->View()->Lines().size() >= 2; });
    ASSERT_FALSE(controller->View()->IsAnimating());
  } else {
    // Two frames are few enough that the camera is still moving, which the assertion confirms.
    backend.Run(engine, 2);
    ASSERT_TRUE(controller->View()->IsAnimating());
  }
  ASSERT_FALSE(controller->Data()->IsComplete());
  // The auto player's run keeps the player from drawing connections. The block must be present
  // here for its release at the end to mean anything.
  ASSERT_GT(Input()->BlockCount(PuzzleInputType::Connection), 0);
  gameplay->CancellationSource()->Cancel();
  // The limit of three frames is part of the test: the walk has to stop promptly after the
  // cancellation, not at the end of the level.
  Until([&] { return !controller->AutoPlayer().IsActive(); }, 3);
  EXPECT_FALSE(controller->AutoPlayer().IsActive());
  const auto linesDrawn = controller->View()->Lines().size();
  // Sixty more frames give a walk that had not really stopped time to draw another line, which the
  // count taken before would reveal.
  backend.Run(engine, 60);
  EXPECT_FALSE(controller->Data()->IsComplete());  // no line after the stop
  EXPECT_EQ(controller->View()->Lines().size(), linesDrawn);
  EXPECT_EQ(Input()->BlockCount(PuzzleInputType::Connection), 0);  // the camera move has ended too
}

// Gives the two runs readable names: false becomes WhileTheCameraMoves and true becomes
// BetweenLines.
INSTANTIATE_TEST_SUITE_P(Moments, LeavingAt, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BetweenLines" : "WhileTheCameraMoves"; });

TEST_F(LevelWithAutoPlayer, LeavingTheLevelStopsTheWalkBeforeTheLevelIsDone) {
  // The handle turns empty when the controller is destroyed, so it can be tested after the level
  // has gone, where the raw pointer could not.
  engine::Handle<PuzzleController> level(controller);
  bool left = false;
  Director::Playgrounds()->EnterPlayground(std::make_shared<SimplePlayground>(PlaygroundSettings{"Elsewhere", "Elsewhere"}),
                                           [&](bool ok) { left = ok; });
  Until([&] { return left; });
  ASSERT_TRUE(left);
  // The callback may come before the old scene's objects are destroyed, so their removal is waited
  // for separately.
  Until([&] { return !level; });
  EXPECT_FALSE(level);
  // The saved progress must not list the level as complete, since the walk was cut short by
  // leaving.
  EXPECT_FALSE(Director::Inventory()->IsLevelComplete("square"));
}

}  // namespace
