#pragma once
// The weighted reward tables of the gift screens, read from remote configuration. An entry that
// does not read, or that would take something away (a negative amount or weight), is left out
// with a logged warning, so that one bad entry does not cost the player the rest of the table.
#include <string>
#include <vector>

#include "meta/complete/RewardEntry.h"

namespace plenora {

// From the host's remote configuration; empty before the host is configured, or when the key is
// missing, is no array, or holds no usable entry. `owner` tags the log lines.
std::vector<WeightedRewardEntry> ReadRemoteRewards(const std::string& key, const std::string& owner);

// Money or hints plus a reward from remote tuning, kept within what the save file can hold.
int AddReward(int total, int amount);

}  // namespace plenora
