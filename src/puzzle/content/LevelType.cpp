/*
 * Converts level types between enumerator, name and JSON. Both directions go through one name
 * table indexed by the enumerator's value.
 */
#include "puzzle/content/LevelType.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace plenora {
namespace {

// The order must follow the enumerator values: position 3 holds "Tutorial" because
// LevelType::Tutorial is 3. A new type needs its name here and in the error text of from_json.
constexpr std::array<std::string_view, 5> kNames = {"Default", "Rewarded", "Premium", "Tutorial", "Daily"};

}  // namespace

std::string_view LevelTypeName(LevelType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative value turns into a huge index in the cast, so this one comparison covers both ends.
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<LevelType> TryParseLevelType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<LevelType>(i);
  }
  return std::nullopt;
}

void from_json(const nlohmann::json& json, LevelType& type) {
  if (json.is_string()) {
    const auto parsed = TryParseLevelType(json.get_ref<const std::string&>());
    if (!parsed) {
      throw nlohmann::json::type_error::create(302, "unknown level type \"" + json.get<std::string>() + "\"", &json);
    }
    type = *parsed;
    return;
  }
  if (json.is_number_integer()) {
    const auto number = json.get<long long>();
    // A fraction such as 1.0 never gets this far, since it is not an integer in JSON terms.
    if (number >= 0 && number < static_cast<long long>(kNames.size())) {
      type = static_cast<LevelType>(number);
      return;
    }
  }
  throw nlohmann::json::type_error::create(302, "level type must be one of Default, Rewarded, Premium, Tutorial, Daily", &json);
}

void to_json(nlohmann::json& json, LevelType type) { json = std::string(LevelTypeName(type)); }

}  // namespace plenora
