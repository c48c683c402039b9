// Outside data of the web configuration: the cache file read at start (Base64 of UTF-16LE JSON)
// and a downloaded body (plain JSON). Whatever they hold, reading answers an object or a
// refusal, a read object writes back and reads again to the same object, and every stored
// value converts to the reader's types or refuses, without crashing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "services/remoteconfig/RemoteValueConversion.h"
#include "services/remoteconfig/WebRemoteConfigCache.h"

namespace {
void ConvertEveryMember(const nlohmann::ordered_json& data) {
  for (const auto& [key, value] : data.items()) {
    bool flag;
    std::int32_t number;
    std::string text;
    std::vector<std::int32_t> list;
    std::map<std::string, std::string> record;
    plenora::TryConvertValue(value, plenora::RemoteValueTarget::Of(flag));
    plenora::TryConvertValue(value, plenora::RemoteValueTarget::Of(number));
    plenora::TryConvertValue(value, plenora::RemoteValueTarget::Of(text));
    plenora::TryConvertValue(value, plenora::RemoteValueTarget::Of(list));
    plenora::TryConvertValue(value, plenora::RemoteValueTarget::Of(record));
  }
}

void CheckRoundTrip(const nlohmann::ordered_json& parsed) {
  if (!parsed.is_object()) std::abort();
  nlohmann::ordered_json again;
  std::string error;
  if (!plenora::WebRemoteConfigCache::TryRead(plenora::WebRemoteConfigCache::Write(parsed), again, error)) std::abort();
  if (again != parsed) std::abort();
  ConvertEveryMember(parsed);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  nlohmann::ordered_json parsed;
  std::string error;
  if (plenora::WebRemoteConfigCache::TryRead(content, parsed, error)) CheckRoundTrip(parsed);
  if (plenora::WebRemoteConfigCache::TryParseObject(content, parsed, error)) CheckRoundTrip(parsed);
  return 0;
}
