/*
 * Checks that building a NotificationsManager replaces the pending reminders with three new ones,
 * at ten o'clock one, two and five days after the given day. The first tests hand it a center and
 * a date directly; the last one goes through AppHost and the Director, where a remote value
 * decides whether a manager exists and the game clock supplies the date. That path uses
 * process-wide state, so each pass sets up the Platform first and takes everything down at its
 * end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/platform/clock/FakeClock.h"
#include "engine/platform/notifications/FileNotificationCenter.h"
#include "engine/platform/notifications/RecordingNotificationCenter.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "frame/director/Director.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "engine/platform/assets/AssetLoader.h"
#include "services/host/AppHost.h"
#include "services/notifications/NotificationsManager.h"
#include "support/JsonRemoteConfig.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

using namespace std::chrono;

// Local time without a zone, so daylight saving cannot shift an expected value: At(2027, 1, 31,
// 23) is 23:00 on 31 January.
local_seconds At(int y, unsigned m, unsigned d, int hour) {
  return local_seconds(local_days(year(y) / month(m) / day(d))) + hours(hour);
}

// Keeps the center's own order, so comparing the result also checks the order of the reminders.
std::vector<local_seconds> Times(const engine::INotificationCenter& center) {
  std::vector<local_seconds> times;
  for (const auto& n : center.Scheduled()) times.push_back(n.fireTime);
  return times;
}

TEST(NotificationsManager, ThreeRemindersAtTenOnDaysOneTwoAndFiveAlsoAcrossAMonthEnd) {
  struct Case {
    local_days today;
    std::vector<local_seconds> expected;
  };
  // Calendar days are counted, not day numbers: 30 January plus 1, 2 and 5 gives 31 January, 1
  // February and 4 February, and 31 December runs on into 2028.
  for (const Case& c : {Case{local_days(year(2027) / 3 / 10), {At(2027, 3, 11, 10), At(2027, 3, 12, 10), At(2027, 3, 15, 10)}},
                        Case{local_days(year(2027) / 1 / 30), {At(2027, 1, 31, 10), At(2027, 2, 1, 10), At(2027, 2, 4, 10)}},
                        Case{local_days(year(2027) / 12 / 31), {At(2028, 1, 1, 10), At(2028, 1, 2, 10), At(2028, 1, 5, 10)}}}) {
    engine::RecordingNotificationCenter center;
    // The constructor alone cancels and schedules; no further call is needed.
    NotificationsManager manager(center, c.today);
    EXPECT_EQ(Times(center), c.expected);
    for (const auto& n : center.Scheduled()) {
      EXPECT_EQ(n.title, "Plenora");
      EXPECT_EQ(n.text, "New daily art is waiting for you! \xE2\xAD\x90");
      EXPECT_EQ(n.channelId, "main_channel");
    }
    ASSERT_EQ(center.Channels().size(), 1u);
    EXPECT_EQ(center.Channels()[0].name, "Main");
    EXPECT_EQ(center.Channels()[0].description, "Main notification channel");
    EXPECT_EQ(center.Calls().front(), "CancelAll");  // pending reminders go first
  }
}

TEST(NotificationsManager, StartingTwiceTheSameDayLeavesExactlyThreeInTheScheduleFile) {
  plenora::testing::TempDataFolder folder{"plenora-reminders"};
  const local_days today(year(2027) / 5 / 20);
  // Each pass opens the same file with a new center, as a restart would. The second start has to
  // replace the first one's three reminders, or six would remain.
  for (int start = 0; start < 2; ++start) {
    engine::FileNotificationCenter center(folder / engine::FileNotificationCenter::FileName);
    NotificationsManager manager(center, today);
  }
  // Read by a third center with no manager, so the times come from the file itself.
  engine::FileNotificationCenter reread(folder / engine::FileNotificationCenter::FileName);
  EXPECT_EQ(Times(reread), (std::vector<local_seconds>{At(2027, 5, 21, 10), At(2027, 5, 22, 10), At(2027, 5, 25, 10)}));
}

// The Director creates the manager only when the remote switch says so.
TEST(NotificationsManager, TheRemoteSwitchDecidesWhetherAnythingIsCancelledOrScheduled) {
  for (const bool enabled : {false, true}) {
    plenora::testing::TempDataFolder folder{"plenora-reminders"};
    auto center = std::make_shared<engine::RecordingNotificationCenter>();
    engine::Platform::UseNotifications(center);
    // Late on a month's last day by the game clock.
    engine::Platform::UseClock(std::make_shared<engine::FakeClock>(
        engine::DateTime(std::chrono::duration_cast<engine::DateTicks>(At(2027, 1, 31, 23).time_since_epoch() + minutes(59)))));
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::string(PLENORA_SOURCE_DIR) + "/assets"));
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<testing::JsonRemoteConfig>(
        nlohmann::json{{"is_push_notifications_enabled", enabled}}));
    AppHost::Configure();
    // Drops a Director left from earlier, so that the one initialized below is built under this
    // pass's switch.
    Director::Destroy();
    Director::Configure(GlobalSettingsAsset::Load());
    Director::Initialize();
    EXPECT_EQ(Director::Notifications() != nullptr, enabled);
    // The clock stands at 23:59 on 31 January, so day one is 1 February although it begins a
    // minute later.
    const std::vector<local_seconds> expected{At(2027, 2, 1, 10), At(2027, 2, 2, 10), At(2027, 2, 5, 10)};
    EXPECT_EQ(Times(*center), enabled ? expected : std::vector<local_seconds>{});
    if (!enabled) {
      // With the switch off not even CancelAll is called, so reminders scheduled earlier would
      // stay.
      EXPECT_TRUE(center->Calls().empty());
    }
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
  }
}

}  // namespace
}  // namespace plenora
