#pragma once
// A stack of shown screens of one kind, bottom first, each drawn at the camera depth of its
// position. Screens are created from the stack's templates by exact class and parented under the
// stack's root, which lives across scene loads.
#include <algorithm>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "frame/ui/IUIScreensController.h"
#include "frame/ui/UIScreen.h"
#include "frame/ui/UIScreenTemplates.h"

namespace plenora {

template <class TScreen>
class UIScreensBase : public IUIScreensController {
 public:
  ~UIScreensBase() override {
    if (engine::Node* root = root_.Get()) engine::Destroy(root);
  }

  engine::Node* Root() const { return root_.Get(); }
  int Count() const { return static_cast<int>(screensStack_.size()); }
  // The shown screens, bottom first.
  std::vector<TScreen*> Stack() const {
    std::vector<TScreen*> shown;
    for (const auto& screen : screensStack_) {
      if (TScreen* s = screen.Get()) shown.push_back(s);
    }
    return shown;
  }

  // The first template of exactly class T (a subclass does not match), made under the root and
  // initialized with this stack; not shown yet. Null (logged) when there is none.
  template <class T>
  T* CreateScreen() {
    static_assert(std::is_base_of_v<TScreen, T>, "this stack does not hold that kind of screen");
    for (int i = 0; i < ScreensCount(); ++i) {
      const UIScreenTemplate* found = GetScreen(i);
      if (!found || found->screenClass != typeid(T)) continue;
      return Instantiate<T>(*found);
    }
    engine::Log::Error("[" + name_ + "] no screen template of class " + UIScreenTemplates::ClassName(typeid(T)) +
                       ": nothing was created");
    return nullptr;
  }

  void RegisterScreen(UIScreen* screen) override {
    auto* typed = dynamic_cast<TScreen*>(screen);
    if (!typed || IndexOf(typed) >= 0) return;
    typed->SetCameraDepth(CalculateScreenDepth(Count()));
    screensStack_.emplace_back(typed);
  }

  void UnregisterScreen(UIScreen* screen) override {
    if (!screen) return;
    const int index = IndexOf(screen);
    if (index < 0) return;
    screensStack_.erase(screensStack_.begin() + index);
    RecalculateDepths(index);
  }

 protected:
  explicit UIScreensBase(std::string name) : name_(std::move(name)) {}

  // Derived stacks call this from their constructor, once their overrides are in place.
  void CreateRoot() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
      engine::Log::Error("[" + name_ + "] needs a running engine for its root: no screens can be created");
      return;
    }
    engine::Node* root = engine->KeptRoot()->CreateChild(name_);
    root->Transform().SetAnchoredPosition(RootPosition());
    root_ = root;
  }

  virtual engine::Vec2 RootPosition() const { return {}; }
  virtual int ScreensCount() const { return 0; }
  virtual const UIScreenTemplate* GetScreen(int /*index*/) const { return nullptr; }
  virtual float CalculateScreenDepth(int index) const { return static_cast<float>(index); }

  void RecalculateDepths(int startIndex) {
    for (int i = std::max(0, startIndex); i < Count(); ++i) {
      if (TScreen* screen = screensStack_[i].Get()) screen->SetCameraDepth(CalculateScreenDepth(i));
    }
  }

 private:
  template <class T>
  T* Instantiate(const UIScreenTemplate& found) {
    engine::Node* root = root_.Get();
    if (!root) {
      engine::Log::Error("[" + name_ + "] has no root: " + found.className + " was not created");
      return nullptr;
    }
    engine::Node* node = engine::Templates::Instantiate(found.address, root);
    if (!node) return nullptr;  // logged by Templates
    T* screen = nullptr;
    for (const auto& component : node->Components()) {
      if (typeid(*component) == typeid(T)) screen = static_cast<T*>(component.get());
    }
    if (!screen) {
      engine::Log::Error("[" + name_ + "] template \"" + found.address + "\" has no " + found.className +
                         " on its root: nothing was created");
      engine::Destroy(node);
      return nullptr;
    }
    screen->Initialize(this);
    return screen;
  }

  int IndexOf(const UIScreen* screen) const {
    for (int i = 0; i < Count(); ++i) {
      if (screensStack_[i].Get() == screen) return i;
    }
    return -1;
  }

  std::string name_;
  engine::Handle<engine::Node> root_;
  std::vector<engine::Handle<TScreen>> screensStack_;
};

}  // namespace plenora
