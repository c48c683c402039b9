#include "services/remoteconfig/RemoteConfigKeys.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "services/remoteconfig/RemoteValueConversion.h"
#include "services/remoteconfig/WebRemoteConfigCache.h"

namespace plenora::RemoteConfigKeys {
namespace {

enum class Type { Bool, Int, Text, ScreenType, Record, List };

const std::unordered_map<std::string_view, Type>& Types() {
  static const std::unordered_map<std::string_view, Type> types = {
      {"style", Type::Text},
      {"is_push_notifications_enabled", Type::Bool},
      {"levels_progression", Type::Record},
      {"ranks_settings", Type::Record},
      {"reward_multipliers", Type::Record},
      {"is_fast_undo_enabled", Type::Bool},
      {"is_intersection_highlight_enabled", Type::Bool},
      {"hard_tutor_use_hint", Type::Bool},
      {"completed_levels_count_to_disable_deadlock_undo", Type::Int},
      {"dynamic_undo_tutorial", Type::Bool},
      {"undo_tutorial_levels_count", Type::Int},
      {"undo_tutorial_max_count", Type::Int},
      {"double_tap_tutorial_levels_count_from", Type::Int},
      {"double_tap_tutorial_levels_count_to", Type::Int},
      {"double_tap_tutorial_max_count", Type::Int},
      {"win_screen", Type::ScreenType},
      {"show_rewards", Type::Bool},
      {"completed_levels_to_show_multiply_screen", Type::Int},
      {"level_number_to_show_multiply_screen", Type::Int},
      {"show_multiply_screen_rewarded_level", Type::Bool},
      {"show_reward_screen", Type::Bool},
      {"reward_screen_biggift", Type::Int},
      {"reward_screen_chestroom", Type::Int},
      {"show_reward_biggift", Type::Bool},
      {"show_reward_chestroom", Type::Bool},
      {"custom_level_reward", Type::Int},
      {"daily_level_reward", Type::Int},
      {"rewarded_level_gem_count", Type::Int},
      {"show_rank", Type::Bool},
      {"completed_levels_count_to_unlock_challenge", Type::Int},
      {"days_count_to_make_challenge_level_paid", Type::Int},
      {"all_daily_levels_free", Type::Bool},
      {"unlock_challenge_level_price", Type::Int},
      {"chests_room_rewards", Type::List},
      {"chests_room_best_rewards", Type::List},
      {"big_gift_rewards", Type::List},
      {"is_rewarded_level_popup_available", Type::Bool},
      {"hint_1_price", Type::Int},
      {"hint_10_price", Type::Int},
      {"levels_before_banner", Type::Int},
  };
  return types;
}

// A record or list given as itself or as JSON text.
bool IsStructured(const nlohmann::ordered_json& value, bool record) {
  const auto fits = [record](const nlohmann::ordered_json& v) { return record ? v.is_object() : v.is_array(); };
  if (fits(value)) return true;
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  if (!WebRemoteConfigCache::IsShallow(text)) return false;
  const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  return !parsed.is_discarded() && fits(parsed);
}

}  // namespace

bool FitsKnownType(const std::string& key, const nlohmann::ordered_json& value, std::string& expected) {
  const auto known = Types().find(key);
  if (known == Types().end()) return true;
  switch (known->second) {
    case Type::Bool: {
      bool flag = false;
      expected = "boolean";
      return TryConvertValue(value, RemoteValueTarget::Of(flag));
    }
    case Type::Int: {
      std::int32_t number = 0;
      expected = "32-bit integer";
      return TryConvertValue(value, RemoteValueTarget::Of(number));
    }
    case Type::Text: {
      std::string text;
      expected = "text";
      return TryConvertValue(value, RemoteValueTarget::Of(text));
    }
    case Type::ScreenType:
      expected = "screen type (\"Default\" or \"Style3D_V1\")";
      return value == "Default" || value == "Style3D_V1" || value == 0 || value == 1;
    case Type::Record:
      expected = "JSON object";
      return IsStructured(value, true);
    case Type::List:
      expected = "JSON list";
      return IsStructured(value, false);
  }
  return true;
}

}  // namespace plenora::RemoteConfigKeys
