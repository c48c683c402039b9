/*
 * Turns text into measured widths and cached white textures. Every call that needs a font goes
 * through Open, which starts SDL_ttf on demand, resolves the font file once and keeps a small set
 * of sizes open. RenderRun adds a second cache, keyed by size and text, in front of it. Both
 * caches live in one shared FontState without a lock and drop their least recently used entries;
 * SetFontPath empties them, because their contents belong to the old file.
 */
#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace plenora::engine {
namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Runs that change every second (timers, counters) would otherwise fill the cache with
// textures nobody shows any more: it is bounded by count and by pixel bytes.
constexpr std::size_t kMaxCachedRuns = 1024;
constexpr std::size_t kMaxCachedRunBytes = 6u << 20;
// Text that scales or fits its box asks for many pixel sizes over a session; each open face
// holds its own glyph caches, so only the most recently used sizes stay open.
constexpr std::size_t kMaxOpenFonts = 12;

struct OpenFont {
  TTF_Font* font = nullptr;
  // The value of FontState::uses at the last request: a running count, not a clock time.
  std::uint64_t lastUse = 0;
};

struct FontState {
  std::string pathSetting;
  std::string resolved;
  bool resolvedOnce = false;
  bool failedLogged = false;
  std::map<int, OpenFont> bySize;
  std::uint64_t uses = 0;
  // Run cache: least recently used at the back.
  std::list<std::string> order;
  // Each run keeps the iterator of its key in order, so a hit can be moved to the front without a
  // search. The two containers must always hold the same keys.
  std::unordered_map<std::string, std::pair<std::shared_ptr<Texture>, std::list<std::string>::iterator>> runs;
  std::size_t runBytes = 0;
};

FontState& State() {
  static FontState state;
  return state;
}

// Answers an empty string when fontconfig does not start or its match lacks the glyph tested for;
// Resolve then takes the fallback file.
std::string FindCjkFont() {
  if (!FcInit()) return {};
  std::string found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn"));
  if (pattern == nullptr) return {};
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match != nullptr) {
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    // fontconfig always answers something; only take it if it really has Han glyphs.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4E2D)) {
      // Copied here because the string belongs to match, which is destroyed next.
      found = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

// Searches once and keeps the answer until SetFontPath clears resolvedOnce. A path setting is
// taken without checking that it opens; Open deals with that.
std::string Resolve() {
  FontState& s = State();
  if (!s.resolvedOnce) {
    s.resolvedOnce = true;
    s.resolved = !s.pathSetting.empty() ? s.pathSetting : FindCjkFont();
    if (s.resolved.empty()) s.resolved = kFallbackFont;
  }
  return s.resolved;
}

// Sizes are limited to 1..512, so 0 opens size 1 and 900 opens 512. The cache owns the font: use
// the pointer before the next Open, which may close it. Failures are not cached, so each call
// tries again, but only the first is logged.
TTF_Font* Open(int pixelSize) {
  FontState& s = State();
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (auto it = s.bySize.find(pixelSize); it != s.bySize.end()) {
    it->second.lastUse = ++s.uses;
    return it->second.font;
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    if (!s.failedLogged) Log::Error(std::string("Fonts: SDL_ttf does not start: ") + TTF_GetError());
    s.failedLogged = true;
    return nullptr;
  }
  const std::string path = Resolve();
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (font == nullptr && path != kFallbackFont) font = TTF_OpenFont(kFallbackFont, pixelSize);
  if (font == nullptr) {
    if (!s.failedLogged) Log::Error("Fonts: cannot open " + path + ": " + TTF_GetError() + "; text is not drawn");
    s.failedLogged = true;
    return nullptr;
  }
  // Makes room only after the new font has opened, so a failed open costs no cached size. With 12
  // sizes open, a 13th closes the one unused for longest.
  if (s.bySize.size() >= kMaxOpenFonts) {
    auto oldest = std::min_element(s.bySize.begin(), s.bySize.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    TTF_CloseFont(oldest->second.font);
    s.bySize.erase(oldest);
  }
  s.bySize[pixelSize] = OpenFont{font, ++s.uses};
  return font;
}

// SDL_ttf stops at the first invalid byte on some versions; the game shows a replacement instead.
std::string ValidUtf8(std::string_view text) {
  if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
  std::string fixed;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(fixed));
  return fixed;
}

// Counts 4 bytes per pixel: a 200 by 30 texture is 24000 bytes, so the byte limit of 6291456 holds
// 262 of them, well before the count limit.
std::size_t RunBytes(const Texture& texture) {
  return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) * 4;
}

}  // namespace

void Fonts::SetFontPath(std::string path) {
  CloseAll();
  FontState& s = State();
  s.pathSetting = std::move(path);
  s.resolvedOnce = false;
  // Lets a failure of the new file be logged again.
  s.failedLogged = false;
}

std::string Fonts::ResolvedFontPath() { return Resolve(); }

bool Fonts::IsAvailable() { return Open(16) != nullptr; }

int Fonts::LineHeight(int pixelSize) {
  TTF_Font* font = Open(pixelSize);
  // Without a font the pixel size stands in, so lines of text still have a height.
  return font ? TTF_FontLineSkip(font) : pixelSize;
}

int Fonts::MeasureWidth(int pixelSize, std::string_view utf8) {
  TTF_Font* font = Open(pixelSize);
  if (font == nullptr || utf8.empty()) return 0;
  int w = 0, h = 0;
  // Measures the same repaired text that RenderRun draws, so invalid bytes are counted as their
  // replacements.
  if (TTF_SizeUTF8(font, ValidUtf8(utf8).c_str(), &w, &h) != 0) return 0;
  return w;
}

std::shared_ptr<Texture> Fonts::RenderRun(int pixelSize, std::string_view utf8) {
  if (utf8.empty()) return nullptr;
  FontState& s = State();
  // Size 24 with text "100" gives "24:100"; the first colon ends the size, so different pairs
  // cannot share a key.
  std::string key = std::to_string(pixelSize) + ':' + std::string(utf8);
  if (auto it = s.runs.find(key); it != s.runs.end()) {
    s.order.splice(s.order.begin(), s.order, it->second.second);
    return it->second.first;
  }
  TTF_Font* font = Open(pixelSize);
  if (font == nullptr) return nullptr;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, ValidUtf8(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (glyphs == nullptr) return nullptr;
  auto texture = Texture::FromSurface(glyphs);
  SDL_FreeSurface(glyphs);
  if (texture == nullptr) return nullptr;
  // Must come before the emplace, which stores order.begin() as this run's position and moves the
  // key away.
  s.order.push_front(key);
  s.runs.emplace(std::move(key), std::make_pair(texture, s.order.begin()));
  s.runBytes += RunBytes(*texture);
  // Keeps at least the run just added, even if it exceeds the byte limit alone. An evicted texture
  // lives on while a caller still holds its shared_ptr.
  while (s.runs.size() > 1 && (s.runs.size() > kMaxCachedRuns || s.runBytes > kMaxCachedRunBytes)) {
    const auto oldest = s.runs.find(s.order.back());
    s.runBytes -= RunBytes(*oldest->second.first);
    s.runs.erase(oldest);
    s.order.pop_back();
  }
  return texture;
}

void Fonts::CloseAll() {
  FontState& s = State();
  for (auto& [size, open] : s.bySize) TTF_CloseFont(open.font);
  s.bySize.clear();
  s.runs.clear();
  s.order.clear();
  s.runBytes = 0;
}

}  // namespace plenora::engine
