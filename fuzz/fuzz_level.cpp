// A level file ("levels/<id>/level.json") is read when the content settings list it: any bytes
// give a level or leave that level out with a logged reason, and the levels around it stay.
#include <memory>

#include "engine/platform/assets/AssetLoader.h"
#include "puzzle/content/ContentSettings.h"
#include "puzzle/content/LevelPreset.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plenora;
  fuzz::Quiet();
  const auto& root = fuzz::ScratchFolder("level");
  static const bool settingsWritten = (fuzz::WriteFile(root / "settings" / "ContentSettings.json", R"({
    "tutorialLevels": ["levels/fuzzed/level.json"],
    "availableLevels": ["levels/before/level.json", "levels/fuzzed/level.json", "levels/after/level.json"]})"),
                                       fuzz::WriteFile(root / "levels" / "before" / "level.json", R"({"id": "before"})"),
                                       fuzz::WriteFile(root / "levels" / "after" / "level.json", R"({"id": "after"})"), true);
  (void)settingsWritten;
  fuzz::WriteFile(root / "levels" / "fuzzed" / "level.json", fuzz::Text(data, size));

  const engine::AssetLoader assets(root);
  const auto settings = ContentSettings::Load(assets);
  int good = 0;
  for (const auto& level : settings->availableLevels) good += level.id == "before" || level.id == "after";
  if (good < 2) std::abort();  // a bad level costs itself only
  for (const auto& level : settings->tutorialLevels) {
    // The references come from the file: resolving them never leaves the assets folder.
    std::filesystem::path file;
    for (const auto* reference : {&level.puzzleReference, &level.iconReference, &level.modelReference}) {
      if (assets.TryResolve(*reference, file) &&
          std::filesystem::relative(file, root).native().starts_with(".."))
        std::abort();
    }
  }
  return 0;
}
