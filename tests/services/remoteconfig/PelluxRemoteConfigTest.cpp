/*
 * Checks the game configuration that ships with the program: a record takes its table defaults, a
 * JSON resource from the fixtures folder is laid over them, and the service then reads single
 * fields converted to the type the caller asks for. The record behind PelluxGameConfig::Current()
 * is shared, so the fixture resets it around each test and chooses the asset loader first. A
 * service made with false reads that shared record, while one made with true has a separate one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "services/publisher/PelluxGameConfig.h"
#include "services/publisher/PelluxRemoteConfigService.h"

using namespace plenora;

namespace {
enum class ScreenKind { Default, Style3D_V1 };
// An unknown name decodes to the first pair, Default, without an exception, so the refusal of
// "Fancy" further down has to come from the service and not from this mapping.
NLOHMANN_JSON_SERIALIZE_ENUM(ScreenKind, {{ScreenKind::Default, "Default"}, {ScreenKind::Style3D_V1, "Style3D_V1"}})

struct Gift {
  std::string type;
  int amount = 0;
};
// Neither field is optional: at() throws on a missing key and get_to() on a wrong type, so an
// incomplete gift fails to convert instead of passing with an amount of 0.
void from_json(const nlohmann::json& j, Gift& g) {
  j.at("type").get_to(g.type);
  j.at("amount").get_to(g.amount);
}

struct PelluxSource : ::testing::Test {
  void SetUp() override {
    // The loader goes in before the reset, so a record built from here on sees the fixtures.
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/tests/services/remoteconfig/fixtures"));
    PelluxGameConfig::ResetCurrent();
  }
  void TearDown() override {
    // Tests write into the shared record, so it is dropped again before the next one.
    PelluxGameConfig::ResetCurrent();
    engine::Platform::UseAssets(nullptr);
  }
};
}  // namespace

TEST_F(PelluxSource, RecordTakesTableDefaultsThenTheResourceOverThem) {
  engine::LogCapture log;
  const auto config = PelluxGameConfig::CreateDefault();
  EXPECT_EQ(config.style, "default");          // table default, not in the resource
  EXPECT_EQ(config.initial_hints_count, 3);
  EXPECT_EQ(config.hints_for_reward, 2);
  EXPECT_EQ(config.show_rank, 5);              // from the resource
  EXPECT_EQ(config.hint_1_price, 40);
  EXPECT_EQ(config.big_gift_rewards, R"([{"amount":100,"type":"Gems","weight":1}])");  // structured kept as text
  EXPECT_EQ(config.daily_level_reward, 0);     // wrong type: logged, default kept
  EXPECT_TRUE(log.Contains("field 'daily_level_reward' has a value of the wrong type"));
  EXPECT_TRUE(log.Contains("unknown field 'no_such_field'"));
}

TEST_F(PelluxSource, AMissingResourceLeavesTheDefaults) {
  // Replaces the loader from SetUp. CreateDefault reads the resource when it is called, so
  // show_rank is now 0 where the fixtures gave 5.
  engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(PLENORA_SOURCE_DIR "/tests/services/remoteconfig/no-such-folder"));
  engine::LogCapture log;
  const auto config = PelluxGameConfig::CreateDefault();
  EXPECT_EQ(config.show_rank, 0);
  EXPECT_EQ(config.style, "default");
  EXPECT_TRUE(log.Contains("[PelluxGameConfig] resource default-game-config missing or unreadable"));
}

TEST_F(PelluxSource, ConvertsFieldsByTheRequestedType) {
  PelluxRemoteConfigService source(false);
  EXPECT_FALSE(source.IsCustom());

  // Starts as true to show that a miss does more than answer false: it also overwrites the target
  // with the type's zero.
  bool flag = true;
  EXPECT_FALSE(source.TryGetValue("dynamic_undo_tutorial", flag));  // no such field
  EXPECT_FALSE(flag);
  EXPECT_TRUE(source.TryGetValue("show_rank", flag));                // 5: any non-zero is true
  EXPECT_TRUE(flag);
  EXPECT_TRUE(source.TryGetValue("show_rewards", flag));
  EXPECT_FALSE(flag);

  std::int32_t number = 0;
  EXPECT_TRUE(source.TryGetValue("hint_1_price", number));
  EXPECT_EQ(number, 40);
  std::string text;
  EXPECT_TRUE(source.TryGetValue("style", text));
  EXPECT_EQ(text, "default");

  ScreenKind screen = ScreenKind::Default;
  EXPECT_TRUE(source.TryGetValue("win_screen", screen));
  EXPECT_EQ(screen, ScreenKind::Style3D_V1);

  std::vector<Gift> gifts;
  EXPECT_TRUE(source.TryGetValue("big_gift_rewards", gifts));
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0].amount, 100);

  // An empty text is "no value yet": the reader keeps the type's zero.
  gifts.push_back({});
  // The vector holds two gifts by now, so finding it empty proves that the read replaced the old
  // content.
  EXPECT_TRUE(source.TryGetValue("chests_room_rewards", gifts));
  EXPECT_TRUE(gifts.empty());
}

TEST_F(PelluxSource, ValuesThatDoNotConvertAreLoggedAndAnswerFalse) {
  PelluxRemoteConfigService source(false);
  // Changed after the source was made: reads go to the live record, not to a snapshot.
  PelluxGameConfig::Current().win_screen = "Fancy";
  struct Case {
    const char* key;
    std::function<bool()> read;
  };
  const Case cases[] = {
      {"ranks_settings", [&] { std::vector<Gift> g; return source.TryGetValue("ranks_settings", g); }},
      {"win_screen", [&] { ScreenKind s; return source.TryGetValue("win_screen", s); }},
      {"style", [&] { std::int32_t n; return source.TryGetValue("style", n); }},
      {"hint_1_price", [&] { std::string s; return source.TryGetValue("hint_1_price", s); }},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so a message logged earlier cannot satisfy this check.
    engine::LogCapture log;
    EXPECT_FALSE(c.read()) << c.key;
    EXPECT_TRUE(log.Contains(std::string("[PelluxRemoteConfig] value of '") + c.key + "' does not convert")) << c.key;
  }
}

TEST_F(PelluxSource, ACustomServiceReadsARecordOfItsOwn) {
  PelluxRemoteConfigService custom(true);
  PelluxGameConfig::Current().hint_10_price = 99;
  custom.GetGameConfig().hint_10_price = 7;
  std::int32_t price = 0;
  EXPECT_TRUE(custom.TryGetValue("hint_10_price", price));
  EXPECT_EQ(price, 7);
  EXPECT_TRUE(PelluxRemoteConfigService(false).TryGetValue("hint_10_price", price));
  EXPECT_EQ(price, 99);
}
