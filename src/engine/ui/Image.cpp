#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace plenora::engine {

void Image::SetTexture(std::shared_ptr<Texture> texture, Rect region) {
  texture_ = std::move(texture);
  region_ = region;
  SetVerticesDirty();
}

void Image::SetLook(Look look) {
  look_ = look;
  SetVerticesDirty();
}

void Image::SetSliceBorder(float left, float bottom, float right, float top, float borderScale) {
  border_[0] = left;
  border_[1] = bottom;
  border_[2] = right;
  border_[3] = top;
  borderScale_ = borderScale;
  SetVerticesDirty();
}

void Image::SetCornerRadius(float radius) {
  cornerRadius_ = std::max(0.0f, radius);
  SetVerticesDirty();
}

void Image::Draw(UiDrawContext& context) {
  if (GetColor().a <= 0.0f) return;  // an invisible hit area: nothing to draw
  if (Transform().GetRect() != builtFor_) SetVerticesDirty();  // the mesh follows the rect
  Graphic::Draw(context);
}

void Image::PopulateMesh(UiMesh& mesh) {
  const Rect r = Transform().GetRect();
  builtFor_ = r;
  if (look_ == Look::Sliced && texture_) {
    PopulateSliced(mesh, r);
  } else if (look_ == Look::Rounded && cornerRadius_ > 0.0f) {
    PopulateRounded(mesh, r);
  } else {
    mesh.AddQuad(r.Min(), r.Max(), GetColor(), region_.Min(), region_.Max());
  }
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& r) const {
  const float tw = static_cast<float>(texture_->Width()), th = static_cast<float>(texture_->Height());
  // Borders in units, shrunk together when the rect is smaller than both borders.
  float left = border_[0] * borderScale_, bottom = border_[1] * borderScale_;
  float right = border_[2] * borderScale_, top = border_[3] * borderScale_;
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {region_.x, region_.x + border_[0] / tw, region_.x + region_.width - border_[2] / tw,
                       region_.x + region_.width};
  const float vs[4] = {region_.y, region_.y + border_[1] / th, region_.y + region_.height - border_[3] / th,
                       region_.y + region_.height};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      if (xs[col + 1] > xs[col] && ys[row + 1] > ys[row])
        mesh.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, GetColor(), {us[col], vs[row]},
                     {us[col + 1], vs[row + 1]});
}

void Image::PopulateRounded(UiMesh& mesh, const Rect& r) const {
  const float radius = std::min(cornerRadius_, 0.5f * std::min(r.width, r.height));
  // Enough segments that a large disc shows no corners of its own.
  const int kSegments = std::clamp(static_cast<int>(radius / 6.0f), 8, 48);
  const Vec2 centres[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                           {r.x + radius, r.y + r.height - radius},
                           {r.x + radius, r.y + radius},
                           {r.x + r.width - radius, r.y + radius}};
  auto uvOf = [&](Vec2 p) {
    const float u = r.width > 0 ? (p.x - r.x) / r.width : 0, v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return Vec2{region_.x + u * region_.width, region_.y + v * region_.height};
  };
  const Vec2 centre = r.Center();
  const int hub = mesh.AddVertex(centre, GetColor(), uvOf(centre));
  const int first = hub + 1;
  for (int corner = 0; corner < 4; ++corner) {
    for (int s = 0; s <= kSegments; ++s) {
      const float angle = (corner * 90.0f + 90.0f * s / kSegments) * std::numbers::pi_v<float> / 180.0f;
      const Vec2 p = centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
      mesh.AddVertex(p, GetColor(), uvOf(p));
    }
  }
  const int count = static_cast<int>(mesh.vertices.size()) - first;
  for (int i = 0; i < count; ++i) mesh.AddTriangle(hub, first + i, first + (i + 1) % count);

  // A pixel-wide rim that fades out, for a smooth edge (the renderer draws no anti-aliasing).
  const float feather = UnitsPerPixel();
  if (feather <= 0.0f) return;
  const Color clear = GetColor().WithAlpha(0.0f);
  const int rim = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 p = mesh.vertices[static_cast<std::size_t>(first + i)].position;
    const int corner = i / (kSegments + 1);
    Vec2 out = p - centres[corner];
    const float length = std::sqrt(out.x * out.x + out.y * out.y);
    out = length > 0 ? out * (feather / length) : Vec2{};
    mesh.AddVertex(p + out, clear, uvOf(p + out));
  }
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    mesh.AddTriangle(first + i, rim + i, rim + j);
    mesh.AddTriangle(first + i, rim + j, first + j);
  }
}

float Image::UnitsPerPixel() const {
  const Canvas* canvas = GetNode() ? GetNode()->GetComponentInParent<Canvas>() : nullptr;
  if (canvas) canvas = const_cast<Canvas*>(canvas)->RootCanvas();
  if (!canvas) return 0.0f;
  // The node's own scale: the length of its x axis in world units.
  const Vec2 axis = Transform().LocalToWorld().TransformPoint({1, 0}) - Transform().LocalToWorld().TransformPoint({0, 0});
  const float pixelsPerUnit = canvas->ScaleFactor() * std::sqrt(axis.x * axis.x + axis.y * axis.y);
  return pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.0f;
}

}  // namespace plenora::engine
