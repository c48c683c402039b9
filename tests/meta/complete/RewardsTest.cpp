/*
 * Checks the weighted pick of a reward and the reading of reward entries from JSON. The pick is
 * tested twice: with a fixed draw, which pins down the exact boundaries, and with the built-in
 * random draw, which checks the resulting shares.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "meta/complete/Rewards.h"

using namespace plenora;

namespace {
// Amounts count up from 1, so the amount of a picked reward tells which entry was chosen.
std::vector<WeightedRewardEntry> Entries(std::initializer_list<float> weights) {
  std::vector<WeightedRewardEntry> entries;
  int amount = 1;
  for (float w : weights) entries.emplace_back(RewardType::Gems, amount++, w);
  return entries;
}
// Replaces the random source by a constant. A result of 0 means no pick, which cannot be confused
// with an entry because amounts start at 1.
int Picked(const std::vector<WeightedRewardEntry>& entries, float draw) {
  auto got = Rewards::GetWeightedReward(entries, [draw](float) { return draw; });
  return got ? got->amount : 0;
}
}  // namespace

TEST(Rewards, DrawsLandOnTheFirstRunningTotalThatReachesThem) {
  const auto zeroInTheMiddle = Entries({1, 0, 3});
  const auto zeroAtTheHead = Entries({0, 2});
  const struct {
    const std::vector<WeightedRewardEntry>* entries;
    float draw;
    int amount;
  } cases[] = {
      {&zeroInTheMiddle, 0.0f, 1}, {&zeroInTheMiddle, 1.0f, 1}, {&zeroInTheMiddle, 1.0001f, 3}, {&zeroInTheMiddle, 4.0f, 3},
      {&zeroAtTheHead, 0.0f, 1},   {&zeroAtTheHead, 1e-6f, 2},  {&zeroAtTheHead, 2.0f, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Picked(*c.entries, c.draw), c.amount) << "draw " << c.draw;
  EXPECT_FALSE(Rewards::GetWeightedReward({}, [](float) { return 0.0f; }));
}

TEST(Rewards, TheRandomDrawNeverPicksAWeightlessEntryInTheMiddle) {
  const auto entries = Entries({1, 0, 3});
  int first = 0;
  for (int i = 0; i < 5000; ++i) {
    auto got = Rewards::GetWeightedReward(entries);
    ASSERT_TRUE(got);
    ASSERT_NE(got->amount, 2);
    first += got->amount == 1;
  }
  // Weight 1 of 4 gives a quarter of the picks; the margin is wide enough that chance alone hardly
  // ever fails it.
  EXPECT_NEAR(first / 5000.0, 0.25, 0.03);
  EXPECT_FALSE(Rewards::GetWeightedReward({}));
  // Weights near the float limit add up past it; a draw still lands on an entry.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(Rewards::GetWeightedReward(Entries({3e38f, 3e38f, 3e38f})));
}

TEST(Rewards, EntriesReadFromRemoteJson) {
  const auto entries = nlohmann::json::parse(R"([{"type": "Gems", "amount": 30, "weight": 2.5},
                                                 {"type": 1, "amount": 2}])")
                           .get<std::vector<WeightedRewardEntry>>();
  // A type may be a name or a number, and a missing weight reads as 0.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], RewardEntry(RewardType::Gems, 30));
  EXPECT_FLOAT_EQ(entries[0].weight, 2.5f);
  EXPECT_EQ(entries[1], RewardEntry(RewardType::Hints, 2));
  EXPECT_FLOAT_EQ(entries[1].weight, 0.0f);
  // Outside numbers convert only when they fit: no truncated fraction, no overflowing cast.
  for (const char* bad : {R"({"type": "Keys", "amount": 1})", R"({"type": 7, "amount": 1})", R"({"amount": 1})",
                          R"({"type": "Gems", "amount": 1e30})", R"({"type": "Gems", "amount": 5.5})",
                          R"({"type": "Gems", "amount": 3000000000})", R"({"type": "Gems", "amount": -20})",
                          R"({"type": "Gems", "amount": 1, "weight": 1e300})", R"({"type": "Gems", "amount": 1, "weight": -1})"})
    EXPECT_ANY_THROW(nlohmann::json::parse(bad).get<WeightedRewardEntry>()) << bad;
}
