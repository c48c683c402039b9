#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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
  // Borders of 60 and 40 on a rect 50 wide give k = 0.5, so they become 30 and 20 and the middle
  // column vanishes.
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
  // Texture coordinates use the unscaled border, so borderScale changes only the drawn size: a 16
  // pixel border on a 64 pixel wide texture takes 0.25 of u.
  const float us[4] = {region_.x, region_.x + border_[0] / tw, region_.x + region_.width - border_[2] / tw,
                       region_.x + region_.width};
  const float vs[4] = {region_.y, region_.y + border_[1] / th, region_.y + region_.height - border_[3] / th,
                       region_.y + region_.height};
  // Cells without area are skipped, so with zero borders only the middle quad is added.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      if (xs[col + 1] > xs[col] && ys[row + 1] > ys[row])
        mesh.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, GetColor(), {us[col], vs[row]},
                     {us[col + 1], vs[row + 1]});
}

void Image::PopulateRounded(UiMesh& mesh, const Rect& r) const {
  // Rectangles for the body and a small fan in each corner, so that no triangle spans the shape:
  // the software renderer pays for each triangle's bounding box wherever it blends.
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
  const Color colour = GetColor();
  auto quad = [&](Vec2 min, Vec2 max) {
    if (max.x > min.x && max.y > min.y) mesh.AddQuad(min, max, colour, uvOf(min), uvOf(max));
  };
  quad({r.x + radius, r.y}, {r.x + r.width - radius, r.y + r.height});
  quad({r.x, r.y + radius}, {r.x + radius, r.y + r.height - radius});
  quad({r.x + r.width - radius, r.y + radius}, {r.x + r.width, r.y + r.height - radius});
  std::vector<int> arcs[4];
  // A disc's corners share their centre: one hub, so that no edge is drawn twice along an axis.
  const bool disc = centres[0] == centres[2];
  const int sharedHub = disc ? mesh.AddVertex(centres[0], colour, uvOf(centres[0])) : -1;
  for (int corner = 0; corner < 4; ++corner) {
    const int hub = disc ? sharedHub : mesh.AddVertex(centres[corner], colour, uvOf(centres[corner]));
    for (int s = 0; s <= kSegments; ++s) {
      if (disc && s == 0 && corner > 0) {
        arcs[corner].push_back(arcs[corner - 1].back());  // where the last corner ended
        continue;
      }
      if (disc && s == kSegments && corner == 3) {
        arcs[corner].push_back(arcs[0].front());
        continue;
      }
      const float angle = (corner * 90.0f + 90.0f * s / kSegments) * std::numbers::pi_v<float> / 180.0f;
      const Vec2 p = centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
      arcs[corner].push_back(mesh.AddVertex(p, colour, uvOf(p)));
    }
    for (int s = 0; s < kSegments; ++s) mesh.AddTriangle(hub, arcs[corner][s], arcs[corner][s + 1]);
  }

  // A pixel-wide rim that fades out, for a smooth edge (the renderer draws no anti-aliasing).
  const float feather = UnitsPerPixel();
  if (feather <= 0.0f) return;
  const Color clear = colour.WithAlpha(0.0f);
  // The rim lies a pixel outside the rect: its texture coordinates stay on the edge, since the
  // renderer refuses a whole batch with any coordinate outside [0, 1].
  auto rim = [&](int inner0, int inner1, Vec2 out0, Vec2 out1) {
    const Vec2 e0 = mesh.vertices[static_cast<std::size_t>(inner0)].position;
    const Vec2 e1 = mesh.vertices[static_cast<std::size_t>(inner1)].position;
    const int o0 = mesh.AddVertex(e0 + out0 * feather, clear, uvOf(e0));
    const int o1 = mesh.AddVertex(e1 + out1 * feather, clear, uvOf(e1));
    mesh.AddTriangle(inner0, o0, o1);
    mesh.AddTriangle(inner0, o1, inner1);
  };
  for (int corner = 0; corner < 4; ++corner) {
    for (int s = 0; s < kSegments; ++s) {
      const float a0 = (corner * 90.0f + 90.0f * s / kSegments) * std::numbers::pi_v<float> / 180.0f;
      const float a1 = (corner * 90.0f + 90.0f * (s + 1) / kSegments) * std::numbers::pi_v<float> / 180.0f;
      rim(arcs[corner][s], arcs[corner][s + 1], {std::cos(a0), std::sin(a0)}, {std::cos(a1), std::sin(a1)});
    }
    // The straight edge from this corner's arc end to the next corner's arc start.
    const int next = (corner + 1) % 4;
    const float a = (corner + 1) * 90.0f * std::numbers::pi_v<float> / 180.0f;
    const Vec2 out{std::cos(a), std::sin(a)};
    if (mesh.vertices[static_cast<std::size_t>(arcs[corner].back())].position !=
        mesh.vertices[static_cast<std::size_t>(arcs[next].front())].position)
      rim(arcs[corner].back(), arcs[next].front(), out, out);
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
