#include "frame/ui/dialogs/UIDialogs.h"

#include <algorithm>
#include <vector>

#include "frame/session/RunningGame.h"

namespace plenora {

namespace {
std::vector<RunningGame::OpenDialog>& Open() { return RunningGame::Current().openDialogs; }
}  // namespace

void UIDialogs::Opened(const void* dialog, std::function<bool()> back) {
  if (!dialog) return;
  Closed(dialog);  // a dialog shown again moves to the top
  Open().push_back({dialog, std::move(back)});
}

void UIDialogs::Closed(const void* dialog) {
  std::erase_if(Open(), [dialog](const RunningGame::OpenDialog& e) { return e.dialog == dialog; });
}

bool UIDialogs::IsAnyOpen() { return !Open().empty(); }
int UIDialogs::Count() { return static_cast<int>(Open().size()); }

bool UIDialogs::CloseTopmost() {
  // A copy: closing one may open or close others.
  const std::vector<RunningGame::OpenDialog> open = Open();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (it->back && it->back()) return true;
  }
  return false;
}

}  // namespace plenora
