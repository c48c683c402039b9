#pragma once
// The publisher's game-configuration record: one field per remote key, named like the key.
// A new record holds the defaults below, then the "default-game-config" resource over them;
// the publisher stand-in keeps the current record for the whole run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plenora {

struct PelluxGameConfig {
  static constexpr const char* ResourceAddress = "default-game-config.json";

  std::string style = "default";
  std::int32_t is_push_notifications_enabled = 0;
  std::string levels_progression;
  std::string ranks_settings;
  std::string reward_multipliers;
  std::int32_t is_fast_undo_enabled = 0;
  std::int32_t is_intersection_highlight_enabled = 0;
  std::int32_t hard_tutor_use_hint = 0;
  std::int32_t completed_levels_count_to_disable_deadlock_undo = 0;
  std::int32_t undo_tutorial_levels_count = 0;
  std::int32_t undo_tutorial_max_count = 0;
  std::int32_t double_tap_tutorial_levels_count_from = 0;
  std::int32_t double_tap_tutorial_levels_count_to = 0;
  std::int32_t double_tap_tutorial_max_count = 0;
  std::string win_screen;
  std::int32_t show_rewards = 0;
  std::int32_t completed_levels_to_show_multiply_screen = 0;
  std::int32_t level_number_to_show_multiply_screen = 0;
  std::int32_t show_multiply_screen_rewarded_level = 0;
  std::int32_t show_reward_screen = 0;
  std::int32_t reward_screen_biggift = 0;
  std::int32_t reward_screen_chestroom = 0;
  std::int32_t show_reward_biggift = 0;
  std::int32_t show_reward_chestroom = 0;
  std::int32_t custom_level_reward = 0;
  std::int32_t daily_level_reward = 0;
  std::int32_t rewarded_level_gem_count = 0;
  std::int32_t show_rank = 0;
  std::int32_t completed_levels_count_to_unlock_challenge = 0;
  std::int32_t days_count_to_make_challenge_level_paid = 0;
  std::int32_t all_daily_levels_free = 0;
  std::int32_t unlock_challenge_level_price = 0;
  std::string chests_room_rewards;
  std::string chests_room_best_rewards;
  std::string big_gift_rewards;
  std::int32_t is_rewarded_level_popup_available = 0;
  std::int32_t hint_1_price = 0;
  std::int32_t hint_10_price = 0;
  std::int32_t levels_before_banner = 0;
  // Read by the publisher SDK only.
  std::int32_t levels_before_interstitial = 0;
  std::int32_t lvls_before_segment_inter = 0;
  std::int32_t initial_hints_count = 3;
  std::int32_t hints_for_reward = 2;
  std::int32_t count_completed_puzzles_for_available_rewards = 0;
  std::int32_t dynamic_double_tap_tutorial = 0;

  using Value = std::variant<std::int32_t, std::string>;
  // The field named `key` (exact case), or nothing when the record has no such field.
  std::optional<Value> TryGetField(std::string_view key) const;
  // Every field's name, in the record's order.
  static std::vector<std::string> FieldNames();

  // Overwrites the fields named by the members of a JSON object. A member of the wrong type
  // (or an unknown name) is logged and skipped; a structured value for a text field is kept as
  // its JSON text. Anything but an object is logged and changes nothing.
  void Apply(const nlohmann::json& values);

  // Defaults, then the "default-game-config" resource; a missing or broken resource is logged
  // and leaves the defaults.
  static PelluxGameConfig CreateDefault();

  // The publisher stand-in's current record, created on first use.
  static PelluxGameConfig& Current();
  // Builds the current record afresh on next use (a new run, in tests).
  static void ResetCurrent();
};

}  // namespace plenora
