/*
 * Listens for storage faults while enabled and shows the notice by setting the group's alpha to
 * full, then tweening it to zero.
 */
#include "frame/ui/notice/StorageNotice.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/platform/storage/StorageFaults.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace plenora {

void StorageNotice::OnEnable() {
  // The callback holds a handle, not a bare pointer, so a call after the notice is gone does
  // nothing.
  engine::Handle<StorageNotice> self(this);
  listener_ = engine::StorageFaults::AddNoticeListener([self] {
    if (auto* notice = self.Get()) notice->Show();
  });
}

void StorageNotice::OnDisable() {
  engine::StorageFaults::RemoveNoticeListener(listener_);
  listener_ = 0;
  if (fade_) fade_->Kill();
  if (group) group->alpha = 0.0f;
}

bool StorageNotice::IsShowing() const { return group && group->alpha > 0.0f; }

void StorageNotice::Show() {
  if (!group) return;
  if (label) label->SetText(engine::StorageFaults::kNoticeText);
  // A repeated Show drops the running fade first; otherwise the old tween would keep lowering the
  // alpha just restored.
  if (fade_) fade_->Kill();
  group->alpha = 1.0f;
  engine::CanvasGroup* faded = group;
  fade_ = engine::Tweens::To<float>([faded] { return faded->alpha; }, [faded](float a) { faded->alpha = a; }, 0.0f,
                                    fadeSeconds)
              ->SetDelay(visibleSeconds)
              ->SetUnscaled()
              ->SetLink(*GetNode());
}

}  // namespace plenora
