/*
 * The check is purely textual and does not look at the disk; `file` is written only after the last
 * check, so a refusal leaves it as it was.
 */
#include "engine/platform/assets/AssetAddress.h"

namespace plenora::engine {

bool AssetAddress::TryResolve(const std::filesystem::path& root, std::string_view address,
                              std::filesystem::path& file, std::string& error) {
  auto refuse = [&](const char* why) {
    error = "refused asset address '" + std::string(address) + "': " + why;
    return false;
  };
  if (address.empty()) return refuse("empty");
  for (char c : address) {
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and so as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return refuse("control character");
    if (c == '\\') return refuse("backslash");
  }
  if (address.front() == '/') return refuse("absolute path");
  std::filesystem::path relative(address);
  if (relative.has_root_path()) return refuse("absolute path");
  for (const auto& part : relative) {
    if (part == "..") return refuse("leaves the assets folder");
  }
  file = root / relative;
  return true;
}

}  // namespace plenora::engine
