#pragma once
// Runs of the whole game for end-to-end tests. Each run gets a process of its own, since the
// Director and the host are process-wide exactly as in the shipped game; and small readers of
// what a run leaves behind.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Options.h"
#include "frame/host/ObfuscationUtils.h"

namespace plenora::testing {

// Runs `body` in a child process; answers its exit code, or -1 when it did not exit normally.
inline int InChildProcess(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const int code = body();
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The save file of a player data folder, decoded.
inline nlohmann::json ReadSave(const std::filesystem::path& dataDir) {
  return nlohmann::json::parse(ObfuscationUtils::DeobfuscateBase64(ReadFile(dataDir / "GameData")));
}

// A headless run at 60 frames a second on the repository's assets, with its data folder and
// log file in `folder`.
inline Options HeadlessRun(const std::filesystem::path& folder) {
  Options options;
  options.headless = true;
  options.fixedDt = 1.0 / 60;
  options.dataDir = (folder / "data").string();
  options.assetsDir = std::string(PLENORA_SOURCE_DIR) + "/assets";
  options.logFile = (folder / "log.txt").string();
  return options;
}

}  // namespace plenora::testing
