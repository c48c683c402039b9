/*
 * Exercises the web config source against a real HTTP client and a loopback server: download,
 * merge, update events, the encoded cache file, defaults, type conversion and repeated downloads.
 * A test fills in the settings and the server's answer, calls Start, then pumps until the data or
 * the log shows that the download has ended. An empty address leaves the source with its cache and
 * defaults, and MergeData feeds it values without a network. The fixture records each published
 * update as key=value, so order and omissions can be compared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/http/CurlHttpClient.h"
#include "engine/platform/storage/DataFolder.h"
#include "frame/events/EventBusExtension.h"
#include "engine/platform/Platform.h"
#include "frame/host/HostTestSupport.h"
#include "frame/host/ObfuscationUtils.h"
#include "services/remoteconfig/LoopbackServer.h"
#include "services/remoteconfig/RemoteConfigValueUpdatedEvent.h"
#include "services/remoteconfig/WebRemoteConfigService.h"

using namespace plenora;
using plenora::testing::PumpUntil;

namespace {
// Read like the game's enumerations: by exact name or by number, anything else refused.
enum class ScreenKind { Default, Style3D_V1 };
// The throw is what makes TryGetValue refuse an unknown name such as "Fancy". Comparing a json
// value with text or a number does not throw by itself, whatever type it holds.
void from_json(const nlohmann::json& j, ScreenKind& kind) {
  if (j == "Default" || j == 0) kind = ScreenKind::Default;
  else if (j == "Style3D_V1" || j == 1) kind = ScreenKind::Style3D_V1;
  else throw std::invalid_argument("not a screen kind");
}
void to_json(nlohmann::json& j, ScreenKind kind) { j = kind == ScreenKind::Default ? "Default" : "Style3D_V1"; }

struct Gift {
  std::string type;
  int amount = 0;
};
// at() throws for an absent member and get_to for one of the wrong type, so {"type": "Gems"}
// without an amount is refused. The type has been written to the target by then.
void from_json(const nlohmann::json& j, Gift& g) {
  j.at("type").get_to(g.type);
  j.at("amount").get_to(g.amount);
}

// Binary mode keeps the bytes as they are, which the cache comparisons need. A file that does not
// exist reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const std::filesystem::path& path, const std::string& content) {
  // The temporary stream closes at the end of this statement, so the content is on disk before a
  // service starts.
  std::ofstream(path, std::ios::binary) << content;
}

// The settings are handed over when Start is called, so a test changes them before that.
struct WebSource : plenora::testing::HostTest {
  void SetUp() override {
    HostTest::SetUp();
    engine::DataFolder::Use(data.Path());
    engine::Platform::UseHttp(std::make_shared<engine::CurlHttpClient>());
    AppHost::Configure();
    // Subscribing needs the event bus of the configured host, so it follows Configure.
    EventBusExtension::SubscribeAssignable(AppHost::EventBus(), this, &WebSource::OnUpdated);
  }
  void TearDown() override {
    engine::Platform::UseHttp(nullptr);
    engine::DataFolder::Use({});
    HostTest::TearDown();
  }
  void OnUpdated(const RemoteConfigValueUpdatedEvent& e) {
    // An update that is no integer is recorded as 0, not -1: the failed read overwrites the start
    // value. The list in the wrong-type test relies on this.
    std::int32_t value = -1;
    e.TryGetValue(value);
    updated.push_back(e.Key + "=" + std::to_string(value));
  }

  // The constructor does not load anything the tests rely on until Initialize has run, so both
  // steps are kept together here.
  std::unique_ptr<WebRemoteConfigService> Start(const std::string& url) {
    auto service = std::make_unique<WebRemoteConfigService>(url, settings);
    service->Initialize();
    return service;
  }
  std::filesystem::path CacheFile() const { return data.Path() / "wrc-remote"; }

  plenora::testing::TempFolder data;
  plenora::testing::LoopbackServer server;
  WebRemoteConfigSettings settings;
  std::vector<std::string> updated;
};
}  // namespace

TEST_F(WebSource, ADownloadMergesInDocumentOrderPublishesAndIsCached) {
  // The keys are deliberately out of alphabetical order: a container that sorts them would publish
  // alpha first and write the cache differently.
  server.Answer(200, R"({"zeta": 1, "alpha": 2})");
  auto service = Start(server.BaseAddress() + "?is_debug=false");
  ASSERT_TRUE(PumpUntil([&] { return service->Data().contains("alpha"); }));

  EXPECT_EQ(updated, (std::vector<std::string>{"zeta=1", "alpha=2"}));
  EXPECT_EQ(service->FileName(), "wrc-remote");
  // The cache is encoded off the main thread and written a frame or so later.
  ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(CacheFile()); }));
  EXPECT_EQ(ObfuscationUtils::DeobfuscateBase64(ReadFile(CacheFile())), R"({"zeta":1,"alpha":2})");

  // A later run reads the cache back before any download.
  service.reset();
  auto again = Start("");
  std::int32_t zeta = 0;
  // There is no address this time, so the value can only come from the cache file.
  EXPECT_TRUE(again->TryGetValue("zeta", zeta));
  EXPECT_EQ(zeta, 1);
}

// The download's cache is encoded on the worker; a default stored meanwhile is not lost to it.
TEST_F(WebSource, ADefaultStoredWhileTheCacheIsEncodedStaysInIt) {
  settings.defaultValues = {{"fallback", "3", WebRemoteEntryUpdateType::WhenAvailable}};
  // Half a mebibyte of text makes the encoding take long enough for the default below to be stored
  // while it runs.
  server.Answer(200, R"({"big": ")" + std::string(512 * 1024, 'x') + R"("})");
  auto service = Start(server.BaseAddress());
  ASSERT_TRUE(PumpUntil([&] { return service->Data().contains("big"); }));
  std::int32_t fallback = 0;
  // Reading is what stores the default, so this call has to follow the merge directly, without
  // pumping in between.
  EXPECT_TRUE(service->TryGetValue("fallback", fallback));
  // The condition never holds, so this simply pumps for 200 ms to let pending cache writes finish.
  PumpUntil([] { return false; }, std::chrono::milliseconds(200));
  const auto cached = nlohmann::json::parse(ObfuscationUtils::DeobfuscateBase64(ReadFile(CacheFile())));
  EXPECT_TRUE(cached.contains("big"));
  // A default is stored as its text, hence "3" and not the number 3.
  EXPECT_EQ(cached["fallback"], "3");
}

TEST_F(WebSource, LockOnFirstCallKeysKeepTheFirstValueRead) {
  settings.defaultValues = {{"locked", "1", WebRemoteEntryUpdateType::LockOnFirstCall},
                            {"free", "1", WebRemoteEntryUpdateType::WhenAvailable},
                            {"unread_lock", "1", WebRemoteEntryUpdateType::LockOnFirstCall}};
  auto service = Start("");
  std::int32_t value = 0;
  // This read is what locks the key. "unread_lock" has the same update type but is left unread
  // until after the merge.
  ASSERT_TRUE(service->TryGetValue("locked", value));
  ASSERT_TRUE(service->TryGetValue("free", value));
  // The defaults read are stored for good: the cache holds them.
  EXPECT_EQ(ObfuscationUtils::DeobfuscateBase64(ReadFile(CacheFile())), R"({"locked":"1","free":"1"})");

  service->MergeData(nlohmann::ordered_json::parse(R"({"locked": 2, "free": 2, "unread_lock": 2, "fresh": 2})"));
  // The locked key is not announced either, since its value does not change.
  EXPECT_EQ(updated, (std::vector<std::string>{"free=2", "unread_lock=2", "fresh=2"}));
  for (const auto& [key, expected] : std::vector<std::pair<std::string, int>>{
           {"locked", 1}, {"free", 2}, {"unread_lock", 2}, {"fresh", 2}}) {
    EXPECT_TRUE(service->TryGetValue(key, value));
    EXPECT_EQ(value, expected) << key;
  }
}

TEST_F(WebSource, FailedDownloadsChangeNothing) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool stall;
  };
  // The bodies for the time-out and the error status are valid and carry 9, so accepting one would
  // show as a changed value. The deep one is well-formed JSON too, refused for its 100 nested
  // arrays.
  const Case cases[] = {
      {"time-out", 200, R"({"keep": 9})", true},
      {"error status", 500, R"({"keep": 9})", false},
      {"not an object", 200, R"([1, 2])", false},
      {"not JSON", 200, R"({"keep": )", false},
      {"too deep", 200, (std::string(R"({"keep": )") + std::string(100, '[') + std::string(100, ']') + "}"), false},
  };
  // Must end well before the server's own five-second limit on a stalled answer, or that case
  // would receive its body after all.
  settings.timeout = 1;
  for (const auto& c : cases) {
    const std::string before = ObfuscationUtils::ObfuscateBase64(R"({"keep":1})");
    WriteFile(CacheFile(), before);
    updated.clear();
    server.Answer(c.status, c.body);
    server.Stall(c.stall);
    engine::LogCapture log;
    auto service = Start(server.BaseAddress());
    // A failed download leaves no trace in the data, so its log line is the sign that the attempt
    // is over.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("[WebRemoteConfig] download from"); })) << c.name;
    // Lets the waiting server thread go before the next case.
    server.Stall(false);

    std::int32_t keep = 0;
    EXPECT_TRUE(service->TryGetValue("keep", keep));
    EXPECT_EQ(keep, 1) << c.name;
    EXPECT_TRUE(updated.empty()) << c.name;
    // Compared byte by byte in encoded form, so even rewriting the cache with other text would be
    // noticed.
    EXPECT_EQ(ReadFile(CacheFile()), before) << c.name;
  }
}

// Each corrupt cache is kept under a name of its own: a later one never replaces an earlier copy.
TEST_F(WebSource, ACorruptCacheIsKeptBesideAndTheSourceStartsEmpty) {
  // Different stages fail here: the second entry decodes to valid JSON that is an array instead of
  // an object, and the third to JSON that is cut short.
  const std::string bad[] = {"not base64!", ObfuscationUtils::ObfuscateBase64("[1]"),
                             ObfuscationUtils::ObfuscateBase64("{\"a\":"), "AA=="};
  const char* kept[] = {"wrc-remote.corrupt", "wrc-remote.corrupt-2", "wrc-remote.corrupt-3", "wrc-remote.corrupt-4"};
  // The passes share one data folder, so the copies pile up: the second pass finds
  // wrc-remote.corrupt taken and has to use the -2 name.
  for (int i = 0; i < 4; ++i) {
    const std::string& content = bad[i];
    WriteFile(CacheFile(), content);
    engine::LogCapture log;
    auto service = Start("");
    EXPECT_EQ(service->Data(), nlohmann::ordered_json::object()) << content;
    EXPECT_EQ(ReadFile(data.Path() / kept[i]), content);
    // The bad file is moved away, not copied, so the next start does not meet it again.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_TRUE(log.Contains("[WebRemoteConfig] cache wrc-remote is corrupt")) << content;
  }
}

TEST_F(WebSource, StoredTokensConvertToTheRequestedType) {
  auto service = Start("");
  service->MergeData(nlohmann::ordered_json::parse(R"({
    "int": 5, "int_text": "7", "int_float": 3.0, "half": 2.5, "big": 3000000000,
    "bool": true, "bool_text": "True", "text": "txt", "number": 12,
    "record": {"type": "Gems", "amount": 3}, "record_text": "{\"type\":\"Hints\",\"amount\":4}",
    "screen": "Style3D_V1", "screen_number": 1, "screen_bad": "Fancy", "list": [1, 2],
    "list_text": "[3, 4]", "list_far": "[12111121111.3]", "list_half": [5.5]
  })"));
  // These helpers turn a refused read into "no", so refusals and values fit into one table of
  // strings.
  auto asInt = [&](const char* key) {
    std::int32_t v = -1;
    return service->TryGetValue(key, v) ? std::to_string(v) : "no";
  };
  auto asBool = [&](const char* key) {
    bool v = false;
    return service->TryGetValue(key, v) ? (v ? "true" : "false") : "no";
  };
  auto asText = [&](const char* key) {
    std::string v;
    return service->TryGetValue(key, v) ? v : "no";
  };
  auto asScreen = [&](const char* key) {
    ScreenKind v = ScreenKind::Default;
    return service->TryGetValue(key, v) ? std::to_string(static_cast<int>(v)) : "no";
  };
  auto asGift = [&](const char* key) {
    Gift g;
    return service->TryGetValue(key, g) ? g.type + std::to_string(g.amount) : "no";
  };
  auto asList = [&](const char* key) {
    std::vector<std::int32_t> v;
    return service->TryGetValue(key, v) ? nlohmann::json(v).dump() : "no";
  };
  // A float converts to an integer only when it is whole: 3.0 gives 3, 2.5 is refused. 3000000000
  // is refused because it exceeds 2147483647. Text is parsed on demand, so "7" reads as a number
  // and "[3, 4]" as a list, and one unfit element refuses the whole list. Numbers and booleans
  // read as text, but an object does not, and 5 is no boolean here.
  const std::pair<std::string, std::string> cases[] = {
      {asInt("int"), "5"},           {asInt("int_text"), "7"},   {asInt("int_float"), "3"},
      {asInt("half"), "no"},         {asInt("big"), "no"},       {asInt("text"), "no"},
      {asInt("missing"), "no"},      {asBool("bool"), "true"},   {asBool("bool_text"), "true"},
      {asBool("int"), "no"},         {asText("text"), "txt"},    {asText("number"), "12"},
      {asText("bool"), "true"},      {asText("record"), "no"},   {asGift("record"), "Gems3"},
      {asGift("record_text"), "Hints4"}, {asGift("list"), "no"}, {asScreen("screen"), "1"},
      {asScreen("screen_number"), "1"},  {asScreen("screen_bad"), "no"},
      {asList("list"), "[1,2]"},     {asList("list_text"), "[3,4]"}, {asList("list_far"), "no"},
      {asList("list_half"), "no"},
  };
  // The index counts from 0 across the rows of the table, not by line.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST_F(WebSource, DefaultsAnswerWhenTheStoredValueDoesNotConvert) {
  settings.defaultValues = {{"count", "4", WebRemoteEntryUpdateType::WhenAvailable},
                            {"broken", "four", WebRemoteEntryUpdateType::WhenAvailable},
                            {"gift", R"({"type":"Gems","amount":50})", WebRemoteEntryUpdateType::WhenAvailable}};
  auto service = Start("");
  engine::LogCapture log;
  service->MergeData(nlohmann::ordered_json::parse(R"({"count": "many"})"));
  std::int32_t count = 0;
  EXPECT_TRUE(service->TryGetValue("count", count));  // "many" is no integer: the default replaces it
  EXPECT_EQ(count, 4);
  // The default replaces the unusable value in the data as well, again as text.
  EXPECT_EQ(service->Data()["count"], "4");
  EXPECT_TRUE(log.Contains("stored value of 'count' does not convert"));
  // A default that does not convert is no answer, and it must not be stored either.
  EXPECT_FALSE(service->TryGetValue("broken", count));
  EXPECT_FALSE(service->Data().contains("broken"));
  // The default is JSON text, parsed into the record when it is read.
  Gift gift;
  EXPECT_TRUE(service->TryGetValue("gift", gift));
  EXPECT_EQ(gift.amount, 50);
}

// An answer is taken only up to the limit, counted after decompression: a small compressed
// answer that unpacks far past it is refused while it arrives, and so is a plain long one.
TEST_F(WebSource, AnswersPastTheSizeLimitAreRefusedAndChangeNothing) {
  // 64 * 1024 is the 65536 that the log line below names.
  settings.maxAnswerBytes = 64 * 1024;
  const std::string filler(4 * 1024 * 1024, ' ');
  // The padding is legal white space inside the object, so size is the only reason to refuse it.
  // It also packs very small, and the 999 comes first, where a partly read answer would reveal it.
  const std::string huge = R"({"hint_1_price": 999,)" + filler + R"("a": 1})";
  WriteFile(CacheFile(), ObfuscationUtils::ObfuscateBase64(R"({"hint_1_price":40})"));
  for (const bool compressed : {true, false}) {
    engine::LogCapture log;
    if (compressed) server.AnswerCompressed(huge);
    else server.Answer(200, huge);
    // The server's count runs on through both passes, so it is compared with its value before the
    // start; exactly one more means that a refused answer is not requested again at once.
    const int before = server.Requests();
    auto service = Start(server.BaseAddress());
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("failed: the answer is larger than 65536 bytes"); })) << compressed;
    EXPECT_EQ(server.Requests(), before + 1);
    std::int32_t price = 0;
    EXPECT_TRUE(service->TryGetValue("hint_1_price", price));
    EXPECT_EQ(price, 40) << compressed;
  }
  // Within the limit, compressed or not, an answer is taken.
  server.AnswerCompressed(R"({"hint_1_price": 45})" + std::string(1000, ' '));
  auto service = Start(server.BaseAddress());
  ASSERT_TRUE(PumpUntil([&] { return service->Data()["hint_1_price"] == 45; }));
}

// The game reads each known key as one type: a downloaded value of another type would hide a
// good value, cached or the publisher's, so it is left out and logged.
TEST_F(WebSource, DownloadedValuesOfTheWrongTypeKeepTheCachedOnes) {
  WriteFile(CacheFile(), ObfuscationUtils::ObfuscateBase64(R"({"custom_level_reward":12,"show_rank":1})"));
  // Five values do not fit their key's type, among them a gift without an amount. The text "4"
  // passes as an integer and the list written as text passes as a list, while a key the game does
  // not know is taken unchecked.
  server.Answer(200, R"({"custom_level_reward": "lots", "show_rank": "maybe", "hint_1_price": 5.5,
                        "big_gift_rewards": {"type": "Gems"}, "win_screen": "Fancy", "levels_before_banner": "4",
                        "chests_room_rewards": "[{\"type\":\"Gems\",\"amount\":20}]", "unknown_key": [1]})");
  engine::LogCapture log;
  auto service = Start(server.BaseAddress());
  // Waits for a key that is accepted; the refused ones never show up in the data as new values.
  ASSERT_TRUE(PumpUntil([&] { return service->Data().contains("levels_before_banner"); }));
  EXPECT_EQ(service->Data()["custom_level_reward"], 12);
  EXPECT_EQ(service->Data()["show_rank"], 1);
  for (const char* key : {"hint_1_price", "big_gift_rewards", "win_screen"}) EXPECT_FALSE(service->Data().contains(key)) << key;
  for (const char* key : {"chests_room_rewards", "unknown_key"}) EXPECT_TRUE(service->Data().contains(key)) << key;
  for (const char* line : {"ignores the value of 'custom_level_reward': it is no 32-bit integer",
                           "ignores the value of 'show_rank': it is no boolean",
                           "ignores the value of 'hint_1_price': it is no 32-bit integer"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  // Refused keys publish nothing. The last two are accepted but are no integers, so the fixture
  // records them as 0.
  EXPECT_EQ(updated, (std::vector<std::string>{"levels_before_banner=4", "chests_room_rewards=0", "unknown_key=0"}));
}

TEST_F(WebSource, TheIntervalScheduleDownloadsAgainUntilTheSourceEnds) {
  settings.updateType = WebRemoteUpdateType::Interval;
  settings.interval = 1;
  server.Answer(200, R"({"a": 1})");
  auto service = Start(server.BaseAddress());
  // The second request can only come from the schedule, since starting makes one.
  ASSERT_TRUE(PumpUntil([&] { return server.Requests() >= 2; }));
  service.reset();
  // Counted after the source is gone; a request sent just before may still reach the server, which
  // is why one more is allowed below.
  const int requests = server.Requests();
  // Passes several intervals of 1, so a schedule that outlived the source would ask again.
  plenora::testing::Advance(5);
  PumpUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_LE(server.Requests(), requests + 1);  // at most the one already in flight
}
