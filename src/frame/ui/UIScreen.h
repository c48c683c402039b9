#pragma once
// Base of every screen: a view made from a template, drawn by its own canvas (its camera), and
// stacked by camera depth in the stack that created it. The protocol:
//   auto* popup = Director::UI()->Screens().CreateScreen<UIInfoPopup>();
//   popup->Show(...);   // ShowInternal (registered, depth set), content, then the "Show" clip
//   popup->Hide();      // the "Hide" clip; its end calls HideInternal: unregistered, destroyed
#include <memory>
#include <string>

#include "engine/anim/IAnimatorEventListener.h"
#include "engine/core/Component.h"

namespace plenora {

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

class IUIScreensController;

class UIScreen : public engine::Component, public engine::IAnimatorEventListener {
 public:
  // The canvas that draws the screen; the one on the screen's node when not set.
  engine::Canvas* ownCamera = nullptr;

  engine::Canvas* Camera();
  // The stack that created the screen; null for a screen made without one (or once it is gone).
  IUIScreensController* Controller() const;
  float CameraDepth() const { return cameraDepth_; }
  void SetCameraDepth(float depth);

  virtual void Initialize(IUIScreensController* controller);

  void OnAnimatorEvent(const std::string& name) override;

 protected:
  virtual void ShowInternal();
  virtual void HideInternal();
  // The back key: a screen with a way out starts closing and answers true; others (the default)
  // are left to their own buttons.
  virtual bool CloseByBack() { return false; }
  // End-of-clip events of the screen's animator, by name.
  virtual void OnClipEnded(const std::string& /*eventName*/) {}
  // Fires `trigger`; an animator or clip that is missing is logged and the clip counts as ended
  // at once, so that a broken template cannot leave a screen open (or a callback unanswered).
  void Play(engine::Animator* animator, const std::string& trigger, const std::string& endEvent);

  void OnDestroy() override;

 private:
  IUIScreensController* controller_ = nullptr;
  std::weak_ptr<const void> controllerLife_;
  float cameraDepth_ = 0.0f;
};

}  // namespace plenora
