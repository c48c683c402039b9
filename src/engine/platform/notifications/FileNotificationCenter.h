#pragma once
// The desktop's stand-in for local notifications: it keeps the schedule in a file of the data
// folder ("notifications.json") and logs it; nothing is shown.
#include <filesystem>

#include "engine/platform/notifications/INotificationCenter.h"
#include "engine/platform/notifications/NotificationSchedule.h"

namespace plenora::engine {

class FileNotificationCenter : public INotificationCenter {
 public:
  static constexpr const char* FileName = "notifications.json";

  // Reads the schedule kept in `path`; an unreadable file is logged and gives an empty schedule.
  explicit FileNotificationCenter(std::filesystem::path path);

  void RegisterChannel(const NotificationChannel& channel) override;
  bool Schedule(const LocalNotification& notification) override;
  void CancelAll() override;
  std::vector<NotificationChannel> Channels() const override { return schedule.Channels(); }
  std::vector<LocalNotification> Scheduled() const override { return schedule.Scheduled(); }

 private:
  void Keep();
  std::filesystem::path path;
  NotificationSchedule schedule;
};

}  // namespace plenora::engine
