/*
 * Sells hints at two money prices from the remote configuration and gives hints for a watched
 * video. Show and Hide only switch the root node; OnEnable refreshes the prices, money, button
 * looks and video offer and registers the popup with UIDialogs. Both money purchases go through
 * Buy, which checks price and money again. A grant made while the popup exists ends in ApplyHints,
 * which adds the hints and closes the popup.
 */
#include "meta/shop/ShopHintsPopUp.h"

#include <cstdint>
#include <exception>

#include "board/buttons/HintButtonFXIndicator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "frame/ui/dialogs/UIDialogs.h"
#include "engine/ui/Text.h"
#include "frame/director/Director.h"
#include "meta/rewarded/RewardedVideoReport.h"
#include "progress/Inventory.h"
#include "services/channel/KivAdsManager.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {
namespace {

// A price the remote configuration lacks, or one below zero (which would pay the player), is no
// price: that offer cannot be bought.
bool TryReadPrice(const char* key, int& price) {
  std::int32_t value = 0;
  bool found = false;
  try {
    if (AppHost::State() != AppHostState::NotConfigured)
      if (IRemoteConfig* remote = AppHost::RemoteConfig()) found = remote->TryGetValue(key, value);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ShopHintsPopUp] cannot read ") + key + ": " + e.what());
    return false;
  }
  // Zero passes as a usable price and makes the offer free.
  if (!found || value < 0) {
    engine::Log::Error(std::string("[ShopHintsPopUp] no usable price \"") + key + "\"; that offer stays closed");
    return false;
  }
  // Written only on success, so a caller must test the result before using its own initial 0.
  price = value;
  return true;
}

// Without an inventory the player counts as having nothing, so any offer above 0 looks out of
// reach.
int Money() {
  const Inventory* inventory = Director::Inventory();
  return inventory ? inventory->Money() : 0;
}

// Money equal to the price is enough; an unreadable price counts as not affordable.
bool CanAfford(const char* key) {
  int price = 0;
  return TryReadPrice(key, price) && Money() >= price;
}

std::string PriceText(const char* key) {
  int price = 0;
  return TryReadPrice(key, price) ? std::to_string(price) : std::string("-");
}

std::string IncreaseText(int count) {
  std::string text = ShopHintsPopUp::kIncreaseFormat;
  // kIncreaseFormat must contain "{0}", because replace throws when find returns npos.
  text.replace(text.find("{0}"), 3, std::to_string(count));
  return text;
}

// The two nodes get opposite states, so one call swaps the whole look of a button.
void ShowLook(engine::Node* usable, engine::Node* unusable, bool canUse) {
  if (usable) usable->SetActive(canUse);
  if (unusable) unusable->SetActive(!canUse);
}

}  // namespace

void HintsOfferView::Set(const std::string& price, int count) const {
  // Both price labels are filled because UpdateActiveButtons decides separately which look is
  // visible.
  if (priceLabel) priceLabel->SetText(price);
  if (unusablePriceLabel) unusablePriceLabel->SetText(price);
  if (countLabel) countLabel->SetText("x" + std::to_string(count));
}

// Falls back to the component's own node, so it also works before Awake has filled `root`.
engine::Node* ShopHintsPopUp::Root() { return root ? root : GetNode(); }

void ShopHintsPopUp::Awake() {
  if (!root) root = GetNode();
}

bool ShopHintsPopUp::IsShown() const {
  const engine::Node* node = root ? root : GetNode();
  return node && node->ActiveInHierarchy();
}

void ShopHintsPopUp::Show() {
  if (engine::Node* node = Root()) node->SetActive(true);
}

void ShopHintsPopUp::Hide() {
  engine::Node* node = Root();
  // A repeated Hide stops here, so hidden_ fires once per closing. Disabling the node by other
  // means does not fire it.
  if (!node || !node->ActiveSelf()) return;
  node->SetActive(false);
  hidden_.Invoke();
}

// Unregistering here rather than in Hide also covers the node being disabled from elsewhere.
void ShopHintsPopUp::OnDisable() { UIDialogs::Closed(this); }

void ShopHintsPopUp::OnEnable() {
  UIDialogs::Opened(this, [this] {
    Hide();
    return true;
  });
  moneyHints.Set(PriceText(kSmallPriceKey), SmallHints);
  inAppHints.Set(PriceText(kLargePriceKey), LargeHints);
  adVideoHints.Set("", countVideoProduct);
  if (currentMoneyLabel) currentMoneyLabel->SetText(std::to_string(Money()));
  UpdateActiveButtons();
  // The video offer is decided anew each time the popup is enabled and stays as it is until the
  // next time.
  const bool videoReady = KivAdsManager::isRewardedAvailable(KivAdsManager::dj_mfzs);
  if (adVideoHints.root) adVideoHints.root->SetActive(videoReady);
  if (videoReady) KivAdsManager::OnShowRewardedVideoBtn(KivAdsManager::dj_mfzs);
  if (animator && animator->HasClip("Show")) animator->SetTrigger("Show");
  shown_.Invoke();
}

void ShopHintsPopUp::UpdateActiveButtons() {
  ShowLook(moneyButtonMain, moneyButtonInActive, CanAfford(kSmallPriceKey));
  ShowLook(moneyLargeButtonMain, moneyLargeButtonInActive, CanAfford(kLargePriceKey));
}

void ShopHintsPopUp::BuyHintsBuyMoney() { Buy(kSmallPriceKey, SmallHints); }
void ShopHintsPopUp::BuyHintsBuyMoneyLarge() { Buy(kLargePriceKey, LargeHints); }

// Reads price and money afresh instead of relying on the button looks. With 100 money and a price
// of 30 the player keeps 70. The label and looks are updated before ApplyHints, which closes the
// popup.
void ShopHintsPopUp::Buy(const char* priceKey, int hints) {
  Inventory* inventory = Director::Inventory();
  int price = 0;
  if (!inventory || !TryReadPrice(priceKey, price) || inventory->Money() < price) return;
  inventory->Money(inventory->Money() - price);
  if (currentMoneyLabel) currentMoneyLabel->SetText(std::to_string(inventory->Money()));
  UpdateActiveButtons();
  ApplyHints(hints);
}

void ShopHintsPopUp::BuyHintsBuyAdVideoView() {
  engine::Handle<ShopHintsPopUp> self(this);
  // Copied now because the popup may no longer exist when the video ends.
  const int count = countVideoProduct;
  KivAdsManager::showRewarded(KivAdsManager::dj_mfzs, [self, count](bool watched) {
    if (!watched) return;
    ReportRewardedVideoWatched(RewardedVideoSource::HintsPopup);
    // The scene may have gone while the video played; the hints are still the player's.
    if (ShopHintsPopUp* shop = self.Get()) {
      shop->ApplyHints(count);
    } else if (Inventory* inventory = Director::Inventory()) {
      inventory->HintsCount(inventory->HintsCount() + count);
    }
  });
}

// The hints go to the inventory first, so neither a missing indicator nor an already hidden popup
// affects the grant.
void ShopHintsPopUp::ApplyHints(int countHints) {
  if (Inventory* inventory = Director::Inventory()) inventory->HintsCount(inventory->HintsCount() + countHints);
  if (indicator) indicator->Show(IncreaseText(countHints), kIndicatorDelay);
  Hide();
}

}  // namespace plenora
