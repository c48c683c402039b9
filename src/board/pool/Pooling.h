#pragma once
// A reusable set of list entries made from one template: Collect hands out the first free one
// (making a new one when allowed), Release gives it back for reuse. Entries are held by handle,
// so an entry destroyed with its parent simply drops out of the pool.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "board/pool/IPooling.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "frame/events/Callback.h"

namespace plenora {

template <class T>
class Pooling {
  static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPooling, T>,
                "pooled objects are components that implement IPooling");

 public:
  bool createMoreIfNeeded = true;
  engine::Node* mParent = nullptr;
  engine::Vec2 mStartPos;
  std::string referenceObject;  // template address

  void Initialize(const std::string& refObject, engine::Node* parent) { Initialize(0, refObject, parent, false); }
  void Initialize(int amount, const std::string& refObject, engine::Node* parent, bool startState) {
    Initialize(amount, refObject, parent, engine::Vec2{}, startState);
  }
  void Initialize(int amount, const std::string& refObject, engine::Node* parent, engine::Vec2 worldPos,
                  bool startState) {
    mParent = parent;
    mStartPos = worldPos;
    referenceObject = refObject;
    objects.clear();
    for (int i = 0; i < amount; ++i) {
      T* created = CreateObject(nullptr, std::nullopt);
      if (!created) return;  // the template is broken; CreateObject said why
      if (startState) {
        created->OnCollect();
      } else {
        created->OnRelease();
      }
      objects.emplace_back(created);
    }
  }

  // The first free object, placed under `parent` (or mParent) at `position` (or mStartPos);
  // none when every object is taken and no more may be made.
  T* Collect(engine::Node* parent = nullptr, std::optional<engine::Vec2> position = std::nullopt,
             bool localPosition = false) {
    Prune();
    T* found = nullptr;
    for (const auto& object : objects) {
      if (!object->IsUsing()) {
        found = object.Get();
        break;
      }
    }
    if (!found && createMoreIfNeeded) {
      found = CreateObject(parent, position);
      if (found) objects.emplace_back(found);
    }
    if (!found) return nullptr;
    engine::Node* node = found->GetNode();
    engine::Node* target = parent ? parent : mParent;
    if (target && node->Parent() != target) {
      const engine::Vec2 world = node->Transform().WorldPosition();
      if (node->SetParent(target)) node->Transform().SetWorldPosition(world);
    }
    const engine::Vec2 at = position.value_or(mStartPos);
    if (localPosition) {
      SetLocalPosition(*node, at);
    } else {
      node->Transform().SetWorldPosition(at);
    }
    found->OnCollect();
    return found;
  }

  void Release(T* obj) {
    if (obj) obj->OnRelease();
  }

  std::vector<T*> GetAllWithState(bool active) {
    Prune();
    std::vector<T*> found;
    for (const auto& object : objects)
      if (object->IsUsing() == active) found.push_back(object.Get());
    return found;
  }

  void AddOnObjectCreationCallBack(Callback<T*> callback) { onObjectCreation.push_back(std::move(callback)); }
  void RemoveOnObjectCreationCallBack(const Callback<T*>& callback) {
    for (auto it = onObjectCreation.begin(); it != onObjectCreation.end(); ++it) {
      if (*it == callback) {
        onObjectCreation.erase(it);
        return;
      }
    }
  }

  // The pool as an ordered list.
  int Count() {
    Prune();
    return static_cast<int>(objects.size());
  }
  T* operator[](int index) { return objects.at(index).Get(); }
  std::vector<T*> Objects() {
    Prune();
    std::vector<T*> all;
    for (const auto& object : objects) all.push_back(object.Get());
    return all;
  }

 private:
  T* CreateObject(engine::Node* parent, std::optional<engine::Vec2> position) {
    engine::Node* node = engine::Templates::Instantiate(referenceObject, parent ? parent : mParent);
    if (!node) return nullptr;
    T* object = node->GetComponent<T>();
    if (!object) {
      engine::Log::Error("Pooling: the template \"" + referenceObject + "\" has no object of the pooled type");
      engine::Destroy(node);
      return nullptr;
    }
    node->Transform().SetRotation(0.0f);
    SetLocalPosition(*node, position.value_or(mStartPos));
    node->SetName(object->ObjectName() + std::to_string(objects.size()));
    const auto callbacks = onObjectCreation;  // a listener may remove itself
    for (const auto& callback : callbacks) callback(object);
    return object;
  }

  static void SetLocalPosition(engine::Node& node, engine::Vec2 local) {
    auto& t = node.Transform();
    t.SetAnchoredPosition(t.AnchoredPosition() + (local - t.LocalPosition()));
  }

  void Prune() {
    std::erase_if(objects, [](const engine::Handle<T>& object) { return !object.IsAlive(); });
  }

  std::vector<engine::Handle<T>> objects;
  std::vector<Callback<T*>> onObjectCreation;
};

}  // namespace plenora
