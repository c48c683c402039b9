/*
 * Each call that changes something is written down as text before it acts on the in-memory
 * schedule, so tests can check both the requests and their outcome.
 */
#include "engine/platform/notifications/RecordingNotificationCenter.h"

namespace plenora::engine {

void RecordingNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  calls.push_back("RegisterChannel " + channel.id);
  schedule.RegisterChannel(channel);
}

bool RecordingNotificationCenter::Schedule(const LocalNotification& notification) {
  calls.push_back("Schedule " + notification.title + " " +
                  NotificationSchedule::FormatLocalTime(notification.fireTime));
  // The call is already recorded here, so a refused notification still shows up among the calls.
  if (!schedule.HasChannel(notification.channelId)) return false;
  schedule.Add(notification);
  return true;
}

void RecordingNotificationCenter::CancelAll() {
  calls.push_back("CancelAll");
  schedule.ClearNotifications();
}

}  // namespace plenora::engine
