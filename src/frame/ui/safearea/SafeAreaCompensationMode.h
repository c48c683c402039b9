#pragma once
#include <cstdint>

namespace plenora {

// Which edge of a safe-area fitted parent a child reaches back out to.
enum class SafeAreaCompensationMode : std::uint8_t { None = 0, Top = 1, Bottom = 2 };

}  // namespace plenora
