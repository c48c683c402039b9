#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "engine/platform/storage/DataFolder.h"
#include "progress/Inventory.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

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
                auto inventory = Inventory::Load();
                for (const char* tutorial : {"onboarding", "collection"}) inventory->CompleteTutorial(tutorial);
                for (const char* id : {"crystal", "heart", "fish", "apple", "house", "sailboat", "mushroom", "icecream"})
                  inventory->CompleteLevel(id, false);
                // The calendar was first shown on the 1st, so the 3rd plays its own picture.
                inventory->FirstTimeOpenChallengeDate(engine::ParseLocalDateTime("2026-12-01T10:00:00"));
                inventory->IsChallengeUnlocked(true);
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
