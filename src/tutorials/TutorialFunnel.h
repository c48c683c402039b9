#pragma once
// The analytics funnel of a new player ("tech_funnel" steps).
namespace plenora::TutorialFunnel {

void Send(const char* step);

}  // namespace plenora::TutorialFunnel
