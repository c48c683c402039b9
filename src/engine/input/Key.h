#pragma once
// Key codes of the game, independent of the backend's own codes.
namespace plenora::engine {

enum class Key {
  Unknown,
  Escape,
  Back,  // the platform's back key (Android AC Back); desktops report Escape as well
  Enter,
  Space,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  LeftControl,
  RightControl,
  LeftShift,
  RightShift,
  LeftAlt,
  RightAlt,
  Plus,   // also the = key and the keypad's +, where + lives on most layouts
  Minus,  // also the keypad's -
  F12,    // opens the developer panel
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Count
};

}  // namespace plenora::engine
