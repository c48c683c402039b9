/*
 * Covers the life of the static Director: Configure fills a first set of slots, a second Configure
 * is refused, and Destroy empties them again. Since the slots are shared by the whole process, the
 * fixture destroys the Director on both sides of each test. The last test shows that the inventory
 * outlives a Destroy through its save file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/storage/DataFolder.h"
#include "frame/InvalidOperationError.h"
#include "frame/director/Director.h"
#include "frame/events/EventBus.h"
#include "progress/Inventory.h"
#include "services/styles/StylesManager.h"
#include "support/TempDataFolder.h"

using namespace plenora;

namespace {

class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::Destroy();
  }
  void TearDown() override {
    Director::Destroy();
  }
  static bool AllSlotsEmpty() {
    // Lists the slots one by one, so a new slot has to be added here or a leftover in it would go
    // unnoticed.
    return !Director::EventBus() && !Director::Container() && !Director::GlobalSettings() && !Director::Playgrounds() &&
           !Director::Content() && !Director::Sounds() && !Director::Styles() && !Director::UI() &&
           !Director::Inventory() && !Director::Tutorial() && !Director::Notifications() && !Director::DeviceInfo();
  }
  // Being a member, it is built before SetUp and removed after TearDown, so both Destroy calls run
  // while it exists.
  plenora::testing::TempDataFolder folder_{"plenora-director"};
};

TEST_F(DirectorTest, ConfigureFillsTheFirstPhaseSlotsAndDestroyEmptiesAll) {
  EXPECT_TRUE(AllSlotsEmpty());
  engine::LogCapture log;
  GlobalSettings settings;
  settings.isContentOpen = true;
  Director::Configure(settings);

  EXPECT_TRUE(log.Contains("Inventory = Inventory.Load"));
  ASSERT_NE(Director::GlobalSettings(), nullptr);
  EXPECT_TRUE(Director::GlobalSettings()->IsContentOpenDebug());
  EXPECT_NE(Director::EventBus(), nullptr);
  EXPECT_NE(Director::Container(), nullptr);
  ASSERT_NE(Director::Inventory(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(Inventory::DataPath()));
  ASSERT_NE(Director::Styles(), nullptr);
  EXPECT_EQ(Director::Playgrounds(), nullptr);  // the second phase's

  Director::Destroy();
  EXPECT_TRUE(AllSlotsEmpty());
}

TEST_F(DirectorTest, ASecondConfigureFailsAndKeepsTheFirst) {
  Director::Configure(GlobalSettings{});
  IEventBus* bus = Director::EventBus();
  Inventory* inventory = Director::Inventory();
  GlobalSettings other;
  other.isContentOpen = true;
  try {
    Director::Configure(other);
    FAIL() << "no error";
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Director already configured!");
  }
  // The same pointers prove that the refused call did not rebuild anything, and the flag below
  // that it did not take over the new settings.
  EXPECT_EQ(Director::EventBus(), bus);
  EXPECT_EQ(Director::Inventory(), inventory);
  EXPECT_FALSE(Director::GlobalSettings()->IsContentOpenDebug());
}

TEST_F(DirectorTest, ConfigureAfterDestroyStartsAgainFromTheSaveFile) {
  Director::Configure(GlobalSettings{});
  // No save is called here, so the value must reach the file through the setter or Destroy for the
  // next Configure to find it.
  Director::Inventory()->Style("dark");
  Director::Destroy();
  Director::Configure(GlobalSettings{});
  EXPECT_EQ(Director::Inventory()->Style(), "dark");
  EXPECT_EQ(Director::Styles()->ActiveStyle(), "dark");  // the styles follow the stored style
}

}  // namespace
