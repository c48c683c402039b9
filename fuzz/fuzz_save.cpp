// The save reader on any bytes. Input starting with '{' is taken as the decoded JSON text, so
// mutations reach the field readers; anything else is the content of "GameData" itself.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/storage/DataFolder.h"
#include "progress/Inventory.h"
#include "progress/SaveFileError.h"

namespace {

// A data folder of its own for the whole run, removed at exit.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plenora-fuzz-save-XXXXXX").string();
    path = mkdtemp(pattern.data());
    plenora::engine::DataFolder::Use(path);
    plenora::engine::Log::SetEchoToStderr(false);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
};

const std::filesystem::path& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = Folder();
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (!input.empty() && input[0] == '{') {
    try {
      (void)plenora::Inventory::DeserializeWithData(input)->ToJson();
    } catch (const plenora::SaveDataError&) {
      // a refused save is the expected answer; anything else escapes and fails the run
    }
    return 0;
  }
  std::ofstream(folder / "GameData", std::ios::binary | std::ios::trunc) << input;
  auto inventory = plenora::Inventory::Deserialize(folder / "GameData");
  (void)inventory->ToJson();
  // Unreadable saves are kept under numbered names; each input starts without the last one's.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("GameData.corrupt", 0) == 0) std::filesystem::remove(entry.path());
  return 0;
}
