/*
 * Checks the URL, starts the desktop's opener and returns without waiting for it. An answer of
 * true means that the program was started, not that a page appeared.
 */
#include "engine/platform/web/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/platform/web/WebUrl.h"

extern char** environ;

namespace plenora::engine {

bool SystemUrlOpener::TryOpen(std::string_view url) {
  if (!IsWebUrl(url)) {
    Log::Warning("[Url] refused to open '" + std::string(url) + "': not an http or https URL");
    return false;
  }
  std::string program = "xdg-open";
  // argv needs writable, null-terminated text, which a string_view does not promise.
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error code itself, so errno is not consulted.
  int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("[Url] cannot launch xdg-open for '" + argument + "': " + std::strerror(error));
    return false;
  }
  // Reap the launcher so that it does not linger as a zombie.
  std::thread([pid] {
    // waitpid blocks until the launcher exits, hence the separate thread.
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  Log::Info("[Url] opening '" + argument + "'");
  return true;
}

}  // namespace plenora::engine
