/*
 * Turns touches and the left mouse button into begin, move and end samples, and keeps a record for
 * each pointer from press to release. The press looks up its click and drag handlers once by hit
 * test; later samples go to those same handlers wherever the pointer is. A press can end as a
 * click or as a drag, not both. Records live in one static list, so they carry over between
 * Process calls until released, found stale or Reset.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycaster.h"

namespace plenora::engine {
namespace {

enum class Sample { Began, Moved, Ended, Canceled };

struct Pointer {
  int id = 0;
  Vec2 pressPosition;
  Vec2 lastPosition;
  // Handles, not pointers: the component can be destroyed while the pointer is down, and As then
  // yields null.
  Handle<Component> pressTarget;
  Handle<Component> dragTarget;
  bool dragging = false;
};

std::vector<Pointer>& Pointers() {
  static std::vector<Pointer> pointers;
  return pointers;
}

// The nearest enabled component implementing I at or above `node`.
template <class I>
Component* FindHandler(Node* node) {
  // Climbing lets a press on a button's label reach the button, and a drag begun there reach a
  // list further up.
  for (Node* n = node; n != nullptr; n = n->Parent())
    for (const auto& c : n->Components())
      if (dynamic_cast<I*>(c.get()) != nullptr && c->IsActiveAndEnabled()) return c.get();
  return nullptr;
}

template <class I>
I* As(const Handle<Component>& h) {
  Component* c = h.Get();
  return c != nullptr && c->IsActiveAndEnabled() ? dynamic_cast<I*>(c) : nullptr;
}

PointerEventData Data(const Pointer& p, Vec2 position) {
  return PointerEventData{p.id, position, position - p.lastPosition, p.pressPosition};
}

void Began(int id, Vec2 position) {
  // A repeated begin for the same id replaces the old record without calling its handlers.
  std::erase_if(Pointers(), [&](const Pointer& p) { return p.id == id; });
  Pointer p{id, position, position, {}, {}, false};
  const RaycastResult hit = Raycaster::RaycastTop(position);
  if (hit.node != nullptr) {
    p.pressTarget = FindHandler<IPointerClickHandler>(hit.node);
    p.dragTarget = FindHandler<IDragHandler>(hit.node);
  }
  Pointers().push_back(p);
  if (auto* h = As<IPointerClickHandler>(p.pressTarget)) h->OnPointerDown(Data(p, position));
}

void Moved(Pointer& p, Vec2 position, float threshold) {
  // Distance is taken from the press, so slow steps add up. With a threshold of 10, a press at
  // x=100 moved to 106 and then 112 starts dragging at 112, and the first OnDrag reports a delta
  // of 6.
  if (!p.dragging && p.dragTarget && Vec2::Distance(position, p.pressPosition) >= threshold) {
    p.dragging = true;
    // A drag is not a click: the press lets go without one.
    if (auto* h = As<IPointerClickHandler>(p.pressTarget)) h->OnPointerUp(Data(p, position));
    p.pressTarget.Reset();
    if (auto* h = As<IDragHandler>(p.dragTarget)) h->OnBeginDrag(Data(p, position));
  }
  if (p.dragging && position != p.lastPosition) {
    if (auto* h = As<IDragHandler>(p.dragTarget)) h->OnDrag(Data(p, position));
  }
  p.lastPosition = position;
}

// Takes the pointer by value because the first step erases the record it was copied from.
void Ended(Pointer p, Vec2 position, bool canceled) {
  std::erase_if(Pointers(), [&](const Pointer& q) { return q.id == p.id; });
  // The delta is zero here: callers pass a position already stored as lastPosition.
  const PointerEventData data = Data(p, position);
  if (p.dragging) {
    if (auto* h = As<IDragHandler>(p.dragTarget)) h->OnEndDrag(data);
    return;
  }
  auto* press = As<IPointerClickHandler>(p.pressTarget);
  if (press == nullptr) return;
  press->OnPointerUp(data);
  if (canceled) return;
  // A second hit test: the release must land under the pressed node for a click. The handler is
  // fetched again because OnPointerUp may have disabled or destroyed it.
  const RaycastResult hit = Raycaster::RaycastTop(position);
  Component* target = p.pressTarget.Get();
  if (hit.node != nullptr && target != nullptr && hit.node->IsChildOf(target->GetNode()))
    if (auto* h = As<IPointerClickHandler>(p.pressTarget)) h->OnPointerClick(data);
}

void Apply(int id, Sample sample, Vec2 position, float threshold) {
  auto it = std::find_if(Pointers().begin(), Pointers().end(), [&](const Pointer& p) { return p.id == id; });
  switch (sample) {
    case Sample::Began: Began(id, position); break;
    case Sample::Moved:
      if (it != Pointers().end()) Moved(*it, position, threshold);
      break;
    case Sample::Ended:
    case Sample::Canceled:
      if (it != Pointers().end()) {
        // Applies the final position first, so a fast swipe whose last sample crosses the
        // threshold ends as a drag and not as a click.
        Moved(*it, position, threshold);
        it = std::find_if(Pointers().begin(), Pointers().end(), [&](const Pointer& p) { return p.id == id; });
        if (it != Pointers().end()) Ended(*it, position, sample == Sample::Canceled);
      }
      break;
  }
}

}  // namespace

// For example, 160 DPI gives 9.6 pixels.
float UiEventSystem::DragThreshold(const InputState& input) { return input.Dpi() > 0 ? input.Dpi() * 0.06f : 10.0f; }

void UiEventSystem::Reset() { Pointers().clear(); }

void UiEventSystem::Process(const InputState& input) {
  const float threshold = DragThreshold(input);
  for (const Touch& t : input.Touches()) {
    switch (t.phase) {
      case TouchPhase::Began: Apply(t.fingerId, Sample::Began, t.position, threshold); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Apply(t.fingerId, Sample::Moved, t.position, threshold); break;
      case TouchPhase::Ended: Apply(t.fingerId, Sample::Ended, t.position, threshold); break;
      case TouchPhase::Canceled: Apply(t.fingerId, Sample::Canceled, t.position, threshold); break;
    }
  }
  constexpr int kMouse = PointerEventData::kMousePointerId;
  const Vec2 mouse = input.MousePosition();
  // Checked in the order down, held, up, so a press and release seen in one call can still make a
  // click.
  if (input.GetMouseButtonDown(MouseButton::Left)) Apply(kMouse, Sample::Began, mouse, threshold);
  if (input.GetMouseButton(MouseButton::Left)) Apply(kMouse, Sample::Moved, mouse, threshold);
  if (input.GetMouseButtonUp(MouseButton::Left)) Apply(kMouse, Sample::Ended, mouse, threshold);
  if (input.MouseWheel() != Vec2::Zero()) {
    const RaycastResult hit = Raycaster::RaycastTop(mouse);
    if (Component* c = hit.node ? FindHandler<IScrollHandler>(hit.node) : nullptr)
      dynamic_cast<IScrollHandler*>(c)->OnScroll(input.MouseWheel(), mouse);
  }
  // A pointer whose finger vanished without an end (focus loss) must not hold a button down.
  std::vector<Pointer> stale;
  // Gathered first because Ended erases from the list being looped over.
  for (const Pointer& p : Pointers())
    if (p.id != kMouse ? input.FindTouch(p.id) == nullptr : !input.GetMouseButton(MouseButton::Left)) stale.push_back(p);
  for (const Pointer& p : stale) Ended(p, p.lastPosition, true);
}

}  // namespace plenora::engine
