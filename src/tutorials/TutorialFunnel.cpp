/*
 * Forwards a step name to the analytics helper under the fixed funnel name tech_funnel.
 */
#include "tutorials/TutorialFunnel.h"

#include "services/analytics/AnalyticsHelper.h"
#include "tutorials/TutorialKeys.h"

namespace plenora::TutorialFunnel {

void Send(const char* step) { AnalyticsHelper::LogTutorialStepComplete(AnalyticsKeys::Tutorial::TechFunnel, step); }

}  // namespace plenora::TutorialFunnel
