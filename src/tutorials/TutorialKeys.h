/*
 * String constants shared by the tutorial code, in two namespaces. Those under Tutorials go to
 * Inventory to mark or query a tutorial, and those under AnalyticsKeys::Tutorial go to the
 * analytics helper by way of TutorialFunnel::Send.
 */
#pragma once
// Tutorial ids as the save file stores them among the completed tutorials, and the step names
// of the analytics funnel that follows a new player through the first levels.
namespace plenora::TutorialKeys::Tutorials {

// Changing one of these values would make a tutorial already stored under the old text read as not
// complete.
inline constexpr const char* Onboarding = "onboarding";
inline constexpr const char* Collection = "collection";
inline constexpr const char* Hint = "hint";
inline constexpr const char* Undo = "undo";
inline constexpr const char* Zoom = "zoom";
inline constexpr const char* DynamicUndo = "dynamic_undo";
inline constexpr const char* DynamicDoubleTap = "dynamic_double_tap";

}  // namespace plenora::TutorialKeys::Tutorials

namespace plenora::AnalyticsKeys::Tutorial {

// Names the funnel itself; the constants after it are steps within it.
inline constexpr const char* TechFunnel = "tech_funnel";
inline constexpr const char* StartLoading = "start_loading";
inline constexpr const char* AppLoaded = "app_loaded";
inline constexpr const char* FirstSwipe = "first_swipe";
inline constexpr const char* DotsConnected = "3_dots_connected";
inline constexpr const char* RemainingConnections = "remaining_connections";
inline constexpr const char* CorrectTriangles = "correct_triangles";
inline constexpr const char* CrystalRightSide = "crystal_right_side";
inline constexpr const char* CrystalLeftSide = "crystal_left_side";
inline constexpr const char* NextLevelButton = "next_level_button";
inline constexpr const char* Level2Tap = "2_level_tap";
inline constexpr const char* Level2Completed = "level_2_completed";
inline constexpr const char* Level2NextButton = "level_2_next_button";
// The number is that of the level being played: this one is sent when a level starts with two
// already finished.
inline constexpr const char* AnyLevel3Started = "any_level3_started";
inline constexpr const char* AnyLevel3Completed = "any_level3_completed";
inline constexpr const char* AnyLevel4Started = "any_level4_started";
inline constexpr const char* AnyLevel4Completed = "any_level4_completed";

}  // namespace plenora::AnalyticsKeys::Tutorial
