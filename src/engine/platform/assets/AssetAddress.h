#pragma once
// Turns an asset address ("levels/cat/preset.json") into a file below the assets folder.
// Addresses come from level data, so one that could leave the folder is refused.
#include <filesystem>
#include <string>
#include <string_view>

namespace plenora::engine {

class AssetAddress {
 public:
  // Answers false with the reason in `error` for an empty or absolute address, a ".." part,
  // a backslash or a control character.
  static bool TryResolve(const std::filesystem::path& root, std::string_view address,
                         std::filesystem::path& file, std::string& error);
};

}  // namespace plenora::engine
