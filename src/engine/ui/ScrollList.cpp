/*
 * Keeps a scroll offset and shows only the rows that overlap the viewport, moving nodes between
 * shown_ and pool_ as they leave and enter. Setters and input change the offset or mark tops_
 * stale, then go through Layout, which recycles, binds and places the rows. Drags move the list at
 * once and add up dragMoved_; LateUpdate turns that sum into a velocity and coasts on it after
 * release.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"

namespace plenora::engine {

void ScrollList::Awake() {
  // Layout does nothing until content_ exists, so a count or heights set earlier show up from
  // here.
  content_ = GetNode()->CreateChild("Content");
  content_->Transform().Stretch();
  Layout();
}

void ScrollList::SetItemCount(int count) {
  count_ = std::max(0, count);
  offsetsDirty_ = true;
  ReleaseAll();  // indices may mean other data now
  // Keeps the old position but clamps it, so a shorter list is not left scrolled past its end.
  SetScrollPosition(scroll_);
}

void ScrollList::SetItemHeight(float height) {
  SetItemHeights([height](int) { return height; });
}

void ScrollList::SetItemHeights(ItemHeight heightOf) {
  heightOf_ = std::move(heightOf);
  offsetsDirty_ = true;
  Layout();
}

void ScrollList::SetSpacing(float spacing, float paddingTop, float paddingBottom) {
  spacing_ = spacing;
  paddingTop_ = paddingTop;
  paddingBottom_ = paddingBottom;
  offsetsDirty_ = true;
  Layout();
}

// With top padding 10, spacing 5 and three rows of 100, the tops are 10, 115 and 220, and the end
// is 320 plus the bottom padding. Layout searches tops_ by bisection, so the values must not
// decrease; negative heights therefore count as zero.
void ScrollList::RebuildOffsets() {
  if (!offsetsDirty_) return;
  offsetsDirty_ = false;
  tops_.assign(static_cast<std::size_t>(count_) + 1, 0.0f);
  float y = paddingTop_;
  for (int i = 0; i < count_; ++i) {
    tops_[i] = y;
    y += std::max(0.0f, heightOf_(i)) + (i + 1 < count_ ? spacing_ : 0.0f);
  }
  tops_[count_] = y + paddingBottom_;
}

float ScrollList::ContentHeight() {
  RebuildOffsets();
  return tops_.back();
}

float ScrollList::ItemTop(int index) {
  RebuildOffsets();
  // Index count_ is valid and gives the content's end, even for an empty list.
  return tops_[std::clamp(index, 0, count_)];
}

float ScrollList::MaxScrollPosition() {
  const float viewport = GetNode() ? Transform().GetRect().height : 0.0f;
  return std::max(0.0f, ContentHeight() - viewport);
}

void ScrollList::SetScrollPosition(float position) {
  // A NaN would pass through clamp and stick in scroll_, so values that are not finite become 0.
  scroll_ = std::clamp(std::isfinite(position) ? position : 0.0f, 0.0f, MaxScrollPosition());
  Layout();
}

void ScrollList::ScrollToItem(int index) {
  velocity_ = 0;
  SetScrollPosition(ItemTop(index));
}

Node* ScrollList::VisibleItem(int index) const {
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second;
}

void ScrollList::Refresh() {
  if (!binder_) return;
  for (auto& [index, item] : shown_) binder_(*item, index);
}

// Converts pointer pixels to canvas units: at scale 1.5, 30 pixels scroll 20 units.
float ScrollList::UnitsPerPixel() const {
  const Canvas* canvas = GetNode()->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return scale > 0 ? 1.0f / scale : 1.0f;
}

void ScrollList::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollList::OnDrag(const PointerEventData& data) {
  // Screen y grows downwards: a finger moving up (negative delta) scrolls further down the list.
  const float moved = -data.delta.y * UnitsPerPixel();
  dragMoved_ += moved;
  SetScrollPosition(scroll_ + moved);
}

// velocity_ is kept, and LateUpdate coasts on it from the next frame.
void ScrollList::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollList::OnScroll(Vec2 steps, Vec2) {
  velocity_ = 0;
  SetScrollPosition(scroll_ - steps.y * wheelStep);
}

void ScrollList::LateUpdate(float deltaTime) {
  if (deltaTime > 0) {
    // While held, velocity_ only follows the finger; a finger resting still lets it fade, so
    // letting go then gives little fling.
    if (dragging_) {
      // Smoothed, so one jittery frame does not decide the fling.
      velocity_ = velocity_ + (dragMoved_ / deltaTime - velocity_) * std::min(1.0f, deltaTime * 10.0f);
    } else if (velocity_ != 0) {
      const float before = scroll_;
      SetScrollPosition(scroll_ + velocity_ * deltaTime);
      // The power makes the slowdown independent of frame rate: at 0.135, half a second leaves
      // about 0.37 of the speed.
      velocity_ *= std::pow(decelerationRate, deltaTime);
      // An unchanged position, as when the clamp holds the list at an end, also stops the
      // coasting.
      if (std::abs(velocity_) < 1.0f || scroll_ == before) velocity_ = 0;
    }
  }
  dragMoved_ = 0;
  // Runs each frame, so a resized viewport or a builder set late is picked up.
  Layout();
}

void ScrollList::ReleaseAll() {
  for (auto& [index, item] : shown_) {
    item->SetActive(false);
    pool_.push_back(item);
  }
  shown_.clear();
}

void ScrollList::Layout() {
  if (content_ == nullptr) return;
  RebuildOffsets();
  const float viewport = Transform().GetRect().height;
  // Items that overlap [scroll, scroll + viewport].
  int first = static_cast<int>(std::upper_bound(tops_.begin(), tops_.begin() + count_, scroll_) - tops_.begin()) - 1;
  // The search gives -1 while the scroll is still inside the top padding.
  first = std::max(0, first);
  // A row starting exactly at the bottom edge is left out: with tops 10, 115 and 220, scroll 120
  // and viewport 100, first and last are both 1.
  int last = static_cast<int>(std::lower_bound(tops_.begin(), tops_.begin() + count_, scroll_ + viewport) - tops_.begin()) - 1;
  last = std::min(count_ - 1, last);
  // Releasing comes before filling, so rows that just left can be reused below.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->first < first || it->first > last) {
      it->second->SetActive(false);
      pool_.push_back(it->second);
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last && count_ > 0; ++i) {
    Node* item = VisibleItem(i);
    if (item == nullptr) {
      if (!pool_.empty()) {
        item = pool_.back();
        pool_.pop_back();
        item->SetActive(true);
      } else if (builder_ && !builderFailed_) {
        item = builder_(*content_);
        if (item == nullptr) {
          builderFailed_ = true;  // logged once; an empty list beats a log line per frame
          Log::Error("ScrollList: the item builder of " + GetNode()->Path() + " made no item");
          return;
        }
        ++instantiated_;
      } else {
        return;
      }
      shown_[i] = item;
      // Bound only on entering the view; later data changes need Refresh.
      if (binder_) binder_(*item, i);
    }
    // Only write what changed: each write drops the item's cached layout.
    RectTransform& t = item->Transform();
    if (t.AnchorMin() != Vec2{0, 1} || t.AnchorMax() != Vec2{1, 1}) t.SetAnchors({0, 1}, {1, 1});
    if (t.Pivot() != Vec2{0.5f, 1}) t.SetPivot({0.5f, 1});
    // Rows hang from the top edge with y up: top 115 at scroll 120 gives y = 5, partly above the
    // viewport. Width 0 adds nothing to the stretched anchors.
    const Vec2 size{0, std::max(0.0f, heightOf_(i))}, position{0, -(tops_[i] - scroll_)};
    if (t.SizeDelta() != size) t.SetSizeDelta(size);
    if (t.AnchoredPosition() != position) t.SetAnchoredPosition(position);
  }
}

}  // namespace plenora::engine
