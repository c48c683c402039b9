#pragma once
// A channel of local notifications; registering an existing id updates it.
#include <string>

namespace plenora::engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the service's "default" level
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;

  bool operator==(const NotificationChannel&) const = default;
};

}  // namespace plenora::engine
