#pragma once
// A rectangle in a colour, optionally showing a texture (or a region of one), stretched, sliced
// in nine (corners keep their size: panels and buttons), or with rounded corners.
#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace plenora::engine {

class Image : public Graphic {
 public:
  enum class Look { Simple, Sliced, Rounded };

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // `region` is the part of the texture to show, in texture coordinates (y up); the whole by default.
  void SetTexture(std::shared_ptr<Texture> texture, Rect region = Rect{0, 0, 1, 1});
  Look GetLook() const { return look_; }
  void SetLook(Look look);
  // Sliced: the texture's border widths in its pixels (left, bottom, right, top), drawn one unit
  // per pixel times `borderScale`.
  void SetSliceBorder(float left, float bottom, float right, float top, float borderScale = 1.0f);
  // Rounded: the corner radius in units (clamped to half the shorter side).
  void SetCornerRadius(float radius);
  float CornerRadius() const { return cornerRadius_; }

  const Texture* MainTexture() const override { return texture_.get(); }
  void Draw(UiDrawContext& context) override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;

 private:
  void PopulateSliced(UiMesh& mesh, const Rect& r) const;
  void PopulateRounded(UiMesh& mesh, const Rect& r) const;
  float UnitsPerPixel() const;  // 0 outside a canvas

  std::shared_ptr<Texture> texture_;
  Rect region_{0, 0, 1, 1};
  Look look_ = Look::Simple;
  float border_[4] = {0, 0, 0, 0};
  float borderScale_ = 1.0f;
  float cornerRadius_ = 0.0f;
  Rect builtFor_;
};

}  // namespace plenora::engine
