/*
 * Composes small flat pictures out of rounded shapes and one faceted gem, under a node the caller
 * supplies. Apart from the gem, each picture is a run of calls to one helper that places a piece
 * around its parent's centre. Piece sizes and offsets are fractions of the size passed in, so a
 * picture keeps its proportions at any scale. Later pieces cover earlier ones, so the order of the
 * calls is part of the drawing. Piece names matter too: the big gift's clips find the lid and the
 * bows by name.
 */
#include "scenes/complete/RewardIcons.h"

#include "engine/core/Build.h"
#include "engine/ui/Image.h"
#include "scenes/rewards/FacetShape.h"
#include "scenes/rewards/RewardsLook.h"
#include "scenes/ui/Palette.h"
#include "scenes/ui/Shapes.h"

namespace plenora::reward_icons {

namespace {
using engine::Build;
using engine::Color;

constexpr Color kGold{0.99f, 0.76f, 0.26f};
constexpr Color kUnlit{0.82f, 0.83f, 0.86f};
constexpr Color kGiftBox{0.93f, 0.42f, 0.42f};
constexpr Color kRibbon{0.99f, 0.86f, 0.45f};
constexpr Color kBulb = palette::kHint;
constexpr Color kBulbBase = palette::kMutedInk;
constexpr Color kChestBody = palette::kBronze;
constexpr Color kChestLid = palette::kDarkBronze;

// Position is measured from the parent's centre, not a corner. A radius of half the side turns a
// square piece into a disc, as with the key's bow: side 0.5 and radius 0.25 of the size.
engine::Image* Shape(engine::Node& parent, const char* name, Color colour, engine::Vec2 size, engine::Vec2 position,
                     float rotation, float radius) {
  Build b(parent, name);
  b.Anchor(engine::Vec2::Half()).Size(size).Position(position).Rotation(rotation);
  return shapes::Rounded(b, colour, radius);
}
}  // namespace

// The same cut gem as the counters', so that the strip's gems are the ones that fly.
void Gem(engine::Node& parent, engine::Vec2 position, float size) {
  Build(parent, "Gem").Anchor(engine::Vec2::Half()).Size({size, size}).Position(position).With<FacetShape>([](FacetShape& s) {
    s.SetFacets(FacetShape::Gem());
    s.SetColor(rewards_look::kGem);
    s.SetRaycastTarget(false);
  });
}

// At size 100 the shaft spans y -48 to 8 and the bow -3 to 47, so the two overlap by 11 and leave
// no gap. The pieces are laid out upright, and the -45 degrees on the root turns them together.
engine::Image* Key(engine::Node& parent, const char* name, engine::Vec2 position, float size, bool lit) {
  // The key's own image draws nothing: its pieces do, and they fade with it.
  engine::Image* key = Shape(parent, name, Color::Clear(), {size, size}, position, -45.0f, 0);
  engine::Node& k = *key->GetNode();
  const Color colour = lit ? kGold : kUnlit;
  engine::Image* bow = Shape(k, "Bow", colour, {size * 0.5f, size * 0.5f}, {0, size * 0.22f}, 0, size * 0.25f);
  // A white disc laid on the bow, not a cut-out: it stays white over a coloured background.
  Shape(*bow->GetNode(), "Hole", Color::White(), {size * 0.2f, size * 0.2f}, {}, 0, size * 0.1f);
  Shape(k, "Shaft", colour, {size * 0.14f, size * 0.56f}, {0, -size * 0.2f}, 0, size * 0.05f);
  Shape(k, "Bit", colour, {size * 0.22f, size * 0.1f}, {size * 0.1f, -size * 0.36f}, 0, size * 0.04f);
  return key;
}

// The pieces go straight into the parent without a node of their own, so a caller that wants to
// move or fade the whole gift needs a holder node.
void Gift(engine::Node& parent, float size) {
  Shape(parent, "Box", kGiftBox, {size * 0.8f, size * 0.62f}, {0, -size * 0.1f}, 0, size * 0.08f);
  Shape(parent, "Lid", kGiftBox, {size * 0.92f, size * 0.2f}, {0, size * 0.26f}, 0, size * 0.06f);
  Shape(parent, "RibbonDown", kRibbon, {size * 0.14f, size * 0.82f}, {0, 0}, 0, size * 0.03f);
  Shape(parent, "BowLeft", kRibbon, {size * 0.26f, size * 0.16f}, {-size * 0.14f, size * 0.44f}, 30, size * 0.08f);
  Shape(parent, "BowRight", kRibbon, {size * 0.26f, size * 0.16f}, {size * 0.14f, size * 0.44f}, -30, size * 0.08f);
}

void Hint(engine::Node& parent, engine::Vec2 position, float size) {
  Build bulb(parent, "Hint");
  bulb.Anchor(engine::Vec2::Half()).Size({size, size}).Position(position);
  Shape(bulb.GetNode(), "Base", kBulbBase, {size * 0.34f, size * 0.26f}, {0, -size * 0.36f}, 0, size * 0.07f);
  // Drawn after the base to hide its top: the glass reaches down to -0.30 of the size and the base
  // up to -0.23.
  Shape(bulb.GetNode(), "Glass", kBulb, {size * 0.76f, size * 0.76f}, {0, size * 0.08f}, 0, size * 0.38f);
  Shape(bulb.GetNode(), "Shine", Color::White().WithAlpha(0.7f), {size * 0.2f, size * 0.2f}, {-size * 0.16f, size * 0.24f},
        0, size * 0.1f);
}

// Body and lid overlap by 0.06 of the height, and the lock, drawn last, covers that seam.
void Chest(engine::Node& parent, engine::Vec2 size) {
  Build box(parent, "Box");
  box.Anchor(engine::Vec2::Half()).Size(size);
  engine::Node& b = box.GetNode();
  const float w = size.x, h = size.y;
  Shape(b, "Shadow", palette::kShadow, {w * 0.92f, h * 0.14f}, {0, -h * 0.44f}, 0, h * 0.07f);
  Shape(b, "Body", kChestBody, {w * 0.86f, h * 0.56f}, {0, -h * 0.16f}, 0, w * 0.06f);
  Shape(b, "BandLeft", kGold, {w * 0.08f, h * 0.56f}, {-w * 0.28f, -h * 0.16f}, 0, w * 0.02f);
  Shape(b, "BandRight", kGold, {w * 0.08f, h * 0.56f}, {w * 0.28f, -h * 0.16f}, 0, w * 0.02f);
  Build lid(b, "Lid");
  lid.Anchor(engine::Vec2::Half()).Size({w * 0.92f, h * 0.32f}).Position({0, h * 0.22f});
  shapes::Rounded(lid, kChestLid, w * 0.1f);
  // Children of the lid, so they follow it when it moves. Their x of 0.28 of the width matches the
  // body's bands, which keeps the straps in line.
  Shape(lid.GetNode(), "BandLeft", kGold, {w * 0.08f, h * 0.32f}, {-w * 0.28f, 0}, 0, w * 0.02f);
  Shape(lid.GetNode(), "BandRight", kGold, {w * 0.08f, h * 0.32f}, {w * 0.28f, 0}, 0, w * 0.02f);
  engine::Image* lock = Shape(b, "Lock", kGold, {w * 0.18f, h * 0.22f}, {0, h * 0.02f}, 0, w * 0.04f);
  Shape(*lock->GetNode(), "Hole", kChestLid, {w * 0.05f, h * 0.08f}, {0, -h * 0.02f}, 0, w * 0.02f);
}

}  // namespace plenora::reward_icons
