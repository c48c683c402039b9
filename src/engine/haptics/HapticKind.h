#pragma once

namespace plenora::engine {

// The haptics the platform offers: impacts, notification patterns, and a plain vibration.
enum class HapticKind { Default, Vibrate, Light, Medium, Heavy, Selection, Success, Warning, Failure };

const char* HapticKindName(HapticKind kind);

}  // namespace plenora::engine
