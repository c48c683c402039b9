/*
 * Ties a screen's life to two registries: the stack that created it and the UIDialogs list of what
 * is on display. Initialize must come before ShowInternal, or the screen registers with no stack.
 * Hiding and destruction both withdraw it from the two, and clip ends, whether sent by the
 * animator or supplied by Play, arrive at OnClipEnded.
 */
#include "frame/ui/UIScreen.h"


#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "frame/ui/IUIScreensController.h"
#include "frame/ui/dialogs/UIDialogs.h"

namespace plenora {

engine::Canvas* UIScreen::Camera() {
  if (!ownCamera && GetNode()) ownCamera = GetComponent<engine::Canvas>();
  return ownCamera;
}

// The raw pointer is handed out only while the stack's life token exists, so a screen that
// outlives its stack skips unregistering.
IUIScreensController* UIScreen::Controller() const { return controllerLife_.expired() ? nullptr : controller_; }

void UIScreen::SetCameraDepth(float depth) {
  cameraDepth_ = depth;
  engine::Canvas* canvas = Camera();
  if (!canvas) return;
  canvas->SetCameraDepth(depth);
}

void UIScreen::Initialize(IUIScreensController* controller) {
  controller_ = controller;
  controllerLife_ = controller ? controller->Life() : std::weak_ptr<const void>();
}

void UIScreen::ShowInternal() {
  if (IUIScreensController* controller = Controller()) controller->RegisterScreen(this);
  UIDialogs::Opened(this, [this] {
    if (!CloseByBack()) return false;
    // Closing has begun: a second back goes to whatever lies below.
    UIDialogs::Closed(this);
    return true;
  });
}

void UIScreen::HideInternal() {
  UIDialogs::Closed(this);
  if (IUIScreensController* controller = Controller()) controller->UnregisterScreen(this);
  if (GetNode() && !GetNode()->IsDestroyPending()) engine::Destroy(GetNode());
}

void UIScreen::OnAnimatorEvent(const std::string& name) { OnClipEnded(name); }

void UIScreen::Play(engine::Animator* animator, const std::string& trigger, const std::string& endEvent) {
  // Without the clip no end event would arrive, so the end is reported directly and whatever waits
  // for endEvent can still proceed.
  if (animator && animator->HasClip(trigger)) {
    animator->SetTrigger(trigger);
    return;
  }
  engine::Log::Error("[UIScreen] " + (GetNode() ? GetNode()->Path() : std::string("?")) + " has no \"" + trigger +
                     "\" clip; finishing it at once");
  OnClipEnded(endEvent);
}

// A screen destroyed by other means (its scene, the engine going down) leaves no stale entry.
void UIScreen::OnDestroy() {
  UIDialogs::Closed(this);
  if (IUIScreensController* controller = Controller()) controller->UnregisterScreen(this);
}

}  // namespace plenora
