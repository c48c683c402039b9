/*
 * Starts asynchronous loads as main thread jobs that read, convert and then report through the
 * state shared by the copies of a handle. The synchronous calls use the same address check and
 * file read, but answer at once and leave the live count alone. The status is set before the
 * callbacks run, so a callback sees a finished load.
 */
#include "engine/platform/assets/AssetLoader.h"

#include "engine/platform/assets/AssetAddress.h"
#include "engine/platform/storage/Files.h"
#include "engine/task/MainThread.h"

namespace plenora::engine {
namespace {

bool ReadText(const std::string& text, std::string& value, std::string&) {
  value = text;
  return true;
}

bool ReadBytes(const std::string& text, std::vector<std::uint8_t>& value, std::string&) {
  value.assign(text.begin(), text.end());
  return true;
}

bool ReadJson(const std::string& text, nlohmann::json& value, std::string& error) {
  value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_discarded()) return true;
  // A valid handle hands out its value even after a failed load, so the discarded parse result is
  // replaced by null.
  value = nullptr;
  error = "not valid JSON";
  return false;
}

bool TryReadAsset(const std::filesystem::path& root, std::string_view address, std::string& text,
                  std::string& error) {
  std::filesystem::path file;
  // A refusal already names the address, so its error is passed on without the prefix added below.
  if (!AssetAddress::TryResolve(root, address, file, error)) return false;
  if (Files::TryRead(file, text, error)) return true;
  error = "cannot load asset '" + std::string(address) + "': " + error;
  return false;
}

}  // namespace

AssetLoader::AssetLoader(std::filesystem::path root) : root(std::move(root)) {}

template <class T>
AssetHandle<T> AssetLoader::Start(std::string_view address, Reader<T> read) {
  auto load = std::make_shared<typename AssetHandle<T>::Load>();
  load->address = std::string(address);
  // Counted at the start whatever the outcome, so a failed load also has to be released to bring
  // the count down.
  ++live;
  // The read itself waits for the later frame too, so a run does the same work in the same frame
  // every time; the job holds no pointer to the loader.
  MainThread::Post([load, root = root, read] {
    // Released before its turn: nothing is read, and Release has already cleared the callbacks.
    if (load->released) return;
    std::string text;
    std::string error;
    if (TryReadAsset(root, load->address, text, error)) {
      if (read(text, load->value, error)) {
        load->status = AsyncOperationStatus::Succeeded;
      } else {
        error = "cannot load asset '" + load->address + "': " + error;
      }
    }
    if (load->status != AsyncOperationStatus::Succeeded) {
      load->status = AsyncOperationStatus::Failed;
      load->error = error;
      Log::Error("[Assets] " + error);
    }
    // Moved out because a callback may release the load, which clears load->callbacks; looping
    // over that list would then destroy the function that is running. A Completed call made from a
    // callback runs at once, as the status is already set.
    auto callbacks = std::move(load->callbacks);
    load->callbacks.clear();
    AssetHandle<T> handle(load);
    for (auto& callback : callbacks) {
      // One callback may release the load, and the rest must then not be called.
      if (load->released) break;
      callback(handle);
    }
  });
  return AssetHandle<T>(load);
}

AssetHandle<std::string> AssetLoader::LoadTextAsync(std::string_view address) {
  return Start<std::string>(address, &ReadText);
}

AssetHandle<std::vector<std::uint8_t>> AssetLoader::LoadBytesAsync(std::string_view address) {
  return Start<std::vector<std::uint8_t>>(address, &ReadBytes);
}

AssetHandle<nlohmann::json> AssetLoader::LoadJsonAsync(std::string_view address) {
  return Start<nlohmann::json>(address, &ReadJson);
}

bool AssetLoader::TryResolve(std::string_view address, std::filesystem::path& file) const {
  std::string error;
  if (AssetAddress::TryResolve(root, address, file, error)) return true;
  Log::Error("[Assets] " + error);
  return false;
}

// A refused address simply counts as missing here; unlike TryResolve, nothing is logged.
bool AssetLoader::Exists(std::string_view address) const {
  std::filesystem::path file;
  std::string error;
  return AssetAddress::TryResolve(root, address, file, error) && Files::Exists(file);
}

bool AssetLoader::TryLoadText(std::string_view address, std::string& text) const {
  std::string error;
  if (TryReadAsset(root, address, text, error)) return true;
  Log::Error("[Assets] " + error);
  return false;
}

bool AssetLoader::TryLoadJson(std::string_view address, nlohmann::json& json) const {
  std::string text;
  if (!TryLoadText(address, text)) return false;
  std::string error;
  // Parsed into a local first, so the caller's `json` keeps its content when the text is not valid
  // JSON.
  nlohmann::json parsed;
  if (ReadJson(text, parsed, error)) {
    json = std::move(parsed);
    return true;
  }
  Log::Error("[Assets] cannot load asset '" + std::string(address) + "': " + error);
  return false;
}

bool AssetLoader::TryLoadSettings(std::string_view name, nlohmann::json& json) const {
  // The name passes the address check as part of the path: "../x" becomes "settings/../x.json" and
  // is refused for its ".." part.
  return TryLoadJson("settings/" + std::string(name) + ".json", json);
}

}  // namespace plenora::engine
