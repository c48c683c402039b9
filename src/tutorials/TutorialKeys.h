#pragma once
// Tutorial ids as the save file stores them among the completed tutorials.
namespace plenora::TutorialKeys::Tutorials {

inline constexpr const char* Onboarding = "onboarding";
inline constexpr const char* Collection = "collection";
inline constexpr const char* Hint = "hint";
inline constexpr const char* Undo = "undo";
inline constexpr const char* Zoom = "zoom";
inline constexpr const char* DynamicUndo = "dynamic_undo";
inline constexpr const char* DynamicDoubleTap = "dynamic_double_tap";

}  // namespace plenora::TutorialKeys::Tutorials
