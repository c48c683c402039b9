#pragma once
#include <stdexcept>
#include <string>

namespace plenora {

// The save file could not be written; the previous file is still in place.
class SaveFileError : public std::runtime_error {
 public:
  explicit SaveFileError(const std::string& message) : std::runtime_error(message) {}
};

// The save text is not a save (bad JSON, or a key of the wrong type).
class SaveDataError : public std::runtime_error {
 public:
  explicit SaveDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace plenora
