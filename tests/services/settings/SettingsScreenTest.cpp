#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/platform/web/RecordingUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "frame/director/Director.h"
#include "frame/ui/UIManager.h"
#include "frame/ui/dialogs/UIDialogs.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "progress/Inventory.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/UITemplates.h"
#include "services/analytics/IAnalytics.h"
#include "services/channel/ChannelSdk.h"
#include "services/host/AppHost.h"
#include "services/publisher/PelluxConsent.h"
#include "services/settings/SettingsToggle.h"
#include "services/settings/UISettingsScreen.h"
#include "services/styles/PlayerStyle.h"
#include "services/styles/StylesManager.h"
#include "support/JsonRemoteConfig.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

// Keeps the user properties that were set, by name.
class PropertyAnalytics final : public IAnalytics {
 public:
  struct Builder final : IAnalyticsEventBuilder {
    // Hands back the same builder, so a chain of calls keeps working while the values are dropped.
    IAnalyticsEventBuilder& AddParameter(const std::string&, AnalyticsValue) override { return *this; }
    void Send() override {}
    void SendTo(AnalyticsBackEnds) override {}
  };
  // Gives a real builder, not null, because callers chain on the result without needing a live
  // back end.
  std::unique_ptr<IAnalyticsEventBuilder> CreateEvent(const std::string&) override { return std::make_unique<Builder>(); }
  void SendEvent(const IAnalyticsEvent&) override {}
  // Both overloads write to one map, so a bool and an AnalyticsValue under the same key replace
  // each other and the last one set stays.
  void SetUserProperty(const std::string& key, bool value) override { properties[key] = value; }
  void SetUserProperty(const std::string& key, const AnalyticsValue& value) override { properties[key] = value; }
  // Added amounts are left out on purpose of the map, which therefore shows nothing but properties
  // that were set outright.
  void AddUserProperty(const std::string&, int) override {}
  void AddUserProperty(const std::string&, const AnalyticsValue&) override {}
  void SendEventTo(const IAnalyticsEvent&, AnalyticsBackEnds) override {}
  std::map<std::string, AnalyticsValue> properties;
};

// The shipped assets and templates and a Director initialized as the game does it; `remote`
// holds the remote values and `store` the key-value store of the start.
class SettingsScreenTest : public ::testing::Test {
 protected:
  // The platform services are replaced before the engine is built and before Start runs, so
  // whatever the Director loads or plays goes to this fixture's own store and recorders.
  void SetUp() override {
    engine::Platform::UseAssets(std::make_shared<engine::AssetLoader>(std::string(PLENORA_SOURCE_DIR) + "/assets"));
    engine::Platform::UseStore(store);
    engine::Platform::UseAudio(audio);
    engine::Platform::UseHaptics(haptics);
    engine::Platform::UseUrls(urls);
    // Channel settings are static, so they are put back to empty braces here; values given by
    // another test would otherwise carry over.
    ChannelSdk::UseSettings({});
    engineLoop = std::make_unique<engine::Engine>();
    backend = std::make_unique<engine::HeadlessBackend>();
    backend->Attach(*engineLoop);
    engine::UiEventSystem::Reset();
    ui_templates::RegisterUITemplates();
  }
  // Can be called more than once in a test: host and Director are dropped first, then rebuilt.
  // Remote values and analytics are handed over before Configure, and the Director comes last, so
  // it initializes against a host that is already complete.
  void Start(nlohmann::json remote = nlohmann::json::object()) {
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<testing::JsonRemoteConfig>(std::move(remote)));
    AppHost::SetAnalytics(analytics);
    AppHost::Configure();
    Director::Destroy();
    Director::Configure(GlobalSettingsAsset::Load());
    Director::Initialize();
  }
  void TearDown() override {
    // The backend is attached to the engine, so it goes first. The engine and its nodes follow
    // while the Director still exists, and the platform services are reset after everything that
    // used them.
    backend.reset();
    engineLoop.reset();
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
  }
  void Step(int frames) { backend->Run(*engineLoop, frames); }
  // Shows the screen and runs thirty frames, so checks see it settled. Creation may yield null,
  // which is passed on; callers assert on it before touching the toggles.
  UISettingsScreen* Open() {
    auto* screen = Director::UI()->Screens().CreateScreen<UISettingsScreen>();
    if (screen) screen->Show();
    Step(30);
    return screen;
  }
  // Goes through the Button on the toggle's own node instead of changing the toggle directly, so
  // the click sound and the tap of a real press happen too.
  static void Press(SettingsToggle* toggle) { toggle->GetComponent<engine::Button>()->Press(); }
  // Reads the colour of the node named "Face", which stands for the look of the whole screen. The
  // screen's tree must hold that node with an Image on it, as neither lookup is checked.
  static engine::Color FaceOf(UISettingsScreen& screen) {
    return screen.GetNode()->FindDescendant("Face")->GetComponent<engine::Image>()->GetColor();
  }

  // Declared first and so destroyed last, after every other member of the fixture.
  plenora::testing::TempDataFolder folder{"plenora-settings"};
  // The fixture and the platform share these objects, so a test can read a recorder directly. Each
  // test gets a new fixture and starts with empty ones.
  std::shared_ptr<engine::MemoryKeyValueStore> store = std::make_shared<engine::MemoryKeyValueStore>();
  std::shared_ptr<engine::RecordingAudio> audio = std::make_shared<engine::RecordingAudio>();
  std::shared_ptr<engine::RecordingHaptics> haptics = std::make_shared<engine::RecordingHaptics>();
  std::shared_ptr<engine::RecordingUrlOpener> urls = std::make_shared<engine::RecordingUrlOpener>();
  std::shared_ptr<PropertyAnalytics> analytics = std::make_shared<PropertyAnalytics>();
  std::unique_ptr<engine::Engine> engineLoop;
  std::unique_ptr<engine::HeadlessBackend> backend;
};

// Music and haptics are switched off before the screen opens, so the toggles must show a mix of
// states and each press has a known opposite: music false to true, sounds true to false, haptics
// false to true.
TEST_F(SettingsScreenTest, TogglesShowTheSaveQuietlyAndASwitchChangesSettingSaveAndPropertyAtOnce) {
  Start();
  Director::Inventory()->IsMusicEnabled(false);
  Director::Inventory()->IsHapticEnabled(false);
  UISettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->musicToggle->IsEnabled());
  EXPECT_TRUE(screen->soundsToggle->IsEnabled());
  EXPECT_FALSE(screen->hapticToggle->IsEnabled());
  EXPECT_FALSE(screen->styleToggle->IsEnabled());
  EXPECT_TRUE(analytics->properties.empty());  // showing the state raises nothing

  struct Case {
    SettingsToggle* toggle;
    const char* property;
    // The name is shared by a getter and a setter; this const, argument-free pointer type is what
    // selects the getter.
    bool (Inventory::*saved)() const;
    bool after;
  };
  for (const Case& c : {Case{screen->musicToggle, "music", &Inventory::IsMusicEnabled, true},
                        Case{screen->soundsToggle, "sounds", &Inventory::IsSoundsEnabled, false},
                        Case{screen->hapticToggle, "vibro", &Inventory::IsHapticEnabled, true}}) {
    Press(c.toggle);
    EXPECT_EQ(c.toggle->IsEnabled(), c.after) << c.property;
    EXPECT_EQ((Director::Inventory()->*c.saved)(), c.after) << c.property;
    EXPECT_EQ(analytics->properties[c.property], c.after) << c.property;
  }
  // Music was switched on in the loop, and switching sounds off after it must not pull the music
  // volume down.
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f);
  // The save on disk holds the switches too.
  engine::SavedFile::FinishAll();
  const auto reread = Inventory::Load();
  EXPECT_TRUE(reread->IsMusicEnabled());
  EXPECT_FALSE(reread->IsSoundsEnabled());
}

// No frame is run between a press and its checks, so the open screen must be recoloured within the
// press itself. The choice has to reach the styles manager, the inventory and the store alike.
TEST_F(SettingsScreenTest, TheDarkSwitchRestylesTheOpenScreenAndIsKeptAsThePlayersChoice) {
  Start();
  UISettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(FaceOf(*screen), palette::kWhite);
  Press(screen->styleToggle);
  EXPECT_EQ(Director::Styles()->ActiveStyle(), "dark");
  EXPECT_EQ(FaceOf(*screen), palette::dark::kCard);
  EXPECT_EQ(Director::Inventory()->Style(), "dark");
  EXPECT_EQ(store->GetString(PlayerStyle::kKey), "dark");
  Press(screen->styleToggle);
  EXPECT_EQ(FaceOf(*screen), palette::kWhite);
  // Switching back stores "default" as a choice of its own; the key is not removed.
  EXPECT_EQ(store->GetString(PlayerStyle::kKey), "default");
}

// Both passes write "dark" into the save and give "default" remotely, so only the stored choice
// differs. With it the result is "dark"; without it the result is "default", which shows that a
// style found in the save alone does not count as a choice.
TEST_F(SettingsScreenTest, AtStartThePlayersChoiceWinsOverTheRemoteStyleAndWithoutOneTheRemoteStands) {
  struct Case {
    const char* choice;  // empty: none stored
    const char* expected;
  };
  for (const Case c : {Case{"dark", "dark"}, Case{"", "default"}}) {
    // The data folder lives through both passes, but the first pass's choice must not reach the
    // second.
    store->DeleteAll();
    if (*c.choice) store->SetString(PlayerStyle::kKey, c.choice);
    {
      // The scope ends this inventory before Start, so the Director loads its own from the
      // finished save.
      auto inventory = Inventory::Load();
      inventory->Style("dark");
      engine::SavedFile::FinishAll();
    }
    Start({{"style", "default"}});
    EXPECT_EQ(Director::Inventory()->Style(), c.expected) << c.choice;
  }
}

TEST_F(SettingsScreenTest, PolicyButtonsOpenTheChannelsPagesAndConsentIsRevoked) {
  Start();
  UISettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  screen->privacyBtn->Press();
  screen->userBtn->Press();
  // The order matters: addresses are listed as the buttons were pressed. They are compared with
  // the channel's settings and not with literals, so the test holds for whatever the channel
  // gives.
  EXPECT_EQ(urls->Opened(), (std::vector<std::string>{ChannelSdk::Settings().privacyPolicyUrl,
                                                      ChannelSdk::Settings().userAgreementUrl}));
  EXPECT_FALSE(PelluxConsent::IsRevoked());
  screen->gdprButton->Press();
  EXPECT_TRUE(PelluxConsent::IsRevoked());

  // Closing destroys the node, so from here on the handle is asked and the screen pointer must not
  // be used again.
  engine::Handle<engine::Node> node(screen->GetNode());
  screen->closeButton->Press();
  Step(30);
  EXPECT_FALSE(node.IsAlive());
  EXPECT_EQ(Director::UI()->Screens().Count(), 0);

  // The back key closes it too, before anything asks about quitting.
  node = Open()->GetNode();
  EXPECT_TRUE(UIDialogs::CloseTopmost());
  Step(30);
  EXPECT_FALSE(node.IsAlive());
  EXPECT_FALSE(UIDialogs::IsAnyOpen());
}

// A press with sounds off still makes a PlaySound call, but at scale zero, so silence is checked
// by the value and not by a missing call. Haptics differ: when off, nothing is played at all.
TEST_F(SettingsScreenTest, ScreenButtonsClickAndTapLightlyOnlyWhileTheSwitchesAreOn) {
  Start();
  UISettingsScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  // Collects the scale of each click so far. The list is cumulative, since the audio calls are
  // never cleared.
  auto clicks = [&] {
    std::vector<float> scales;
    for (const auto& call : audio->Calls())
      if (call.operation == "PlaySound" && call.clip.find("click") != std::string::npos) scales.push_back(call.value);
    return scales;
  };
  screen->privacyBtn->Press();
  ASSERT_EQ(clicks().size(), 1u);
  EXPECT_GT(clicks()[0], 0.0f);
  EXPECT_EQ(haptics->Played(), (std::vector<engine::HapticKind>{engine::HapticKind::Medium}));

  Press(screen->soundsToggle);
  Press(screen->hapticToggle);  // its own click still taps: the switch goes off after it
  // Drops the taps made by pressing the two toggles, so what is left can only come from the next
  // button.
  haptics->ClearPlayed();
  screen->userBtn->Press();
  // Four presses, four clicks: privacy, the sounds toggle, the haptic toggle and the user button.
  ASSERT_EQ(clicks().size(), 4u);
  EXPECT_FLOAT_EQ(clicks().back(), 0.0f);
  EXPECT_TRUE(haptics->Played().empty());
}

}  // namespace
}  // namespace plenora
