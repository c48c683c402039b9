/*
 * Settles where saved files go: the folder given to Use, or else SDL's per-user folder, which is
 * looked up once and kept. Path makes sure the folder exists on each call, and PathOf builds on
 * it. Nothing guards the chosen folder, so call Use before other threads ask for paths; paths
 * handed out earlier do not follow a change.
 */
#include "engine/platform/storage/DataFolder.h"

#include <SDL.h>

#include <system_error>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {

std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path PerUserFolder() {
  static const std::filesystem::path folder = [] {
    char* pref = SDL_GetPrefPath("", "Plenora");
    if (pref == nullptr) {
      Log::Error(std::string("[DataFolder] no per-user folder (") + SDL_GetError() +
                 "), using plenora-data beside the working folder");
      return std::filesystem::path("plenora-data");
    }
    std::filesystem::path path(pref);
    // SDL allocated the string, so it goes back to SDL once the path holds its own copy.
    SDL_free(pref);
    return path;
  }();
  return folder;
}

}  // namespace

void DataFolder::Use(std::filesystem::path folder) { ChosenFolder() = std::move(folder); }

std::filesystem::path DataFolder::Path() {
  std::filesystem::path folder = ChosenFolder().empty() ? PerUserFolder() : ChosenFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Asked for at every write: one line per folder says it, not one per write.
  static std::filesystem::path reported;
  if (error && reported != folder) {
    reported = folder;
    Log::Error("[DataFolder] cannot create " + folder.string() + ": " + error.message() +
               "; nothing can be saved there in this run");
  }
  return folder;
}

// The name must be relative, since joining an absolute path would discard the folder.
std::filesystem::path DataFolder::PathOf(std::string_view fileName) { return Path() / fileName; }

}  // namespace plenora::engine
