#pragma once
// The usual pooled object: taken means shown, given back means hidden. List entries (level
// buttons, challenge cells) derive from it.
#include <string>

#include "board/pool/IPooling.h"
#include "engine/core/Component.h"

namespace plenora {

class PoolingObject : public engine::Component, public IPooling {
 public:
  std::string ObjectName() const override { return {}; }
  bool IsUsing() const override { return isUsing; }
  void IsUsing(bool value) override { isUsing = value; }
  void OnCollect() override;
  void OnRelease() override;

 private:
  bool isUsing = false;
};

}  // namespace plenora
