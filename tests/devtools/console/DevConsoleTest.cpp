/*
 * Feeds command lines to the developer console and compares three things: the answer text, the
 * live inventory held by the Director, and the inventory read again from the save file. The
 * Director, the platform and its clock are reached through static calls, so the fixture configures
 * them before a test and tears them down after it. A refused command must answer with a reason or
 * its usage and leave the earlier value in place.
 */
#include <gtest/gtest.h>

#include "devtools/DevConsole.h"
#include "engine/platform/Platform.h"
#include "frame/director/Director.h"
#include "meta/ranks/UserRanksCollection.h"
#include "progress/Inventory.h"
#include "support/TempDataFolder.h"

using namespace plenora;
using devtools::DevConsole;

namespace {

// A configured Director on a fresh save file: what the console edits, without a running game.
class DevConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalSettings settings;
    settings.ranksCollection = std::make_shared<UserRanksCollection>();
    Director::Configure(std::move(settings));
  }
  // The clock moved by "now" and "shift" hangs off the static Platform, so the platform is reset
  // too and not just the Director.
  void TearDown() override {
    Director::Destroy();
    engine::Platform::Reset();
  }
  // The file as the next start reads it.
  std::shared_ptr<Inventory> Reloaded() const { return Inventory::Deserialize(Inventory::DataPath()); }

  // Built with the fixture, so it exists before SetUp configures the Director and is still there
  // during TearDown.
  plenora::testing::TempDataFolder folder_{"plenora-devconsole"};
  DevConsole console_;
};

TEST_F(DevConsoleTest, CounterCommandsSaveThroughTheInventoryAndRefuseBadValues) {
  struct Case {
    const char* line;
    // Inventory overloads these names as getter and setter; this const, no-argument type makes the
    // table pick the getter.
    int (Inventory::*read)() const;
    int expected;
    const char* answer;
  };
  // The rows share one console and one inventory and run in order, so a refused row expects the
  // value left by an accepted one: "keys 4" still reads the 2 set by "keys 2". The last number,
  // 99999999999, does not fit a 32-bit int and gets the usage answer instead of a cut-off value.
  const Case cases[] = {
      {"gems 100", &Inventory::Money, 100, "gems = 100"},
      {"gems -5", &Inventory::Money, 100, "gems cannot be negative"},
      {"gems lots", &Inventory::Money, 100, "usage: gems N"},
      {"gems 1 2", &Inventory::Money, 100, "usage: gems N"},
      {"hints 7", &Inventory::HintsCount, 7, "hints = 7"},
      {"keys 2", &Inventory::Keys, 2, "keys = 2"},
      {"keys 4", &Inventory::Keys, 2, "keys go from 0 to 3"},
      {"xp 250", &Inventory::UserExperience, 250, "experience = 250"},
      {"xp 99999999999", &Inventory::UserExperience, 250, "usage: xp N"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(console_.Execute(c.line), c.answer) << c.line;
    EXPECT_EQ(((*Director::Inventory()).*c.read)(), c.expected) << c.line;
    EXPECT_EQ(((*Reloaded()).*c.read)(), c.expected) << c.line << ": the file holds what the game holds";
  }
}

TEST_F(DevConsoleTest, RankSetsTheExperienceWhereTheRankBegins) {
  const UserRanksCollection ranks;
  EXPECT_NE(console_.Execute("rank 3").find("rank 3"), std::string::npos);
  EXPECT_EQ(Reloaded()->UserExperience(), ranks.GetRankByIndex(3).experienceRequired);
  // Experience equal to the threshold must already count as rank 3, so the boundary belongs to the
  // higher rank.
  EXPECT_EQ(ranks.GetRankIndexByExperience(Reloaded()->UserExperience()), 3);
  // Finding the text at position 0 means the answer starts with it; the upper limit is left out so
  // that adding ranks does not break the test.
  EXPECT_EQ(console_.Execute("rank 99").rfind("ranks go from 0 to ", 0), 0u);
}

TEST_F(DevConsoleTest, TutorialsResetAndCompleteInTheSaveFile) {
  Director::Inventory()->CompleteTutorial("onboarding");
  Director::Inventory()->UndoTutorialImpressionsCount(2);
  console_.Execute("tutorial reset");
  EXPECT_TRUE(Reloaded()->CompletedTutorials().empty());
  EXPECT_EQ(Reloaded()->UndoTutorialImpressionsCount(), 0);
  console_.Execute("tutorial done zoom");
  EXPECT_TRUE(Reloaded()->IsTutorialComplete("zoom"));
  EXPECT_EQ(console_.Execute("tutorial"), "usage: tutorial reset | tutorial done ID");
}

TEST_F(DevConsoleTest, NowAndShiftMoveTheOneGameClock) {
  auto at = [](const char* text) { return *engine::ParseLocalDateTime(text); };
  EXPECT_EQ(console_.Execute("now 2027-01-05T10:00"), "the game clock is at 2027-01-05T10:00:00");
  EXPECT_EQ(engine::Platform::Clock().LocalNow(), at("2027-01-05T10:00:00"));
  // Shifts build on the current game time: 10:00 plus 3 hours is 13:00, and 2 days back from the
  // 5th is the 3rd at 13:00.
  console_.Execute("shift +3h");
  EXPECT_EQ(engine::Platform::Clock().LocalNow(), at("2027-01-05T13:00:00"));
  console_.Execute("shift -2d");
  EXPECT_EQ(engine::Platform::Clock().LocalNow(), at("2027-01-03T13:00:00"));
  // One line per way to fail: a day February does not have, a word instead of a date, an unknown
  // unit, and a unit without a number.
  for (const char* bad : {"now 2027-02-30T10:00", "now tomorrow", "shift 3y", "shift +h"})
    EXPECT_EQ(console_.Execute(bad).rfind("usage: ", 0), 0u) << bad;
  EXPECT_EQ(engine::Platform::Clock().LocalNow(), at("2027-01-03T13:00:00")) << "a bad line leaves the clock";
}

TEST_F(DevConsoleTest, PlacesAnswerPlainlyBeforeTheGameHasThem) {
  // A configured-only Director has no playgrounds, content or board yet.
  EXPECT_EQ(console_.Execute("level fox"), "the game is still starting");
  EXPECT_EQ(console_.Execute("daily"), "the game is still starting");
  EXPECT_EQ(console_.Execute("segment"), "no level on the board");
  EXPECT_EQ(console_.Execute("autoplay on"), "no level on the board");
  EXPECT_EQ(console_.Execute("complete fox"), "no level 'fox'");
  EXPECT_EQ(console_.Execute("teleport"), "unknown command 'teleport'; try help");
}

TEST_F(DevConsoleTest, HelpListsEveryCommand) {
  const std::string help = console_.Execute("help");
  for (const DevConsole::Command& c : DevConsole::Commands()) EXPECT_NE(help.find(c.usage), std::string::npos) << c.usage;
  // The newline before and the space after make the word begin a line of its own, so a mention
  // inside another command's description does not count.
  for (const char* word : {"gems", "level", "tutorial", "now"}) EXPECT_NE(help.find(std::string("\n") + word + " "), std::string::npos);
  EXPECT_EQ(console_.History().back(), help);
}

}  // namespace
