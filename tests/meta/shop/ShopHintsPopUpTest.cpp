/*
 * Tests the pop-up that gives hints for gems or for a watched video. The fixture fixes the prices
 * through the remote config, builds the real shop in a scene and counts its shown and hidden
 * events. Open sets the player's gems and hints and shows the shop; a test then presses a button
 * or calls a purchase method and checks the inventory, the labels and whether the shop closed.
 * Purchase methods are also called while their button is hidden, since a hidden button alone does
 * not prove that the purchase is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "board/buttons/HintButtonFXIndicator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/MemoryKeyValueStore.h"
#include "engine/platform/storage/SavedFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "meta/shop/ShopHintsPopUp.h"
#include "meta/tip/GameTip.h"
#include "progress/Inventory.h"
#include "scenes/gameplay/ShopHintsTemplate.h"
#include "services/channel/ChannelSdk.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "support/JsonRemoteConfig.h"
#include "support/TempDataFolder.h"

namespace plenora {
namespace {

// The shop as the gameplay scene builds it, with a fly-up label standing in for the hint button's.
class ShopHintsPopUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Platform::UseStore(std::make_shared<engine::MemoryKeyValueStore>());
    ChannelSdk::UseSettings({});
    UsePrices({{"hint_1_price", 20}, {"hint_10_price", 150}});
    Director::Destroy();
    Director::Configure(GlobalSettings{});
    engine::Node* root = engine::Scenes::CreateScene("shop").Root();
    shop = BuildShopHints(*root);
    engine::Node* fx = root->CreateChild("Increase");
    // Switched off before the indicator is added, so the indicator has all its references before
    // its node can become active.
    fx->SetActive(false);
    auto* indicator = fx->AddComponent<HintButtonFXIndicator>();
    indicator->targetCanvasGroup = fx->AddComponent<engine::CanvasGroup>();
    indicator->targetRectTransform = fx;
    indicator->label = fx->AddComponent<engine::Text>();
    shop->indicator = indicator;
    shop->onShown().AddListener([this] { ++shown; });
    shop->onHidden().AddListener([this] { ++hidden; });
  }
  // The shop reads its prices each time it opens.
  static void UsePrices(nlohmann::json prices) {
    // The host is reset and configured anew, so a test can change prices midway while the shop
    // that is already built stays.
    AppHost::Reset();
    AppHost::SetRemoteConfig(std::make_shared<testing::JsonRemoteConfig>(std::move(prices)));
    AppHost::Configure();
  }
  void TearDown() override {
    Director::Destroy();
    AppHost::Reset();
    engine::Platform::Reset();
    ChannelSdk::UseSettings({});
  }
  // Gems and hints are set before Show, so the shop opens with the button states that fit them.
  void Open(int money, int hints) {
    Director::Inventory()->Money(money);
    Director::Inventory()->HintsCount(hints);
    shop->Show();
    engine.Step(0.05f);
  }
  engine::Button* ButtonOf(const char* name) const {
    engine::Node* node = shop->GetNode()->FindDescendant(name);
    return node ? node->GetComponent<engine::Button>() : nullptr;
  }
  // Looks at the whole hierarchy, so a button under a switched-off parent counts as hidden. Null
  // counts as hidden too, so a false result does not prove that the node exists.
  static bool Active(engine::Node* node) { return node && node->ActiveInHierarchy(); }
  std::string Increase() const { return shop->indicator->label->GetText(); }
  static void UseChannel(bool videoReady, int resultCode) {
    ChannelSettings settings;
    settings.channelName = "vivo";
    if (videoReady) settings.readyPlacements = {"dj_mfzs"};
    settings.adResultCode = resultCode;
    ChannelSdk::UseSettings(settings);
  }

  testing::TempDataFolder folder{"plenora-shop"};
  // Built with the fixture, so it exists before SetUp creates the scene.
  engine::Engine engine;
  // Not owned here; it belongs to the node tree of the scene.
  ShopHintsPopUp* shop = nullptr;
  int shown = 0;
  int hidden = 0;
};

// The edge case of the price check: 20 gems against a price of 20 leave 0. The same 20 gems fall
// short of 150, so the larger offer stays closed.
TEST_F(ShopHintsPopUpTest, ExactlyThePriceBuysOneHintLeavingNoGemsAndCloses) {
  Open(20, 0);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(shop->currentMoneyLabel->GetText(), "20");
  EXPECT_EQ(shop->moneyHints.priceLabel->GetText(), "20");
  EXPECT_EQ(shop->inAppHints.priceLabel->GetText(), "150");
  EXPECT_TRUE(Active(shop->moneyButtonMain)) << "money equal to the price is enough";
  EXPECT_FALSE(Active(shop->moneyButtonInActive));
  EXPECT_FALSE(Active(shop->moneyLargeButtonMain));

  ButtonOf("BuyOneButton")->Press();
  EXPECT_EQ(Director::Inventory()->Money(), 0);
  EXPECT_EQ(Director::Inventory()->HintsCount(), 1);
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Increase(), "+1");
  // Saved, not only in memory.
  engine::SavedFile::FinishAll();
  auto saved = Inventory::Deserialize(Inventory::DataPath());
  EXPECT_EQ(saved->Money(), 0);
  EXPECT_EQ(saved->HintsCount(), 1);
}

// 200 - 150 leaves 50 gems and 2 + 10 makes 12 hints. The label shows the amount bought, not the
// new total.
TEST_F(ShopHintsPopUpTest, TenHintsFlyUpAsPlusTen) {
  Open(200, 2);
  ButtonOf("BuyTenButton")->Press();
  EXPECT_EQ(Director::Inventory()->Money(), 50);
  EXPECT_EQ(Director::Inventory()->HintsCount(), 12);
  EXPECT_EQ(Increase(), "+10");
  EXPECT_TRUE(shop->indicator->IsPlaying());
  EXPECT_FALSE(shop->IsShown());
}

TEST_F(ShopHintsPopUpTest, ShortOfGemsNothingIsBoughtAndTheTipSaysWhy) {
  // One gem short of 150 but well above 20, so the two offers must show opposite states.
  Open(149, 0);
  EXPECT_TRUE(Active(shop->moneyButtonMain));
  EXPECT_FALSE(Active(shop->moneyLargeButtonMain));
  EXPECT_TRUE(Active(shop->moneyLargeButtonInActive));
  EXPECT_EQ(shop->inAppHints.unusablePriceLabel->GetText(), "150");

  shop->BuyHintsBuyMoneyLarge();
  EXPECT_EQ(Director::Inventory()->Money(), 149);
  EXPECT_EQ(Director::Inventory()->HintsCount(), 0);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(hidden, 0);

  ASSERT_NE(GameTip::instance(), nullptr);
  // The refused purchase above shows no tip; only the press on the locked button does.
  EXPECT_FALSE(GameTip::instance()->IsShowing());
  ButtonOf("BuyTenLockedButton")->Press();
  EXPECT_TRUE(GameTip::instance()->IsShowing());
  EXPECT_EQ(GameTip::instance()->infoText->GetText(), "钞票不足！");
  // 60 steps of 0.05 s give the tip three seconds to disappear.
  for (int i = 0; i < 60; ++i) engine.Step(0.05f);
  EXPECT_FALSE(GameTip::instance()->IsShowing()) << "the tip fades away again";
}

TEST_F(ShopHintsPopUpTest, TheVideoOfferGivesHintsOnlyForAWatchedVideo) {
  struct Case {
    const char* what;
    bool ready;
    int resultCode;
    bool offered;
    int hintsAfter;
  };
  // A video that broke off was still offered, so the offer's visibility and the hints gained are
  // checked separately.
  for (const Case c : {Case{"watched", true, 0, true, 10}, Case{"broke off", true, 1, true, 0},
                       Case{"no video", false, 0, false, 0}}) {
    UseChannel(c.ready, c.resultCode);
    Open(0, 0);
    EXPECT_EQ(Active(shop->adVideoHints.root), c.offered) << c.what;
    EXPECT_EQ(shop->adVideoHints.countLabel->GetText(), "x10") << c.what;
    shop->BuyHintsBuyAdVideoView();
    EXPECT_EQ(Director::Inventory()->HintsCount(), c.hintsAfter) << c.what;
    // The shop closes only when hints were given, so it must still be open exactly when the count
    // stayed at 0.
    EXPECT_EQ(shop->IsShown(), c.hintsAfter == 0) << c.what;
    // The refused cases leave the shop open, so it is closed here before the next one opens it
    // again.
    shop->Hide();
  }
}

TEST_F(ShopHintsPopUpTest, AMissingOrNegativePriceKeepsThatOfferClosed) {
  // The first set lacks the price and the second makes it negative. With 500 gems, money cannot be
  // what blocks the purchase. Taken at face value, a price of -20 would raise the gems to 520.
  for (const auto& prices : {nlohmann::json{{"hint_10_price", 150}}, nlohmann::json{{"hint_1_price", -20}, {"hint_10_price", 150}}}) {
    UsePrices(prices);
    // Created before the shop opens and anew for each set, so a message from the first set cannot
    // satisfy the check for the second.
    engine::LogCapture log;
    Open(500, 0);
    EXPECT_FALSE(Active(shop->moneyButtonMain)) << prices.dump();
    EXPECT_TRUE(Active(shop->moneyLargeButtonMain)) << prices.dump();
    shop->BuyHintsBuyMoney();
    EXPECT_EQ(Director::Inventory()->Money(), 500) << prices.dump();
    EXPECT_EQ(Director::Inventory()->HintsCount(), 0) << prices.dump();
    EXPECT_TRUE(log.Contains("hint_1_price")) << prices.dump();
    shop->Hide();
  }
}

}  // namespace
}  // namespace plenora
