/*
 * Keeps all settings in one JSON object. Getters look the key up with Find and check the stored
 * type before converting; setters go through Store, which calls OnChanged once the new value is in
 * place, so a subclass can write out the complete object from that hook.
 */
#include "engine/platform/storage/MemoryKeyValueStore.h"

#include <limits>

namespace plenora::engine {

// The pointer leads into `values`, so it must be used before the next change.
const nlohmann::json* MemoryKeyValueStore::Find(std::string_view key) const {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

// Replaces an old value of whatever type, and calls the hook even when the new value equals the
// old one.
void MemoryKeyValueStore::Store(std::string_view key, nlohmann::json value) {
  values[std::string(key)] = std::move(value);
  OnChanged();
}

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr || !value->is_number_integer()) return defaultValue;
  // Read as 64 bits so that a number too large for int is noticed rather than cut: 3000000000
  // gives the default.
  auto number = value->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(number);
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const nlohmann::json* value = Find(key);
  // Integers count as numbers here, so a stored 3 reads as 3.0f, whereas GetInt refuses a stored
  // 3.0.
  return value != nullptr && value->is_number() ? value->get<float>() : defaultValue;
}

std::string MemoryKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_string() ? value->get<std::string>()
                                                : std::string(defaultValue);
}

bool MemoryKeyValueStore::GetBool(std::string_view key, bool defaultValue) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : defaultValue;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) { Store(key, value); }
void MemoryKeyValueStore::SetFloat(std::string_view key, float value) { Store(key, value); }
void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
  Store(key, std::string(value));
}
void MemoryKeyValueStore::SetBool(std::string_view key, bool value) { Store(key, value); }

bool MemoryKeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
  auto it = values.find(key);
  // Deleting an absent key changes nothing, so the hook is not called.
  if (it == values.end()) return;
  values.erase(it);
  OnChanged();
}

void MemoryKeyValueStore::DeleteAll() {
  // Has to be an empty object, not null: the file store refuses to load anything but an object.
  values = nlohmann::json::object();
  OnChanged();
}

bool MemoryKeyValueStore::Save() {
  ++saveCount;
  return true;
}

}  // namespace plenora::engine
