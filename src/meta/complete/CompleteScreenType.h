#pragma once
// How the level-complete screen shows the finished picture ("win_screen").
#include <cstdint>

#include <nlohmann/json.hpp>

namespace plenora {

enum class CompleteScreenType : std::int32_t { Default = 0, Style3D_V1 = 1 };

NLOHMANN_JSON_SERIALIZE_ENUM(CompleteScreenType, {{CompleteScreenType::Default, "Default"},
                                                  {CompleteScreenType::Style3D_V1, "Style3D_V1"}})

}  // namespace plenora
