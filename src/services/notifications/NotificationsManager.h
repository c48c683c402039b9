#pragma once
// The reminders that bring the player back for the daily picture: each start with reminders
// enabled replaces whatever is pending by three, at 10:00 local time one, two and five days
// after today, so a player who comes back every day never sees one.
#include <chrono>

#include "engine/platform/notifications/LocalNotification.h"

namespace plenora {

namespace engine {
class INotificationCenter;
}  // namespace engine

class NotificationsManager {
 public:
  static constexpr const char* kChannelId = "main_channel";
  static constexpr const char* kTitle = "Plenora";
  static constexpr const char* kText = "New daily art is waiting for you! \xE2\xAD\x90";
  static constexpr int kReminderDays[] = {1, 2, 5};
  static constexpr int kReminderHour = 10;

  // Does all its work: cancels, registers the channel and schedules the three reminders.
  NotificationsManager(engine::INotificationCenter& center, std::chrono::local_days today);

  void SendNotification(const engine::LocalNotification& notification, const char* channelId);

  // Today in local time, from the game clock.
  static std::chrono::local_days Today();

 private:
  engine::INotificationCenter& center;
};

}  // namespace plenora
