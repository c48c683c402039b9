#pragma once
// Where the channel's native ad block sits inside a panel: a strip below the panel's centre.
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace plenora::engine {
class RectTransform;
}

namespace plenora {

class OriginAdsRect : public engine::Component {
 public:
  // The rectangle the native ad is placed in (a child; this node's own rect when unset).
  void SetRealTransform(engine::RectTransform* real) { realTrans_ = real; }
  void Init();
  void ShowAds();
  static void HideAds();

 protected:
  void Start() override;
  void Update(float) override;
  void OnDisable() override { HideAds(); }

 private:
  engine::RectTransform* realTrans_ = nullptr;
  engine::Vec2 realTransOriginPos_;
  bool initialized_ = false;
};

}  // namespace plenora
