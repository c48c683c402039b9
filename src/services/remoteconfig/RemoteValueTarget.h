#pragma once
// The reader's variable behind TryGetValue<T>, erased so that every source converts without
// templates: the source turns its raw value into a token of the right shape, the target fills T.
#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/CheckedJson.h"

namespace plenora {

enum class RemoteValueKind { Bool, Int, String, Enum, Json };

class RemoteValueTarget {
 public:
  RemoteValueKind Kind() const { return kind_; }
  // Fills the variable from a token already of the kind's shape (a boolean, an integer, a
  // string, an enumerator name or number, a structured value); answers false when it does not fit.
  bool TryAssign(const nlohmann::json& token) const { return assign_(token, value_); }

  template <class T>
  static RemoteValueTarget Of(T& value) {
    return RemoteValueTarget(KindOf<T>(), &value, &Assign<T>);
  }

 private:
  using AssignFn = bool (*)(const nlohmann::json&, void*);
  RemoteValueTarget(RemoteValueKind kind, void* value, AssignFn assign) : kind_(kind), value_(value), assign_(assign) {}

  template <class T>
  static constexpr RemoteValueKind KindOf() {
    if constexpr (std::is_same_v<T, bool>) return RemoteValueKind::Bool;
    else if constexpr (std::is_same_v<T, std::int32_t>) return RemoteValueKind::Int;
    else if constexpr (std::is_same_v<T, std::string>) return RemoteValueKind::String;
    else if constexpr (std::is_enum_v<T>) return RemoteValueKind::Enum;
    else return RemoteValueKind::Json;
  }

  template <class T>
  static bool Assign(const nlohmann::json& token, void* out) {
    T& value = *static_cast<T*>(out);
    if constexpr (std::is_same_v<T, bool>) {
      if (!token.is_boolean()) return false;
      value = token.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      if (token.is_number_unsigned()) {
        const auto n = token.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT32_MAX)) return false;
        value = static_cast<std::int32_t>(n);
      } else if (token.is_number_integer()) {
        const auto n = token.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        value = static_cast<std::int32_t>(n);
      } else {
        return false;
      }
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!token.is_string()) return false;
      value = token.get<std::string>();
    } else {
      // Records, arrays and enumerations read through their own from_json, numbers inside only
      // when they fit; any error there means "does not convert".
      try {
        T parsed{};
        engine::checked_json::ReadValue(token, parsed);
        if constexpr (std::is_enum_v<T>) {
          // A lenient enum reader maps an unknown name or number to its first enumerator: only
          // a name that writes back as itself, or a number that is the enumerator's, counts.
          if (token.is_string()) {
            const nlohmann::json written(parsed);
            if (written.is_string() && written != token) return false;
          } else if (token.is_number_integer()) {
            if (static_cast<std::int64_t>(parsed) != token.get<std::int64_t>()) return false;
          }
        }
        value = std::move(parsed);
      } catch (const std::exception&) {
        return false;
      }
    }
    return true;
  }

  RemoteValueKind kind_;
  void* value_;
  AssignFn assign_;
};

}  // namespace plenora
