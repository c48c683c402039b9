#pragma once
// The text wrapping of stored files: UTF-16 little-endian bytes (no byte-order mark) as standard
// Base64 with padding. It keeps casual edits out of the save file and the configuration cache.
#include <stdexcept>
#include <string>

namespace plenora {

// Text that is not valid Base64 of UTF-16LE (or input that is not valid UTF-8).
class ObfuscationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ObfuscationUtils {
  // UTF-8 text in, Base64 out; empty text is returned unchanged.
  static std::string ObfuscateBase64(const std::string& data);
  // Base64 in, UTF-8 text out; empty text is returned unchanged. Throws ObfuscationError.
  static std::string DeobfuscateBase64(const std::string& text);
};

}  // namespace plenora
