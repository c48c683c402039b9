#pragma once
// A notification scheduled at a local wall-clock time.
#include <chrono>
#include <string>

namespace plenora::engine {

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // empty: the app's own icon
  std::string channelId;
  std::chrono::local_seconds fireTime{};

  bool operator==(const LocalNotification&) const = default;
};

}  // namespace plenora::engine
