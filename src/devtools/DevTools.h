#pragma once
// The developer tools on a backend: the ImGui host and the panel it shows. F12 shows and hides
// the panel; `open` shows it from the first frame (--dev). Nothing else shows it.
#include <memory>

#include "devtools/DevPanel.h"

namespace plenora::engine {
class Backend;
class DevUi;
}  // namespace plenora::engine

namespace plenora::devtools {

class DevTools {
 public:
  DevTools(engine::Backend& backend, bool open);
  ~DevTools();
  DevTools(const DevTools&) = delete;
  DevTools& operator=(const DevTools&) = delete;

 private:
  engine::Backend& backend_;
  std::unique_ptr<engine::DevUi> ui_;
  DevPanel panel_;
};

}  // namespace plenora::devtools
