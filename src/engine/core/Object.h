#pragma once
// Base of everything that lives in the node tree (nodes and components): it knows whether it
// still exists, so that Handle<T> can tell.
#include <memory>

namespace plenora::engine {

struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Destroy() was called; the object goes away at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }
  const std::shared_ptr<const ObjectLife>& Life() const { return lifeView_; }

 private:
  friend class Engine;
  friend class Node;
  std::shared_ptr<ObjectLife> life_;
  std::shared_ptr<const ObjectLife> lifeView_ = life_;
  bool destroyPending_ = false;
};

}  // namespace plenora::engine
