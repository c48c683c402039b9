/*
 * Copies another element's mesh, texture and colour, then marks its own vertices dirty.
 */
#include "meta/complete/FinishedPicture.h"

namespace plenora {

void FinishedPicture::CopyFrom(engine::MeshElement& source) {
  mesh_ = source.Mesh();
  SetTexture(source.GetTexture());
  SetColor(source.GetColor());
  SetVerticesDirty();
}

}  // namespace plenora
