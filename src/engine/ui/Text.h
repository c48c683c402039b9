#pragma once
// A text label: UTF-8, a font size in canvas units, a colour, alignment, explicit line breaks and
// optional word wrap at the rect's width, and <color=#RRGGBB>...</color> markup (see TextMarkup).
// Glyphs are rendered at the pixel size the label shows at, so text stays sharp at any window size.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace plenora::engine {

class Text : public Graphic {
 public:
  enum class HorizontalAlign { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float units);
  HorizontalAlign GetHorizontalAlign() const { return horizontal_; }
  VerticalAlign GetVerticalAlign() const { return vertical_; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  bool Markup() const { return markup_; }
  void SetMarkup(bool markup);  // off: tags show as written
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float factor);

  // The room the text wants, in units: the widest line, and all lines at the rect's width.
  float PreferredWidth();
  float PreferredHeight();
  // Lines as last laid out (for tests and for callers that place things after the text).
  const std::vector<TextLine>& Lines() const { return lines_; }

  void Draw(UiDrawContext& context) override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  struct RunQuad {
    std::shared_ptr<Texture> texture;
    UiMesh mesh;
  };
  float CanvasPixelsPerUnit() const;
  std::vector<TextLine> LayoutAt(float pixelsPerUnit, float maxWidth) const;

  std::string text_;
  float fontSize_ = 40.0f;
  HorizontalAlign horizontal_ = HorizontalAlign::Left;
  VerticalAlign vertical_ = VerticalAlign::Top;
  bool wordWrap_ = true;
  bool markup_ = true;
  float lineSpacing_ = 1.0f;

  float builtPixelsPerUnit_ = 0;
  Rect builtFor_;
  std::vector<TextLine> lines_;
  std::vector<RunQuad> quads_;
};

}  // namespace plenora::engine
