#pragma once
#include <string_view>

namespace plenora::engine {

// Opens a web page in the system's browser (policy pages, store links).
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Answers false, with a logged reason, for anything but a web URL (IsWebUrl) or a failed launch.
  virtual bool TryOpen(std::string_view url) = 0;
};

}  // namespace plenora::engine
