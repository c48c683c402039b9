#pragma once
// Which screen class each screen template builds. A stack finds a screen by its class, so every
// template is registered together with the class of its screen component:
//   UIScreenTemplates::Register<UIInfoPopup>("ui/screens/UIInfoPopup", &BuildInfoPopup);
// and its address is then listed in UISettings (screens or loaders).
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/NodeBuilder.h"
#include "engine/core/Templates.h"

namespace plenora {

class UIScreen;

struct UIScreenTemplate {
  std::string address;
  std::type_index screenClass = typeid(void);
  std::string className;  // for log lines
};

class UIScreenTemplates {
 public:
  template <class TScreen>
  static void Register(std::string address, engine::NodeBuilder builder) {
    static_assert(std::is_base_of_v<UIScreen, TScreen>, "screen templates build a UIScreen");
    engine::Templates::Register(address, std::move(builder));
    Remember(std::move(address), typeid(TScreen));
  }
  // Null for an address that no screen template was registered at.
  static const UIScreenTemplate* Find(std::string_view address);
  static std::string ClassName(std::type_index screenClass);

 private:
  static void Remember(std::string address, std::type_index screenClass);
};

}  // namespace plenora
