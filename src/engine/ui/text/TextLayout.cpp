/*
 * Cuts the spans into words, spaces and breaks, then fills lines greedily: a word that no longer
 * fits closes the current line and starts the next. Split cleans the input and decides where a
 * break is possible, LineBuilder gathers glyphs and turns them into coloured runs with positions,
 * and LayoutText makes the wrapping decisions. Widths are in whatever unit the measure function
 * answers.
 */
#include "engine/ui/text/TextLayout.h"

#include <utf8.h>

namespace plenora::engine {
namespace {

struct Glyph {  // one code point with its colour
  std::string text;
  std::optional<Color> color;
};

enum class PieceKind { Word, Space, Break };

struct Piece {
  PieceKind kind;
  std::vector<Glyph> glyphs;  // a word may change colour inside without becoming two words
};

bool IsCjk(std::uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F);
}

std::vector<Piece> Split(const std::vector<TextSpan>& spans) {
  std::vector<Piece> pieces;
  // Kept across spans, so a word goes on when only its colour changes.
  bool wordOpen = false;
  for (const TextSpan& span : spans) {
    std::string valid;  // invalid bytes become U+FFFD so bad input still lays out
    utf8::replace_invalid(span.text.begin(), span.text.end(), std::back_inserter(valid));
    for (auto it = valid.begin(); it != valid.end();) {
      const auto start = it;
      const std::uint32_t cp = utf8::next(it, valid.end());
      Glyph glyph{std::string(start, it), span.color};
      // Carriage returns vanish, so a CR LF pair gives one break.
      if (cp == '\r') continue;
      if (cp == '\n' || cp == ' ' || cp == '\t') {
        // A tab becomes one space, which also lets Finish trim it by comparing with a single
        // space.
        pieces.push_back(Piece{cp == '\n' ? PieceKind::Break : PieceKind::Space, {Glyph{" ", span.color}}});
        wordOpen = false;
      } else if (IsCjk(cp)) {
        // Each such character is a word of its own, so a line can break on either side of it.
        pieces.push_back(Piece{PieceKind::Word, {std::move(glyph)}});
        wordOpen = false;
      } else {
        if (!wordOpen) pieces.push_back(Piece{PieceKind::Word, {}});
        pieces.back().glyphs.push_back(std::move(glyph));
        wordOpen = true;
      }
    }
  }
  return pieces;
}

class LineBuilder {
 public:
  explicit LineBuilder(const MeasureText& measure) : measure_(measure) {}

  float Width(const std::vector<Glyph>& glyphs) const {
    std::string text;
    for (const Glyph& g : glyphs) text += g.text;
    return measure_(text);
  }
  bool HasWord() const { return hasWord_; }
  bool IsEmpty() const { return glyphs_.empty(); }
  float CurrentWidth() const { return Width(glyphs_); }
  void Add(const std::vector<Glyph>& glyphs, bool isWord) {
    glyphs_.insert(glyphs_.end(), glyphs.begin(), glyphs.end());
    hasWord_ = hasWord_ || isWord;
  }

  void Finish(std::vector<TextLine>& lines) {
    while (!glyphs_.empty() && glyphs_.back().text == " ") glyphs_.pop_back();  // trailing spaces take no room
    TextLine line;
    for (const Glyph& g : glyphs_) {
      if (line.runs.empty() || line.runs.back().color != g.color) line.runs.push_back(TextRun{"", g.color});
      line.runs.back().text += g.text;
    }
    // Runs are measured one by one and laid end to end, so x is the sum of the widths before it.
    for (TextRun& run : line.runs) {
      run.x = line.width;
      run.width = measure_(run.text);
      line.width += run.width;
    }
    lines.push_back(std::move(line));
    glyphs_.clear();
    hasWord_ = false;
  }

 private:
  const MeasureText& measure_;
  std::vector<Glyph> glyphs_;
  bool hasWord_ = false;
};

}  // namespace

std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, float maxWidth, const MeasureText& measure) {
  std::vector<TextLine> lines;
  LineBuilder line(measure);
  const bool wrap = maxWidth > 0;
  bool wrapped = false;  // the current line began by wrapping: its leading spaces are dropped
  for (const Piece& piece : Split(spans)) {
    if (piece.kind == PieceKind::Break) {
      line.Finish(lines);
      wrapped = false;
      continue;
    }
    if (piece.kind == PieceKind::Space) {
      if (!(wrapped && line.IsEmpty())) line.Add(piece.glyphs, false);
      continue;
    }
    // Only a line that already has a word is closed here; leading spaces alone do not cause a
    // wrap. At 10 units per character and a maxWidth of 50, "ab cdefg" needs 80, so it becomes
    // "ab" and "cdefg".
    if (wrap && line.HasWord()) {
      if (line.CurrentWidth() + line.Width(piece.glyphs) > maxWidth) {
        line.Finish(lines);
        wrapped = true;
      }
    }
    if (wrap && line.Width(piece.glyphs) > maxWidth) {
      // A word wider than the line is cut between code points, at least one per line.
      std::vector<Glyph> chunk;
      for (const Glyph& g : piece.glyphs) {
        chunk.push_back(g);
        // Without the size check, a glyph wider than maxWidth would be popped from its own chunk
        // and leave an empty line behind.
        if (chunk.size() > 1 && line.CurrentWidth() + line.Width(chunk) > maxWidth) {
          chunk.pop_back();
          line.Add(chunk, true);
          line.Finish(lines);
          wrapped = true;
          chunk = {g};
        }
      }
      line.Add(chunk, true);
      continue;
    }
    line.Add(piece.glyphs, true);
  }
  // Runs even when nothing is pending: empty text gives one empty line, and text ending in a break
  // gives an empty last line.
  line.Finish(lines);
  return lines;
}

}  // namespace plenora::engine
