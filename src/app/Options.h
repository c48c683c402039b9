#pragma once
// The game's command line. Parse() never exits the process: it answers what to do, so that
// main() decides, and tests can feed it any argument list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock/LocalDateTime.h"

namespace plenora {

struct Options {
  std::string dataDir;       // empty: the platform's per-user folder
  std::string assetsDir;     // empty: the assets folder beside the program or of the source tree
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  bool headless = false;
  int frames = 0;            // 0: run until the player quits
  double fixedDt = 0;        // 0: real time (headless runs default to 1/60)
  std::optional<std::uint64_t> seed;
  std::string level;
  bool autoplay = false;
  std::string screenshot;
  std::string remoteConfigUrl;
  std::string logFile;
  std::optional<engine::DateTime> now;  // the game clock starts here instead of the machine's time
  bool dailyTab = false;  // the map opens on its daily-challenge tab
  bool dev = false;       // the developer panel is open from the first frame
};

struct ParsedOptions {
  std::optional<Options> options;  // nothing when the program should end
  int exitCode = 0;                // 0 after --help, non-zero after a bad command line
  std::string message;             // help text or the error to print
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

}  // namespace plenora
