/*
 * Notes each request first, then lists as opened only those that pass IsWebUrl; nothing is
 * launched.
 */
#include "engine/platform/web/RecordingUrlOpener.h"

#include "engine/platform/web/WebUrl.h"

namespace plenora::engine {

bool RecordingUrlOpener::TryOpen(std::string_view url) {
  requested.emplace_back(url);
  if (!IsWebUrl(url)) return false;
  opened.emplace_back(url);
  return true;
}

}  // namespace plenora::engine
