#pragma once
// Channels and pending notifications, as kept by the notification centers, with their JSON form
// ({"channels": [...], "scheduled": [{..., "fireTime": "2026-12-24T10:00:00"}]}).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/notifications/LocalNotification.h"
#include "engine/platform/notifications/NotificationChannel.h"

namespace plenora::engine {

class NotificationSchedule {
 public:
  void RegisterChannel(const NotificationChannel& channel);
  bool HasChannel(const std::string& id) const;
  void Add(const LocalNotification& notification);
  void ClearNotifications() { scheduled.clear(); }

  const std::vector<NotificationChannel>& Channels() const { return channels; }
  const std::vector<LocalNotification>& Scheduled() const { return scheduled; }

  nlohmann::json ToJson() const;
  // Answers false with the reason in `error` when `json` is not a schedule; `schedule` is then
  // left as it was.
  static bool TryFromJson(const nlohmann::json& json, NotificationSchedule& schedule,
                          std::string& error);

  static std::string FormatLocalTime(std::chrono::local_seconds time);
  static bool TryParseLocalTime(const std::string& text, std::chrono::local_seconds& time);

 private:
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
};

}  // namespace plenora::engine
