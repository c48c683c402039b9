#pragma once
// Draws every enabled root canvas, lowest camera depth first, into the renderer. Graphics apply
// their groups' opacity and their masks' clip; consecutive triangles with the same texture and
// clip go to the renderer as one batch.
namespace plenora::engine {

class Renderer;

struct UiDrawStats {
  int canvases = 0;
  int graphics = 0;
  int triangles = 0;
};

class UiDrawPass {
 public:
  static UiDrawStats Draw(Renderer& renderer);
};

}  // namespace plenora::engine
