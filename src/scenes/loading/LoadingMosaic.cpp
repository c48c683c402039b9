#include "scenes/loading/LoadingMosaic.h"

#include <algorithm>
#include <cmath>

namespace plenora {
namespace {
using engine::Color;
using engine::Vec2;

// Warm to cool around the hexagon, two shades per wedge so that the rings read.
const char* const kPalette[] = {"#F2A65A", "#EE7B5B", "#E05D6F", "#B9588F", "#7D5BA6", "#4F74B8",
                                "#3C9BC2", "#3FB5A8", "#6CC08B", "#A8C66C", "#E3C85F", "#F4B860"};

float EaseOutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  const float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}
}  // namespace

void LoadingMosaic::Update(float deltaTime) {
  time_ += deltaTime;
  // The inner ring is enough of a greeting: start loading while the outer one fills.
  const float innerRingEnd = kStep * 5 + kPop;
  if (!announced_ && time_ >= innerRingEnd) {
    announced_ = true;
    if (onReady_) onReady_();
  }
  if (time_ >= CycleLength()) time_ = std::fmod(time_, CycleLength());
  SetVerticesDirty();
}

void LoadingMosaic::PopulateMesh(engine::UiMesh& mesh) {
  mesh.Clear();
  const Vec2 size = Transform().Size();
  const float radius = 0.5f * std::min(size.x, size.y);
  const float fadeStart = CycleLength() - kFade;
  const float fade = time_ > fadeStart ? 1 - (time_ - fadeStart) / kFade : 1;

  // Six wedges, each split into an inner triangle and an outer ring of three.
  auto corner = [&](int i, float r) {
    const float a = static_cast<float>(M_PI) / 3 * static_cast<float>(i) + static_cast<float>(M_PI) / 6;
    return Vec2{std::cos(a) * r, std::sin(a) * r};
  };
  int index = 0;
  for (int wedge = 0; wedge < 6; ++wedge) {
    const Vec2 c0 = corner(wedge, radius * 0.5f), c1 = corner(wedge + 1, radius * 0.5f);
    const Vec2 o0 = corner(wedge, radius), o1 = corner(wedge + 1, radius);
    const Vec2 mid = (o0 + o1) * 0.5f;
    const Vec2 triangles[4][3] = {{{0, 0}, c0, c1}, {c0, o0, mid}, {c0, mid, c1}, {c1, mid, o1}};
    for (int t = 0; t < 4; ++t, ++index) {
      // Fill order spirals: inner ring first, then the outer one.
      const int order = t == 0 ? wedge : 6 + wedge * 3 + (t - 1);
      const float local = std::clamp((time_ - kStep * static_cast<float>(order)) / kPop, 0.0f, 1.0f);
      if (local <= 0) continue;
      const float scale = EaseOutBack(local);
      Color color = Color::FromHex(kPalette[(wedge * 2 + (t > 1 ? 1 : 0)) % 12]);
      color.a = std::min(1.0f, local * 2) * fade;
      const Vec2 centre = (triangles[t][0] + triangles[t][1] + triangles[t][2]) * (1.0f / 3);
      const int a = mesh.AddVertex(centre + (triangles[t][0] - centre) * scale, color);
      const int b = mesh.AddVertex(centre + (triangles[t][1] - centre) * scale, color);
      const int c = mesh.AddVertex(centre + (triangles[t][2] - centre) * scale, color);
      mesh.AddTriangle(a, b, c);
    }
  }
}

}  // namespace plenora
