/*
 * Answers remote-value lookups from a PelluxGameConfig: the shared current record or, for a custom
 * service, a private one built in the constructor. TryGetValue finds the field by key, and
 * TryConvert fits it to the kind the target asks for. An unknown key and an unset enumeration
 * answer false silently, while a failed conversion is also logged.
 */
#include "services/publisher/PelluxRemoteConfigService.h"

#include "engine/log/Log.h"

namespace plenora {
namespace {
const char* KindName(RemoteValueKind kind) {
  switch (kind) {
    case RemoteValueKind::Bool: return "bool";
    case RemoteValueKind::Int: return "integer";
    case RemoteValueKind::String: return "string";
    case RemoteValueKind::Enum: return "enumeration";
    case RemoteValueKind::Json: return "JSON value";
  }
  return "value";
}

// Answers false when the field's value does not convert to the requested kind.
bool TryConvert(const PelluxGameConfig::Value& field, const RemoteValueTarget& target) {
  // A field holds either a number or text, so exactly one of these pointers is set.
  const auto* number = std::get_if<std::int32_t>(&field);
  const auto* text = std::get_if<std::string>(&field);
  switch (target.Kind()) {
    case RemoteValueKind::Int: return number && target.TryAssign(*number);
    // Any non-zero number counts as true, so both 1 and 2 do. Text is not converted: "1" asked for
    // as a Bool or Int fails.
    case RemoteValueKind::Bool: return number && target.TryAssign(*number != 0);
    case RemoteValueKind::String: return text && target.TryAssign(*text);
    case RemoteValueKind::Enum: return text && target.TryAssign(*text);
    case RemoteValueKind::Json: {
      if (!text) return false;
      if (text->empty()) return true;  // no value yet: the reader keeps the type's zero
      // The last argument turns parse exceptions off, so broken text comes back as a discarded
      // value.
      const auto parsed = nlohmann::json::parse(*text, nullptr, false);
      return !parsed.is_discarded() && target.TryAssign(parsed);
    }
  }
  return false;
}
}  // namespace

PelluxRemoteConfigService::PelluxRemoteConfigService(bool isCustom) : isCustom_(isCustom) {
  // A separate record, so changes made through GetGameConfig stay within this service.
  if (isCustom_) customGameConfig_ = std::make_unique<PelluxGameConfig>(PelluxGameConfig::CreateDefault());
}

PelluxGameConfig& PelluxRemoteConfigService::GetGameConfig() {
  return isCustom_ ? *customGameConfig_ : PelluxGameConfig::Current();
}

std::vector<std::pair<std::string, std::string>> PelluxRemoteConfigService::KnownValues() const {
  const PelluxGameConfig& config = isCustom_ && customGameConfig_ ? *customGameConfig_ : PelluxGameConfig::Current();
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string& name : PelluxGameConfig::FieldNames()) {
    const auto field = config.TryGetField(name);
    if (!field) continue;
    const auto* number = std::get_if<std::int32_t>(&*field);
    values.emplace_back(name, number ? std::to_string(*number) : std::get<std::string>(*field));
  }
  return values;
}

bool PelluxRemoteConfigService::TryGetValue(const std::string& key, const RemoteValueTarget& target) {
  const auto field = GetGameConfig().TryGetField(key);
  if (!field) return false;
  const auto* text = std::get_if<std::string>(&*field);
  // Tested before TryConvert so that an unset name is not logged as an error. Empty text asked for
  // as JSON goes on and answers true with the target unassigned.
  if (target.Kind() == RemoteValueKind::Enum && text && text->empty()) return false;  // no name set yet
  if (TryConvert(*field, target)) return true;
  engine::Log::Error("[PelluxRemoteConfig] value of '" + key + "' does not convert to a " + KindName(target.Kind()));
  return false;
}

}  // namespace plenora
