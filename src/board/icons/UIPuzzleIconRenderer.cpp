/*
 * Draws a preset as one mesh and loads the picture of a realistic one in the background. Setting a
 * preset releases the old load, clears the texture and may start a new load, whose completion sets
 * the texture and marks the mesh for rebuilding. A valid pictureLoad means that the picture is
 * still pending, and Draw waits for it.
 */
#include "board/icons/UIPuzzleIconRenderer.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/assets/AssetLoader.h"
#include "engine/render/Texture.h"
#include "puzzle/model/preset/PuzzlePreset.h"

namespace plenora {

void UIPuzzleIconRenderer::Awake() { SetRaycastTarget(false); }

void UIPuzzleIconRenderer::OnDestroy() { ReleasePictureLoad(); }

void UIPuzzleIconRenderer::PuzzlePreset(std::shared_ptr<const plenora::PuzzlePreset> value) {
  // Must come before LoadPicture, which overwrites the handle and would leave the old load
  // unreleased.
  ReleasePictureLoad();
  preset = std::move(value);
  Texture(nullptr);
  if (preset && preset->isRealistic) LoadPicture(preset->texture);
}

void UIPuzzleIconRenderer::Texture(std::shared_ptr<engine::Texture> value) {
  SetTexture(std::move(value));
  SetVerticesDirty();  // a realistic picture without its texture falls back to flat colours
}

// Without a picture the triangles draw untextured, which shows the same as over plain white; a
// white texture would also hide triangles whose texture coordinates cover no area (the software
// renderer skips them), as in hand-made levels.
const engine::Texture* UIPuzzleIconRenderer::MainTexture() const { return GetTexture().get(); }

void UIPuzzleIconRenderer::LoadPicture(const std::string& address) {
  if (address.empty()) {
    engine::Log::Warning("UIPuzzleIconRenderer: realistic picture without a texture; the thumbnail stays flat");
    return;
  }
  pictureLoad = engine::Platform::Assets().LoadBytesAsync(address);
  engine::Handle<UIPuzzleIconRenderer> self(this);
  // Attached after pictureLoad is stored, because OnPictureLoaded reads the result from that
  // member. The callback tests the handle first, as the component may be gone by then.
  pictureLoad.Completed([self](const auto&) {
    if (self) self->OnPictureLoaded();
  });
}

void UIPuzzleIconRenderer::OnPictureLoaded() {
  std::shared_ptr<engine::Texture> picture;
  if (pictureLoad.Status() == engine::AsyncOperationStatus::Succeeded) {
    picture = engine::Texture::FromImageBytes(pictureLoad.Result(), pictureLoad.Address());
  } else {
    engine::Log::Error("UIPuzzleIconRenderer: the picture " + pictureLoad.Address() +
                       " did not load; the thumbnail stays flat");
  }
  // Runs after a failure too, since an invalid handle is what lets Draw continue. The result and
  // address are read above, before the handle is cleared.
  ReleasePictureLoad();
  Texture(std::move(picture));
}

void UIPuzzleIconRenderer::ReleasePictureLoad() {
  if (pictureLoad.IsValid()) engine::Platform::Assets().Release(pictureLoad);
  pictureLoad = {};
}

void UIPuzzleIconRenderer::Draw(engine::UiDrawContext& context) {
  if (pictureLoad.IsValid()) return;  // no white flash before the picture arrives
  // Vertex positions depend on the rectangle, so a new size needs a new mesh.
  if (Transform().Size() != builtSize) SetVerticesDirty();
  MeshElement::Draw(context);
}

void UIPuzzleIconRenderer::PopulateMesh(engine::UiMesh& mesh) {
  const engine::Rect rect = Transform().GetRect();
  // Recorded even without a preset; otherwise Draw would see a changed size and ask for a rebuild
  // again and again.
  builtSize = rect.Size();
  if (!preset) return;
  // A 200 x 100 rectangle gives 50, so a preset point at (1, 0) lands 50 units from the centre.
  const float s = 0.5f * std::min(rect.width, rect.height);
  const engine::Vec2 centre = rect.Center();
  const bool showsPicture = preset->isRealistic && GetTexture();
  const int vertexCount = static_cast<int>(preset->vertices.size());
  mesh.vertices.reserve(preset->triangles.size() * 3);
  mesh.indices.reserve(preset->triangles.size() * 3);
  for (const PuzzlePresetTriangle& t : preset->triangles) {
    const int corners[3] = {t.A.index, t.B.index, t.C.index};
    if (std::any_of(std::begin(corners), std::end(corners), [&](int i) { return i < 0 || i >= vertexCount; }))
      continue;  // a broken preset loses that triangle, not the thumbnail
    engine::Color colour = GetColor();
    // A shown picture takes just the element's own colour; without one that colour tints the
    // triangle's.
    if (!showsPicture) colour = colour * engine::Color{t.color.r, t.color.g, t.color.b, t.color.a};
    const Vector2 uvs[3] = {t.uvA, t.uvB, t.uvC};
    // Corners are not shared, because colour and texture coordinates belong to the triangle. The
    // second triangle added uses vertices 3, 4 and 5, and a skipped one leaves no gap.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int k = 0; k < 3; ++k) {
      const Vector2 p = preset->vertices[corners[k]].position;
      mesh.AddVertex(centre + engine::Vec2{p.x, p.y} * s, colour, {uvs[k].x, uvs[k].y});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
  }
}

}  // namespace plenora
