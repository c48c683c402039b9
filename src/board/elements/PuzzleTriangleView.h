#pragma once
// A filled triangle of the picture: flat in its colour, or, on a realistic picture, white and
// sampling the picture's texture. The mesh is built around the centroid (Centre); the board
// draws its triangles through a batch rather than a node each.
#include <memory>

#include "engine/ui/MeshElement.h"

namespace plenora {

class PuzzleTriangleView : public engine::MeshElement {
 public:
  void SetCorners(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
  void SetUvs(engine::Vec2 uvA, engine::Vec2 uvB, engine::Vec2 uvC);
  engine::Vec2 A() const { return a; }
  engine::Vec2 B() const { return b; }
  engine::Vec2 C() const { return c; }
  engine::Vec2 Centre() const { return (a + b + c) / 3.0f; }
  int ID = -1;
  bool IsRealistic = false;
  // The picture sampled when realistic; flat triangles use plain white.
  void SetPicture(std::shared_ptr<engine::Texture> texture);
  const engine::Texture* MainTexture() const override;

 protected:
  void Awake() override;
  void PopulateMesh(engine::UiMesh& mesh) override;

 private:
  void Recentre();
  engine::Vec2 a, b, c;
  engine::Vec2 uvA, uvB, uvC;
  std::shared_ptr<engine::Texture> texture;
};

}  // namespace plenora
