#pragma once
#include <string_view>

namespace plenora::engine {

// Only http and https addresses with a host and no spaces or control characters leave the game:
// policy links come from settings and remote data.
bool IsWebUrl(std::string_view url);

}  // namespace plenora::engine
