/*
 * Judges a URL by its text alone, without any lookup. The scheme check leaves the remainder in
 * `rest` for the host check, and the characters are scanned last.
 */
#include "engine/platform/web/WebUrl.h"

#include <cctype>
#include <string>

namespace plenora::engine {

bool IsWebUrl(std::string_view url) {
  std::string_view rest;
  auto startsWith = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      // Only the URL's side is lowered, so schemes must be passed in lower case.
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    rest = url.substr(scheme.size());
    return true;
  };
  if (!startsWith("https://") && !startsWith("http://")) return false;
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace plenora::engine
