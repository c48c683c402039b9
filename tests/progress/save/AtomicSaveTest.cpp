// A process killed in the middle of saving leaves the previous save or the next one, whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/log/Log.h"
#include "SaveTestSupport.h"

using namespace plenora;
using plenora::testing::DataFolderTest;

namespace {

using AtomicSave = DataFolderTest;

TEST_F(AtomicSave, KilledWhileSavingLeavesACompleteSave) {
  auto seed = Inventory::Load();
  // Gives every later read a known count to find whole.
  for (int i = 0; i < 200; ++i) seed->CompleteLevel("level-" + std::to_string(i), false);
  seed->Save();

  std::mt19937 random(7);
  int lastMoney = -1;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Each child carries on from the last saved amount and never leaves this loop; only the kill
      // ends it.
      auto inv = Inventory::Deserialize(Inventory::DataPath());
      for (int money = inv->Money() + 1;; ++money) inv->Money(money);
    }
    // Waits 1 to about 21 milliseconds, so the kill lands at varying points of a save.
    usleep(1000 + random() % 20000);
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the file is read.
    waitpid(child, &status, 0);

    engine::LogCapture log;
    auto back = Inventory::Deserialize(Inventory::DataPath());
    ASSERT_FALSE(log.Contains("cannot read")) << "round " << round;
    EXPECT_EQ(back->CompletedLevelsCount(), 200);
    // Equal is allowed, since a child may die before its first save.
    EXPECT_GE(back->Money(), lastMoney);
    lastMoney = back->Money();
  }
  EXPECT_GT(lastMoney, 0);  // the children did save
}

}  // namespace
