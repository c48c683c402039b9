#pragma once
#include <string>
#include <vector>

#include "engine/platform/web/IUrlOpener.h"

namespace plenora::engine {

// The URL double for tests: records every URL it was asked to open and refuses as the real one.
class RecordingUrlOpener : public IUrlOpener {
 public:
  bool TryOpen(std::string_view url) override;
  const std::vector<std::string>& Requested() const { return requested; }
  const std::vector<std::string>& Opened() const { return opened; }

 private:
  std::vector<std::string> requested;
  std::vector<std::string> opened;
};

}  // namespace plenora::engine
