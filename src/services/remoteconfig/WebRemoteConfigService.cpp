#include "services/remoteconfig/WebRemoteConfigService.h"

#include <chrono>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/Files.h"
#include "engine/task/Awaitables.h"
#include "engine/task/FireAndForget.h"
#include "frame/host/AppCancellationTokenSource.h"
#include "frame/host/AsyncOperationExtensions.h"
#include "services/host/AppHost.h"
#include "services/remoteconfig/RemoteConfigValueUpdatedEvent.h"
#include "services/remoteconfig/RemoteValueConversion.h"
#include "services/remoteconfig/WebRemoteConfigCache.h"

namespace plenora {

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
  const engine::HttpRequest request{url_, std::chrono::seconds(settings_.timeout)};
  Log("[WebRemoteConfig] requesting data from: " + url_);
  const engine::HttpResponse response =
      co_await AsyncOperationExtensions::Await(engine::Platform::Http(), request);
  if (!response.IsSuccess()) {
    engine::Log::Warning("[WebRemoteConfig] download from " + url_ + " failed: " + response.error);
    co_return;
  }
  nlohmann::ordered_json data;
  std::string error;
  if (!WebRemoteConfigCache::TryParseObject(response.body, data, error)) {
    engine::Log::Error("[WebRemoteConfig] download from " + url_ + " ignored: " + error);
    co_return;
  }
  MergeData(data);
  Save();
}

engine::Task<void> WebRemoteConfigService::ScheduleUpdates() {
  for (;;) {
    engine::FireAndForget(RequestRemoteData(), "[WebRemoteConfig] download");
    co_await engine::Delay(settings_.interval, engine::TimeKind::Unscaled, AppCancellationTokenSource::GlobalToken());
  }
}

void WebRemoteConfigService::MergeData(const nlohmann::ordered_json& data) {
  if (jsonData_.is_null()) {
    jsonData_ = data;
    return;
  }
  Log("[WebRemoteConfig] remote config with name '" + Name() + "' merging data");
  for (const auto& [key, value] : data.items()) {
    if (jsonData_.contains(key)) {
      const WebRemoteEntry* entry = settings_.FindDefault(key);
      if (entry && entry->updateType == WebRemoteEntryUpdateType::LockOnFirstCall) continue;
    }
    jsonData_[key] = value;
    AppHost::EventBus().Publish(RemoteConfigValueUpdatedEvent{this, key});
  }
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
