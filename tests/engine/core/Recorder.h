#pragma once
// A component that writes every hook it receives into a shared journal, and can run an action
// from inside its Update (to change the world mid-frame).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace plenora::engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  std::function<void()> duringUpdate;
  std::function<void()> duringAwake;
  int setting = 0;       // set by builders; Awake records what it saw
  int seenInAwake = -1;

 protected:
  void Awake() override {
    seenInAwake = setting;
    Write("Awake");
    if (duringAwake) duringAwake();
  }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update(float) override {
    Write("Update");
    if (duringUpdate) duringUpdate();
  }
  void LateUpdate(float) override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  void Write(const char* hook) { journal_.push_back(name_ + "." + hook); }
  Journal& journal_;
  std::string name_;
};

}  // namespace plenora::engine::testing
