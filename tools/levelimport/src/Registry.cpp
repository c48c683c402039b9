/*
 * Adds levels to two JSON files of an assets folder: both are loaded, changed in memory and
 * written back once the checks have passed. RegisterLevels sends each level to a progression block
 * or a calendar month, then raises the requirements of blocks behind those that took levels, then
 * confirms that each level can be found. The helpers edit the loaded JSON directly and report a
 * refusal with false and `error`, so a half-made change is simply dropped. IsKnownLevel only
 * reads.
 */
#include "Registry.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "LevelFiles.h"
#include "progress/ChallengeDate.h"

namespace plenora::levelimport {

namespace {

using Json = nlohmann::ordered_json;  // keeps the files' key order, so diffs stay small

constexpr const char* kContentSettings = "/settings/ContentSettings.json";
constexpr const char* kGameConfig = "/default-game-config.json";
// 86,400 seconds of 10,000,000 ticks each, so one tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

// Both the lookup and the insertion in `availableLevels` use this string, so its form has to match
// the entries already stored there.
std::string LevelAddress(const std::string& id) { return "levels/" + id + "/level.json"; }

bool Load(const std::string& path, Json& json, std::string& error) {
  std::string text;
  if (!ReadTextFile(path, text, error)) return false;
  // With exceptions switched off, malformed text gives a discarded value, which the next check
  // turns into an ordinary error. Arrays and plain values are refused too, because callers look up
  // keys by name.
  json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = path + " is not a JSON object";
    return false;
  }
  return true;
}

// A missing key read as null is not an array and so counts as not containing the value.
bool Contains(const Json& list, const std::string& value) {
  return list.is_array() && std::find(list.begin(), list.end(), value) != list.end();
}

// "2027-01" -> the month's first day and its length.
bool ParseMonth(const std::string& month, std::chrono::year_month& out) {
  int y = 0;
  unsigned m = 0;
  char tail = 0;
  // The extra %c catches trailing characters: "2027-1x" has seven characters too, but fills three
  // fields instead of two.
  if (month.size() != 7 || std::sscanf(month.c_str(), "%4d-%2u%c", &y, &m, &tail) != 2) return false;
  out = std::chrono::year(y) / std::chrono::month(m);
  // Refuses what scans well but is no month, such as "2027-13" or "2027-00".
  return out.ok();
}

// Midnight at the start of the day, taken as local time without a zone, so the machine's own time
// zone plays no part here.
std::int64_t TicksAt(std::chrono::year_month_day day) {
  const auto local = std::chrono::local_days(day);
  return TicksOf(std::chrono::time_point_cast<DateTicks>(local));
}

// The month's own pictures, where the artists keep them: "ui/daily/daily-icon-2027-01.png" and
// the bronze, silver and gold cups "ui/daily/daily-cup-2027-01-1.png" to "-3.png".
std::string MonthPicture(const std::string& assets, const std::string& name) {
  const std::string address = "ui/daily/daily-" + name + ".png";
  // The check needs the assets folder in front, but the address handed back is relative to it, as
  // that is what the JSON stores.
  return std::filesystem::exists(assets + "/" + address) ? address : "";
}

// Fills the cups a month has no image for yet from the month's own pictures.
void FillCups(Json& challenge, const std::string& assets, const std::string& month) {
  Json& cups = challenge["cups"];
  if (!cups.is_array()) cups = Json::array();
  while (cups.size() < 3) cups.push_back("");
  for (size_t i = 0; i < 3; ++i) {
    // Only empty slots are filled, so a cup chosen by hand stays. A slot without a picture stays
    // empty and is tried again the next time a level is added to the month.
    if (cups[i] == "") cups[i] = MonthPicture(assets, "cup-" + month + "-" + std::to_string(i + 1));
  }
}

// The month whose first day is `begin`, made when missing.
Json& MonthOf(Json& challenges, const std::chrono::year_month& month, const std::string& name,
              const std::string& firstIcon, const std::string& assets) {
  // The start date identifies a month, since `monthId` repeats every year. The returned reference
  // points into `challenges` and must not be kept across another push_back.
  const std::int64_t begin = TicksAt(month / 1);
  int nextId = 1;
  for (Json& challenge : challenges) {
    if (challenge.value("beginDate", std::int64_t{0}) == begin) {
      FillCups(challenge, assets, name);
      return challenge;
    }
    // One past the largest id seen: ids 1, 2 and 5 give 6.
    nextId = std::max(nextId, challenge.value("id", 0) + 1);
  }
  const std::string icon = MonthPicture(assets, "icon-" + name);
  // For January this is 31, so `endDate` lies 30 days after `beginDate`, at the start of the 31st.
  const unsigned days = static_cast<unsigned>((month / std::chrono::last).day());
  // The shipped months end at the start of their last day.
  challenges.push_back({{"monthId", static_cast<unsigned>(month.month())},
                        {"id", nextId},
                        {"levelIds", Json::array()},
                        {"beginDate", begin},
                        {"endDate", begin + (days - 1) * kTicksPerDay},
                        {"monthIcon", icon.empty() ? firstIcon : icon},
                        {"cups", Json::array({"", "", ""})}});
  FillCups(challenges.back(), assets, name);
  return challenges.back();
}

bool AddToBlock(Json& progression, const Registration& level, std::string& error) {
  Json& blocks = progression["blocks"];
  if (!blocks.is_array()) blocks = Json::array();
  for (Json& block : blocks) {
    // Looking up "levels" adds a null to a block that lacks it. Null iterates as empty, and the
    // const lookup further down relies on the key being there.
    for (const Json& entry : block["levels"]) {
      if (entry.value("id", "") == level.id) return true;  // replaced in place
    }
  }
  Json* into = nullptr;
  for (Json& block : blocks) {
    if (block.value("name", "") == level.block) into = &block;
  }
  if (!into) {
    // A new block opens one level before the previous block is done, as the shipped ones do.
    int required = 0;
    if (!blocks.empty()) {
      const Json& last = blocks.back();
      // A last block that requires 20 and holds 10 levels gives 29. An empty one requiring 0 gives
      // -1, which is raised to 0 below.
      required = last.value("completeLevelsRequired", 0) + static_cast<int>(last["levels"].size()) - 1;
    }
    blocks.push_back({{"name", level.block}, {"completeLevelsRequired", std::max(0, required)}, {"levels", Json::array()}});
    // Taken after the push_back, which may move the blocks in memory.
    into = &blocks.back();
  }
  if (level.type != "Default" && level.type != "Rewarded" && level.type != "Premium") {
    error = level.id + ": a map level's type is Default, Rewarded or Premium, not '" + level.type + "'";
    return false;
  }
  (*into)["levels"].push_back(
      {{"id", level.id}, {"type", level.type}, {"countKeys", level.countKeys}, {"isHaveGift", level.isHaveGift}});
  return true;
}

bool AddToMonth(Json& challenges, const Registration& level, const std::string& assets, std::string& error) {
  std::chrono::year_month month;
  if (!ParseMonth(level.month, month)) {
    error = level.id + ": the month '" + level.month + "' is not of the form 2027-01";
    return false;
  }
  const unsigned days = static_cast<unsigned>((month / std::chrono::last).day());
  if (level.day < 1 || level.day > static_cast<int>(days)) {
    error = level.id + ": " + level.month + " has no day " + std::to_string(level.day);
    return false;
  }
  // Called only after the month and day are accepted, so a bad day creates no month. The level's
  // own icon matters only if the month is new and has no picture.
  Json& challenge = MonthOf(challenges, month, level.month, "levels/" + level.id + "/icon.png", assets);
  Json& ids = challenge["levelIds"];
  // The position in `levelIds` is the day: day 3 is index 2, and it can be added only when exactly
  // two ids are there.
  const size_t at = static_cast<size_t>(level.day - 1);
  if (at < ids.size()) {
    if (ids[at] == level.id) return true;
    error = level.id + ": day " + std::to_string(level.day) + " of " + level.month + " is '" +
            ids[at].get<std::string>() + "' already";
    return false;
  }
  if (at > ids.size()) {
    error = level.id + ": " + level.month + " has " + std::to_string(ids.size()) + " days of levels; day " +
            std::to_string(level.day) + " would leave a gap (days are one level each, in order)";
    return false;
  }
  ids.push_back(level.id);
  return true;
}

// A block opens one level before the block ahead of it is done. When that block grew (or its own
// requirement rose), the block after it would open early: its requirement rises (never falls).
void RaiseRequirements(Json& progression, const std::set<std::string>& grown, std::vector<std::string>* notes) {
  Json& blocks = progression["blocks"];
  // Carries a rise down the chain. If A (requires 0) grows from 10 to 12 levels, B rises from 9 to
  // 11; with 10 levels in B, C then rises from 18 to 20.
  bool aheadRose = false;
  for (size_t i = 1; i < blocks.size(); ++i) {
    const Json& ahead = blocks[i - 1];
    const bool moved = aheadRose || grown.contains(ahead.value("name", ""));
    aheadRose = false;
    if (!moved) continue;
    const int wanted = ahead.value("completeLevelsRequired", 0) + static_cast<int>(ahead["levels"].size()) - 1;
    const int now = blocks[i].value("completeLevelsRequired", 0);
    // A requirement that is high enough stays, and the chain stops here unless the next block's
    // predecessor grew itself.
    if (now >= wanted) continue;
    blocks[i]["completeLevelsRequired"] = wanted;
    aheadRose = true;
    if (notes) {
      notes->push_back("block " + blocks[i].value("name", "") + " now opens after " + std::to_string(wanted) +
                       " levels (was " + std::to_string(now) + "), as block " + ahead.value("name", "") + " grew");
    }
  }
}

// Every place the level is listed in a month or a block.
bool IsPlaced(const Json& settings, const Json& config, const std::string& id) {
  for (const Json& challenge : settings["dailyChallenges"]) {
    if (Contains(challenge["levelIds"], id)) return true;
  }
  for (const Json& block : config["levels_progression"]["blocks"]) {
    for (const Json& entry : block["levels"]) {
      if (entry.value("id", "") == id) return true;
    }
  }
  return false;
}

}  // namespace

bool IsKnownLevel(const std::string& assets, const std::string& id) {
  if (std::filesystem::exists(assets + "/levels/" + id + "/level.json")) return true;
  Json settings;
  std::string ignored;
  // A failed load counts as not listed, and its message is dropped.
  return Load(assets + kContentSettings, settings, ignored) && Contains(settings["availableLevels"], LevelAddress(id));
}

bool RegisterLevels(const std::string& assets, const std::vector<Registration>& levels, bool replace,
                    std::string& error, std::vector<std::string>* notes, bool write) {
  Json settings, config;
  if (!Load(assets + kContentSettings, settings, error) || !Load(assets + kGameConfig, config, error)) return false;
  Json& available = settings["availableLevels"];
  if (!available.is_array()) available = Json::array();
  Json& challenges = settings["dailyChallenges"];
  if (!challenges.is_array()) challenges = Json::array();
  Json& progression = config["levels_progression"];
  if (!progression.is_object()) progression = {{"name", "default"}, {"blocks", Json::array()}};

  std::set<std::string> grown;  // blocks that got levels
  // Months fill day by day, so daily levels go in by month, then day.
  std::vector<const Registration*> ordered;
  for (const Registration& level : levels) ordered.push_back(&level);
  std::stable_sort(ordered.begin(), ordered.end(), [](const Registration* a, const Registration* b) {
    if (a->month.empty() || b->month.empty()) return false;
    return std::tie(a->month, a->day) < std::tie(b->month, b->day);
  });
  for (const Registration* level : ordered) {
    // Equal means both are given or neither is, and both cases are refused.
    if (level->block.empty() == level->month.empty()) {
      error = level->id + ": give either a block or a month";
      return false;
    }
    // Entries added earlier in this loop count as well, so the same id twice in one call is
    // refused unless `replace` is set.
    const bool listed = Contains(available, LevelAddress(level->id));
    if (listed && !replace) {
      error = level->id + " is listed in ContentSettings already (--replace overwrites it)";
      return false;
    }
    if (!listed) available.push_back(LevelAddress(level->id));
    if (!level->block.empty()) {
      if (!AddToBlock(progression, *level, error)) return false;
      grown.insert(level->block);
    } else if (!AddToMonth(challenges, *level, assets, error)) {
      return false;
    }
  }
  RaiseRequirements(progression, grown, notes);
  for (const Registration& level : levels) {
    if (!IsPlaced(settings, config, level.id)) {
      error = level.id + " is in no block and no month";
      return false;
    }
  }
  // A dry run has gone through the same edits and checks by now, and `notes` is filled as in a
  // real one.
  if (!write) return true;
  return WriteTextFile(assets + kContentSettings, settings.dump(2) + "\n", error) &&
         WriteTextFile(assets + kGameConfig, config.dump(2) + "\n", error);
}

}  // namespace plenora::levelimport
