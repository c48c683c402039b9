#pragma once
// The notification double for tests: keeps the schedule in memory and records every call
// ("RegisterChannel main_channel", "Schedule <title> <time>", "CancelAll").
#include <string>

#include "engine/platform/notifications/INotificationCenter.h"
#include "engine/platform/notifications/NotificationSchedule.h"

namespace plenora::engine {

class RecordingNotificationCenter : public INotificationCenter {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  bool Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::vector<NotificationChannel> Channels() const override { return schedule.Channels(); }
  std::vector<LocalNotification> Scheduled() const override { return schedule.Scheduled(); }

  const std::vector<std::string>& Calls() const { return calls; }

 private:
  NotificationSchedule schedule;
  std::vector<std::string> calls;
};

}  // namespace plenora::engine
