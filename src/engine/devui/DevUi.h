#pragma once
// The developer panel's host: a Dear ImGui context drawn over the game by either backend. The
// window backend feeds it SDL's events (ImGui's SDL platform backend); the headless backend feeds
// it the frame's scripted input. What the panel shows is given as content by the developer tools.
// While it holds the pointer or the keyboard, the game does not get them (InputState::Withhold).
#include <functional>
#include <memory>

struct SDL_Window;
union SDL_Event;

namespace plenora::engine {

class InputState;
class Renderer;
class Texture;

class DevUi {
 public:
  DevUi();
  ~DevUi();
  DevUi(const DevUi&) = delete;
  DevUi& operator=(const DevUi&) = delete;

  // Builds the panel's widgets; called between ImGui's NewFrame and Render while visible.
  void SetContent(std::function<void()> content) { content_ = std::move(content); }
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // The window backend's part: its window, then each of its events.
  void AttachWindow(SDL_Window* window);
  void ProcessEvent(const SDL_Event& event);

  // Once a frame after the frame's input: F12 shows or hides the panel; while shown, builds it
  // and takes from `state` what the panel holds.
  void Frame(InputState& state, float frameTime);
  // Draws what the last Frame built over whatever is drawn already.
  void Draw(Renderer& renderer);

  bool TakesPointer() const { return takesPointer_; }
  bool TakesKeyboard() const { return takesKeyboard_; }

 private:
  void FeedHeadless(const InputState& state, float frameTime);
  void BuildFont();

  std::function<void()> content_;
  std::shared_ptr<Texture> font_;
  SDL_Window* window_ = nullptr;
  bool visible_ = false;
  bool built_ = false;  // the last Frame has draw data
  bool takesPointer_ = false;
  bool takesKeyboard_ = false;
};

}  // namespace plenora::engine
