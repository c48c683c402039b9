#pragma once
// The application's version string, written into the save file and sent with web requests.
#include <string_view>

// The build sets PLENORA_VERSION from the project version.
#ifndef PLENORA_VERSION
#define PLENORA_VERSION "1.1.0"
#endif

namespace plenora::engine {

constexpr std::string_view AppVersion() { return PLENORA_VERSION; }

}  // namespace plenora::engine
