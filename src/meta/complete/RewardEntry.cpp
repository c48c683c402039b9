/*
 * Converts JSON into reward types and entries, and reports whatever does not fit by throwing,
 * never by substituting a value. The weighted overload reads the shared fields through the plain
 * one, which in turn reads its type through the RewardType overload.
 */
#include "meta/complete/RewardEntry.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/CheckedJson.h"

namespace plenora {

void from_json(const nlohmann::json& json, RewardType& type) {
  if (json.is_number_integer()) {
    // Read as 64 bits so that the range check sees the real number: cut to 32 bits first,
    // 4294967297 would pass as 1.
    const auto value = json.get<std::int64_t>();
    if (value < 0 || value > 2) throw std::invalid_argument("no reward type " + std::to_string(value));
    type = static_cast<RewardType>(value);
    return;
  }
  // A value that is neither an integer nor a string throws here.
  const std::string name = json.get<std::string>();
  if (name == "None") {
    type = RewardType::None;
  } else if (name == "Hints") {
    type = RewardType::Hints;
  } else if (name == "Gems") {
    type = RewardType::Gems;
  } else {
    throw std::invalid_argument("no reward type \"" + name + "\"");
  }
}

// Read strictly: an amount is a whole number in range (1e30 or 5.5 is refused, not cut), a
// weight a finite number that is not negative.
void from_json(const nlohmann::json& json, RewardEntry& entry) {
  entry.type = json.at("type").get<RewardType>();
  engine::checked_json::ReadValue(json.at("amount"), entry.amount);
  if (entry.amount < 0) throw nlohmann::json::type_error::create(302, "a reward of a negative amount", &json);
}

void from_json(const nlohmann::json& json, WeightedRewardEntry& entry) {
  // The cast selects the RewardEntry overload; without it this function would call itself.
  from_json(json, static_cast<RewardEntry&>(entry));
  // Reset first, so an entry object that is reused does not keep its old weight when the key is
  // missing.
  entry.weight = 0.0f;
  if (const auto weight = json.find("weight"); weight != json.end()) engine::checked_json::ReadValue(*weight, entry.weight);
  if (entry.weight < 0.0f) throw nlohmann::json::type_error::create(302, "a reward of a negative weight", &json);
}

}  // namespace plenora
