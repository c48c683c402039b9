#pragma once
// The application's version string, written into the save file and sent with web requests.
#include <string_view>

#ifndef PLENORA_VERSION
#define PLENORA_VERSION "0.1.0"
#endif

namespace plenora::engine {

constexpr std::string_view AppVersion() { return PLENORA_VERSION; }

}  // namespace plenora::engine
