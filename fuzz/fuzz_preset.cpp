// Any bytes as a level's picture: the reader answers a preset or a reason, never a crash, and a
// puzzle built from what it answers plays without fault. Presets that parse but fail validation
// are played too, unchecked, so that the model itself stays safe on content it cannot trust.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "puzzle/model/Puzzle.h"
#include "puzzle/model/preset/PuzzlePresetReader.h"

namespace {

using namespace plenora;

void Play(const PuzzlePreset& preset) {
  if (preset.vertices.size() > 4000 || preset.triangles.size() > 8000) return;  // keep runs short
  Puzzle puzzle(preset, "fuzz");
  puzzle.Initialize();
  const int count = static_cast<int>(puzzle.Vertices().size());
  for (int step = 0; step < 48 && !puzzle.IsComplete(); ++step) {
    switch (step % 6) {
      case 0:
      case 1:
        puzzle.TryUseHint();
        break;
      case 2:
        puzzle.TryAddConnection(step % (count + 1), (step * 7 + 1) % (count + 2) - 1, Puzzle::ConnectionChecks::All());
        break;
      case 3:
        puzzle.TryUndo();
        break;
      case 4:
        if (count > 0) puzzle.RemoveActiveConnections(puzzle.Vertices()[static_cast<std::size_t>(step % count)]);
        break;
      default:
        puzzle.IsDeadLocked();
        puzzle.ContainsIncorrectConnections();
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = PuzzlePresetReader::TryRead(text);
  if (read.preset) {
    Play(*read.preset);
    return 0;
  }
  const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || read.error.find("nested deeper") != std::string::npos) return 0;
  try {
    Play(PuzzlePresetReader::FromJson(json));
  } catch (const nlohmann::json::exception&) {
    // a field of the wrong type: the reader reported it already
  }
  return 0;
}
