// A process killed at any moment while it plays leaves the previous save or a newer one, whole,
// and never loses a write it had seen finish.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/SavedFile.h"
#include "SaveTestSupport.h"

using namespace plenora;
using plenora::testing::DataFolderTest;

namespace {

using AtomicSave = DataFolderTest;

// The child plays frames: a change every frame, saved off the frame. After each frame whose
// saves are all on disk it tells the parent the amount it knows to be durable.
[[noreturn]] void PlayUntilKilled(int report) {
  engine::Log::SetEchoToStderr(false);
  engine::Engine engine;
  auto inv = Inventory::Deserialize(Inventory::DataPath());
  for (int money = inv->Money() + 1;; ++money) {
    inv->Money(money);
    engine.Step(1.0f / 60);
    if (engine::SavedFile::AreAllWritten()) (void)!write(report, &money, sizeof money);
  }
}

TEST_F(AtomicSave, KilledWhilePlayingLeavesACompleteSaveAndKeepsWhatWasWritten) {
  {
    auto seed = Inventory::Load();
    for (int i = 0; i < 200; ++i) seed->CompleteLevel("level-" + std::to_string(i), false);
    seed->Save();
  }

  std::mt19937 random(7);
  int lastMoney = -1;
  int kills = 0;
  for (int round = 0; round < 200; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_NONBLOCK), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      PlayUntilKilled(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    usleep(2000 + random() % 10000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;

    int durable = -1;
    for (int value; read(pipeEnds[0], &value, sizeof value) == sizeof value;) durable = value;
    close(pipeEnds[0]);

    engine::LogCapture log;
    auto back = Inventory::Deserialize(Inventory::DataPath());
    ASSERT_FALSE(log.Contains("cannot read")) << "round " << round;
    ASSERT_EQ(back->CompletedLevelsCount(), 200) << "round " << round;
    EXPECT_GE(back->Money(), durable) << "a write seen finished was lost, round " << round;
    EXPECT_GE(back->Money(), lastMoney);
    lastMoney = back->Money();
  }
  EXPECT_EQ(kills, 200);
  EXPECT_GT(lastMoney, 0) << "the children did save";
}

}  // namespace
