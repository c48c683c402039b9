/*
 * Exercises the notification center that keeps its channels and schedule in a JSON file. A channel
 * has to be registered before a reminder naming it is accepted, and a second center on the same
 * path stands in for a restart of the game. Broken files must yield an empty center and a log line
 * naming the file.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/platform/notifications/FileNotificationCenter.h"

namespace plenora::engine {
namespace {

using namespace std::chrono;
using testing::TempFolder;

NotificationChannel MainChannel() {
  return {"main_channel", "Main", "Main notification channel"};
}

LocalNotification Reminder(int daysAhead) {
  // The fire time is a local wall-clock time with no zone: 10:00 on 23 December plus daysAhead, so
  // 5 gives 28 December at 10:00. The channel id must match the one in MainChannel or Schedule
  // refuses the reminder.
  return {"Plenora", "New daily art is waiting for you! \u2b50", "", "main_channel",
          local_days{2026y / December / 23} + days{daysAhead} + hours{10}};
}

TEST(FileNotificationCenter, ScheduleIsKeptAcrossRestarts) {
  TempFolder folder;
  const auto path = folder / FileNotificationCenter::FileName;
  {
    FileNotificationCenter center(path);
    center.RegisterChannel(MainChannel());
    center.RegisterChannel(MainChannel());  // an existing channel is updated, not doubled
    for (int day : {1, 2, 5}) EXPECT_TRUE(center.Schedule(Reminder(day)));
  }
  FileNotificationCenter restarted(path);
  ASSERT_EQ(restarted.Channels().size(), 1u);
  EXPECT_EQ(restarted.Channels()[0], MainChannel());
  const std::vector<LocalNotification> expected{Reminder(1), Reminder(2), Reminder(5)};
  EXPECT_EQ(restarted.Scheduled(), expected);
  // Reminder(5) as text in the file, which pins the stored time format as well as the round trip.
  EXPECT_NE(folder.Read("notifications.json").find("2026-12-28T10:00:00"), std::string::npos);

  restarted.CancelAll();
  EXPECT_TRUE(FileNotificationCenter(path).Scheduled().empty());
  EXPECT_EQ(FileNotificationCenter(path).Channels().size(), 1u) << "channels stay registered";
}

TEST(FileNotificationCenter, RefusesAnUnknownChannel) {
  TempFolder folder;
  FileNotificationCenter center(folder / FileNotificationCenter::FileName);
  EXPECT_FALSE(center.Schedule(Reminder(1)));
  EXPECT_TRUE(center.Scheduled().empty());
}

TEST(FileNotificationCenter, UnreadableFileStartsEmpty) {
  // One is not JSON at all; the others parse but hold a time that is no time, a channel without an
  // id, or an array at the top.
  for (const char* bad : {"not json", "{\"scheduled\": [{\"fireTime\": \"tomorrow\"}]}",
                          "{\"channels\": [{\"name\": \"no id\"}]}", "[]"}) {
    SCOPED_TRACE(bad);
    TempFolder folder;
    folder.Write("notifications.json", bad);
    LogCapture log;
    FileNotificationCenter center(folder / "notifications.json");
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_TRUE(center.Channels().empty());
    EXPECT_TRUE(log.Contains("notifications.json"));
  }
}

}  // namespace
}  // namespace plenora::engine
