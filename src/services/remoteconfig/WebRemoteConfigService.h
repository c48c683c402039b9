#pragma once
// Remote values from a JSON object downloaded over HTTP and cached in the data folder, with
// per-key defaults and update policy. Reads never wait for the network: a download merges into
// the stored data when it arrives, and later reads see it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/storage/SavedFile.h"
#include "engine/task/BackgroundWorker.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "services/remoteconfig/IRemoteConfigService.h"
#include "services/remoteconfig/WebRemoteConfigSettings.h"

namespace plenora {

class WebRemoteConfigService final : public IRemoteConfigService {
 public:
  WebRemoteConfigService(std::string url, WebRemoteConfigSettings settings);
  // Ends its downloads and schedule: a reply that comes later touches nothing.
  ~WebRemoteConfigService() override;
  WebRemoteConfigService(const WebRemoteConfigService&) = delete;
  WebRemoteConfigService& operator=(const WebRemoteConfigService&) = delete;

  // Loads the cache, then starts one download or the periodic schedule without waiting for it.
  // A corrupt cache is kept beside (Files::TryKeepAside) and the source starts empty; a cache
  // that cannot be read at all is left as it is and not written over in this run. Without an
  // address nothing is downloaded.
  void Initialize();

  // The stored value when it converts; otherwise the key's default, which is then stored for good.
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) override;
  using IRemoteConfigService::TryGetValue;
  std::string SourceName() const override { return "web " + Name(); }
  std::vector<std::pair<std::string, std::string>> KnownValues() const override;

  // One download; merged and saved when it brings a JSON object no longer than
  // Settings().maxAnswerBytes, otherwise nothing changes. The answer is parsed off the main
  // thread, and its values that are not of the type the game reads their key as are left out.
  engine::Task<void> RequestRemoteData();
  // Adds new keys and replaces stored ones (except LockOnFirstCall keys), publishing
  // RemoteConfigValueUpdatedEvent for each; keys missing from `data` stay.
  void MergeData(nlohmann::ordered_json data);

  const WebRemoteConfigSettings& Settings() const { return settings_; }
  const std::string& URL() const { return url_; }
  const std::string& Name() const { return settings_.name; }
  std::string FileName() const { return "wrc-" + settings_.name; }
  std::filesystem::path FilePath() const;
  const nlohmann::ordered_json& Data() const { return jsonData_; }

 private:
  void Load();
  void Save() const;
  engine::Task<void> ScheduleUpdates();
  void Log(const std::string& line) const;

  struct ParsedAnswer {
    bool valid = false;
    nlohmann::ordered_json data;
    std::string error;
    std::vector<std::string> ignored;  // why members were left out
  };
  static ParsedAnswer Parse(const std::string& body);

  std::string url_;
  WebRemoteConfigSettings settings_;
  nlohmann::ordered_json jsonData_;  // null until loaded
  std::unique_ptr<engine::SavedFile> cache_;  // written off the frame, like the save file
  engine::CancellationTokenSource life_;
  engine::BackgroundWorker parser_;  // last, so destroyed first: a running parse ends before the rest goes
};

}  // namespace plenora
