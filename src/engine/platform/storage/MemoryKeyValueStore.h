#pragma once
// A key-value store held in memory: the double for tests, and the base of the file store.
#include <nlohmann/json.hpp>

#include "engine/platform/storage/IKeyValueStore.h"

namespace plenora::engine {

class MemoryKeyValueStore : public IKeyValueStore {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool GetBool(std::string_view key, bool defaultValue = false) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetBool(std::string_view key, bool value) override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

  int SaveCount() const { return saveCount; }

 protected:
  // Called after every change; the file store writes through here.
  virtual void OnChanged() {}

  nlohmann::json values = nlohmann::json::object();

 private:
  int saveCount = 0;
  const nlohmann::json* Find(std::string_view key) const;
  void Store(std::string_view key, nlohmann::json value);
};

}  // namespace plenora::engine
