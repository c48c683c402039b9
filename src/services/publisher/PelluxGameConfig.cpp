/*
 * Links text keys to the record's members through one table, which lookup, listing and JSON
 * loading share. CreateDefault loads the resource and hands it to Apply, which finds the field for
 * each JSON member and lets TryApplyMember check and store the value. Current builds its record
 * this way on first use and holds it in a static slot until ResetCurrent empties it.
 */
#include "services/publisher/PelluxGameConfig.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace plenora {
namespace {
using IntField = std::int32_t PelluxGameConfig::*;
using TextField = std::string PelluxGameConfig::*;
// Pairs a key with a pointer to member. Which alternative the variant holds also tells whether the
// field is a number or text.
struct Field {
  std::string_view name;
  std::variant<IntField, TextField> member;
};

// The key is made from the member's own name, so the two cannot drift apart: PELLUX_FIELD(style)
// gives Field{"style", &PelluxGameConfig::style}.
#define PELLUX_FIELD(name) Field{#name, &PelluxGameConfig::name}
// A member added to the record needs an entry here too; without one TryGetField answers nothing
// for it and Apply reports it as unknown. The order of entries is the order FieldNames returns.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields{
      PELLUX_FIELD(style),
      PELLUX_FIELD(is_push_notifications_enabled),
      PELLUX_FIELD(levels_progression),
      PELLUX_FIELD(ranks_settings),
      PELLUX_FIELD(reward_multipliers),
      PELLUX_FIELD(is_fast_undo_enabled),
      PELLUX_FIELD(is_intersection_highlight_enabled),
      PELLUX_FIELD(hard_tutor_use_hint),
      PELLUX_FIELD(completed_levels_count_to_disable_deadlock_undo),
      PELLUX_FIELD(undo_tutorial_levels_count),
      PELLUX_FIELD(undo_tutorial_max_count),
      PELLUX_FIELD(double_tap_tutorial_levels_count_from),
      PELLUX_FIELD(double_tap_tutorial_levels_count_to),
      PELLUX_FIELD(double_tap_tutorial_max_count),
      PELLUX_FIELD(win_screen),
      PELLUX_FIELD(show_rewards),
      PELLUX_FIELD(completed_levels_to_show_multiply_screen),
      PELLUX_FIELD(level_number_to_show_multiply_screen),
      PELLUX_FIELD(show_multiply_screen_rewarded_level),
      PELLUX_FIELD(show_reward_screen),
      PELLUX_FIELD(reward_screen_biggift),
      PELLUX_FIELD(reward_screen_chestroom),
      PELLUX_FIELD(show_reward_biggift),
      PELLUX_FIELD(show_reward_chestroom),
      PELLUX_FIELD(custom_level_reward),
      PELLUX_FIELD(daily_level_reward),
      PELLUX_FIELD(rewarded_level_gem_count),
      PELLUX_FIELD(show_rank),
      PELLUX_FIELD(completed_levels_count_to_unlock_challenge),
      PELLUX_FIELD(days_count_to_make_challenge_level_paid),
      PELLUX_FIELD(all_daily_levels_free),
      PELLUX_FIELD(unlock_challenge_level_price),
      PELLUX_FIELD(chests_room_rewards),
      PELLUX_FIELD(chests_room_best_rewards),
      PELLUX_FIELD(big_gift_rewards),
      PELLUX_FIELD(is_rewarded_level_popup_available),
      PELLUX_FIELD(hint_1_price),
      PELLUX_FIELD(hint_10_price),
      PELLUX_FIELD(levels_before_banner),
      PELLUX_FIELD(levels_before_interstitial),
      PELLUX_FIELD(lvls_before_segment_inter),
      PELLUX_FIELD(initial_hints_count),
      PELLUX_FIELD(hints_for_reward),
      PELLUX_FIELD(count_completed_puzzles_for_available_rewards),
      PELLUX_FIELD(dynamic_double_tap_tutorial),
  };
  return fields;
}
#undef PELLUX_FIELD

// The table does not change once built, so the returned pointer stays valid between calls.
const Field* FindField(std::string_view name) {
  for (const auto& f : Fields())
    if (f.name == name) return &f;
  return nullptr;
}

// Stores a value only after it has passed the checks, so a false answer leaves the config
// untouched.
bool TryApplyMember(PelluxGameConfig& config, const Field& field, const nlohmann::json& value) {
  if (auto* intField = std::get_if<IntField>(&field.member)) {
    if (value.is_boolean()) {
      config.*(*intField) = value.get<bool>() ? 1 : 0;
      return true;
    }
    // Quoted numbers and floats are refused, even whole ones: neither "3" nor 3.0 is accepted for
    // a number field.
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    // Unsigned values are compared as unsigned, because a huge one turns negative in n:
    // 18446744073709551615 would become -1 and pass the signed test.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > INT32_MAX : n < INT32_MIN || n > INT32_MAX)
      return false;
    config.*(*intField) = static_cast<std::int32_t>(n);
    return true;
  }
  auto textField = std::get<TextField>(field.member);
  if (value.is_string()) {
    config.*textField = value.get<std::string>();
  } else if (value.is_structured()) {
    // Kept as compact JSON text, so [1, 2] is stored as "[1,2]" and can be parsed again by a
    // reader that wants JSON.
    config.*textField = value.dump();
  } else {
    return false;
  }
  return true;
}

std::unique_ptr<PelluxGameConfig>& CurrentSlot() {
  static std::unique_ptr<PelluxGameConfig> current;
  return current;
}
}  // namespace

std::optional<PelluxGameConfig::Value> PelluxGameConfig::TryGetField(std::string_view key) const {
  const Field* field = FindField(key);
  if (!field) return std::nullopt;
  if (auto* intField = std::get_if<IntField>(&field->member)) return Value(this->*(*intField));
  // A field that is not a number holds text, so this get cannot throw.
  return Value(this->*std::get<TextField>(field->member));
}

std::vector<std::string> PelluxGameConfig::FieldNames() {
  std::vector<std::string> names;
  for (const Field& f : Fields()) names.emplace_back(f.name);
  return names;
}

void PelluxGameConfig::Apply(const nlohmann::json& values) {
  if (!values.is_object()) {
    engine::Log::Error("[PelluxGameConfig] game configuration must be a JSON object; defaults kept");
    return;
  }
  // Members are handled one by one: a bad one is logged and the others still apply. The skipped
  // field keeps whatever it held before the call, which in CreateDefault is the default.
  for (const auto& [key, value] : values.items()) {
    const Field* field = FindField(key);
    if (!field) {
      engine::Log::Warning("[PelluxGameConfig] unknown field '" + key + "' ignored");
    } else if (!TryApplyMember(*this, *field, value)) {
      engine::Log::Error("[PelluxGameConfig] field '" + key + "' has a value of the wrong type (" + value.dump() +
                         "); default kept");
    }
  }
}

PelluxGameConfig PelluxGameConfig::CreateDefault() {
  PelluxGameConfig config;
  nlohmann::json values;
  if (engine::Platform::Assets().TryLoadJson(ResourceAddress, values)) {
    // Laid over the in-class defaults, so the resource may name just the fields it changes.
    config.Apply(values);
  } else {
    engine::Log::Error("[PelluxGameConfig] resource default-game-config missing or unreadable; defaults kept");
  }
  return config;
}

PelluxGameConfig& PelluxGameConfig::Current() {
  auto& slot = CurrentSlot();
  if (!slot) slot = std::make_unique<PelluxGameConfig>(CreateDefault());
  return *slot;
}

// Destroys the record, so a reference obtained earlier from Current must not be used after this.
void PelluxGameConfig::ResetCurrent() { CurrentSlot().reset(); }

}  // namespace plenora
