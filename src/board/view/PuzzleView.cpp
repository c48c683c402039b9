/*
 * Draws the board as batched triangles, lines and vertex markers, and holds its zoom and offset.
 * Awake builds the layers and subscribes to the puzzle events, whose handlers then add and remove
 * views. Lists of unique pointers own the views, while parallel raw lists and the batches refer to
 * them, so a view must leave its batch before it is destroyed. Zoom changes go through AdjustScale
 * and moves through AdjustPosition, which keep sizes and limits consistent. While isAnimating is
 * set, PuzzleInput is blocked and manual pan and zoom calls do nothing.
 */
#include "board/view/PuzzleView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/controller/PuzzleController.h"
#include "board/elements/PuzzleVertexView.h"
#include "board/input/PuzzleInput.h"
#include "board/input/PuzzleInputEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tweens.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "frame/director/Director.h"
#include "frame/events/EventBusExtension.h"
#include "frame/services/IServiceContainer.h"
#include "progress/Inventory.h"
#include "puzzle/geometry/LinesMathHelper.h"
#include "puzzle/model/Puzzle.h"
#include "puzzle/model/PuzzleEvents.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace plenora {

namespace {
constexpr float kEpsilon = 1e-5f;
bool IsZero(float v) { return std::fabs(v) < kEpsilon; }
constexpr float kAppearFrom = 0.6f;  // a new triangle's first scale
Vector2 ToVector(engine::Vec2 v) { return {v.x, v.y}; }

// Without an inventory the onboarding counts as done, so the board keeps its normal place.
bool IsOnboardingDone() {
  auto* inventory = Director::Inventory();
  return inventory == nullptr || inventory->IsTutorialComplete("onboarding");
}
}  // namespace

PuzzleView::PuzzleView() = default;
PuzzleView::~PuzzleView() = default;

void PuzzleView::Awake() {
  initialPosition = Transform().AnchoredPosition();
  // Layers are created from the bottom up: triangles, then lines, then vertices.
  trianglesRoot = CreateLayer("Triangles");
  linesRoot = CreateLayer("Lines");
  verticesRoot = CreateLayer("Vertices");
  // Still and growing triangles have separate batches, so the growing ones can be refilled each
  // frame without touching the rest.
  filledTriangles = CreateBatchNode(trianglesRoot, "Filled")->AddComponent<TrianglesBatch>();
  appearingTriangles = CreateBatchNode(trianglesRoot, "Appearing")->AddComponent<TrianglesBatch>();
  // Finished connections go to the first batch; a line with ID 0, the one being dragged, goes to
  // the second.
  drawnLines = CreateBatchNode(linesRoot, "Drawn")->AddComponent<LinesBatch>();
  draggedLines = CreateBatchNode(linesRoot, "Dragged")->AddComponent<LinesBatch>();
  // First in its layer, so that live markers draw over the resting ones.
  markers = CreateBatchNode(verticesRoot, "Markers")->AddComponent<PuzzleMarkersBatch>();
  markers->SetLook(markerLook);
  // The flag prevents a second subscription and tells OnDestroy whether there is anything to undo.
  if (auto* bus = Director::EventBus(); bus && !subscribed) {
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleView::OnPuzzleStarted);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleView::OnVertexAdded);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleView::OnConnectionAdded);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleView::OnConnectionRemoved);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleView::OnTriangleComplete);
    EventBusExtension::SubscribeAssignable(*bus, this, &PuzzleView::OnSegmentOpened);
    subscribed = true;
  }
}

void PuzzleView::OnDestroy() {
  // The centring tweens capture this component, so they must stop before its state goes away.
  engine::Tweens::Kill(this);
  // The views go with this component; a batch left on a live node must not draw them.
  for (auto& batch : {drawnLines, draggedLines})
    if (batch) batch->Clear();
  for (auto& batch : {filledTriangles, appearingTriangles})
    if (batch) batch->Clear();
  if (markers) markers->Clear();
  // The raw list is emptied before the owners, so it does not hold dangling pointers.
  vertices.clear();
  vertexViews.clear();
  if (auto* bus = Director::EventBus(); bus && subscribed) {
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleView::OnPuzzleStarted);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleView::OnVertexAdded);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleView::OnConnectionAdded);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleView::OnConnectionRemoved);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleView::OnTriangleComplete);
    EventBusExtension::UnsubscribeAssignable(*bus, this, &PuzzleView::OnSegmentOpened);
  }
  subscribed = false;
  // A picture still loading at this point has not reached ApplyPicture, which otherwise releases
  // it.
  if (pictureLoad.IsValid()) engine::Platform::Assets().Release(pictureLoad);
}

engine::Node* PuzzleView::CreateLayer(const char* name) {
  engine::Node* layer = GetNode()->CreateChild(name);
  layer->Transform().Stretch();
  layer->AddComponent<engine::Canvas>();
  return layer;
}

engine::Node* PuzzleView::CreateBatchNode(engine::Node* layer, const char* name) {
  engine::Node* node = layer->CreateChild(name);
  node->Transform().Stretch();
  return node;
}

PuzzleController* PuzzleView::Controller() const {
  auto* container = Director::Container();
  return container ? container->GetService<PuzzleController>() : nullptr;
}

engine::Canvas* PuzzleView::GetCanvas() const {
  // The root canvas is cached on the first success; a failed lookup is tried again at the next
  // call.
  if (!canvas && GetNode()) {
    // The layers carry canvases of their own; the camera belongs to the root one.
    if (auto* c = GetNode()->GetComponentInParent<engine::Canvas>()) canvas = c->RootCanvas();
  }
  return canvas;
}

engine::Vec2 PuzzleView::BoardPoint(float x, float y) const {
  // Model coordinates run from -1 to 1 over the shorter side, which keeps the puzzle's
  // proportions. On a 1000 by 600 board, (1, -0.5) becomes (300, -150).
  const engine::Vec2 size = Transform().Size();
  return engine::Vec2{x, y} * (0.5f * std::min(size.x, size.y));
}

// --- queries ---

bool PuzzleView::TryGetLocalPoint(engine::Vec2 screenPoint, engine::Vec2& localPoint) const {
  return GetNode() && engine::Canvas::TryScreenToLocal(*GetNode(), screenPoint, localPoint);
}

float PuzzleView::MinTouchRadius() const {
  constexpr float kMillimetres = 7.0f;
  constexpr float kPixelsAt540 = 44.0f;
  const engine::InputState& input = engine::Input::Current();
  const engine::PixelSize screen = input.ScreenSize();
  const float shortSide = static_cast<float>(std::min(screen.width, screen.height));
  // The radius grows with the screen's short side and is at least 7 mm when the density is known.
  // With a 1080 pixel short side at 420 dpi, 88 pixels is less than 7 mm, about 116 pixels, so 116
  // is used; a canvas scale of 2 turns that into about 58 canvas units.
  float pixels = kPixelsAt540 * std::max(shortSide, 0.0f) / 540.0f;
  if (input.Dpi() > 0.0f) pixels = std::max(pixels, kMillimetres / 25.4f * input.Dpi());
  const engine::Canvas* c = GetCanvas();
  const float scale = c ? c->ScaleFactor() : 1.0f;
  return scale > 0.0f ? pixels / scale : pixels;
}

bool PuzzleView::TryGetVertex(engine::Vec2 localPoint, PuzzleVertexView*& vertex) const {
  vertex = nullptr;
  float best = 0.0f;
  const float minRadius = MinTouchRadius();
  for (PuzzleVertexView* v : vertices) {
    float distance = 0.0f;
    // The enlarged touch areas of neighbouring vertices can overlap, so the nearest one wins; at
    // equal distance the vertex added first is kept.
    if (v->IsTouched(localPoint, distance, minRadius) && (!vertex || distance < best)) {
      vertex = v;
      best = distance;
    }
  }
  return vertex != nullptr;
}

PuzzleVertexView* PuzzleView::FindView(const PuzzleVertex& vertex) const {
  // Matches by the address of the model vertex, not by its index or position.
  for (PuzzleVertexView* v : vertices)
    if (v->Data() == &vertex) return v;
  return nullptr;
}

PuzzleVertexView* PuzzleView::GetAvailableVertex() const {
  // Returns the first match in the order the vertices were added. GetAvailableVertices uses the
  // same condition, so change both together.
  for (PuzzleVertexView* v : vertices)
    if (v->Data() && v->Data()->IsAvailable() && !v->Data()->IsCurrentComplete()) return v;
  return nullptr;
}

std::vector<PuzzleVertexView*> PuzzleView::GetAvailableVertices() const {
  std::vector<PuzzleVertexView*> found;
  for (PuzzleVertexView* v : vertices)
    if (v->Data() && v->Data()->IsAvailable() && !v->Data()->IsCurrentComplete()) found.push_back(v);
  return found;
}

PuzzleVertexView* PuzzleView::GetClosestOffscreenVertex() const { return OffscreenVertex(true); }
PuzzleVertexView* PuzzleView::GetFarthestOffscreenVertex() const { return OffscreenVertex(false); }

PuzzleVertexView* PuzzleView::OffscreenVertex(bool closest) const {
  if (!GetCanvas()) return nullptr;
  PuzzleVertexView* found = nullptr;
  float foundM = 0.0f;
  for (PuzzleVertexView* v : vertices) {
    // A vertex that needs no more lines is not worth pointing at.
    if (!v->Data() || v->Data()->CurrentConnectionsLeft() <= 0) continue;
    const float m = OffscreenMargin(*v);
    if (m <= 0.0f) continue;
    // One comparison serves both searches: the smallest margin for the closest vertex, the largest
    // for the farthest. Ties keep the earlier vertex.
    if (!found || (closest ? m < foundM : m > foundM)) {
      found = v;
      foundM = m;
    }
  }
  return found;
}

// How far outside the camera's view the vertex lies (0 or less: on screen).
float PuzzleView::OffscreenMargin(const PuzzleVertexView& vertex) const {
  engine::Canvas* c = GetCanvas();
  if (!c) return 0.0f;
  const float h = c->OrthographicHalfHeight();
  const float a = c->Aspect();
  const engine::Vec2 d = WorldPosition(vertex) - c->CameraPosition();
  // The larger overshoot of the two axes counts, not the diagonal distance. With a half height of
  // 5 and an aspect of 0.5 the half width is 2.5, so a vertex at (4, 1) from the camera gives
  // max(1.5, -4) = 1.5 and is offscreen.
  return std::max(std::fabs(d.x) - a * h, std::fabs(d.y) - h);
}

bool PuzzleView::IsOffscreen(const PuzzleVertexView& vertex) const { return OffscreenMargin(vertex) > 0.0f; }

engine::Vec2 PuzzleView::WorldPosition(const PuzzleVertexView& vertex) const {
  // Goes through the layer's transform because a vertex view may have no node of its own.
  return verticesRoot->Transform().TransformPoint(vertex.LocalPosition());
}

void PuzzleView::CullMarkers() {
  engine::Canvas* c = GetCanvas();
  if (!c || !markers) return;
  const float h = c->OrthographicHalfHeight();
  const float a = c->Aspect();
  const engine::Vec2 camera = c->CameraPosition();
  // The camera's rectangle is brought into the layer's coordinates, where the markers are placed,
  // so zoom and pan are already accounted for. Taking the minimum and maximum afterwards keeps the
  // rectangle valid if an axis is flipped.
  const engine::Matrix toLayer = verticesRoot->Transform().WorldToLocal();
  const engine::Vec2 p0 = toLayer.TransformPoint(camera - engine::Vec2{a * h, h});
  const engine::Vec2 p1 = toLayer.TransformPoint(camera + engine::Vec2{a * h, h});
  markers->SetVisibleArea(engine::Rect::FromMinMax({std::min(p0.x, p1.x), std::min(p0.y, p1.y)},
                                                   {std::max(p0.x, p1.x), std::max(p0.y, p1.y)}));
}

void PuzzleView::MarkersLook(const PuzzleMarkerLook& look) {
  // Kept even when there is no marker batch yet; Awake applies the stored look when it creates
  // one.
  markerLook = look;
  if (markers) markers->SetLook(look);
}

int PuzzleView::GetLineID(int indexA, int indexB) { return PuzzleConnection::GetID(indexA, indexB); }

int PuzzleView::GetLineID(const PuzzleVertexView* a, const PuzzleVertexView* b) {
  // Zero stands for no connection, and it is also the ID AddLine treats as the dragged line, so
  // don't use the result to look up a line without checking it.
  if (!a || !b || !a->Data() || !b->Data()) return 0;
  return GetLineID(a->Data()->Index(), b->Data()->Index());
}

engine::Vec2 PuzzleView::ScreenPosition() const {
  engine::Canvas* c = GetCanvas();
  return c ? c->WorldToScreen(Transform().WorldPosition()) : engine::Vec2{};
}

// --- zoom and position ---

float PuzzleView::Zoom() const { return Transform().LocalScale().x; }

void PuzzleView::Zoom(float value) {
  // The inner maximum keeps the upper bound from falling below 1, which std::clamp requires. This
  // sets the scale alone; callers follow it with AdjustScale to resize the markers and lines and
  // limit the offset.
  const float z = std::clamp(value, 1.0f, std::max(1.0f, maxZoom));
  Transform().SetLocalScale({z, z});
}

void PuzzleView::MaxZoom(float value) {
  maxZoom = value;
  AdjustScale();
}

void PuzzleView::IsAnimating(bool value) {
  // Block requests are counted, so repeating a value must not send another one. Starting a new
  // centring during an old one therefore keeps a single block.
  if (value == isAnimating) return;
  isAnimating = value;
  auto* container = Director::Container();
  auto* input = container ? container->GetService<PuzzleInput>() : nullptr;
  if (value) {
    // Drops any smooth zoom still pending, so it does not resume when the animation ends.
    zoomOffset = 0.0f;
    if (input) input->RequestBlock();
  } else if (input) {
    input->RequestUnblock();
  }
}

void PuzzleView::LinesColor(engine::Color colour) {
  lineColor = colour;
  for (PuzzleLineView* line : lines) line->SetColor(colour);
}

void PuzzleView::AdjustScale() {
  Zoom(Zoom());  // re-clamps after maxZoom changed
  // Markers and lines are scaled against the board, so they keep their size on screen: at zoom 2
  // they get 0.5.
  const float inverse = 1.0f / Zoom();
  for (PuzzleVertexView* v : vertices) v->Place(v->LocalPosition(), inverse);
  for (PuzzleLineView* line : lines) line->ScaleMultiplier(inverse);
  // Comes last because the permitted offset depends on the zoom that was just clamped.
  AdjustPosition();
}

void PuzzleView::AdjustPosition() {
  PuzzleController* controller = Controller();
  if (!controller || !controller->Data()) return;
  const float zoom = Zoom();
  // The offset is in unzoomed board units, and its limit keeps the zoomed board covering its
  // original area. At size 600 and zoom 2 the limit is 150, which moves the node by 300, exactly
  // half of the 600 units gained. At zoom 1 the limit is 0 and the board stays centred.
  const engine::Vec2 half = Transform().Size() * (0.5f * (1.0f - 1.0f / zoom));
  offset.x = std::clamp(offset.x, -half.x, half.x);
  offset.y = std::clamp(offset.y, -half.y, half.y);
  Transform().SetAnchoredPosition(initialPosition + offset * zoom);
}

void PuzzleView::MoveDelta(engine::Vec2 delta) {
  if (isAnimating) return;
  // AdjustPosition multiplies the offset by the zoom, so dividing here makes the board move by
  // delta itself.
  offset += delta / Zoom();
  AdjustPosition();
}

void PuzzleView::ZoomDelta(float delta) {
  if (isAnimating) return;
  // A direct zoom replaces any smooth zoom still pending.
  zoomOffset = 0.0f;
  const float before = Zoom();
  Zoom(before + delta);
  // Listeners get the change left after clamping. At zoom 2.9 with a maximum of 3, a request for
  // 0.25 reports 0.1, and at the maximum nothing is published.
  const float applied = Zoom() - before;
  if (!IsZero(applied)) {
    if (auto* bus = Director::EventBus()) bus->Publish(PuzzleZoomAppliedEvent(applied));
  }
  AdjustScale();
}

void PuzzleView::ZoomAt(float delta, engine::Vec2 screenPoint) {
  if (isAnimating) return;
  engine::Vec2 before;
  const bool anchored = TryGetLocalPoint(screenPoint, before);
  ZoomDelta(delta);
  engine::Vec2 after;
  if (anchored && TryGetLocalPoint(screenPoint, after)) {
    // Moves the board so the point under the cursor stays there. With the cursor 100 units from
    // the centre, going from zoom 1 to 2 changes its local point from 100 to 50; an offset of -50
    // shifts the node by -100 and restores 100. AdjustPosition may cut this short at the board's
    // edge.
    offset += after - before;
    AdjustPosition();
  }
}

void PuzzleView::OffsetZoom(float value) {
  if (isAnimating || IsZero(value)) return;
  // Requests in the same direction add up, while an opposite one replaces what is pending: -0.25
  // after a pending 0.5 leaves -0.25, so the zoom reverses at once.
  const bool sameSign = (value >= 0.0f) == (zoomOffset >= 0.0f);
  zoomOffset = sameSign ? zoomOffset + value : value;
}

void PuzzleView::Update(float deltaTime) {
  if (pictureLoad.IsValid() && pictureLoad.IsDone()) ApplyPicture();
  AdvanceAppearingTriangles(deltaTime);
  CullMarkers();
  if (isAnimating || IsZero(zoomOffset)) return;
  // Limits the step to the zoom speed and to what remains, so the last step lands exactly on the
  // target, and copies the sign so zooming out works too.
  const float step = std::copysign(std::min(deltaTime * deltaZoomSpeed, std::fabs(zoomOffset)), zoomOffset);
  Zoom(Zoom() + step);
  zoomOffset -= step;
  AdjustScale();
  // At a limit the rest of the request is dropped; otherwise it would stay pending and run on if
  // maxZoom were raised later.
  if ((Zoom() >= maxZoom && zoomOffset > 0.0f) || (Zoom() <= 1.0f && zoomOffset < 0.0f)) zoomOffset = 0.0f;
}

engine::Task<void> PuzzleView::PlaySegmentCentringAnimation(const PuzzleSegmentBox& bounds) {
  return PlayCentringAnimation(bounds);
}

engine::Task<void> PuzzleView::PlayCentringAnimation(const PuzzleSegmentBox& bounds) {
  // Ends an earlier centring first, as two sets of tweens would pull zoom and offset in different
  // directions.
  engine::Tweens::Kill(this);
  IsAnimating(true);
  const float largest = std::max(bounds.size.x, bounds.size.y);
  // The whole board is 2 units wide, so 2 / largest makes the box fill the shorter side. A box of
  // size 0.5 asks for zoom 4, subject to maxZoom; an empty box uses maxZoom.
  const float targetScale = std::clamp(largest > 0.0f ? 2.0f / largest : maxZoom, 1.0f, std::max(1.0f, maxZoom));
  const engine::Vec2 size = Transform().Size();
  // The offset is the negated centre at BoardPoint's scale: a centre at x 0.5 on a 600 unit board
  // gives -150. AdjustPosition still limits it, so a box near the edge may end up off centre.
  const engine::Vec2 targetOffset = engine::Vec2{bounds.center.x, bounds.center.y} * (-0.5f * std::min(size.x, size.y));
  // Zoom and offset run as two tweens sharing this counter, and only the second to finish ends the
  // animating state and unblocks input.
  auto remaining = std::make_shared<int>(2);
  auto done = [this, remaining] {
    if (--*remaining == 0) IsAnimating(false);
  };
  engine::Tweens::To<float>([this] { return Zoom(); },
                            [this](float z) {
                              Zoom(z);
                              AdjustScale();
                            },
                            targetScale, cameraMovementDuration)
      ->SetEase(cameraMovementCurve)
      ->SetOwner(this)
      ->SetLink(*GetNode())
      ->OnComplete(done);
  engine::Tweens::To<engine::Vec2>([this] { return offset; },
                                   [this](engine::Vec2 o) {
                                     offset = o;
                                     AdjustPosition();
                                   },
                                   targetOffset, cameraMovementDuration)
      ->SetEase(cameraMovementCurve)
      ->SetOwner(this)
      ->SetLink(*GetNode())
      ->OnComplete(done);
  // The task is complete once the tweens are set up, not when they finish; WaitAnimationCompletion
  // is for callers that need the end.
  co_return;
}

engine::Task<void> PuzzleView::WaitAnimationCompletion() {
  // The view may be destroyed between frames, so the loop checks a handle before it reads the
  // member again.
  engine::Handle<PuzzleView> self(this);
  while (self && self->isAnimating) co_await engine::NextFrame();
}

// --- lines ---

PuzzleLineView* PuzzleView::AddLine(int id, engine::Vec2 startPosition, engine::Vec2 endPosition) {
  auto owned = std::make_unique<PuzzleLineView>();
  PuzzleLineView* line = owned.get();
  line->SetEnds(startPosition, endPosition);
  line->Width(lineWidth);
  // A line added while zoomed in needs the same inverse scale AdjustScale gives the existing ones.
  line->ScaleMultiplier(1.0f / Zoom());
  line->SetColor(lineColor);
  line->ID = id;
  (id == 0 ? draggedLines : drawnLines)->Add(line);
  // Both lists must grow together, because RemoveLine erases the same index from each. Moving the
  // unique pointer does not move the line, so the raw pointers stay valid.
  lines.push_back(line);
  lineViews.push_back(std::move(owned));
  return line;
}

PuzzleLineView* PuzzleView::AddLine(int indexA, int indexB) {
  // A connection's indices are positions in the vertices list, so one that arrives before its
  // vertices is logged and gives no line.
  if (indexA < 0 || indexB < 0 || indexA >= static_cast<int>(vertices.size()) ||
      indexB >= static_cast<int>(vertices.size())) {
    engine::Log::Warning("PuzzleView: no vertex views for line " + std::to_string(indexA) + "-" + std::to_string(indexB));
    return nullptr;
  }
  return AddLine(GetLineID(indexA, indexB), vertices[indexA]->LocalPosition(), vertices[indexB]->LocalPosition());
}

void PuzzleView::UpdateLine(int id, engine::Vec2 startPosition, engine::Vec2 endPosition) {
  auto it = std::find_if(lines.begin(), lines.end(), [id](const PuzzleLineView* l) { return l->ID == id; });
  // An unknown ID is ignored, and only the first line with a matching ID is moved.
  if (it == lines.end()) return;
  (*it)->SetEnds(startPosition, endPosition);
  bool highlight = false;
  // The configuration is asked only once the host is set up; before that, or without the key,
  // highlighting is off.
  if (auto* remote = AppHost::State() != AppHostState::NotConfigured ? AppHost::RemoteConfig() : nullptr) {
    if (!remote->TryGetValue("is_intersection_highlight_enabled", highlight)) highlight = false;
  }
  if (highlight) ColourCrossingLines(**it);
}

void PuzzleView::ColourCrossingLines(PuzzleLineView& moved) {
  PuzzleController* controller = Controller();
  PuzzleVertexView* startVertex = nullptr;
  PuzzleVertexView* endVertex = nullptr;
  // Finds the vertices under the two ends. An end over empty board leaves its pointer null, and
  // the matching test below is skipped.
  TryGetVertex(moved.StartPosition(), startVertex);
  TryGetVertex(moved.EndPosition(), endVertex);
  bool anyCrossed = false;
  for (PuzzleLineView* other : lines) {
    if (other->ID == moved.ID) continue;
    // Sides of completed triangles don't count as obstacles and keep their colour.
    if (controller && controller->IsConnectionInCompleteTriangle(other->ID)) continue;
    Vector2 at;
    const bool crosses =
        LinesMathHelper::AreLinesIntersecting(ToVector(moved.StartPosition()), ToVector(moved.EndPosition()),
                                              ToVector(other->StartPosition()), ToVector(other->EndPosition()), at) &&
        (!startVertex || !other->ContainsVertex(startVertex->LocalPosition())) &&
        (!endVertex || !other->ContainsVertex(endVertex->LocalPosition()));
    // Lines that are not crossed are reset too, which clears a highlight left by the previous
    // position of the drag.
    other->SetColor(crosses ? incorrectLineColor : lineColor);
    anyCrossed = anyCrossed || crosses;
  }
  moved.SetColor(anyCrossed ? incorrectLineColor : lineColor);
}

void PuzzleView::RemoveLine(int id) {
  // Going backwards lets every line with this ID be erased without skipping the one after it.
  for (auto i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
    if (lines[i]->ID != id) continue;
    // The batch must let go of the line before lineViews destroys it. The ID doesn't settle which
    // batch holds it, so both are tried.
    if (!drawnLines->Remove(lines[i])) draggedLines->Remove(lines[i]);
    lines.erase(lines.begin() + i);
    lineViews.erase(lineViews.begin() + i);
  }
  // The removed line may have been the cause of a crossing highlight, so the others return to the
  // normal colour.
  for (PuzzleLineView* line : lines) line->SetColor(lineColor);
}

void PuzzleView::SetLinesVisibility(bool isVisible) { linesRoot->SetActive(isVisible); }

// --- triangles ---

void PuzzleView::AddTriangle(const PuzzleTriangle& triangle) {
  const int count = static_cast<int>(vertices.size());
  // The corners index the vertices list, so the check keeps a triangle without its views from
  // reading past the end.
  if (triangle.A() < 0 || triangle.B() < 0 || triangle.C() < 0 || triangle.A() >= count || triangle.B() >= count ||
      triangle.C() >= count) {
    engine::Log::Warning("PuzzleView: no vertex views for triangle " + std::to_string(triangle.Index()));
    return;
  }
  auto owned = std::make_unique<PuzzleTriangleView>();
  PuzzleTriangleView* view = owned.get();
  view->SetCorners(vertices[triangle.A()]->LocalPosition(), vertices[triangle.B()]->LocalPosition(),
                   vertices[triangle.C()]->LocalPosition());
  view->SetUvs({triangle.uvA().x, triangle.uvA().y}, {triangle.uvB().x, triangle.uvB().y},
               {triangle.uvC().x, triangle.uvC().y});
  const PuzzleColor c = triangle.Color();
  view->SetColor({c.r, c.g, c.b, c.a});
  view->ID = triangle.Index();
  if (isRealistic) {
    view->IsRealistic = true;
    // The picture may still be loading here; ApplyPicture hands it to the existing triangles when
    // it arrives.
    view->SetPicture(picture);
  }
  triangles.push_back(view);
  triangleViews.push_back(std::move(owned));
  // With no duration the triangle skips the growth, which also keeps AdvanceAppearingTriangles
  // from dividing by zero.
  if (triangleAppearDuration > 0.0f) {
    appearingTriangles->Add(view, kAppearFrom);
    appearing.push_back({view, 0.0f});
  } else {
    filledTriangles->Add(view);
  }
}

void PuzzleView::AdvanceAppearingTriangles(float deltaTime) {
  // Each new triangle grows in about its centre, then joins the still picture. The growing ones
  // are few and change every frame, so their batch is simply refilled.
  if (appearing.empty()) return;
  appearingTriangles->Clear();
  std::erase_if(appearing, [&](AppearingTriangle& t) {
    t.elapsed += deltaTime;
    // After 0.1 s of a 0.4 s duration, progress is 0.25. The cap at 1 sends a triangle that a long
    // frame carried past its end straight to the filled batch.
    const float progress = std::min(1.0f, t.elapsed / triangleAppearDuration);
    if (progress < 1.0f) {
      const float eased = engine::EaseValue(engine::Ease::OutBack, progress);
      // OutBack overshoots before it settles, so the scale briefly passes 1.
      appearingTriangles->Add(t.view, kAppearFrom + (1.0f - kAppearFrom) * eased);
      return false;
    }
    filledTriangles->Add(t.view);
    return true;
  });
}

void PuzzleView::RemoveTriangle(int id) {
  for (auto i = static_cast<int>(triangles.size()) - 1; i >= 0; --i) {
    PuzzleTriangleView* view = triangles[i];
    if (view->ID != id) continue;
    // The growth list holds a raw pointer and would put the destroyed triangle back into a batch
    // on the next frame.
    std::erase_if(appearing, [view](const AppearingTriangle& t) { return t.view == view; });
    if (!filledTriangles->Remove(view)) appearingTriangles->Remove(view);
    triangles.erase(triangles.begin() + i);
    triangleViews.erase(triangleViews.begin() + i);
  }
}

void PuzzleView::LoadPicture(const std::string& address) {
  if (address.empty()) {
    engine::Log::Warning("PuzzleView: realistic picture without a texture; triangles stay flat");
    return;
  }
  // Only starts the load; Update checks it each frame and calls ApplyPicture once it is done.
  pictureLoad = engine::Platform::Assets().LoadBytesAsync(address);
}

void PuzzleView::ApplyPicture() {
  if (pictureLoad.Status() == engine::AsyncOperationStatus::Succeeded) {
    picture = engine::Texture::FromImageBytes(pictureLoad.Result(), pictureLoad.Address());
  } else {
    engine::Log::Error("PuzzleView: the picture " + pictureLoad.Address() + " did not load; triangles stay flat");
  }
  // Released after the bytes have been used, and on failure as well. Clearing the handle keeps
  // Update from applying the picture again.
  engine::Platform::Assets().Release(pictureLoad);
  pictureLoad = {};
  for (PuzzleTriangleView* t : triangles) t->SetPicture(picture);
  filledTriangles->SetTexture(picture);
  appearingTriangles->SetTexture(picture);
}

// --- puzzle events ---

void PuzzleView::OnPuzzleStarted(const PuzzleStartedEvent&) {
  // AdjustPosition adds the offset to initialPosition, so this lower place holds through later
  // panning and zooming.
  if (!IsOnboardingDone()) initialPosition.y -= 100.0f;
  AdjustPosition();
}

void PuzzleView::OnVertexAdded(const PuzzleVertexAddedEvent& e) {
  if (!e.Vertex) return;
  // The puzzle is built before Initialize, so its preset flags are read with the first vertex.
  if (vertices.empty()) {
    // The controller among the parents is tried first, and the service container is the fallback.
    PuzzleController* controller = GetNode()->GetComponentInParent<PuzzleController>();
    if (!controller) controller = Controller();
    if (controller && controller->Preset()) {
      isRealistic = controller->Preset()->isRealistic;
      if (isRealistic) LoadPicture(controller->Preset()->texture);
    }
  }
  // No node: the marker batch draws it until it animates or something points at it.
  auto owned = std::make_unique<PuzzleVertexView>(*markers, *verticesRoot, vertexViewTemplate);
  PuzzleVertexView* view = owned.get();
  view->defaultRadius = markerRadius;
  const Vector2 p = e.Vertex->Position();
  // Uses the current zoom, so a vertex added while zoomed in gets the same screen size as the
  // others.
  view->Place(BoardPoint(p.x, p.y), 1.0f / Zoom());
  view->Initialize(*e.Vertex);
  markers->Add(view);
  // The order of adding gives a view its index, which AddLine and AddTriangle use with the model's
  // indices, so vertices must arrive in index order.
  vertices.push_back(view);
  vertexViews.push_back(std::move(owned));
}

void PuzzleView::OnConnectionAdded(const PuzzleConnectionAddedEvent& e) {
  AddLine(e.Connection.IndexA(), e.Connection.IndexB());
}

void PuzzleView::OnConnectionRemoved(const PuzzleConnectionRemovedEvent& e) {
  // Builds the ID with the same function as AddLine, so the two handlers agree on which line is
  // meant.
  RemoveLine(GetLineID(e.Connection.IndexA(), e.Connection.IndexB()));
}

void PuzzleView::OnTriangleComplete(const PuzzleTriangleCompleteEvent& e) {
  if (e.Triangle) AddTriangle(*e.Triangle);
}

void PuzzleView::OnSegmentOpened(const PuzzleSegmentOpenedEvent& e) {
  // The event handler cannot wait, so the centring runs on its own.
  engine::FireAndForget(PlaySegmentCentringAnimation(e.Bounds), "segment centring");
}

}  // namespace plenora
