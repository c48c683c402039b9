/*
 * Translates one SDL event at a time into calls on the input state, scaling positions to renderer
 * pixels on the way. Keys go through a fixed mapping, while touches go through a table that gives
 * each finger a small id from its first event until it lifts. That table is the state carried
 * between events, so events must be fed in the order SDL delivers them.
 */
#include "engine/sdl/SdlInput.h"

namespace plenora::engine {

// The two range checks need Key's letters and digits to be declared in consecutive order: SDLK_c
// is 2 past SDLK_a and so becomes Key::A + 2. Keypad digits lie outside both ranges and end as
// Unknown.
Key SdlInput::MapKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    case SDLK_F12: return Key::F12;
    default: return Key::Unknown;
  }
}

int SdlInput::FingerId(SDL_FingerID finger) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  // The smallest id not in use, like phones number their fingers.
  int id = 0;
  // Each clash moves to the next id and rescans the table, since the map is not ordered by id.
  // With ids 0 and 2 in use, 0 clashes, 1 does not, and the new finger gets 1.
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [sdl, used] : fingers_)
      if (used == id) { taken = true; ++id; break; }
  }
  fingers_[finger] = id;
  return id;
}

void SdlInput::Handle(const SDL_Event& e, InputState& state, PixelSize output, float pixelsPerPoint) {
  switch (e.type) {
    case SDL_QUIT: state.RequestQuit(); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: state.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: state.SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: state.SetMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: state.SetMinimised(false); break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a touch; the touch itself counts
      state.SetMousePresent(true);
      state.MouseMove(Vec2{e.motion.x * pixelsPerPoint, e.motion.y * pixelsPerPoint});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // The numbers are cast to MouseButton below, so they must match its order; other buttons are
      // ignored.
      const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) break;
      state.SetMousePresent(true);
      // The position is updated before the button, so that a click counts where it happened even
      // without a motion event just before it.
      state.MouseMove(Vec2{e.button.x * pixelsPerPoint, e.button.y * pixelsPerPoint});
      state.MouseButtonEvent(static_cast<MouseButton>(b), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports opposite signs, so they are turned back and both settings scroll
      // alike.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      state.MouseWheelEvent(Vec2{e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touches are fractions of the window: x 0.5 on an output 1080 wide is pixel 540.
      const Vec2 position{e.tfinger.x * output.width, e.tfinger.y * output.height};
      const int id = FingerId(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) state.TouchDown(id, position);
      if (e.type == SDL_FINGERMOTION) state.TouchMove(id, position);
      if (e.type == SDL_FINGERUP) {
        state.TouchUp(id, position);
        // Erased only after TouchUp has used the id, which the next finger down may then take.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats from a held key are dropped, so one press gives one down event.
      if (e.key.repeat == 0) state.KeyEvent(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    default: break;
  }
}

}  // namespace plenora::engine
