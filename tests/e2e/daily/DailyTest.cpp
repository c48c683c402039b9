#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "meta/challenge/UIChallengeCell.h"
#include "meta/challenge/UIChallengeScroll.h"
#include "progress/Inventory.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// The save of a player past onboarding with eight levels done, whose calendar opened on
// 1 December 2026.
std::shared_ptr<Inventory> CalendarOpenSave() {
  auto inventory = Inventory::Load();
  for (const char* tutorial : {"onboarding", "collection"}) inventory->CompleteTutorial(tutorial);
  for (const char* id : {"crystal", "heart", "fish", "apple", "house", "sailboat", "mushroom", "icecream"})
    inventory->CompleteLevel(id, false);
  inventory->FirstTimeOpenChallengeDate(engine::ParseLocalDateTime("2026-12-01T10:00:00"));
  inventory->IsChallengeUnlocked(true);
  return inventory;
}

}  // namespace

// A player whose calendar is open, on the 3rd of December: the pilot opens the daily tab, plays
// the 3rd's picture and earns its gem star, then goes back to the map.
TEST(DailyRun, ASaveWithTheCalendarOpenPlaysTodaysPictureFromTheTabToItsStar) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-e2e-daily-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  Options options = plenora::testing::HeadlessRun(folder);
  options.fixedDt = 1.0 / 30;
  options.frames = 1300;
  options.seed = 1;
  options.autoplay = true;
  options.now = engine::ParseLocalDateTime("2026-12-03T12:00:00");
  ASSERT_EQ(plenora::testing::InChildProcess([&] {
              engine::DataFolder::Use(options.dataDir);
              {
                // The calendar was first shown on the 1st, so the 3rd plays its own picture.
                auto inventory = CalendarOpenSave();
              }
              return GameApp(options).Run();
            }),
            0);
  const auto save = plenora::testing::ReadSave(folder / "data");
  const std::string log = plenora::testing::ReadFile(folder / "log.txt");
  ASSERT_TRUE(save["dailyStars"].contains("daily-tree")) << log;
  EXPECT_EQ(save["dailyStars"]["daily-tree"], 2) << "finished on its own day: the gem star";
  EXPECT_EQ(save["dailyStarsNum"]["12"], 1);
  EXPECT_NE(log.find("autoplay: tap the daily tab"), std::string::npos);
  EXPECT_NE(log.find("autoplay: tap today's picture 12_3"), std::string::npos);
  const std::string analytics = plenora::testing::ReadFile(folder / "data" / "analytics.jsonl");
  EXPECT_NE(analytics.find(R"("star_type":"red_gem")"), std::string::npos) << analytics;
  // The channel names a daily level by its calendar cell.
  EXPECT_NE(analytics.find(R"("level":"12_3")"), std::string::npos) << analytics;
  if (!HasFailure()) fs::remove_all(folder);
}

namespace {

// Runs after every frame's updates, from a node no scene change destroys.
struct CalendarScroller : engine::Component {
  bool scrolled = false;
  void LateUpdate(float) override {
    if (scrolled) return;
    engine::Scene scene = engine::Scenes::Find("Collection");
    auto* calendar = scene ? scene.Root()->GetComponentInChildren<UIChallengeScroll>() : nullptr;
    if (!calendar || !calendar->isInitialized || !calendar->scroll) return;
    calendar->scroll->ScrollToItem(1);  // December's block at the top, January's above it
    scrolled = true;
  }
};

}  // namespace

// The calendar was left scrolled down to last month, and the map's own next level lies
// under the hidden map: the pilot brings today's cell back into view and plays it, rather than
// dragging a map that is not shown or waiting for a cell it cannot reach.
TEST(DailyRun, ACalendarScrolledAwayFromTodayIsBroughtBackAndTodayPlayed) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-e2e-daily-scroll-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  Options options = plenora::testing::HeadlessRun(folder);
  options.fixedDt = 1.0 / 30;
  options.frames = 1800;
  options.seed = 1;
  options.autoplay = true;
  options.dailyTab = true;
  options.now = engine::ParseLocalDateTime("2027-01-05T12:00:00");
  ASSERT_EQ(plenora::testing::InChildProcess([&] {
              engine::DataFolder::Use(options.dataDir);
              {
                auto inventory = CalendarOpenSave();
              }
              GameApp app(options);
              app.SetOnStarted([](engine::Backend&, engine::Engine& engine) {
                engine.KeptRoot()->CreateChild("Scroller")->AddComponent<CalendarScroller>();
              });
              return app.Run();
            }),
            0);
  const auto save = plenora::testing::ReadSave(folder / "data");
  const std::string log = plenora::testing::ReadFile(folder / "log.txt");
  const auto played = log.find("autoplay: tap today's picture 1_5");
  ASSERT_NE(played, std::string::npos) << log;
  EXPECT_EQ(log.rfind("autoplay: drag the map", played), std::string::npos) << log;
  ASSERT_TRUE(save["dailyStars"].contains("daily-calendar")) << log;
  EXPECT_EQ(save["dailyStars"]["daily-calendar"], 2) << "finished on its own day: the gem star";
  if (!HasFailure()) fs::remove_all(folder);
}

namespace {

// Taps the unlock button of the first day that asks for gems, twice in quick succession, as an
// impatient finger does.
struct DoubleTapOnAPaidDay : engine::Component {
  engine::HeadlessBackend* backend = nullptr;
  int frames = 0;
  bool tapped = false;
  void LateUpdate(float) override {
    if (tapped || ++frames < 60) return;
    engine::Scene scene = engine::Scenes::Find("Collection");
    auto* calendar = scene ? scene.Root()->GetComponentInChildren<UIChallengeScroll>() : nullptr;
    if (!calendar || !calendar->scroll) return;
    if (frames == 60) calendar->scroll->SetScrollPosition(700);  // the 2nd and 1st of January in view
    if (frames < 70) return;
    for (UIChallengeCell* cell : scene.Root()->GetComponentsInChildren<UIChallengeCell>()) {
      if (cell->cellState != UIChallengeCellState::LockedByCurrency || !cell->unlockByCureencyButton) continue;
      engine::Node& button = *cell->unlockByCureencyButton->GetNode();
      auto* canvas = button.GetComponentInParent<engine::Canvas>()->RootCanvas();
      const auto& t = button.Transform();
      const engine::Vec2 at = canvas->WorldToScreen(t.TransformPoint(t.GetRect().Center()));
      backend->Script().Tap(backend->FramesStepped() + 1, 0, at).Tap(backend->FramesStepped() + 3, 0, at);
      tapped = true;
      return;
    }
  }
};

}  // namespace

// A day bought with gems is paid for once, however fast the second tap comes.
TEST(DailyRun, APaidDayIsPaidForOnce) {
  const fs::path folder = fs::temp_directory_path() / ("plenora-e2e-daily-pay-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  Options options = plenora::testing::HeadlessRun(folder);
  options.frames = 150;
  options.dailyTab = true;
  options.now = engine::ParseLocalDateTime("2027-01-05T12:00:00");
  ASSERT_EQ(plenora::testing::InChildProcess([&] {
              engine::DataFolder::Use(options.dataDir);
              {
                auto inventory = CalendarOpenSave();
                inventory->Money(100);
              }
              GameApp app(options);
              app.SetOnStarted([](engine::Backend& backend, engine::Engine& engine) {
                auto* tapper = engine.KeptRoot()->CreateChild("Tapper")->AddComponent<DoubleTapOnAPaidDay>();
                tapper->backend = dynamic_cast<engine::HeadlessBackend*>(&backend);
              });
              return app.Run();
            }),
            0);
  const auto save = plenora::testing::ReadSave(folder / "data");
  const std::string log = plenora::testing::ReadFile(folder / "log.txt");
  ASSERT_EQ(save["unlockedChallengeLevels"].size(), 1u) << log;
  EXPECT_EQ(save["money"], 70) << "one day's price";
  if (!HasFailure()) fs::remove_all(folder);
}
