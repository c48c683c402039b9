#pragma once
// The key-value settings store: small values that are not progress (switches, first-show flags).
// A getter answers its default when the key is absent or holds another type.
#include <string>
#include <string_view>

namespace plenora::engine {

class IKeyValueStore {
 public:
  virtual ~IKeyValueStore() = default;

  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Stores the values now (a file store hands them to its worker and does not wait); answers
  // false when they are known not to be stored (the reason is logged).
  virtual bool Save() = 0;
};

}  // namespace plenora::engine
