// Reading and writing "GameData": compact JSON, as UTF-16LE bytes, as Base64.
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/Files.h"
#include "frame/host/ObfuscationUtils.h"
#include "progress/Inventory.h"
#include "progress/InventoryJson.h"
#include "progress/SaveFileError.h"

namespace plenora {
namespace {

using engine::Log;

// A fresh inventory that leaves the file on disk as it is.
std::shared_ptr<Inventory> LeavingTheFile(std::string reason) {
  Log::Error("[Inventory] playing on a fresh inventory; " + reason);
  return std::make_shared<Inventory>();
}

}  // namespace

std::filesystem::path Inventory::DataPath() { return engine::DataFolder::PathOf(FileName); }

// Migrate also runs on a fresh inventory, and it ends in Save. Bytes that could not be read must
// therefore be moved aside before Deserialize returns.
std::shared_ptr<Inventory> Inventory::Load() {
  auto inventory = Deserialize(DataPath());
  inventory->Migrate();
  return inventory;
}

std::shared_ptr<Inventory> Inventory::Deserialize(const std::filesystem::path& path) {
  std::string content, error;
  switch (engine::Platform::FileStore()->Read(path, content, error)) {
    case engine::ReadOutcome::Missing:
      Log::Info("[Inventory] no save file yet, starting a fresh one");
      return std::make_shared<Inventory>();
    case engine::ReadOutcome::Failed: {
      // Not bad content: the save may be whole and readable again next time.
      Log::Error("[Inventory] cannot read the save file: " + error);
      auto inventory = LeavingTheFile("the save file is left untouched and is not written over");
      inventory->leaveFileReason_ = "the save file could not be read: " + error;
      return inventory;
    }
    case engine::ReadOutcome::Read:
      break;
  }
  if (content.empty()) {
    Log::Error("[Inventory] the save file is empty, starting a fresh one");
    return std::make_shared<Inventory>();
  }
  try {
    return DeserializeWithData(ObfuscationUtils::DeobfuscateBase64(content));
  } catch (const std::exception& e) {
    Log::Error(std::string("[Inventory] cannot read the save file: ") + e.what());
  }
  // The fresh save written next would replace these bytes: move them aside first.
  std::filesystem::path kept;
  if (engine::Files::TryKeepAside(path, kept, error)) {
    Log::Warning("[Inventory] kept the unreadable save file as " + kept.string());
    return std::make_shared<Inventory>();
  }
  auto inventory = LeavingTheFile(error + ", so the unreadable save file is not written over");
  inventory->leaveFileReason_ = "an unreadable save file could not be kept aside: " + error;
  return inventory;
}

std::shared_ptr<Inventory> Inventory::DeserializeWithData(const std::string& text) {
  auto inventory = std::make_shared<Inventory>();
  InventoryJson::Read(text, *inventory);
  // A save written elsewhere may list a level twice; each level counts once, in its first place.
  std::vector<std::string> unique;
  for (auto& id : inventory->completedLevels) {
    if (inventory->completedLevelsSet_.insert(id).second) unique.push_back(std::move(id));
  }
  if (unique.size() != inventory->completedLevels.size()) {
    Log::Warning("[Inventory] the save file repeats " +
                 std::to_string(inventory->completedLevels.size() - unique.size()) +
                 " entries of completed levels; each level counts once");
  }
  inventory->completedLevels = std::move(unique);
  return inventory;
}

std::string Inventory::ToJson() const { return InventoryJson::Write(*this); }

void Inventory::Serialize(const std::filesystem::path& path) const {
  if (!engine::AtomicFile::TryReplace(path, ObfuscationUtils::ObfuscateBase64(ToJson())))
    throw SaveFileError("cannot write the save file " + path.filename().string());
}

void Inventory::Save() const { File().Request(); }

engine::SavedFile& Inventory::File() const {
  if (file_) return *file_;
  // The snapshot copies the record on the main thread; encoding and writing happen on the worker.
  auto snapshot = [this]() -> engine::SavedFile::Content {
    auto record = std::make_shared<const InventoryRecord>(static_cast<const InventoryRecord&>(*this));
    return [record] { return ObfuscationUtils::ObfuscateBase64(InventoryJson::Write(*record)); };
  };
  file_ = std::make_unique<engine::SavedFile>(DataPath(), std::move(snapshot), engine::Platform::FileStore());
  if (!leaveFileReason_.empty()) file_->Protect(leaveFileReason_);
  return *file_;
}

}  // namespace plenora
