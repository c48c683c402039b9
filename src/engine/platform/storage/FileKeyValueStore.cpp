/*
 * Loads the file once, at construction, and writes the whole object back after each change. The
 * setters are inherited and reach the disk through OnChanged; getters work on memory alone.
 */
#include "engine/platform/storage/FileKeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/platform/storage/Files.h"

namespace plenora::engine {

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path) : path(std::move(path)) { Load(); }

void FileKeyValueStore::Load() {
  if (!Files::Exists(path)) return;
  std::string content;
  std::string error;
  if (!Files::TryRead(path, content, error)) {
    Log::Error("[KeyValueStore] " + error + "; starting empty");
    return;
  }
  // The last argument turns exceptions off: broken text gives a discarded value, which fails the
  // object check just as a valid array like [1] does.
  nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
  if (parsed.is_object()) {
    values = std::move(parsed);
    return;
  }
  const std::filesystem::path kept = path.string() + ".corrupt";
  Log::Error("[KeyValueStore] " + path.string() + " is not a JSON object; starting empty, kept as " +
             kept.filename().string());
  // The copy has to be made now, since the next change overwrites the original.
  Files::TryWrite(kept, content);
}

bool FileKeyValueStore::Save() { return Files::TryWrite(path, Text()); }

// Invalid UTF-8 in a stored text is replaced rather than refused, so a write never throws.
std::string FileKeyValueStore::Text() const {
  return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void FileKeyValueStore::OnChanged() { Files::TryWrite(path, Text()); }

}  // namespace plenora::engine
