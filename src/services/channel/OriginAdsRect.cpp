/*
 * Sizes and places the rectangle of the native ad, then passes its transformed corners to
 * ChannelSdk. Start or the first ShowAds runs Init, whichever comes first.
 */
#include "services/channel/OriginAdsRect.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "services/channel/ChannelSdk.h"

namespace plenora {

void OriginAdsRect::Start() {
  if (!initialized_) Init();
}

void OriginAdsRect::Update(float) {
  // The developer's key for trying other panel sizes.
  if (engine::Input::Current().GetKeyDown(engine::Key::T)) Init();
}

void OriginAdsRect::Init() {
  if (!realTrans_) realTrans_ = &Transform();
  // The starting position is taken only once, so a repeated Init shifts from the same point
  // instead of moving further down each time.
  if (!initialized_) realTransOriginPos_ = realTrans_->AnchoredPosition();
  initialized_ = true;
  const engine::Vec2 size = Transform().Size();
  // The shorter side sets the scale: a 400 by 600 panel gives a = 400, a shift of 50 down and a
  // size delta of 400 by 224.
  const float a = std::min(size.x, size.y);
  realTrans_->SetAnchoredPosition(realTransOriginPos_ - engine::Vec2{0, a * 0.125f});
  realTrans_->SetSizeDelta({a, a * 0.56f});
}

void OriginAdsRect::ShowAds() {
  if (!initialized_) Init();
  const engine::Vec2 min = realTrans_->TransformPoint(realTrans_->GetRect().Min());
  const engine::Vec2 max = realTrans_->TransformPoint(realTrans_->GetRect().Max());
  ChannelSdk::OpenNativeAd("load_msg", engine::Rect::FromMinMax(min, max));
}

void OriginAdsRect::HideAds() { ChannelSdk::CloseAd("load_msg"); }

}  // namespace plenora
