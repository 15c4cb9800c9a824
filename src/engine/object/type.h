#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Copier;
class Reader;
class Referent;
class Value;
struct TypeAccess;
template <class T>
class Describer;

/// How values of one C++ type are read from content and copied.
struct Codec {
  const std::type_info& type;
  void (*read)(Reader& reader, const Value& from, void* to);
  void (*copy)(Copier& copier, const void* from, void* to);
  /// As content would give it; nothing for a kind that content cannot give back, such as a link within a scene.
  std::optional<Value> (*write)(const void* from);
};

/// The numbers that content may give a field, bounds included: each of them, for a vector, a spread or a list.
struct NumberRange {
  double least;
  double most;       ///< May be infinite, for a field that takes "infinity".
  const char* unit;  ///< Shown after the bounds; empty for a plain number.
};

/// A member that content may set and that a copy copies.
struct Field {
  /// The member itself when it is a `T`, else null. `owner` is the `Referent`, or else the plain struct.
  template <class T>
  T* In(void* owner) const {
    return codec->type == typeid(T) ? static_cast<T*>(address(owner)) : nullptr;
  }

  std::string_view name;
  void* (*address)(void* owner);
  const Codec* codec;
  std::optional<NumberRange> range;  ///< Of a field whose numbers the engine simulates or draws.
};

/// A function that content and named messages may call.
struct Operation {
  std::string_view name;
  /// Surplus arguments are dropped; a missing or unfit one is a fault.
  std::function<void(Referent& target, std::span<const Value> arguments)> call;
  /// Checks an authored first argument and resolves it if it is a path. Null when there is no parameter.
  Value (*readArgument)(Reader& reader, const Value& argument);
  /// Tells `reader` what is wrong with an authored argument, once it has been read. Null for none.
  void (*checkArgument)(Reader& reader, const Value& argument) = nullptr;
};

/// What the engine knows of a class: see `ZV_TYPE` and `ZV_DESCRIBE`.
class Type {
 public:
  /// By class name, or by full name where two classes share one; null when unknown or ambiguous.
  static const Type* Find(std::string_view name);

  /// The class's own namespace, a dot and its name.
  std::string FullName() const;
  bool IsA(const Type& other) const {
    const size_t depth = other._lineage.size() - 1;
    return depth < _lineage.size() && _lineage[depth] == &other;
  }
  const Field* FindField(std::string_view fieldName) const;
  const Operation* FindOperation(std::string_view operationName) const;

  std::string_view name;
  std::string_view space;
  int order = 0;                                    ///< Lower runs earlier within a phase. Inherited.
  uint32_t hooks = 0;                               ///< One bit for each `Hook` that the class overrides.
  std::unique_ptr<Referent> (*create)() = nullptr;  ///< Null for an abstract class or a plain struct.
  std::vector<Field> fields;                        ///< Inherited ones first.
  std::vector<Operation> operations;                ///< Inherited ones first.
  /// The class's one instance, found or made, for a binding that reaches it rather than a target in the scene. Null
  /// for a class that has none.
  std::function<Referent*()> sharedInstance;

 private:
  friend struct TypeAccess;

  /// Makes a type that has all that `base` has. A listed one can be found by name.
  static Type& Make(std::string_view name, std::string_view space, const Type* base, bool listed);

  std::vector<const Type*> _lineage;  ///< From the root down to this type.
};

/// True for a class that has its own `ZV_TYPE` or `ZV_STRUCT`, not just an inherited one.
template <class T>
concept HasOwnType = std::is_same_v<typename T::Self, std::remove_const_t<T>>;

}  // namespace engine

/// Opens a class derived from `Component`, `Asset`, `DataAsset` or `Record`. Its source file has the `ZV_DESCRIBE`.
#define ZV_TYPE(Class, ...)                                               \
 public:                                                                  \
  using Self = Class;                                                     \
  using Base = __VA_ARGS__;                                               \
  static const ::engine::Type& StaticType();                              \
  const ::engine::Type& GetType() const override { return StaticType(); } \
                                                                          \
 private:                                                                 \
  friend struct ::engine::TypeAccess;                                     \
  static void Describe(::engine::Describer<Class>& describe)

/// Opens a plain struct that content can fill. It stays an aggregate.
#define ZV_STRUCT(Struct)                    \
  using Self = Struct;                       \
  static const ::engine::Type& StaticType(); \
  static void Describe(::engine::Describer<Struct>& describe)
