#pragma once
// Dear ImGui's draw lists through the engine's renderer (SDL_RenderGeometry with clip
// rectangles), so the panel draws the same on the GPU window and the headless software renderer.
struct ImDrawData;

namespace plenora::engine {

class Renderer;

void DrawImGui(const ImDrawData& data, Renderer& renderer);

}  // namespace plenora::engine
