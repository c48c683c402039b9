// The levels progression arrives from remote configuration: any bytes must read as a
// progression or be refused, and whatever reads must answer every lookup and write back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "puzzle/content/LevelsProgression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto progression = plenora::LevelsProgression::Parse(text, error);
  if (!progression) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  int levels = 0;
  for (auto& block : progression->blocks) {
    for (auto& level : block.levels) {
      ++levels;
      if (progression->GetLevelConfig(level.id) == nullptr) std::abort();
      if (progression->GetLevelBlock(level.id) == nullptr) std::abort();
      progression->GetNextLevelConfig(level.id);
    }
  }
  if (levels != progression->LevelsCount()) std::abort();
  const std::string written = nlohmann::json(*progression).dump();
  auto again = plenora::LevelsProgression::Parse(written, error);
  if (!again || nlohmann::json(*again).dump() != written) std::abort();
  return 0;
}
