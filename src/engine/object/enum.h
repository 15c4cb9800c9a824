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

/// An enumeration declared by `ZV_ENUM` or `ZV_NESTED_ENUM`.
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

namespace engine::detail {

/// Reads an enumerator's value from an item of `ZV_ENUM`'s list, which may carry an "= value" that is already in the
/// enumeration and so is dropped here.
template <class E>
struct EnumeratorItem {
  E value;
  template <class Any>
  constexpr EnumeratorItem operator=(Any) const {
    return *this;
  }
};

/// The enumerator's name: the item up to any "= value".
constexpr std::string_view EnumeratorItemName(std::string_view item) {
  const size_t end = item.find_first_of(" =");
  return item.substr(0, end);
}

}  // namespace engine::detail

#define ZV_ENUMERATOR(item)                     \
  {::engine::detail::EnumeratorItemName(#item), \
   static_cast<int>(((::engine::detail::EnumeratorItem<Named>)Named::item).value)},

#define ZV_ENUMERATORS(scope, Enum, ...)                                                      \
  scope std::span<const ::engine::Enumerator> EnumeratorsOf(Enum) {                           \
    using Named = Enum;                                                                       \
    static constexpr ::engine::Enumerator kAll[] = {ZV_FOR_EACH(ZV_ENUMERATOR, __VA_ARGS__)}; \
    return kAll;                                                                              \
  }

/// Declares an enumeration and names its values for content and logs, from one list, so that no value goes unnamed.
/// An item may give its value ("Hats = 64"). It stands at namespace scope; inside a class, use `ZV_NESTED_ENUM`.
#define ZV_ENUM(Enum, ...)         \
  enum class Enum { __VA_ARGS__ }; \
  ZV_ENUMERATORS(inline, Enum, __VA_ARGS__) static_assert(true)

/// `ZV_ENUM` for an enumeration declared inside a class.
#define ZV_NESTED_ENUM(Enum, ...)  \
  enum class Enum { __VA_ARGS__ }; \
  ZV_ENUMERATORS(friend, Enum, __VA_ARGS__) static_assert(true)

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
