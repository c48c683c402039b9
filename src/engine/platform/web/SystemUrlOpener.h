#pragma once
#include "engine/platform/web/IUrlOpener.h"

namespace plenora::engine {

// Launches "xdg-open" with the URL as its one argument, without a shell.
class SystemUrlOpener : public IUrlOpener {
 public:
  bool TryOpen(std::string_view url) override;
};

}  // namespace plenora::engine
