#pragma once
// The long-lived objects the start sequence creates once and keeps across every scene change:
// the app-state tracker, the back key with its exit pop-up, the channel's ad bridge and its
// audio switches, and the notice that progress cannot be saved.
namespace plenora::EssentialObjects {

inline constexpr const char* kAppServices = "essentials/AppServices";
void Register();

}  // namespace plenora::EssentialObjects
