#pragma once
// The system's local notifications: channels, notifications at a local time, cancel-all.
#include <vector>

#include "engine/platform/notifications/LocalNotification.h"
#include "engine/platform/notifications/NotificationChannel.h"

namespace plenora::engine {

class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers false when the channel is not registered (nothing is scheduled then).
  virtual bool Schedule(const LocalNotification& notification) = 0;
  // Cancels every displayed and every scheduled notification of the app.
  virtual void CancelAll() = 0;
  virtual std::vector<NotificationChannel> Channels() const = 0;
  virtual std::vector<LocalNotification> Scheduled() const = 0;
};

}  // namespace plenora::engine
