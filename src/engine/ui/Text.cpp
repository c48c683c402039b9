/*
 * Lays text out in lines and draws each run as a quad with its own rendered texture. Draw takes
 * the pixels per unit from the context and marks the mesh dirty when that or the rect changes;
 * Mesh() then leads to PopulateMesh, which fills lines_ and quads_. Text is measured at the same
 * pixel size it is rendered at and divided back into units, so layout and drawing agree.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawContext.h"

namespace plenora::engine {
namespace {

// Whole pixels, at least 1: 24 units at 1.5 pixels per unit give 36, at 0.01 they give 1.
int FontPixels(float fontSize, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFontSize(float units) {
  fontSize_ = std::max(0.0f, units);
  SetVerticesDirty();
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  SetVerticesDirty();
}

void Text::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  SetVerticesDirty();
}

void Text::SetMarkup(bool markup) {
  markup_ = markup;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float factor) {
  lineSpacing_ = factor;
  SetVerticesDirty();
}

float Text::CanvasPixelsPerUnit() const {
  const Canvas* canvas = GetNode() ? GetNode()->GetComponentInParent<Canvas>() : nullptr;
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const Matrix& m = Transform().LocalToWorld();
  // Lengths are unaffected by rotation; the larger one is used, so unevenly stretched text still
  // gets enough pixels.
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)) * scale;
}

std::vector<TextLine> Text::LayoutAt(float ppu, float maxWidth) const {
  // Also keeps the division in the measuring callback away from zero.
  if (ppu <= 0 || fontSize_ <= 0) return {};
  const int px = FontPixels(fontSize_, ppu);
  const std::vector<TextSpan> spans = markup_ ? ParseColorMarkup(text_) : std::vector<TextSpan>{{text_, std::nullopt}};
  return LayoutText(spans, maxWidth, [&](std::string_view s) { return Fonts::MeasureWidth(px, s) / ppu; });
}

float Text::PreferredWidth() {
  float width = 0;
  // A maximum width of 0 means no wrapping, so this is the widest unwrapped line even with word
  // wrap on.
  for (const TextLine& line : LayoutAt(CanvasPixelsPerUnit(), 0)) width = std::max(width, line.width);
  return width;
}

float Text::PreferredHeight() {
  const float ppu = CanvasPixelsPerUnit();
  if (ppu <= 0) return 0;
  // With word wrap on the result depends on the rect's current width, so set that first.
  const auto lines = LayoutAt(ppu, wordWrap_ ? Transform().GetRect().width : 0);
  return static_cast<float>(lines.size()) * Fonts::LineHeight(FontPixels(fontSize_, ppu)) / ppu * lineSpacing_;
}

void Text::Draw(UiDrawContext& context) {
  const float ppu = context.PixelsPerUnit(Transform().LocalToWorld());
  // The tolerance keeps float noise in the scale from rebuilding the text each frame.
  if (std::abs(ppu - builtPixelsPerUnit_) > 1e-4f || Transform().GetRect() != builtFor_) {
    // Stored before Mesh() runs, because PopulateMesh reads it.
    builtPixelsPerUnit_ = ppu;
    SetVerticesDirty();
  }
  Mesh();  // lays out and builds the run quads when dirty
  for (const RunQuad& quad : quads_)
    context.DrawMesh(quad.mesh, quad.texture.get(), Transform().LocalToWorld(), GetTint());
}

void Text::PopulateMesh(UiMesh&) {
  // Each run has its own texture, so runs keep meshes of their own instead of the shared one.
  quads_.clear();
  const Rect r = Transform().GetRect();
  builtFor_ = r;
  // Without a positive scale from Draw, as when Mesh() is called first, it is worked out from the
  // canvas.
  const float ppu = builtPixelsPerUnit_ > 0 ? builtPixelsPerUnit_ : CanvasPixelsPerUnit();
  lines_ = LayoutAt(ppu, wordWrap_ ? r.width : 0);
  // A scale of zero also ends here, so the divisions below see a positive ppu.
  if (lines_.empty()) return;
  const int px = FontPixels(fontSize_, ppu);
  const float lineHeight = Fonts::LineHeight(px) / ppu * lineSpacing_;
  const float total = lineHeight * static_cast<float>(lines_.size());
  // Lines go down from top: in a rect 100 high at y 0, 60 units of text start at 100, at 80 for
  // Middle or at 60 for Bottom.
  float top = r.y + r.height;
  if (vertical_ == VerticalAlign::Middle) top = r.y + (r.height + total) * 0.5f;
  if (vertical_ == VerticalAlign::Bottom) top = r.y + total;
  for (const TextLine& line : lines_) {
    float left = r.x;
    if (horizontal_ == HorizontalAlign::Center) left = r.x + (r.width - line.width) * 0.5f;
    if (horizontal_ == HorizontalAlign::Right) left = r.x + r.width - line.width;
    for (const TextRun& run : line.runs) {
      auto texture = Fonts::RenderRun(px, run.text);
      // Offsets come from the layout, so a skipped run does not shift the others.
      if (!texture) continue;
      // Markup sets the hue; the label's alpha still fades every run.
      const Color c = run.color ? run.color->WithAlpha(run.color->a * GetColor().a) : GetColor();
      const Vec2 min{left + run.x, top - texture->Height() / ppu};
      const Vec2 max{min.x + texture->Width() / ppu, top};
      // The texture is moved only after its size has been read above.
      RunQuad quad{std::move(texture), {}};
      quad.mesh.AddQuad(min, max, c);
      quads_.push_back(std::move(quad));
    }
    // Happens for lines without runs too, so blank lines keep their height.
    top -= lineHeight;
  }
}

}  // namespace plenora::engine
