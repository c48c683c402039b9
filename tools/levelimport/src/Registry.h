#pragma once
// Puts imported levels into the build: the content settings list every level
// (settings/ContentSettings.json: `availableLevels`, daily months in `dailyChallenges`) and the
// levels progression orders map levels into blocks (default-game-config.json,
// "levels_progression"). All paths are inside one assets folder.
#include <string>
#include <vector>

namespace plenora::levelimport {

struct Registration {
  std::string id;
  // A map level goes into the progression block of this name (made when missing)...
  std::string block;
  std::string type = "Default";
  int countKeys = 0;
  bool isHaveGift = false;
  // ...a daily level into this month ("2027-01", made when missing) on this day (1-based).
  std::string month;
  int day = 0;
};

// The level is part of the build already: its folder holds a level record, or the content
// settings list it.
bool IsKnownLevel(const std::string& assets, const std::string& id);

// Adds every level in order: map levels at the end of their block, daily levels on their day.
// A level listed already keeps its place when `replace` is set and is refused otherwise. A new
// month gets its dates, an icon and three cups: its own pictures when the assets have them
// (ui/daily/daily-icon-2027-01.png, ui/daily/daily-cup-2027-01-1.png to -3.png), otherwise the
// icon of its first level and empty cups. On any refusal nothing is written and `error` tells why.
// A block that grew raises the requirement of the block after it to one level before its end;
// each such change is told in `notes`. With `write` false only the refusals are looked for.
bool RegisterLevels(const std::string& assets, const std::vector<Registration>& levels, bool replace,
                    std::string& error, std::vector<std::string>* notes = nullptr, bool write = true);

}  // namespace plenora::levelimport
