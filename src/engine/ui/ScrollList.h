#pragma once
// A recycling vertical list on a viewport node (give it a Mask and a raycast-target Image so drags
// anywhere on it count): only the items that show are instantiated, and items that scroll out are
// reused for the ones that scroll in. Items come from a builder (a template instantiated under the
// content node) and get their data from a binder. Scrolls by drag with inertia and by the wheel.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace plenora::engine {

class Node;

class ScrollList : public Component, public IDragHandler, public IScrollHandler {
 public:
  using ItemBuilder = std::function<Node*(Node& content)>;
  using ItemBinder = std::function<void(Node& item, int index)>;
  using ItemHeight = std::function<float(int index)>;

  void SetItemBuilder(ItemBuilder builder) { builder_ = std::move(builder); }
  void SetItemBinder(ItemBinder binder) { binder_ = std::move(binder); }
  void SetItemCount(int count);
  int ItemCount() const { return count_; }
  void SetItemHeight(float height);
  void SetItemHeights(ItemHeight heightOf);
  void SetSpacing(float spacing, float paddingTop = 0, float paddingBottom = 0);

  float wheelStep = 120.0f;          // units per wheel step
  float decelerationRate = 0.135f;   // share of the fling speed left after one second

  // Units scrolled from the top: 0 shows the first item at the top.
  float ScrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  float MaxScrollPosition();
  float ContentHeight();
  float ItemTop(int index);  // from the content's top, in units
  void ScrollToItem(int index);
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }

  Node* Content() const { return content_; }
  // The item node showing `index`, or null when it is not on screen.
  Node* VisibleItem(int index) const;
  int InstantiatedCount() const { return instantiated_; }
  // Binds every shown item again (the data behind them changed).
  void Refresh();

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(Vec2 steps, Vec2 screenPosition) override;

 protected:
  void Awake() override;
  void LateUpdate(float deltaTime) override;

 private:
  float UnitsPerPixel() const;
  void RebuildOffsets();
  void Layout();
  void ReleaseAll();

  ItemBuilder builder_;
  ItemBinder binder_;
  ItemHeight heightOf_ = [](int) { return 100.0f; };
  int count_ = 0;
  float spacing_ = 0, paddingTop_ = 0, paddingBottom_ = 0;
  std::vector<float> tops_;  // per item, plus the content's end
  bool offsetsDirty_ = true;
  float scroll_ = 0;
  float velocity_ = 0;        // units per second, positive scrolls down the list
  float dragMoved_ = 0;       // units moved by drags since the last frame
  bool dragging_ = false;
  bool builderFailed_ = false;
  Node* content_ = nullptr;
  std::map<int, Node*> shown_;
  std::vector<Node*> pool_;
  int instantiated_ = 0;
};

}  // namespace plenora::engine
