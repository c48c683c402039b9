/*
 * Keeps the schedule in memory and writes the whole of it back to the file after each change, so
 * the next start finds the same channels and notifications. Reading happens once, in the
 * constructor.
 */
#include "engine/platform/notifications/FileNotificationCenter.h"

#include "engine/log/Log.h"
#include "engine/platform/storage/Files.h"

namespace plenora::engine {

FileNotificationCenter::FileNotificationCenter(std::filesystem::path path) : path(std::move(path)) {
  // A missing file is the normal first start and is not logged. `this->path` is needed because the
  // parameter of the same name has been moved from.
  if (!Files::Exists(this->path)) return;
  std::string content;
  std::string error;
  if (Files::TryRead(this->path, content, error)) {
    // With exceptions off, broken text gives a discarded value; that is no object, so TryFromJson
    // refuses it and supplies the error.
    nlohmann::json json = nlohmann::json::parse(content, nullptr, false);
    if (NotificationSchedule::TryFromJson(json, schedule, error)) return;
  }
  Log::Error("[Notifications] cannot read " + this->path.string() + ": " + error +
             "; starting with no schedule");
}

void FileNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  schedule.RegisterChannel(channel);
  Log::Info("[Notifications] channel '" + channel.id + "' (" + channel.name + ")");
  Keep();
}

bool FileNotificationCenter::Schedule(const LocalNotification& notification) {
  if (!schedule.HasChannel(notification.channelId)) {
    Log::Warning("[Notifications] no channel '" + notification.channelId + "'; '" +
                 notification.title + "' dropped");
    return false;
  }
  schedule.Add(notification);
  Log::Info("[Notifications] '" + notification.title + "' at " +
            NotificationSchedule::FormatLocalTime(notification.fireTime) + " on '" +
            notification.channelId + "'");
  Keep();
  return true;
}

void FileNotificationCenter::CancelAll() {
  // The channels stay registered, so new notifications can be scheduled straight away.
  schedule.ClearNotifications();
  Log::Info("[Notifications] all notifications cancelled");
  Keep();
}

void FileNotificationCenter::Keep() {
  // The replace handler writes invalid UTF-8 in a title or text as the replacement character; the
  // default handler would throw.
  Files::TryWrite(path, schedule.ToJson().dump(2, ' ', false,
                                                nlohmann::json::error_handler_t::replace));
}

}  // namespace plenora::engine
