#pragma once
// The player's data folder: the platform's per-user folder, or the one given by --data-dir.
// Created on demand, so a fresh install or a wiped folder just works.
#include <filesystem>
#include <string_view>

namespace plenora::engine {

class DataFolder {
 public:
  // From now on the data folder is `folder`; an empty path goes back to the per-user folder.
  static void Use(std::filesystem::path folder);
  // The folder, created when missing (a failure is logged; later writes then fail and log).
  static std::filesystem::path Path();
  // A file of the data folder ("GameData", "prefs.json", ...).
  static std::filesystem::path PathOf(std::string_view fileName);
};

}  // namespace plenora::engine
