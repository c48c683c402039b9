/*
 * Hosts one Dear ImGui context and runs it once per game frame. Frame toggles visibility, feeds
 * ImGui from SDL or from the scripted input, runs the content callback, and tells the input state
 * what the panel has claimed. Draw then hands the finished draw data to DrawImGui, so it has to
 * follow Frame. The font atlas texture is owned here because the draw commands refer to it by raw
 * pointer.
 */
#include "engine/devui/DevUi.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>

#include "engine/devui/DevUiDraw.h"
#include "engine/input/InputState.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

namespace plenora::engine {
namespace {

// The keys the panel's text fields use, by the game's own key codes (headless runs).
constexpr std::pair<ImGuiKey_, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},         {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},      {ImGuiKey_DownArrow, Key::Down}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Space, Key::Space}, {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},   {ImGuiKey_A, Key::A},            {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},             {ImGuiKey_X, Key::X},            {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

}  // namespace

DevUi::DevUi() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini in whatever folder the game was started from
  io.LogFilename = nullptr;
  io.BackendRendererName = "plenora";
  // Lets ImGui emit commands with a nonzero VtxOffset, which DrawImGui adds to each index.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  ImGui::StyleColorsDark();
}

// Built when the panel first shows: players never pay for the glyph atlas.
void DevUi::BuildFont() {
  ImGuiIO& io = ImGui::GetIO();
  // The game's own CJK font, so that rank names and texts show; ImGui's built-in one otherwise.
  const std::string font = Fonts::ResolvedFontPath();
  // The checks short-circuit: the loader runs only for a path that exists, and an empty path,
  // missing file or failed load ends in the default font.
  if (font.empty() || !std::filesystem::exists(font) ||
      !io.Fonts->AddFontFromFileTTF(font.c_str(), 15.0f, nullptr, io.Fonts->GetGlyphRangesChineseSimplifiedCommon()))
    io.Fonts->AddFontDefault();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  font_ = Texture::FromRgba(width, height, std::vector<std::uint8_t>(pixels, pixels + width * height * 4));
  // ImGui keeps only this raw pointer, and DrawImGui casts it back to a Texture, so font_ must
  // outlive any draw data that uses it.
  io.Fonts->SetTexID(static_cast<ImTextureID>(font_.get()));
  io.Fonts->ClearTexData();  // the texture keeps its own copy
}

DevUi::~DevUi() {
  // The SDL platform backend must shut down while its ImGui context still exists; headless runs
  // never started it.
  if (window_ != nullptr) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void DevUi::AttachWindow(SDL_Window* window) {
  if (window_ != nullptr || window == nullptr) return;
  // Set only on success, so window_ also records that the platform backend needs shutting down and
  // that Frame should use it.
  if (ImGui_ImplSDL2_InitForSDLRenderer(window)) window_ = window;
}

void DevUi::ProcessEvent(const SDL_Event& event) {
  if (window_ != nullptr && visible_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void DevUi::FeedHeadless(const InputState& state, float frameTime) {
  ImGuiIO& io = ImGui::GetIO();
  const PixelSize screen = state.ScreenSize();
  io.DisplaySize = ImVec2(static_cast<float>(std::max(1, screen.width)), static_cast<float>(std::max(1, screen.height)));
  // ImGui needs a positive time step, so zero or less becomes 1/60 s.
  io.DeltaTime = frameTime > 0 ? frameTime : 1.0f / 60.0f;
  const Vec2 mouse = state.MousePosition();
  // A position of -FLT_MAX is how ImGui is told there is no mouse.
  io.MousePos = state.MousePresent() ? ImVec2(mouse.x, mouse.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  for (int b = 0; b < 3; ++b) {
    const auto button = static_cast<MouseButton>(b);
    // Including the down edge keeps a press visible even if the button is released within the same
    // frame.
    io.MouseDown[b] = state.GetMouseButton(button) || state.GetMouseButtonDown(button);
  }
  io.MouseWheel = state.MouseWheel().y;
  io.MouseWheelH = state.MouseWheel().x;
  for (const auto& [imguiKey, key] : kKeys) {
    io.KeyMap[imguiKey] = static_cast<int>(key);
    io.KeysDown[static_cast<int>(key)] = state.GetKey(key) || state.GetKeyDown(key);
  }
  io.KeyCtrl = state.IsControlHeld();
  io.KeyShift = state.GetKey(Key::LeftShift) || state.GetKey(Key::RightShift);
  io.KeyAlt = state.GetKey(Key::LeftAlt) || state.GetKey(Key::RightAlt);
}

void DevUi::Frame(InputState& state, float frameTime) {
  if (state.GetKeyDown(Key::F12)) visible_ = !visible_;
  if (!visible_) {
    // Clearing everything here hands pointer and keyboard back to the game as soon as the panel
    // hides.
    built_ = takesPointer_ = takesKeyboard_ = false;
    state.Withhold(false, false);
    return;
  }
  // The atlas must be ready before NewFrame, which needs a usable font.
  if (!font_) BuildFont();
  if (window_ != nullptr) {
    ImGui_ImplSDL2_NewFrame();
  } else {
    FeedHeadless(state, frameTime);
  }
  ImGui::NewFrame();
  const ImGuiIO& io = ImGui::GetIO();
  // NewFrame has just updated these wishes from this frame's input, so they are read after it.
  takesPointer_ = io.WantCaptureMouse;
  takesKeyboard_ = io.WantCaptureKeyboard || io.WantTextInput;
  if (content_) content_();
  ImGui::Render();
  built_ = true;
  state.Withhold(takesPointer_, takesKeyboard_);
}

void DevUi::Draw(Renderer& renderer) {
  // Checking built_ covers a panel made visible after the last Frame, which has no draw data yet.
  if (visible_ && built_) DrawImGui(*ImGui::GetDrawData(), renderer);
}

}  // namespace plenora::engine
