// Reading and writing "GameData": compact JSON, as UTF-16LE bytes, as Base64.
#include <system_error>

#include "engine/log/Log.h"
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

// The fresh save written next would replace these bytes: move them aside first.
void KeepUnreadable(const std::filesystem::path& path) {
  // Appended to the whole name, so the copy lands beside the save and its original extension stays
  // visible.
  std::filesystem::path kept = path;
  kept += ".corrupt";
  std::error_code error;
  // The error_code overload reports a failure instead of throwing, so loading goes on even when
  // the move fails. An earlier .corrupt file is replaced, so only the latest one is kept.
  std::filesystem::rename(path, kept, error);
  if (error) {
    Log::Error("[Inventory] could not keep the unreadable save file: " + error.message());
    return;
  }
  Log::Warning("[Inventory] kept the unreadable save file as " + kept.string());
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
  if (!engine::Files::Exists(path)) {
    Log::Info("[Inventory] no save file yet, starting a fresh one");
    return std::make_shared<Inventory>();
  }
  std::string content, error;
  if (!engine::Files::TryRead(path, content, error)) {
    Log::Error("[Inventory] cannot read the save file: " + error);
    KeepUnreadable(path);
    return std::make_shared<Inventory>();
  }
  // An empty file holds nothing to recover, so it is not moved aside.
  if (content.empty()) {
    Log::Error("[Inventory] the save file is empty, starting a fresh one");
    return std::make_shared<Inventory>();
  }
  // Decoding and parsing fail alike here. The half-filled inventory is local to
  // DeserializeWithData and is lost with the exception, so a load is all or nothing.
  try {
    return DeserializeWithData(ObfuscationUtils::DeobfuscateBase64(content));
  } catch (const std::exception& e) {
    Log::Error(std::string("[Inventory] cannot read the save file: ") + e.what());
  }
  KeepUnreadable(path);
  return std::make_shared<Inventory>();
}

std::shared_ptr<Inventory> Inventory::DeserializeWithData(const std::string& text) {
  auto inventory = std::make_shared<Inventory>();
  InventoryJson::Read(text, *inventory);
  // The set is not a stored field. It is rebuilt from the list after Read, or the two would
  // disagree after a load.
  inventory->completedLevelsSet_ = {inventory->completedLevels.begin(), inventory->completedLevels.end()};
  return inventory;
}

std::string Inventory::ToJson() const { return InventoryJson::Write(*this); }

void Inventory::Serialize(const std::filesystem::path& path) const {
  if (!engine::AtomicFile::TryReplace(path, ObfuscationUtils::ObfuscateBase64(ToJson())))
    throw SaveFileError("cannot write the save file " + path.filename().string());
}

}  // namespace plenora
