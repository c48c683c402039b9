#pragma once
// Remote values a developer set for this run (the developer panel), asked before every source:
// the text converts to the reader's type as a default entry's text does.
#include <map>
#include <string>

#include "services/remoteconfig/RemoteValueTarget.h"

namespace plenora {

class RemoteValueOverrides {
 public:
  static RemoteValueOverrides& ForThisRun();

  void Set(const std::string& key, std::string text) { values_[key] = std::move(text); }
  void Clear(const std::string& key) { values_.erase(key); }
  const std::map<std::string, std::string>& Values() const { return values_; }
  // False when the key is not overridden or its text does not convert to the reader's type.
  bool TryGetValue(const std::string& key, const RemoteValueTarget& target) const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace plenora
