/*
 * Turns a given day into pending reminders: the constructor clears the center, registers the
 * channel and passes each reminder through SendNotification, which logs a refused one.
 */
#include "services/notifications/NotificationsManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/clock/IClock.h"
#include "engine/platform/notifications/INotificationCenter.h"
#include "engine/platform/notifications/NotificationChannel.h"

namespace plenora {

NotificationsManager::NotificationsManager(engine::INotificationCenter& center, std::chrono::local_days today)
    : center(center) {
  center.CancelAll();
  engine::NotificationChannel channel;
  channel.id = kChannelId;
  channel.name = "Main";
  channel.description = "Main notification channel";
  // Registered ahead of the loop, because a false answer from Schedule is taken to mean an
  // unregistered channel.
  center.RegisterChannel(channel);
  for (int days : kReminderDays) {
    engine::LocalNotification reminder;
    reminder.title = kTitle;
    reminder.text = kText;
    // Counts from local midnight: if today is the 30th of a 31-day month, days = 2 gives the 1st
    // at 10:00.
    reminder.fireTime = std::chrono::local_seconds(today + std::chrono::days(days)) + std::chrono::hours(kReminderHour);
    SendNotification(reminder, kChannelId);
  }
}

void NotificationsManager::SendNotification(const engine::LocalNotification& notification, const char* channelId) {
  // A copy, so the caller's notification keeps its own channelId.
  engine::LocalNotification sent = notification;
  sent.channelId = channelId;
  if (!center.Schedule(sent)) engine::Log::Warning(std::string("[NotificationsManager] channel not registered: ") + channelId);
}

std::chrono::local_days NotificationsManager::Today() {
  return std::chrono::floor<std::chrono::days>(engine::Platform::Clock().LocalNow());
}

}  // namespace plenora
