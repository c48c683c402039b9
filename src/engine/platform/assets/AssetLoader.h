#pragma once
// Loads assets by address ("levels/cat/preset.json", relative to the assets folder). Asynchronous
// loads complete on the main thread in a later frame, one handle per load, released by its owner;
// small resources (settings assets) load at once. Failures are logged with the address.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/assets/AssetHandle.h"

namespace plenora::engine {

class AssetLoader {
 public:
  explicit AssetLoader(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root; }

  AssetHandle<std::string> LoadTextAsync(std::string_view address);
  AssetHandle<std::vector<std::uint8_t>> LoadBytesAsync(std::string_view address);
  AssetHandle<nlohmann::json> LoadJsonAsync(std::string_view address);

  // Drops the loaded value; every copy of the handle turns invalid. A second release is ignored.
  template <class T>
  void Release(const AssetHandle<T>& handle);
  // Loads started and not yet released (a leak shows up here).
  int LiveHandleCount() const { return live; }

  // The file behind an address; refuses addresses that would leave the assets folder (logged).
  bool TryResolve(std::string_view address, std::filesystem::path& file) const;
  bool Exists(std::string_view address) const;
  bool TryLoadText(std::string_view address, std::string& text) const;
  bool TryLoadJson(std::string_view address, nlohmann::json& json) const;
  // A settings asset by name: "AppHostSettings" is "settings/AppHostSettings.json".
  bool TryLoadSettings(std::string_view name, nlohmann::json& json) const;

 private:
  template <class T>
  using Reader = bool (*)(const std::string& text, T& value, std::string& error);

  template <class T>
  AssetHandle<T> Start(std::string_view address, Reader<T> read);

  std::filesystem::path root;
  int live = 0;
};

template <class T>
void AssetLoader::Release(const AssetHandle<T>& handle) {
  if (!handle.load) return;
  if (handle.load->released) {
    Log::Warning("[Assets] '" + handle.load->address + "' released twice");
    return;
  }
  handle.load->released = true;
  handle.load->value = T{};
  handle.load->callbacks.clear();
  --live;
}

}  // namespace plenora::engine
