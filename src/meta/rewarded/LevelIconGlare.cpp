#include "meta/rewarded/LevelIconGlare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace plenora {
namespace {
// Cells per side of the grid the band is drawn on; the band is linear between grid points.
constexpr int kGrid = 16;
}  // namespace

void LevelIconGlare::SetPicture(const engine::Texture* picture) {
  if (!picture || picture->Width() <= 0 || picture->Height() <= 0) {
    SetTexture(nullptr);
    SetVerticesDirty();
    return;
  }
  // White where the picture is, as opaque as the picture: the band only lights the picture.
  std::vector<std::uint8_t> silhouette(picture->Pixels());
  for (std::size_t i = 0; i + 3 < silhouette.size(); i += 4) silhouette[i] = silhouette[i + 1] = silhouette[i + 2] = 255;
  SetTexture(engine::Texture::FromRgba(picture->Width(), picture->Height(), std::move(silhouette)));
  SetVerticesDirty();
}

void LevelIconGlare::SetGlarePointAndDirection(GlareVector value) {
  if (value == glare_) return;
  glare_ = value;
  SetVerticesDirty();
}

float LevelIconGlare::GlareAt(engine::Vec2 uv) const {
  const float halfWidth = std::sqrt(glare_.z * glare_.z + glare_.w * glare_.w);
  if (halfWidth <= 0.0f) return 0.0f;
  const float along = ((uv.x - glare_.x) * glare_.z + (uv.y - glare_.y) * glare_.w) / halfWidth;
  return std::clamp(1.0f - std::fabs(along) / halfWidth, 0.0f, 1.0f);
}

void LevelIconGlare::Draw(engine::UiDrawContext& context) {
  if (!(Transform().GetRect() == builtFor_)) SetVerticesDirty();
  engine::MeshElement::Draw(context);
}

void LevelIconGlare::PopulateMesh(engine::UiMesh& mesh) {
  builtFor_ = Transform().GetRect();
  if (!GetTexture()) return;
  const engine::Color base = GetColor();
  float level[kGrid + 1][kGrid + 1];
  for (int j = 0; j <= kGrid; ++j)
    for (int i = 0; i <= kGrid; ++i) level[j][i] = GlareAt({float(i) / kGrid, float(j) / kGrid});
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      // Cells the band does not touch stay out of the mesh.
      if (std::max({level[j][i], level[j][i + 1], level[j + 1][i], level[j + 1][i + 1]}) <= 0.0f) continue;
      int corner[4];
      const int di[4] = {0, 0, 1, 1}, dj[4] = {0, 1, 1, 0};
      for (int k = 0; k < 4; ++k) {
        const engine::Vec2 uv{float(i + di[k]) / kGrid, float(j + dj[k]) / kGrid};
        corner[k] = mesh.AddVertex(builtFor_.PointAt(uv), base.WithAlpha(base.a * intensity * level[j + dj[k]][i + di[k]]), uv);
      }
      mesh.AddTriangle(corner[0], corner[1], corner[2]);
      mesh.AddTriangle(corner[0], corner[2], corner[3]);
    }
  }
}

}  // namespace plenora
