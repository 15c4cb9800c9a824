#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/object/for_each.h"

namespace engine {

struct Enumerator {
  std::string_view name;
  int value;
};

/// An enumeration that has a `ZV_ENUM`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumeratorsOf(value);
};

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value) {
  for (const Enumerator& each : EnumeratorsOf(value)) {
    if (each.value == static_cast<int>(value)) return each.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& each : EnumeratorsOf(E{})) {
    if (each.name == name) return static_cast<E>(each.value);
  }
  return std::nullopt;
}

}  // namespace engine

#define ZV_ENUMERATOR(name) {#name, static_cast<int>(Named::name)},

/// Names an enumeration's values for content and logs. It stands at namespace scope, after the enumeration.
#define ZV_ENUM(Enum, ...)                                                                    \
  inline std::span<const ::engine::Enumerator> EnumeratorsOf(Enum) {                          \
    using Named = Enum;                                                                       \
    static constexpr ::engine::Enumerator kAll[] = {ZV_FOR_EACH(ZV_ENUMERATOR, __VA_ARGS__)}; \
    return kAll;                                                                              \
  }                                                                                           \
  static_assert(std::is_enum_v<Enum>)

/// Lets an enumeration's values be combined as bits. Content writes a list of names.
#define ZV_FLAGS(Enum)                                                                                              \
  constexpr Enum operator|(Enum a, Enum b) { return static_cast<Enum>(static_cast<int>(a) | static_cast<int>(b)); } \
  constexpr Enum operator&(Enum a, Enum b) { return static_cast<Enum>(static_cast<int>(a) & static_cast<int>(b)); } \
  constexpr Enum operator~(Enum a) { return static_cast<Enum>(~static_cast<int>(a)); }                              \
  constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; }                                                 \
  constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; }                                                 \
  constexpr bool HasAny(Enum set, Enum flags) { return (set & flags) != Enum{}; }                                   \
  constexpr bool HasAll(Enum set, Enum flags) { return (set & flags) == flags; }                                    \
  static_assert(std::is_enum_v<Enum>)
