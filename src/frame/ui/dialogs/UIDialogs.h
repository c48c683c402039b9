#pragma once
// The screens and panels open over the game, in the order they opened. The back key closes the
// topmost one that can be closed that way before anything asks about quitting, and the board's
// keyboard shortcuts wait while any of them covers it.
#include <functional>

namespace plenora {

class UIDialogs {
 public:
  // `back` closes the dialog for the back key and answers true; empty (or answering false) for
  // one that only covers the game, such as the level-complete screen.
  static void Opened(const void* dialog, std::function<bool()> back = {});
  static void Closed(const void* dialog);  // unknown dialogs are ignored
  static bool IsAnyOpen();
  static int Count();
  // Offers the back key to the open dialogs, topmost first; false when none took it.
  static bool CloseTopmost();
};

}  // namespace plenora
