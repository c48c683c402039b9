#pragma once
// What a pool needs of the objects it recycles: a base name for new ones, whether one is taken,
// and what to do when it is taken or given back.
#include <string>

namespace plenora {

class IPooling {
 public:
  virtual std::string ObjectName() const = 0;
  virtual bool IsUsing() const = 0;
  virtual void IsUsing(bool value) = 0;
  virtual void OnCollect() = 0;
  virtual void OnRelease() = 0;

 protected:
  ~IPooling() = default;
};

}  // namespace plenora
