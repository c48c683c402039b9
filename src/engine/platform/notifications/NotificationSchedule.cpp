/*
 * Holds channels, unique by id, and notifications in the order they were added, and converts both
 * to and from JSON. Times travel as local text with whole seconds and no zone, written by
 * FormatLocalTime and read back by TryParseLocalTime. Add does not check the channel; a caller
 * that cares asks HasChannel first.
 */
#include "engine/platform/notifications/NotificationSchedule.h"

#include <algorithm>
#include <cstdio>

namespace plenora::engine {

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
  // A known id is overwritten in place, so the channel keeps its position in the list.
  auto it = std::find_if(channels.begin(), channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it == channels.end()) {
    channels.push_back(channel);
  } else {
    *it = channel;
  }
}

bool NotificationSchedule::HasChannel(const std::string& id) const {
  return std::any_of(channels.begin(), channels.end(),
                     [&](const NotificationChannel& c) { return c.id == id; });
}

void NotificationSchedule::Add(const LocalNotification& notification) {
  scheduled.push_back(notification);
}

std::string NotificationSchedule::FormatLocalTime(std::chrono::local_seconds time) {
  using namespace std::chrono;
  // Rounds down, not towards zero, so times before 1970 work: one second before the epoch gives
  // day -1 and a clock of 23:59:59, where truncation would give day 0 and a negative clock.
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

bool NotificationSchedule::TryParseLocalTime(const std::string& text,
                                             std::chrono::local_seconds& time) {
  using namespace std::chrono;
  int y = 0;
  unsigned mo = 0, d = 0;
  int h = 0, mi = 0, s = 0;
  char tail = 0;
  // The trailing %c catches leftover text: "2026-12-24T10:00:00" fills 6 fields and passes, the
  // same with a "Z" at the end fills 7 and is refused, and one without seconds fills 5. The widths
  // are upper limits, so "2026-1-2T3:4:5" passes too.
  if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return false;
  const year_month_day date{year{y}, month{mo}, day{d}};
  // The date check knows month lengths and leap years, so 2026-02-30 is refused. `time` is written
  // only after this line.
  if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
  time = local_days{date} + hours{h} + minutes{mi} + seconds{s};
  return true;
}

nlohmann::json NotificationSchedule::ToJson() const {
  // Both lists start as arrays, so an empty schedule is written with [] and not null.
  nlohmann::json json{{"channels", nlohmann::json::array()},
                      {"scheduled", nlohmann::json::array()}};
  for (const auto& c : channels) {
    json["channels"].push_back({{"id", c.id},
                                {"name", c.name},
                                {"description", c.description},
                                {"importance", c.importance},
                                {"canBypassDnd", c.canBypassDnd},
                                {"canShowBadge", c.canShowBadge},
                                {"enableLights", c.enableLights},
                                {"enableVibration", c.enableVibration}});
  }
  for (const auto& n : scheduled) {
    json["scheduled"].push_back({{"title", n.title},
                                 {"text", n.text},
                                 {"smallIcon", n.smallIcon},
                                 {"channelId", n.channelId},
                                 {"fireTime", FormatLocalTime(n.fireTime)}});
  }
  return json;
}

bool NotificationSchedule::TryFromJson(const nlohmann::json& json, NotificationSchedule& schedule,
                                       std::string& error) {
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Filled aside and moved into `schedule` at the end, so an error halfway through changes nothing
  // for the caller.
  NotificationSchedule read;
  // A missing "id" or "fireTime", a value of the wrong type or an entry that is no object throws
  // and lands in the catch below. Other missing fields take the defaults given here.
  try {
    for (const auto& c : json.value("channels", nlohmann::json::array())) {
      NotificationChannel channel;
      channel.id = c.at("id").get<std::string>();
      channel.name = c.value("name", "");
      channel.description = c.value("description", "");
      channel.importance = c.value("importance", 3);
      channel.canBypassDnd = c.value("canBypassDnd", false);
      channel.canShowBadge = c.value("canShowBadge", false);
      channel.enableLights = c.value("enableLights", false);
      channel.enableVibration = c.value("enableVibration", false);
      // Registering also merges repeated ids: the last entry in the file wins, at the place of the
      // first.
      read.RegisterChannel(channel);
    }
    for (const auto& n : json.value("scheduled", nlohmann::json::array())) {
      LocalNotification notification;
      notification.title = n.value("title", "");
      notification.text = n.value("text", "");
      notification.smallIcon = n.value("smallIcon", "");
      notification.channelId = n.value("channelId", "");
      const std::string fireTime = n.at("fireTime").get<std::string>();
      // One bad time refuses the whole schedule, not just its own entry.
      if (!TryParseLocalTime(fireTime, notification.fireTime)) {
        error = "bad fireTime '" + fireTime + "'";
        return false;
      }
      read.Add(notification);
    }
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
  schedule = std::move(read);
  return true;
}

}  // namespace plenora::engine
