#include "services/remoteconfig/RemoteValueConversion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/json/CheckedJson.h"
#include "services/remoteconfig/WebRemoteConfigCache.h"

namespace plenora {
namespace {
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool TryDirect(const nlohmann::json& token, const RemoteValueTarget& target) {
  switch (target.Kind()) {
    case RemoteValueKind::Bool:
      if (token.is_string()) {
        const auto text = Lower(token.get<std::string>());
        if (text == "true" || text == "false") return target.TryAssign(text == "true");
        return false;
      }
      return target.TryAssign(token);
    case RemoteValueKind::Int:
      if (token.is_string()) {
        const auto& text = token.get_ref<const std::string&>();
        std::int64_t n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        return target.TryAssign(n);
      }
      if (token.is_number_float()) {
        const double d = token.get<double>();
        if (!engine::checked_json::FitsWholeNumber<std::int32_t>(d)) return false;  // 5.5 and 1e30 are no integers
        return target.TryAssign(static_cast<std::int64_t>(d));
      }
      return target.TryAssign(token);
    case RemoteValueKind::String:
      if (token.is_string()) return target.TryAssign(token);
      if (token.is_primitive() && !token.is_null()) return target.TryAssign(token.dump());
      return false;
    case RemoteValueKind::Enum:
    case RemoteValueKind::Json:
      return target.TryAssign(token);
  }
  return false;
}
}  // namespace

bool TryConvertValue(const nlohmann::ordered_json& stored, const RemoteValueTarget& target) {
  const nlohmann::json token(stored);
  if (TryDirect(token, target)) return true;
  // Lets a record stored as text reach its reader: the string "{\"a\":1}" fails as a record in the
  // first pass, then parses to an object here.
  const std::string text = token.is_string() ? token.get<std::string>() : token.dump();
  if (!WebRemoteConfigCache::IsShallow(text)) return false;
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  return !parsed.is_discarded() && target.TryAssign(parsed);
}

}  // namespace plenora
