/*
 * Converts colours between hex text and float channels, going through bytes from 0 to 255 in both
 * directions, so a channel survives a round trip only to the nearest 1/255.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log/Log.h"

namespace plenora::engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// Clamping first keeps every result to two hex digits, which is what lets ToHex fit its
// ten-character buffer. 0.5 becomes 127.5 and rounds to 128, written 80.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

bool Color::TryParseHex(std::string_view hex, Color& out) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  float channels[4] = {1, 1, 1, 1};
  // Six digits fill three channels and leave alpha at 1. The pair "80" gives 8 * 16 + 0 = 128,
  // about 0.502.
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const int hi = HexDigit(hex[2 * i]);
    const int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

Color Color::FromHex(std::string_view hex) {
  Color c;
  if (!TryParseHex(hex, c)) {
    Log::Error("Color: cannot read \"" + std::string(hex) + "\" as #RRGGBB; using white");
    return White();
  }
  return c;
}

std::string Color::ToHex() const {
  char text[10];
  // Compares the rounded byte, so an alpha of 0.999 counts as opaque.
  if (Byte(a) == 255) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Byte(r), Byte(g), Byte(b));
  } else {
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Byte(r), Byte(g), Byte(b), Byte(a));
  }
  return text;
}

}  // namespace plenora::engine
