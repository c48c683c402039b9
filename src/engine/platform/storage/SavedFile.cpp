/*
 * Carries changed data from the main thread to disk through one worker thread per file. Request
 * marks the file dirty and posts a single Flush, which takes a snapshot and leaves it in the
 * worker's one pending slot; the worker builds the text, writes it and posts the result back to
 * Report. The two threads share only the Worker struct, under its lock. Finish waits for the
 * worker to catch up, and StopWorker joins it. Without a current Engine, or when no thread can be
 * started, the same steps run in the calling thread.
 */
#include "engine/platform/storage/SavedFile.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/storage/StorageFaults.h"
#include "engine/task/MainThread.h"

namespace plenora::engine {
namespace {

// Never destroyed: the Director's inventory outlives static destruction order.
std::vector<SavedFile*>& LiveFiles() {
  static auto* files = new std::vector<SavedFile*>();
  return *files;
}

// Calls content() inside the try, so a std::exception from building the text becomes an ordinary
// failure with a reason, just like a failed write.
bool TryWrite(IFileStore& store, const std::filesystem::path& path, const SavedFile::Content& content,
              std::string& error) {
  try {
    return store.Replace(path, content(), error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  return false;
}

}  // namespace

struct SavedFile::Worker {
  std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  std::optional<Content> pending;  // the newest content handed over and not yet taken
  // Counters of contents handed over and dealt with; equal values mean that nothing is waiting or
  // being written.
  std::uint64_t handed = 0;
  std::uint64_t written = 0;
  bool lastWritten = true;
  std::string lastError;
  bool stopping = false;
  std::thread thread;

  // Holds the lock except while waiting and while writing, so a hand-over never waits for the
  // disk. Pending content is looked at before stopping, so a stop request still lets the last
  // content be written.
  void Run(std::filesystem::path path, std::shared_ptr<IFileStore> store, std::weak_ptr<SavedFile*> owner) {
    std::unique_lock guard(lock);
    for (;;) {
      wake.wait(guard, [&] { return pending || stopping; });
      if (!pending) return;
      Content content = std::move(*pending);
      pending.reset();
      // Read together with taking the content, because handed may grow during the write. If
      // contents 2 and 3 arrive while 1 is being written, the slot holds only 3, number becomes 3,
      // and written jumps from 1 to 3.
      const std::uint64_t number = handed;
      guard.unlock();
      std::string error;
      const bool ok = TryWrite(*store, path, content, error);
      guard.lock();
      written = number;
      lastWritten = ok;
      lastError = error;
      idle.notify_all();
      MainThread::Post([owner, ok, error] {
        // The file may be gone when this runs; the destructor empties the pointer, so a late
        // result is dropped.
        if (auto file = owner.lock(); file && *file) (*file)->Report(ok, error);
      });
    }
  }
};

SavedFile::SavedFile(std::filesystem::path path, Snapshot snapshot, std::shared_ptr<IFileStore> store)
    : path_(std::move(path)),
      snapshot_(std::move(snapshot)),
      store_(std::move(store)),
      self_(std::make_shared<SavedFile*>(this)) {
  LiveFiles().push_back(this);
}

SavedFile::~SavedFile() {
  Finish();
  StopWorker();
  *self_ = nullptr;
  auto& files = LiveFiles();
  files.erase(std::remove(files.begin(), files.end(), this), files.end());
}

void SavedFile::Request() {
  dirty_ = true;
  if (!Engine::Current()) return Finish();
  // Ten changes before the posted Flush runs thus cost one post and one snapshot.
  if (flushPosted_) return;
  flushPosted_ = true;
  MainThread::Post([owner = std::weak_ptr<SavedFile*>(self_)] {
    if (auto file = owner.lock(); file && *file) (*file)->Flush();
  });
}

void SavedFile::Flush() {
  flushPosted_ = false;
  if (!dirty_) return;
  // Cleared before the Finish below can call Flush again; that inner call then returns at once
  // instead of recursing. A failed write does not set it again.
  dirty_ = false;
  if (IsProtected()) return Report(false, protectedReason_);
  Content content = snapshot_();
  if (Engine::Current() && !worker_) {
    try {
      auto worker = std::make_shared<Worker>();
      // The thread gets a raw Worker pointer, so worker_ must keep the object alive until the join
      // in StopWorker. If the thread cannot start, worker_ stays null.
      worker->thread = std::thread(&Worker::Run, worker.get(), path_, store_, std::weak_ptr<SavedFile*>(self_));
      worker_ = std::move(worker);
    } catch (const std::system_error& e) {
      Log::Warning(std::string("[Storage] no save worker (") + e.what() + "); writing on the main thread");
    }
  }
  if (!Engine::Current() || !worker_) {
    // No frames to wait for (or no worker): whatever the worker holds goes first, then this, here.
    if (worker_) Finish();
    std::string error;
    const bool ok = TryWrite(*store_, path_, content, error);
    return Report(ok, error);
  }
  {
    std::lock_guard guard(worker_->lock);
    worker_->pending = std::move(content);  // an older content not taken yet is superseded
    ++worker_->handed;
  }
  worker_->wake.notify_one();
}

void SavedFile::StopWorker() {
  if (!worker_) return;
  {
    std::lock_guard guard(worker_->lock);
    // Set under the lock so that the worker cannot miss the wake-up between testing its condition
    // and going to sleep.
    worker_->stopping = true;
  }
  worker_->wake.notify_one();
  worker_->thread.join();
  worker_.reset();
}

void SavedFile::Finish() {
  Flush();
  if (!worker_) return;
  bool ok = true;
  std::string error;
  {
    std::unique_lock guard(worker_->lock);
    // Counts failed writes as done too, so a full disk does not leave this waiting forever.
    worker_->idle.wait(guard, [&] { return worker_->written == worker_->handed; });
    ok = worker_->lastWritten;
    error = worker_->lastError;
  }
  Report(ok, error);
}

bool SavedFile::IsWritten() const {
  if (dirty_) return false;
  if (!worker_) return true;
  std::lock_guard guard(worker_->lock);
  return worker_->written == worker_->handed;
}

// The reason must not be empty, since IsProtected tests just that. Later flushes drop the change
// and report this reason as a failure.
void SavedFile::Protect(const std::string& reason) { protectedReason_ = reason; }

void SavedFile::Report(bool written, const std::string& error) {
  if (written) {
    StorageFaults::Recovered(path_);
  } else {
    StorageFaults::Failed(path_, error);
  }
}

void SavedFile::FlushAll() {
  // Iterates over a copy, so a file registered by a snapshot cannot invalidate the loop.
  const auto files = LiveFiles();
  for (SavedFile* file : files) file->Flush();
}

void SavedFile::FinishAll() {
  const auto files = LiveFiles();
  for (SavedFile* file : files) file->Finish();
}

void SavedFile::CloseAll() {
  const auto files = LiveFiles();
  for (SavedFile* file : files) {
    file->Finish();
    file->StopWorker();
  }
}

bool SavedFile::AreAllWritten() {
  return std::all_of(LiveFiles().begin(), LiveFiles().end(), [](const SavedFile* file) { return file->IsWritten(); });
}

}  // namespace plenora::engine
