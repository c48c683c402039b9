/*
 * Parses the arguments, then either prints the message (help to stdout, errors to stderr) or runs
 * the game, and returns the resulting exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto parsed = plenora::ParseOptions(arguments);
  if (!parsed.options) {
    std::fputs((parsed.message + "\n").c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  return plenora::GameApp(*parsed.options).Run();
}
