#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <regex>

namespace plenora {

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  Options o;
  std::string window;
  std::string now;
  std::string tab;
  CLI::App app{"Plenora: draw the lines, fill the picture."};
  app.name("plenora");
  app.add_option("--data-dir", o.dataDir, "folder of the player's data (save file, settings, caches)");
  app.add_option("--assets", o.assetsDir, "folder of the game's assets")->check(CLI::ExistingDirectory);
  app.add_option("--window", window, "window size as WIDTHxHEIGHT (default 540x960)");
  app.add_flag("--fullscreen", o.fullscreen, "start in full screen");
  app.add_flag("--headless", o.headless, "render offscreen with the software renderer, no window");
  app.add_option("--frames", o.frames, "quit after this many frames (0: no limit)")->check(CLI::NonNegativeNumber);
  app.add_option("--fixed-dt", o.fixedDt, "fixed frame time in seconds (0: real time)")
      ->check(CLI::Validator(
          [](std::string& text) {
            // A range check alone lets "nan" through: every comparison with it is false.
            const double dt = std::strtod(text.c_str(), nullptr);
            return std::isfinite(dt) && dt >= 0.0 && dt <= 1.0 ? std::string() : "must be a number from 0 to 1";
          },
          "FLOAT in [0 - 1]"));
  app.add_option("--seed", o.seed, "seed of every random choice");
  app.add_option("--level", o.level, "enter this level after start-up");
  app.add_flag("--autoplay", o.autoplay, "let the auto player solve every level and play on");
  app.add_option("--screenshot", o.screenshot, "write the last frame as PNG at exit");
  app.add_option("--remote-config-url", o.remoteConfigUrl, "base address of the web configuration");
  app.add_option("--log", o.logFile, "also append the log to this file");
  app.add_option("--tab", tab, "the map's tab to open first: map or daily")->check(CLI::IsMember({"map", "daily"}));
  app.add_flag("--dev", o.dev, "open the developer panel (F12 shows and hides it)");
  auto* nowOption = app.add_option("--now", now, "start the game clock at this local time, YYYY-MM-DDTHH:MM:SS");

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2, std::string("plenora: ") + e.what() + "\nRun with --help for more information."};
  }

  if (!window.empty()) {
    static const std::regex size(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(window, m, size))
      return {std::nullopt, 2, "plenora: --window takes WIDTHxHEIGHT, for example 540x960 (got '" + window + "')"};
    o.windowWidth = std::stoi(m[1]);
    o.windowHeight = std::stoi(m[2]);
  }
  if (nowOption->count() > 0) {
    o.now = engine::ParseLocalDateTime(now);
    if (!o.now)
      return {std::nullopt, 2,
              "plenora: --now takes a local date and time as YYYY-MM-DDTHH:MM:SS, for example 2026-12-25T09:30:00 (got '" +
                  now + "')"};
  }
  o.dailyTab = tab == "daily";
  if (o.headless && o.fixedDt == 0) o.fixedDt = 1.0 / 60.0;
  return {o, 0, {}};
}

}  // namespace plenora
