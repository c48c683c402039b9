#pragma once
// The game's one font family (it must carry CJK glyphs), opened with SDL_ttf at any pixel size.
// The file is, in order: the path setting, fontconfig's match for a CJK font, the wqy-microhei
// file of our build machines. Rendered runs are cached as white textures; callers tint them.
#include <memory>
#include <string>
#include <string_view>

namespace plenora::engine {

class Texture;

class Fonts {
 public:
  // An empty path returns to the automatic choice. Closes fonts opened from the old file.
  static void SetFontPath(std::string path);
  static std::string ResolvedFontPath();
  static bool IsAvailable();  // false when no font file opens (logged once); text then draws nothing

  static int LineHeight(int pixelSize);
  static int MeasureWidth(int pixelSize, std::string_view utf8);
  // White text with alpha coverage; nullptr for empty text or without a font.
  static std::shared_ptr<Texture> RenderRun(int pixelSize, std::string_view utf8);

  static void CloseAll();  // fonts and the run cache (SDL_ttf stays initialised)
};

}  // namespace plenora::engine
