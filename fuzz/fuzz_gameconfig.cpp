// The publisher's game configuration ("default-game-config.json" and what the publisher serves):
// any bytes leave a whole record, each field the default or a value of its own type.
#include <string>

#include "services/publisher/PelluxGameConfig.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  PelluxGameConfig config;
  config.Apply(fuzz::ParseJson(data, size));
  for (const char* field : {"style", "levels_progression", "ranks_settings", "reward_multipliers", "hint_1_price",
                            "initial_hints_count", "custom_level_reward", "nosuch", ""}) {
    config.TryGetField(field);
  }
  return 0;
}
