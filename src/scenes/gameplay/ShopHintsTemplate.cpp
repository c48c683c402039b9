/*
 * Builds the hint shop popup as a closed node tree and ties it to one ShopHintsPopUp component.
 * BuildShopHints creates that component and the GameTip first, since the offer rows register them
 * as click listeners. GemOffer and VideoOffer each start from the shared Row, add their buttons,
 * and store the finished HintsOfferView and button nodes in fields of the shop. Positions are
 * offsets from the centre of the parent node, so moving a row carries its bulb, badge and buttons
 * along.
 */
#include "scenes/gameplay/ShopHintsTemplate.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Clips.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClips.h"
#include "meta/shop/ShopHintsPopUp.h"
#include "meta/tip/GameTip.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/screens/ScreensLook.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/Shapes.h"
#include "scenes/ui/UIPalette.h"

namespace plenora {

using engine::Build;
using engine::Color;
using engine::Vec2;
using shapes::Rounded;
using namespace ui_palette;
namespace look = screens_look;

namespace {

// Both sizes share one layout: a price button centred at x 240 spans 100 to 380, which stays
// inside the row's right edge at 410.
constexpr Vec2 kRowSize{820, 210};
constexpr Vec2 kPriceSize{280, 124};

// Facets are given in normalized coordinates and stretched to size. Raycasts are off so that a
// picture lying on a button does not take its clicks.
void Shape(engine::Node& parent, const char* name, std::vector<Facet> facets, Color colour, Vec2 size, Vec2 at) {
  Build(parent, name).Anchor(Vec2::Half()).Size(size).Position(at).With<FacetShape>([&](FacetShape& s) {
    s.SetFacets(std::move(facets));
    s.SetColor(colour);
    s.SetRaycastTarget(false);
  });
}

// A light bulb: the hint button's warm disc on a small grey base.
void Bulb(engine::Node& parent, Vec2 at) {
  // The corner radii are half the side, so Glass (112, radius 56) and Shine (30, radius 15) become
  // discs. Base reaches up to -32 and Glass down to -42, so the two overlap by 10 and show no gap.
  engine::Node& bulb = *parent.CreateChild("Bulb");
  Build(bulb).Anchor(Vec2::Half()).Size({120, 150}).Position(at);
  Rounded(bulb, "Base", {48, 40}, {0, -52}, kMutedInk, 10.0f);
  Rounded(bulb, "Glass", {112, 112}, {0, 14}, look::kHint, 56.0f);
  Rounded(bulb, "Shine", {30, 30}, {-24, 38}, Color::White().WithAlpha(0.7f), 15.0f);
}

// A row: the bulb with its count, a caption, and the place of the buy button on the right.
HintsOfferView Row(engine::Node& card, const char* name, const char* caption, float y) {
  engine::Node& row = Rounded(card, name, kRowSize, {0, y}, look::kTile, 40.0f);
  // Only root and countLabel are filled here. GemOffer adds the two price labels; VideoOffer has
  // no price and leaves them alone.
  HintsOfferView view;
  view.root = &row;
  Bulb(row, {-320, 6});
  engine::Node& badge = Rounded(row, "CountBadge", {96, 52}, {-272, -54}, kInk, 26.0f);
  view.countLabel = popup_parts::Label(badge, "Count", "", 34.0f, Color::White(), {96, 52}, {0, 0});
  popup_parts::Label(row, "Caption", caption, 50.0f, kInk, {300, 90}, {-80, 0});
  return view;
}

// A price button: gem and price on blue, or the same in grey when the gems are short.
engine::Button* PriceButton(engine::Node& row, const char* name, Color fill, engine::Text** price) {
  // The caption is empty, but the button's own Text is still needed: it is looked up below, moved
  // 40 to the right of the gem and handed out through price for the shop to fill.
  engine::Button* button = popup_parts::BigButton(row, name, "", fill, Color::White(), kPriceSize, {240, 0});
  engine::Node& node = *button->GetNode();
  Shape(node, "Gem", FacetShape::Gem(), Color{0.86f, 0.95f, 1.0f}, {60, 54}, {-70, 2});
  *price = node.GetComponentInChildren<engine::Text>();
  (*price)->GetNode()->Transform().SetAnchoredPosition({40, 0});
  (*price)->SetFontSize(54.0f);
  return button;
}

// Makes two buttons of the same size on the same spot, one to buy and one for when gems are short,
// and hides neither; the shop receives both nodes. The flag large picks the texts, the handler and
// the target fields, and the large row's view goes into inAppHints.
void GemOffer(engine::Node& card, ShopHintsPopUp& shop, GameTip& tip, bool large, float y) {
  HintsOfferView view = Row(card, large ? "TenHints" : "OneHint", large ? "10 个提示" : "1 个提示", y);
  engine::Text* price = nullptr;
  engine::Text* lockedPrice = nullptr;
  engine::Button* buy = PriceButton(*view.root, large ? "BuyTenButton" : "BuyOneButton", look::kPrice, &price);
  engine::Button* locked =
      PriceButton(*view.root, large ? "BuyTenLockedButton" : "BuyOneLockedButton", look::kUnaffordable, &lockedPrice);
  buy->OnClick().AddListener(&shop, large ? &ShopHintsPopUp::BuyHintsBuyMoneyLarge : &ShopHintsPopUp::BuyHintsBuyMoney);
  // The grey button talks to the tip line alone, so pressing it never reaches the shop's buy
  // methods.
  locked->OnClick().AddListener(&tip, &GameTip::OnNoMoneyEvent);
  // Set both labels before view is assigned to the shop below, as it is a local value.
  view.priceLabel = price;
  view.unusablePriceLabel = lockedPrice;
  (large ? shop.moneyLargeButtonMain : shop.moneyButtonMain) = buy->GetNode();
  (large ? shop.moneyLargeButtonInActive : shop.moneyButtonInActive) = locked->GetNode();
  (large ? shop.inAppHints : shop.moneyHints) = view;
  if (large) {
    // The ribbon spans y 66 to 126 while the row ends at 105, so it sticks out 21 above the tile.
    engine::Node& ribbon = Rounded(*view.root, "Ribbon", {150, 60}, {-250, 96}, look::kRibbon, 30.0f);
    popup_parts::Label(ribbon, "Text", "超值", 36.0f, Color::White(), {150, 60}, {0, 0});
  }
}

void VideoOffer(engine::Node& card, ShopHintsPopUp& shop, float y) {
  HintsOfferView view = Row(card, "VideoHints", "看视频领取", y);
  engine::Button* watch = popup_parts::BigButton(*view.root, "VideoButton", "免费", look::kVideo, Color::White(), kPriceSize, {240, 0});
  engine::Node& node = *watch->GetNode();
  Shape(node, "Play", FacetShape::TriangleRight(), Color::White(), {40, 46}, {-76, 0});
  node.GetComponentInChildren<engine::Text>()->GetNode()->Transform().SetAnchoredPosition({30, 0});
  watch->OnClick().AddListener(&shop, &ShopHintsPopUp::BuyHintsBuyAdVideoView);
  shop.adVideoHints = view;
}

}  // namespace

ShopHintsPopUp* BuildShopHints(engine::Node& parent) {
  Build root(parent, "ShopHintsPopUp");
  // Switched off before any component is added, and left off on return, so showing the popup is up
  // to the caller or the shop.
  root.Stretch().Active(false);
  auto* shop = root->AddComponent<ShopHintsPopUp>();
  engine::Button* backdrop = popup_parts::Backdrop(root.GetNode());
  engine::Node& card = popup_parts::Card(root.GetNode(), {920, 1200});
  popup_parts::Label(card, "Title", "获取提示", 72.0f, kInk, {700, 110}, {0, 500});

  engine::Node& wallet = Rounded(card, "Wallet", {300, 96}, {0, 384}, kQuiet, 48.0f);
  Shape(wallet, "Gem", FacetShape::Gem(), look::kGem, {58, 52}, {-80, 2});
  shop->currentMoneyLabel = popup_parts::Label(wallet, "Money", "0", 50.0f, kInk, {170, 90}, {40, 0});

  Build tipNode(card, "Tip");
  tipNode.Anchor(Vec2::Half()).Size({800, 70}).Position({0, -414});
  // Has to exist before the GemOffer calls, which hook their grey buttons to it.
  auto* tip = tipNode->AddComponent<GameTip>();
  tip->infoText = popup_parts::Label(tipNode.GetNode(), "Text", "", 46.0f, Color{0.89f, 0.33f, 0.31f}, {800, 70}, {0, 0});

  // Rows are 230 apart and 210 tall, which leaves a gap of 20; a taller row needs new offsets here
  // and for the tip at -414.
  GemOffer(card, *shop, *tip, false, 206);
  GemOffer(card, *shop, *tip, true, -24);
  VideoOffer(card, *shop, -254);
  popup_parts::Label(card, "Note", "每个提示会连好一个点的全部线", 38.0f, kMutedInk, {800, 60}, {0, -516});

  engine::Button* close = popup_parts::BigButton(card, "CloseButton", "\xC3\x97", kQuiet, kMutedInk, {96, 96}, {396, 524});
  close->OnClick().AddListener(shop, &ShopHintsPopUp::Hide);
  backdrop->OnClick().AddListener(shop, &ShopHintsPopUp::Hide);

  auto* animator = root->AddComponent<engine::Animator>();
  // The fade takes 80 percent of kShowSeconds, so the popup is fully opaque before the pop
  // settles.
  animator->Clip("Show")
      .Add(engine::clips::Fade(1.0f, kShowSeconds * 0.8f, engine::Ease::OutQuad, 0.0f))
      .Add(engine::clips::ScalePop(kShowSeconds, 1.04f, 0.85f).On("Panel"));
  shop->animator = animator;
  return shop;
}

}  // namespace plenora
