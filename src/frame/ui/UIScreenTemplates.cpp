/*
 * Holds one process-wide map from template address to screen class, filled by registration and
 * searched by the stacks and the manager.
 */
#include "frame/ui/UIScreenTemplates.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace plenora {
namespace {

// Built on first use, so registration works even during static initialization. The transparent
// comparison lets Find search by string_view without making a string.
std::map<std::string, UIScreenTemplate, std::less<>>& Registry() {
  static std::map<std::string, UIScreenTemplate, std::less<>> registry;
  return registry;
}

}  // namespace

void UIScreenTemplates::Remember(std::string address, std::type_index screenClass) {
  UIScreenTemplate entry{address, screenClass, ClassName(screenClass)};
  // Registering an address again replaces its entry.
  Registry().insert_or_assign(std::move(address), std::move(entry));
}

const UIScreenTemplate* UIScreenTemplates::Find(std::string_view address) {
  auto it = Registry().find(address);
  return it == Registry().end() ? nullptr : &it->second;
}

std::string UIScreenTemplates::ClassName(std::type_index screenClass) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(screenClass.name(), nullptr, nullptr, &status),
                                                    std::free);
  std::string name = status == 0 && demangled ? demangled.get() : screenClass.name();
  constexpr std::string_view ns = "plenora::";
  if (name.starts_with(ns)) name.erase(0, ns.size());
  return name;
}

}  // namespace plenora
