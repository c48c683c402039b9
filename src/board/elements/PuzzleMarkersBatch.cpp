/*
 * Turns the resting vertex views into quads and gives time to those that have a node of their own.
 * A view reports a change, which marks the mesh dirty, and PopulateMesh then reads position, size
 * and count afresh from each view. The batch holds plain pointers and owns none of the views, so
 * they must stay valid until Clear.
 */
#include "board/elements/PuzzleMarkersBatch.h"

#include <algorithm>
#include <string>

#include "board/elements/PuzzleMarkerAtlas.h"
#include "board/elements/PuzzleVertexView.h"

namespace plenora {

namespace {
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

void AddSprite(engine::UiMesh& mesh, engine::Vec2 min, engine::Vec2 max, engine::Color colour,
               const PuzzleMarkerAtlas::Sprite& sprite) {
  mesh.AddSpriteQuad(min, max, colour, sprite.uvMin, sprite.uvMax);
}
}  // namespace

void PuzzleMarkersBatch::Awake() {
  SetRaycastTarget(false);
  SetLook(look);
}

void PuzzleMarkersBatch::SetLook(const PuzzleMarkerLook& value) {
  look = value;
  // Holding the shared pointer keeps the atlas alive, and the sprites that AddMarker takes from it
  // stay valid.
  atlas = PuzzleMarkerAtlas::For(look);
  SetTexture(atlas->Texture());
  SetVerticesDirty();
}

void PuzzleMarkersBatch::Add(PuzzleVertexView* marker) {
  markers.push_back(marker);
  SetVerticesDirty();
}

void PuzzleMarkersBatch::Clear() {
  markers.clear();
  living.clear();
  SetVerticesDirty();
}

void PuzzleMarkersBatch::WatchLive(PuzzleVertexView* marker) {
  if (std::find(living.begin(), living.end(), marker) == living.end()) living.push_back(marker);
}

void PuzzleMarkersBatch::LateUpdate(float deltaTime) {
  if (living.empty()) return;
  // Iterating over a copy lets a tick change the list without breaking the loop. Views that have
  // given up their node are dropped afterwards.
  const auto watched = living;  // a tick may hand a marker back
  for (PuzzleVertexView* marker : watched) marker->Tick(deltaTime);
  std::erase_if(living, [](const PuzzleVertexView* m) { return !m->IsLive(); });
}

void PuzzleMarkersBatch::SetVisibleArea(engine::Rect area) {
  visible = area;
  // The new area is stored even when no rebuild follows. For an area of 100 by 80 at (0, 0) the
  // mesh covers x from -50 to 150, so a pan to x = 50 still fits and one to x = 51 rebuilds.
  if (culling && Contains(covered, area)) return;
  culling = true;
  SetVerticesDirty();
}

void PuzzleMarkersBatch::PopulateMesh(engine::UiMesh& mesh) {
  // Half a screen of margin on every side: panning rebuilds now and then, not every frame.
  covered = {visible.x - visible.width * 0.5f, visible.y - visible.height * 0.5f, visible.width * 2.0f,
             visible.height * 2.0f};
  drawn = 0;
  for (const PuzzleVertexView* marker : markers) {
    if (!marker->IsShown() || marker->IsLive()) continue;
    const engine::Vec2 p = marker->LocalPosition();
    const float r = marker->Radius() * marker->Scale();
    // Tests the whole circle's bounds rather than its centre, so a marker partly inside the area
    // is kept. Until SetVisibleArea is first called, nothing is culled.
    if (culling && (p.x + r < covered.x || p.y + r < covered.y || p.x - r > covered.x + covered.width ||
                    p.y - r > covered.y + covered.height))
      continue;
    AddMarker(mesh, *marker);
    ++drawn;
  }
}

void PuzzleMarkersBatch::AddMarker(engine::UiMesh& mesh, const PuzzleVertexView& marker) {
  const engine::Vec2 p = marker.LocalPosition();
  const float scale = marker.Scale();
  const float r = marker.Radius() * scale;
  const int left = marker.ConnectionsLeft();
  if (const auto* whole = atlas->Marker(left)) {
    // The colours are already in the texture, so white leaves them as they are.
    AddSprite(mesh, p - engine::Vec2{r, r}, p + engine::Vec2{r, r}, engine::Color::White(), *whole);
    return;
  }
  // A rare count: the disc, then the number glyph by glyph.
  const bool overfull = left <= 0;
  AddSprite(mesh, p - engine::Vec2{r, r}, p + engine::Vec2{r, r}, engine::Color::White(), atlas->Disc(overfull));
  const std::string digits = std::to_string(left);
  // At scale 1 and 1.6 pixels per unit, a glyph 24 pixels wide takes 15 units. The number 30 made
  // of two such glyphs is 30 wide and starts 15 left of the centre.
  const float unit = scale / atlas->GlyphPixelsPerUnit();  // board units per atlas pixel
  float width = 0;
  for (char c : digits)
    if (const auto* glyph = atlas->Glyph(c)) width += glyph->size.x * unit;
  float x = p.x - width * 0.5f;
  const engine::Color ink = overfull ? look.overfullLabel : look.label;
  for (char c : digits) {
    const auto* glyph = atlas->Glyph(c);
    if (!glyph) continue;
    const engine::Vec2 size = glyph->size * unit;
    AddSprite(mesh, {x, p.y - size.y * 0.5f}, {x + size.x, p.y + size.y * 0.5f}, ink, *glyph);
    x += size.x;
  }
}

}  // namespace plenora
