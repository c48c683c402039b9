#pragma once
// A file of player data written off the frame. A change asks for a save, which costs next to
// nothing; at the start of the next frame the file's latest content is handed to its worker
// once, however many changes came; the worker replaces the file durably (AtomicFile), one write
// after another, always with the newest content handed over. A kill at any moment therefore
// leaves the old file or a newer one, and loses at most the changes not handed over yet.
// Without a running frame loop (tools, plain tests) a save is written before Request returns.
//
// Failures never reach the caller: they go to StorageFaults on the main thread (one notice),
// and the next change tries again. A protected file is never written in this run: its content
// on disk could not be read and must stay as it is.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/storage/IFileStore.h"

namespace plenora::engine {

class SavedFile {
 public:
  // Makes the file's text. Taken on the main thread at hand-over and run on the worker, so it
  // must use only what it captured.
  using Content = std::function<std::string()>;
  using Snapshot = std::function<Content()>;

  SavedFile(std::filesystem::path path, Snapshot snapshot, std::shared_ptr<IFileStore> store);
  ~SavedFile();  // writes what is pending, then stops the worker
  SavedFile(const SavedFile&) = delete;
  SavedFile& operator=(const SavedFile&) = delete;

  // Asks for the current content to be written.
  void Request();
  // Hands the pending content to the worker now.
  void Flush();
  // Flushes, then waits until everything handed over has been written (or has failed).
  void Finish();
  // Everything asked for so far has been written or has failed.
  bool IsWritten() const;
  void Protect(const std::string& reason);
  bool IsProtected() const { return !protectedReason_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

  // Every live file: hand over what is pending; wait for all of it; all of it written.
  static void FlushAll();
  static void FinishAll();
  static bool AreAllWritten();
  // At exit: everything on disk and no worker left running (a later save starts one again).
  static void CloseAll();

 private:
  struct Worker;
  void StopWorker();
  void Report(bool written, const std::string& error);

  std::filesystem::path path_;
  Snapshot snapshot_;
  std::shared_ptr<IFileStore> store_;
  std::shared_ptr<Worker> worker_;  // started at the first hand-over inside the frame loop
  std::string protectedReason_;
  bool dirty_ = false;
  bool flushPosted_ = false;
  std::shared_ptr<SavedFile*> self_;  // what posted work finds; emptied when this file goes
};

}  // namespace plenora::engine
