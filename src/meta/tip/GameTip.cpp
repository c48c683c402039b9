/*
 * Shows one line of text at full alpha and lets a tween bring it back to zero after a pause; the
 * colour's alpha is the visible state that IsShowing reads.
 */
#include "meta/tip/GameTip.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace plenora {

void GameTip::Awake() {
  instance() = this;
  if (!infoText) infoText = GetComponent<engine::Text>();
}

void GameTip::Start() {
  // Shown already by an early caller: keep it.
  if (!fade_) SetAlpha(0.0f);
}

void GameTip::OnDestroy() {
  if (fade_) fade_->Kill();
  // A newer tip may have taken the slot in its Awake, so a tip clears it only while still holding
  // it.
  if (instance() == this) instance() = nullptr;
}

bool GameTip::IsShowing() const { return infoText && infoText->GetColor().a > 0.0f; }

void GameTip::ShowTip(const std::string& info) {
  if (!infoText) return;
  infoText->SetText(info);
  SetAlpha(1.0f);
  // One fade at a time: an older one would pull the new text's alpha down early.
  if (fade_) fade_->Kill();
  engine::Text* text = infoText;
  fade_ = engine::Tweens::To<float>([text] { return text->GetColor().a; },
                                    [this](float a) { SetAlpha(a); }, 0.0f, fadeSeconds)
              ->SetDelay(visibleSeconds)
              ->SetUnscaled()
              ->SetLink(*GetNode());
}

void GameTip::SetAlpha(float alpha) {
  if (!infoText) return;
  engine::Color colour = infoText->GetColor();
  colour.a = alpha;
  infoText->SetColor(colour);
}

}  // namespace plenora
