#pragma once
// A panel inside a scene or screen (not stacked) that appears and goes through its canvas group:
// shown it is opaque, usable and blocks what is below; hidden it is none of these. Panels that
// leave room for the channel's native ad block open and close it with themselves.
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class CanvasGroup;
}

class PanelBase : public engine::Component {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;  // the one on the panel's node (added) when not set
  bool isShowing = false;
  bool showOriginAds = false;

  virtual void Show();
  virtual void Hide();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // What the back key does to the shown panel.
  virtual void CloseByBack() { Hide(); }

 private:
  engine::CanvasGroup* Group();
  void Apply(bool shown);
};

}  // namespace plenora
