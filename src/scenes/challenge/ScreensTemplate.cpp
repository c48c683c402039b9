/*
 * Builds the calendar's two pop-up screens and registers the calendar's templates under their
 * names. Both screens follow one pattern: canvas, screen component on the root, backdrop, card,
 * then buttons whose clicks are bound to methods of that component. The texts left empty here have
 * their label, and where needed a format, stored in the component to be filled later.
 */
#include "board/icons/UIPuzzleIconRenderer.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/UIScreenTemplates.h"
#include "meta/challenge/AddGemsPopUp.h"
#include "meta/challenge/UIChallengeUnlockedScreen.h"
#include "scenes/challenge/ChallengeTemplates.h"
#include "scenes/collection/CollectionLook.h"
#include "scenes/collection/CollectionParts.h"
#include "scenes/complete/RewardIcons.h"
#include "scenes/ui/PopupParts.h"
#include "scenes/ui/UIPalette.h"
#include "scenes/ui/Styling.h"

namespace plenora::challenge_templates {

using engine::Build;
using engine::Vec2;
using namespace ui_palette;

// The calendar is open: the first daily picture, and a button (with the hand on it) to go there.
void BuildUnlocked(engine::Node& root) {
  popup_parts::Canvas(root, 0);  // the stack sets the depth
  auto* screen = root.AddComponent<UIChallengeUnlockedScreen>();
  // The backdrop's button gets no listener here, unlike in BuildAddGems, where a tap on it closes
  // the screen.
  popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {880, 1180});
  popup_parts::Label(card, "Title", "每日一图已解锁", 68.0f, kInk, {760, 110}, {0, 480});
  popup_parts::Label(card, "Subtitle", "每天一幅新画，画完得星星和奖杯", 42.0f, kMutedInk, {800, 70}, {0, 395});
  engine::Node& tile = shapes::Rounded(card, "PictureTile", {560, 560}, {0, 40}, collection_look::kPlaceholder, 56.0f);
  Build picture(tile, "Picture");
  picture.Stretch(50);
  screen->image = picture->AddComponent<UIPuzzleIconRenderer>();
  screen->image->SetRaycastTarget(false);
  engine::Button* go = popup_parts::BigButton(card, "ChallengeButton", "去看看", kAccent, engine::Color::White(),
                                              {520, 150}, {0, -400});
  go->OnClick().AddListener(screen, &UIChallengeUnlockedScreen::OnChallengeButtonClick);
  Build hand(*go->GetNode(), "Hand");
  screen->hand = collection_parts::Hand(hand);
  // The fingertip lands on the button, 150 right of its centre where the half width is 260. Hand
  // lets touches through, so a tap on the hand still presses the button. The node stays active but
  // has scale zero until it is animated.
  hand.Position({150, -30});
  screen->animator = popup_parts::ShowHideAnimator(root);
}

// Too few gems for an old day: how many are missing, and gems for a video.
void BuildAddGems(engine::Node& root) {
  popup_parts::Canvas(root, 0);
  auto* screen = root.AddComponent<AddGemsPopUp>();
  engine::Button* backdrop = popup_parts::Backdrop(root);
  engine::Node& card = popup_parts::Card(root, {860, 880});
  screen->headerLabelFormat = "还差 {0} 颗宝石";
  screen->headerLabel = popup_parts::Label(card, "Header", "", 60.0f, kInk, {760, 110}, {0, 320});
  engine::Node& pill = shapes::Rounded(card, "GemsPill", {420, 150}, {0, 90}, kQuiet, 75.0f);
  reward_icons::Gem(pill, {-90, 0}, 80);
  // The label is 220 wide around 60, so it starts at -50, just where the 80 wide gem centred on
  // -90 ends.
  screen->countGemsLabel = popup_parts::Label(pill, "Gems", "", 64.0f, kInk, {220, 120}, {60, 0});
  screen->rvButton = popup_parts::BigButton(card, "WatchButton", "看视频领取", collection_look::kVideo,
                                            engine::Color::White(), {560, 150}, {0, -130});
  screen->rvButton->OnClick().AddListener(screen, &AddGemsPopUp::OnGetButtonClick);
  engine::Button* close =
      popup_parts::BigButton(card, "CloseButton", "不用了", kQuiet, kMutedInk, {400, 120}, {0, -320});
  close->OnClick().AddListener(screen, &AddGemsPopUp::OnCloseButtonClick);
  // The backdrop and the close button share one handler, so both ways of declining behave the
  // same.
  backdrop->OnClick().AddListener(screen, &AddGemsPopUp::OnCloseButtonClick);
  screen->animator = popup_parts::ShowHideAnimator(root);
}

// Must run before any of these names is looked up, including kCell and kMonth, which the month
// block and the panel pass on as plain strings. Each screen is registered with the component type
// its builder adds to the root, and the two must stay in step. BuildPanel has no entry because it
// is called directly.
void Register() {
  engine::Templates::Register(kCell, styling::Styled(&BuildCell));
  engine::Templates::Register(kMonth, styling::Styled(&BuildMonth));
  UIScreenTemplates::Register<UIChallengeUnlockedScreen>(kUnlocked, styling::Styled(&BuildUnlocked));
  UIScreenTemplates::Register<AddGemsPopUp>(kAddGems, styling::Styled(&BuildAddGems));
}

}  // namespace plenora::challenge_templates
