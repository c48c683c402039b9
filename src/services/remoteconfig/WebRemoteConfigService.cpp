#include "services/remoteconfig/WebRemoteConfigService.h"

#include <chrono>
#include <string_view>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/Files.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "frame/host/AppCancellationTokenSource.h"
#include "frame/host/AsyncOperationExtensions.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/RemoteConfigKeys.h"
#include "services/remoteconfig/RemoteConfigValueUpdatedEvent.h"
#include "services/remoteconfig/RemoteValueConversion.h"
#include "services/remoteconfig/WebRemoteConfigCache.h"

namespace plenora {

// The life token is linked to the application's token, so it is cancelled by application shutdown
// as well as by this object's destructor.
WebRemoteConfigService::WebRemoteConfigService(std::string url, WebRemoteConfigSettings settings)
    : url_(std::move(url)),
      settings_(std::move(settings)),
      life_(engine::CancellationTokenSource::CreateLinked({AppCancellationTokenSource::GlobalToken()})) {}

WebRemoteConfigService::~WebRemoteConfigService() { life_.Cancel(); }

std::filesystem::path WebRemoteConfigService::FilePath() const { return engine::DataFolder::PathOf(FileName()); }

void WebRemoteConfigService::Log(const std::string& line) const {
  LoggingExtensions::Log(AppHost::Logging(), LoggingModules::RemoteConfig, line);
}

void WebRemoteConfigService::Initialize() {
  // Comes before any download starts, so that the merge meets the cached values and can respect
  // locked keys.
  Load();
  if (url_.empty()) {
    Log("[WebRemoteConfig] remote config with name '" + Name() + "' has no address: nothing is downloaded");
    return;
  }
  // Both run under this source's life token, so that they end with it.
  if (settings_.updateType == WebRemoteUpdateType::Interval) {
    engine::FireAndForget(engine::StartGuarded(life_.Token(), [this] { return ScheduleUpdates(); }),
                          "[WebRemoteConfig] schedule");
  } else {
    engine::FireAndForget(engine::StartGuarded(life_.Token(), [this] { return RequestRemoteData(); }),
                          "[WebRemoteConfig] download");
  }
}

void WebRemoteConfigService::Load() {
  jsonData_ = nlohmann::ordered_json::object();
  const auto path = FilePath();
  cache_ = std::make_unique<engine::SavedFile>(
      path, [this] { return [data = jsonData_] { return WebRemoteConfigCache::Write(data); }; },
      engine::Platform::FileStore());
  std::string content, error;
  switch (engine::Platform::FileStore()->Read(path, content, error)) {
    case engine::ReadOutcome::Missing:
      return;
    case engine::ReadOutcome::Failed:
      engine::Log::Error("[WebRemoteConfig] cache " + FileName() + " unreadable (" + error +
                         "); starting empty and leaving the file as it is");
      cache_->Protect("the cache could not be read, so it is left as it is");
      return;
    case engine::ReadOutcome::Read:
      break;
  }
  nlohmann::ordered_json data;
  if (!WebRemoteConfigCache::TryRead(content, data, error)) {
    std::filesystem::path kept;
    std::string keepError;
    if (engine::Files::TryKeepAside(path, kept, keepError)) {
      engine::Log::Error("[WebRemoteConfig] cache " + FileName() + " is corrupt (" + error + "), kept as " +
                         kept.filename().string() + "; starting empty");
    } else {
      engine::Log::Error("[WebRemoteConfig] cache " + FileName() + " is corrupt (" + error + ") and " + keepError +
                         "; starting empty and leaving it as it is");
      cache_->Protect("a corrupt cache that could not be kept aside is left as it is");
    }
    return;
  }
  jsonData_ = std::move(data);
}

void WebRemoteConfigService::Save() const {
  if (!jsonData_.is_null() && cache_) cache_->Request();
}

engine::Task<void> WebRemoteConfigService::RequestRemoteData() {
  engine::HttpRequest request{url_, std::chrono::seconds(settings_.timeout)};
  request.maxBodyBytes = static_cast<std::size_t>(settings_.maxAnswerBytes);
  Log("[WebRemoteConfig] requesting data from: " + url_);
  engine::HttpResponse response = co_await AsyncOperationExtensions::Await(engine::Platform::Http(), request);
  if (!response.IsSuccess()) {
    engine::Log::Warning("[WebRemoteConfig] download from " + url_ + " failed: " + response.error);
    co_return;
  }
  // Parsing an answer of up to a megabyte takes longer than a frame: it runs on the worker,
  // and only the merge of the parsed object runs here.
  std::function<ParsedAnswer()> parse = [body = std::move(response.body)] { return Parse(body); };
  ParsedAnswer answer = co_await parser_.Run(std::move(parse));
  if (!answer.valid) {
    engine::Log::Error("[WebRemoteConfig] download from " + url_ + " ignored: " + answer.error);
    co_return;
  }
  for (const auto& line : answer.ignored) {
    engine::Log::Warning("[WebRemoteConfig] remote config with name '" + Name() + "' ignores the value of " + line);
  }
  MergeData(std::move(answer.data));
  Save();
}

WebRemoteConfigService::ParsedAnswer WebRemoteConfigService::Parse(const std::string& body) {
  ParsedAnswer answer;
  nlohmann::ordered_json parsed;
  answer.valid = WebRemoteConfigCache::TryParseObject(body, parsed, answer.error);
  if (!answer.valid) return answer;
  // A value the game could not read as its key's type would only hide a good one, cached or
  // the next source's: it is left out.
  answer.data = nlohmann::ordered_json::object();
  auto& kept = answer.data.get_ref<nlohmann::ordered_json::object_t&>();
  for (auto& [key, value] : parsed.get_ref<nlohmann::ordered_json::object_t&>()) {
    if (std::string expected; !RemoteConfigKeys::FitsKnownType(key, value, expected)) {
      answer.ignored.push_back("'" + key + "': it is no " + expected + " (" + value.dump().substr(0, 80) + ")");
      continue;
    }
    kept.Container::emplace_back(key, std::move(value));  // keys of a parsed object are unique already
  }
  return answer;
}

engine::Task<void> WebRemoteConfigService::ScheduleUpdates() {
  for (;;) {
    // The download is not awaited, so the interval runs from start to start: with 60 seconds
    // between rounds, a 10-second download does not push the next one back.
    engine::FireAndForget(RequestRemoteData(), "[WebRemoteConfig] download");
    co_await engine::Delay(settings_.interval, engine::TimeKind::Unscaled, AppCancellationTokenSource::GlobalToken());
  }
}

void WebRemoteConfigService::MergeData(nlohmann::ordered_json data) {
  if (jsonData_.is_null()) {
    jsonData_ = std::move(data);
    return;
  }
  Log("[WebRemoteConfig] remote config with name '" + Name() + "' merging data");
  // By an index of the stored keys and by moving the values in: an answer of thousands of keys
  // or of one large value merges in linear time.
  auto& stored = jsonData_.get_ref<nlohmann::ordered_json::object_t&>();
  auto& incoming = data.get_ref<nlohmann::ordered_json::object_t&>();
  stored.reserve(stored.size() + incoming.size());  // the index below points into it
  std::unordered_map<std::string_view, std::size_t> position;
  position.reserve(stored.capacity());
  for (std::size_t i = 0; i < stored.size(); ++i) position.emplace(stored.Container::operator[](i).first, i);
  for (auto& [key, value] : incoming) {
    if (const auto at = position.find(key); at != position.end()) {
      const WebRemoteEntry* entry = settings_.FindDefault(key);
      if (entry && entry->updateType == WebRemoteEntryUpdateType::LockOnFirstCall) continue;
      stored.Container::operator[](at->second).second = std::move(value);
    } else {
      stored.Container::emplace_back(key, std::move(value));
      position.emplace(stored.back().first, stored.size() - 1);
    }
    AppHost::EventBus().Publish(RemoteConfigValueUpdatedEvent{this, key});
  }
}

std::vector<std::pair<std::string, std::string>> WebRemoteConfigService::KnownValues() const {
  std::vector<std::pair<std::string, std::string>> values;
  if (jsonData_.is_object())
    for (const auto& [key, value] : jsonData_.items()) values.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  for (const WebRemoteEntry& entry : settings_.defaultValues)
    if (!jsonData_.is_object() || !jsonData_.contains(entry.key)) values.emplace_back(entry.key, entry.value + " (default)");
  return values;
}

bool WebRemoteConfigService::TryGetValue(const std::string& key, const RemoteValueTarget& target) {
  Log("[WebRemoteConfig] remote config with name '" + Name() + "' trying to get value for key '" + key + "'");
  const auto stored = jsonData_.find(key);
  const bool has = stored != jsonData_.end();
  if (has && TryConvertValue(*stored, target)) {
    Log("[WebRemoteConfig] remote config with name '" + Name() + "' retrived value '" + stored->dump() + "'");
    return true;
  }
  const WebRemoteEntry* entry = settings_.FindDefault(key);
  if (has && !entry) {
    engine::Log::Warning("[WebRemoteConfig] stored value of '" + key + "' does not convert to the type read; the next source answers");
  }
  if (!entry) return false;
  const nlohmann::ordered_json value = entry->value;
  if (!TryConvertValue(value, target)) return false;
  Log("[WebRemoteConfig] remote config with name '" + Name() + "' retrived value '" + value.dump() + "'");
  if (has)
    engine::Log::Warning("[WebRemoteConfig] stored value of '" + key + "' does not convert; its default replaces it");
  jsonData_[key] = value;
  Save();
  return true;
}

}  // namespace plenora
