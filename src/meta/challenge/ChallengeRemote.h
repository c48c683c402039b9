#pragma once
// What the calendar reads from the remote configuration and the content settings. Each works,
// and answers its fallback, when the host or the Director is not up (tests, a failed start).
#include <string>
#include <vector>

#include "meta/challenge/ChallengeCalendar.h"

namespace plenora {

namespace challenge_remote {

ChallengePayment Payment();
const std::vector<DailyChallenge>& Challenges();
std::string TutorialLevelId();
// The game clock's local time.
DateTime Now();

}  // namespace challenge_remote
}  // namespace plenora
