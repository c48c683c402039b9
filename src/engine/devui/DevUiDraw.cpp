/*
 * Walks ImGui's draw lists in order and turns each command into one clipped triangle batch for the
 * renderer. Positions and clip rectangles are shifted by the display origin and scaled from window
 * points to output pixels. The two scratch vectors are reused between commands, and the clip is
 * lifted at the end so that later drawing is not cut off.
 */
#include "engine/devui/DevUiDraw.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace plenora::engine {

void DrawImGui(const ImDrawData& data, Renderer& renderer) {
  if (!data.Valid || data.DisplaySize.x <= 0 || data.DisplaySize.y <= 0) return;
  // The panel is laid out in window points; high-DPI windows draw in more pixels than that.
  const PixelSize output = renderer.OutputSize();
  // An 800-point-wide window with 1600 output pixels gives sx = 2.
  const float sx = output.width / data.DisplaySize.x, sy = output.height / data.DisplaySize.y;
  const ImVec2 origin = data.DisplayPos;
  std::vector<RenderVertex> vertices;
  std::vector<int> indices;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback != nullptr) {
        // ResetRenderState is a marker value rather than a real function, so it must not be
        // called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      // Rounding outward keeps partly covered pixels: at scale 2, a clip from 10.25 to 20.5 spans
      // 20.5 to 41 and becomes 20 to 41.
      const float left = std::floor((cmd.ClipRect.x - origin.x) * sx), top = std::floor((cmd.ClipRect.y - origin.y) * sy);
      const float right = std::ceil((cmd.ClipRect.z - origin.x) * sx), bottom = std::ceil((cmd.ClipRect.w - origin.y) * sy);
      if (right <= left || bottom <= top || cmd.ElemCount == 0) continue;
      renderer.SetClip(PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                 static_cast<int>(bottom - top)});
      // Only the vertices this command uses, re-indexed from 0.
      unsigned lowest = ~0u, highest = 0;
      // ElemCount is nonzero here, so the loop always replaces the starting value of lowest.
      for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        const unsigned v = cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
      }
      // An index past the vertex buffer drops the whole command before any vertex is read.
      if (highest >= static_cast<unsigned>(list.VtxBuffer.Size)) continue;
      vertices.clear();
      for (unsigned v = lowest; v <= highest; ++v) {
        const ImDrawVert& d = list.VtxBuffer[static_cast<int>(v)];
        const ImU32 c = d.col;
        vertices.push_back(RenderVertex{(d.pos.x - origin.x) * sx, (d.pos.y - origin.y) * sy,
                                        Rgba8{static_cast<std::uint8_t>(c >> IM_COL32_R_SHIFT), static_cast<std::uint8_t>(c >> IM_COL32_G_SHIFT),
                                              static_cast<std::uint8_t>(c >> IM_COL32_B_SHIFT), static_cast<std::uint8_t>(c >> IM_COL32_A_SHIFT)},
                                        d.uv.x, d.uv.y});
      }
      indices.clear();
      // With VtxOffset 100 and indices 4, 5, 6, lowest is 104 and the batch gets 0, 1, 2.
      for (unsigned i = 0; i < cmd.ElemCount; ++i)
        indices.push_back(static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] - lowest));
      renderer.DrawTriangles(static_cast<const Texture*>(cmd.TextureId), vertices, indices);
    }
  }
  renderer.SetClip(std::nullopt);
}

}  // namespace plenora::engine
