// A finished level that leads into the chest room or the big gift, played by the autoplay pilot
// on the shipped configuration, and back on the map: what the screens showed is what the save
// file gained, once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/storage/DataFolder.h"
#include "frame/director/Director.h"
#include "game/playgrounds/CollectionPlayground.h"
#include "frame/playgrounds/PlaygroundsManager.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/UIScreens.h"
#include "meta/biggift/BigGift.h"
#include "meta/biggift/UIBigGiftScreen.h"
#include "meta/chestroom/UIChestRoomGrid.h"
#include "meta/chestroom/UIChestRoomRewardCell.h"
#include "meta/chestroom/UIChestRoomScreen.h"
#include "meta/complete/UILevelCompleteScreen.h"
#include "meta/ranks/UpdatedUserRankView.h"
#include "progress/Inventory.h"
#include "support/GameProcess.h"

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// What a run saw, kept in the child and written out once the map is back.
struct Seen {
  // room and gift turn true on the first frame their screen is seen and stay true. Fields left at
  // -1, 0 or an empty object mean the thing was never seen during the run.
  bool room = false, gift = false, ranksOrMultiplier = false;
  int moneyAtScreen = -1, hintsAtScreen = -1;
  nlohmann::json chests = nlohmann::json::object();  // index -> [type, amount] as each chest showed it
  int giftType = -1, giftAmount = 0;
};

// Searches the whole screen stack, not only its top entry, and returns the first screen that is a
// T or derives from it. Null means no such screen, or that the UI does not exist yet, so callers
// can ask on any frame.
template <class T>
T* OnTop() {
  UIManager* ui = Director::UI();
  if (!ui) return nullptr;
  for (UIScreen* s : ui->Screens().Stack())
    if (auto* found = dynamic_cast<T*>(s)) return found;
  return nullptr;
}

// Samples the game once per frame and ends the process itself once the map is back with the
// level-complete, chest room and gift screens gone. If that moment never comes, no notes are
// written and Play returns an empty object.
struct Watcher : engine::Component {
  Seen seen;
  fs::path out;
  void LateUpdate(float) override {
    Inventory* inventory = Director::Inventory();
    if (!inventory) return;
    if (auto* complete = OnTop<UILevelCompleteScreen>()) {
      if (complete->updateUserRankView && complete->updateUserRankView->GetNode()->ActiveSelf()) seen.ranksOrMultiplier = true;
    }
    // Takes the balance only on the first frame a screen is seen, since later frames may already
    // include its rewards. Both screens write the same two fields, so the numbers belong to
    // whichever screen appeared last; each test expects only one of them.
    auto firstSight = [&](bool& flag) {
      if (flag) return;
      flag = true;
      seen.moneyAtScreen = inventory->Money();
      seen.hintsAtScreen = inventory->HintsCount();
    };
    if (auto* room = OnTop<UIChestRoomScreen>()) {
      firstSight(seen.room);
      for (size_t i = 0; i < room->grid->cells.size(); ++i) {
        const UIChestRoomRewardCell* cell = room->grid->cells[i];
        // A chest counts once either of its reward nodes is active, so chests that stay closed are
        // left out. Writing under the chest's index makes repeated frames overwrite one entry
        // instead of adding more.
        if (cell->gemsReward->ActiveSelf() || cell->hintsReward->ActiveSelf())
          seen.chests[std::to_string(i)] = {static_cast<int>(cell->GetRewardType()), cell->RewardCount()};
      }
    }
    if (auto* gift = OnTop<UIBigGiftScreen>()) {
      firstSight(seen.gift);
      // The reward is read only in the Open state; until then giftType stays -1 and giftAmount 0,
      // which the test's check for an amount above zero would catch.
      if (gift->bigGift->State() == BigGiftState::Open) {
        seen.giftType = static_cast<int>(gift->bigGift->GetRewardType());
        seen.giftAmount = gift->bigGift->RewardAmount();
      }
    }
    auto* playgrounds = Director::Playgrounds();
    const bool onMap = playgrounds && playgrounds->GetCurrentPlayground<CollectionPlayground>();
    if (!onMap || OnTop<UILevelCompleteScreen>() || OnTop<UIChestRoomScreen>() || OnTop<UIBigGiftScreen>()) return;
    // The final figures are read back from the file on disk, not from the live inventory, so a
    // reward that was paid in memory but never saved shows up as a difference.
    const auto saved = Inventory::Deserialize(Inventory::DataPath());
    // The stream is a temporary, so it is flushed and closed at the end of this statement. That
    // has to happen before _exit, which runs no destructors.
    std::ofstream(out, std::ios::trunc) << nlohmann::json{{"room", seen.room},
                                                          {"gift", seen.gift},
                                                          {"ranksOrMultiplier", seen.ranksOrMultiplier},
                                                          {"moneyAtScreen", seen.moneyAtScreen},
                                                          {"hintsAtScreen", seen.hintsAtScreen},
                                                          {"chests", seen.chests},
                                                          {"giftType", seen.giftType},
                                                          {"giftAmount", seen.giftAmount},
                                                          {"money", saved->Money()},
                                                          {"hints", saved->HintsCount()},
                                                          {"keys", saved->Keys()}}
                                               .dump();
    // _exit does not flush C streams either, so buffered output such as the log would otherwise be
    // lost.
    std::fflush(nullptr);
    _exit(0);  // all seen
  }
};

class GiftRoads : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("plenora-gifts-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    options = plenora::testing::HeadlessRun(folder);
    options.autoplay = true;
    options.seed = 3;
    options.frames = 3000;
  }
  void TearDown() override { fs::remove_all(folder); }

  // Plays `level` on a save whose first `completed` levels are done and which holds `keys`.
  nlohmann::json Play(const std::string& level, int completed, int keys) {
    // Notes from an earlier Play in the same test are removed first; otherwise a run that never
    // got back to the map would be judged by the previous run's file.
    const fs::path out = folder / "seen.json";
    fs::remove(out);
    options.level = level;
    EXPECT_EQ(plenora::testing::InChildProcess([&] {
                // The data folder has to be chosen before Inventory::Load, so that the prepared
                // save lands in the test's folder, where the game then finds it.
                engine::DataFolder::Use(options.dataDir);
                // A negative count leaves the save as the previous run left it, and `keys` is then
                // ignored. Otherwise `completed` may be at most 8, the number of ids listed below.
                if (completed >= 0) {
                  auto inventory = Inventory::Load();
                  inventory->CompleteTutorial("onboarding");
                  const char* ids[] = {"crystal", "heart", "fish", "apple", "house", "sailboat", "mushroom", "icecream"};
                  for (int i = 0; i < completed; ++i) inventory->CompleteLevel(ids[i], false);
                  inventory->Keys(keys);
                  inventory->Save();
                }
                GameApp app(options);
                app.SetOnStarted([out](engine::Backend&, engine::Engine& engine) {
                  engine.KeptRoot()->CreateChild("Watcher")->AddComponent<Watcher>()->out = out;
                });
                return app.Run();
              }),
              0);
    std::ifstream in(out);
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
  }
  // Counts the analytics records that match on road, name and one parameter. Parsing runs without
  // exceptions: a line that is not valid JSON becomes a discarded value, which is_object turns
  // away.
  int Count(const std::string& road, const std::string& name, const std::string& param, const std::string& value) const {
    int count = 0;
    std::ifstream in(fs::path(options.dataDir) / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto r = nlohmann::json::parse(line, nullptr, false);
      if (r.is_object() && r.value("road", "") == road && r.value("name", "") == name && r.contains("params") &&
          r["params"].value(param, "") == value)
        ++count;
    }
    return count;
  }

  fs::path folder;
  Options options;
};

}  // namespace

TEST_F(GiftRoads, ThreeKeysLeadIntoTheChestRoomWhichPaysWhatItsChestsShowed) {
  const auto seen = Play("apple", 3, 3);
  ASSERT_TRUE(seen.value("room", false)) << seen.dump();
  EXPECT_FALSE(seen["gift"].get<bool>());
  EXPECT_FALSE(seen["ranksOrMultiplier"].get<bool>()) << "ranks and the multiplier are skipped";
  EXPECT_EQ(seen["moneyAtScreen"].get<int>(), 10) << "the level's gems, paid once before the room";
  // The pilot opens a pack, watches one video, opens a second pack and declines.
  ASSERT_EQ(seen["chests"].size(), 6u) << seen.dump();
  // Every reward that is not gems is added to the hints. Chests noted as 5 gems, 1 hint and 20
  // gems would give gems = 25 and hints = 1, so the save would have to hold 35 gems, including the
  // level's 10.
  int gems = 0, hints = 0;
  for (const auto& [index, reward] : seen["chests"].items())
    (reward[0].get<int>() == static_cast<int>(RewardType::Gems) ? gems : hints) += reward[1].get<int>();
  EXPECT_EQ(seen["money"].get<int>(), 10 + gems) << seen.dump();
  EXPECT_EQ(seen["hints"].get<int>(), seen["hintsAtScreen"].get<int>() + hints) << seen.dump();
  EXPECT_EQ(seen["keys"].get<int>(), 0);
  // Two videos were offered but only one was watched, which matches the pilot declining at the
  // end.
  EXPECT_EQ(Count("channel", "ad_video_ready", "ad_pos", "box_mfzs"), 2);
  EXPECT_EQ(Count("facade", "watch_ad", "source", "box_mfzs"), 1);
}

TEST_F(GiftRoads, AGiftLevelPaysItsGiftOnce) {
  const auto first = Play("catface", 8, 2);
  ASSERT_TRUE(first.value("gift", false)) << first.dump();
  EXPECT_FALSE(first["room"].get<bool>());
  EXPECT_FALSE(first["ranksOrMultiplier"].get<bool>());
  const int levelGems = 10;
  EXPECT_EQ(first["moneyAtScreen"].get<int>(), levelGems);
  const bool gems = first["giftType"].get<int>() == static_cast<int>(RewardType::Gems);
  const int amount = first["giftAmount"].get<int>();
  EXPECT_GT(amount, 0);
  // The gift is either gems or hints, and the other balance must not move. With a gift of 3 hints,
  // money stays at 10 and hints end 3 above their value at first sight of the screen.
  EXPECT_EQ(first["money"].get<int>(), levelGems + (gems ? amount : 0)) << first.dump();
  EXPECT_EQ(first["hints"].get<int>(), first["hintsAtScreen"].get<int>() + (gems ? 0 : amount)) << first.dump();
  EXPECT_EQ(first["keys"].get<int>(), 2) << "a gift level leaves at most two keys";
  EXPECT_EQ(Count("facade", "watch_ad", "source", "gift_mfzs"), 1);

  // The level is played again on the save the first run left behind. Equal money also shows that
  // the level's own 10 gems are not paid again. The default of true makes the check fail if the
  // run left no notes.
  const auto replay = Play("catface", -1, 0);
  EXPECT_FALSE(replay.value("gift", true)) << replay.dump();
  EXPECT_EQ(replay["money"].get<int>(), first["money"].get<int>());
  EXPECT_EQ(replay["hints"].get<int>(), first["hints"].get<int>());
}
