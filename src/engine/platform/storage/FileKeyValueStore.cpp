/*
 * Fills the inherited values from a JSON file and asks a SavedFile to write them after each
 * change. A missing file loads nothing, an unreadable one is protected from writing, and a corrupt
 * one is renamed aside or, if that fails, protected too. Loading runs inside the constructor, so
 * protection is in place before a change can request a write.
 */
#include "engine/platform/storage/FileKeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/StorageFaults.h"

namespace plenora::engine {

// The outer lambda copies the values and the inner one turns that copy into text, so later changes
// to the store cannot affect a dump already taken.
FileKeyValueStore::FileKeyValueStore(std::filesystem::path path, std::shared_ptr<IFileStore> files)
    : file_(std::move(path),
            [this] {
              // Invalid UTF-8 in a stored text is replaced rather than refused, so a write never throws.
              return [values = values] { return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
            },
            files) {
  Load(*files);
}

void FileKeyValueStore::Load(IFileStore& files) {
  const std::filesystem::path& path = file_.Path();
  std::string content, error;
  const ReadOutcome outcome = files.Read(path, content, error);
  if (outcome == ReadOutcome::Missing) return;
  if (outcome == ReadOutcome::Failed) {
    Log::Error("[KeyValueStore] " + error + "; starting empty and leaving the file as it is");
    file_.Protect("the file could not be read, so it is left as it is");
    return;
  }
  // With exceptions off, bad input gives a discarded value, which fails is_object just as a valid
  // array or number does.
  nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
  if (parsed.is_object()) {
    values = std::move(parsed);
    return;
  }
  std::filesystem::path kept;
  if (Files::TryKeepAside(path, kept, error)) {
    Log::Error("[KeyValueStore] " + path.string() + " is not a JSON object; starting empty, kept as " +
               kept.filename().string());
    return;
  }
  Log::Error("[KeyValueStore] " + path.string() + " is not a JSON object and " + error +
             "; starting empty and leaving it as it is");
  file_.Protect("a corrupt file that could not be kept aside is left as it is");
}

bool FileKeyValueStore::Save() {
  file_.Flush();
  // Tells only what is known so far: the write just handed over may still fail, and a later call
  // then shows it.
  return !file_.IsProtected() && !StorageFaults::IsFailing(file_.Path());
}

void FileKeyValueStore::OnChanged() { file_.Request(); }

}  // namespace plenora::engine
