/*
 * Ties the panel to a backend: the ImGui host calls the panel's Build for its content, and the
 * backend gets a plain pointer to the host, which this object owns.
 */
#include "devtools/DevTools.h"

#include "engine/devui/DevUi.h"
#include "engine/render/Backend.h"

namespace plenora::devtools {

DevTools::DevTools(engine::Backend& backend, bool open)
    : backend_(backend), ui_(std::make_unique<engine::DevUi>()), panel_(&backend) {
  ui_->SetContent([this] { panel_.Build(); });
  ui_->SetVisible(open);
  backend_.SetDevUi(ui_.get());
}

// Members are destroyed after this body, so the backend lets go of the host while it still exists;
// the backend must outlive this object.
DevTools::~DevTools() { backend_.SetDevUi(nullptr); }

}  // namespace plenora::devtools
