#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace plenora::engine {
namespace {

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

float UiDrawContext::PixelsPerUnit(const Matrix& m) const {
  const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  return std::max(sx, sy) * scaling_.scale;
}

void UiDrawContext::DrawMesh(const UiMesh& mesh, const Texture* texture, const Matrix& localToWorld, Color tint) {
  if (mesh.indices.empty() || alpha_ <= 0.0f) return;
  const Color multiplier = tint.WithAlpha(tint.a * alpha_);
  // World to screen folded into one transform: scale, then flip y (screen y grows downwards).
  const Matrix toScreen = Matrix{scaling_.scale, 0, 0, -scaling_.scale, 0, scaling_.screenHeight} * localToWorld;
  scratch_.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const UiVertex& v = mesh.vertices[i];
    const Vec2 p = toScreen.TransformPoint(v.position);
    const Color c = v.color * multiplier;
    // Texture rows run top-down; mesh texture coordinates are y up.
    scratch_[i] = RenderVertex{p.x, p.y, Rgba8{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}, v.uv.x, 1.0f - v.uv.y};
  }
  renderer_.DrawTriangles(texture, scratch_, mesh.indices);
  triangles_ += static_cast<int>(mesh.indices.size() / 3);
}

}  // namespace plenora::engine
