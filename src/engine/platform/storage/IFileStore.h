#pragma once
// Whole-file reads and durable replacements of player data. The disk is the real one; tests put
// in doubles that fail the way a full disk or a refused read does. Replace is called from the
// save workers, so an implementation must be safe to call from any thread.
#include <filesystem>
#include <string>
#include <string_view>

namespace plenora::engine {

enum class ReadOutcome {
  Read,     // `content` holds the whole file
  Missing,  // nothing is there: a fresh start
  Failed,   // something is there but cannot be read (permissions, I/O, not a regular file)
};

class IFileStore {
 public:
  virtual ~IFileStore() = default;
  // On Failed, `error` says why.
  virtual ReadOutcome Read(const std::filesystem::path& path, std::string& content, std::string& error) = 0;
  // Replaces the file so that the old content or the new one survives any failure or kill;
  // answers false with the reason in `error`, the old file untouched.
  virtual bool Replace(const std::filesystem::path& path, std::string_view content, std::string& error) = 0;
};

// The real disk: Files::Read and AtomicFile.
class DiskFileStore : public IFileStore {
 public:
  ReadOutcome Read(const std::filesystem::path& path, std::string& content, std::string& error) override;
  bool Replace(const std::filesystem::path& path, std::string_view content, std::string& error) override;
};

}  // namespace plenora::engine
