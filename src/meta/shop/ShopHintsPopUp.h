#pragma once
// The hint shop of the gameplay screen: 1 or 10 hints for gems, or hints for a rewarded video.
// It lives inside the gameplay scene and opens and closes by activating its root; a price the
// remote configuration does not give (or gives below zero) keeps that offer unusable.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiAction.h"

namespace plenora::engine {
class Animator;
class Node;
class Text;
}  // namespace plenora::engine

namespace plenora {

class HintButtonFXIndicator;

// One offer tile: what it costs and how many hints it gives.
struct HintsOfferView {
  engine::Node* root = nullptr;
  engine::Text* priceLabel = nullptr;
  engine::Text* unusablePriceLabel = nullptr;  // the same price on the unusable look, if any
  engine::Text* countLabel = nullptr;

  void Set(const std::string& price, int count) const;
};

class ShopHintsPopUp : public engine::Component {
 public:
  static constexpr int SmallHints = 1;
  static constexpr int LargeHints = 10;
  static constexpr const char* kSmallPriceKey = "hint_1_price";
  static constexpr const char* kLargePriceKey = "hint_10_price";
  static constexpr const char* kIncreaseFormat = "+{0}";
  static constexpr float kIndicatorDelay = 0.1f;

  engine::Node* root = nullptr;  // the node this component sits on when not set
  engine::Animator* animator = nullptr;  // plays "Show" as the shop opens, when set
  engine::Text* currentMoneyLabel = nullptr;
  engine::Node* moneyButtonMain = nullptr;
  engine::Node* moneyButtonInActive = nullptr;
  engine::Node* moneyLargeButtonMain = nullptr;
  engine::Node* moneyLargeButtonInActive = nullptr;
  HintsOfferView moneyHints;    // 1 hint for gems
  HintsOfferView inAppHints;    // 10 hints for gems
  HintsOfferView adVideoHints;  // hints for a video
  int countVideoProduct = 10;
  HintButtonFXIndicator* indicator = nullptr;

  engine::UiAction& onShown() { return shown_; }
  engine::UiAction& onHidden() { return hidden_; }

  bool IsShown() const;
  void Show();
  void Hide();
  void BuyHintsBuyMoney();
  void BuyHintsBuyMoneyLarge();
  void BuyHintsBuyAdVideoView();
  void ApplyHints(int countHints);
  void UpdateActiveButtons();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Buy(const char* priceKey, int hints);
  engine::Node* Root();

  engine::UiAction shown_;
  engine::UiAction hidden_;
};

}  // namespace plenora
