#pragma once

#include <tuple>

#include "engine/content/codecs.h"
#include "engine/content/content.h"
#include "engine/content/number_ranges.h"
#include "engine/object/for_each.h"
#include "engine/object/scene_object.h"

namespace engine {

/// What the body of a `ZV_DESCRIBE` has in hand, under the name `describe`.
template <class T>
class Describer {
 public:
  explicit Describer(Type& type) : _type(type) {}

  /// Within a phase, and when enabled together, lower numbers run earlier. The default is 0; the engine's own
  /// components that the game relies on being ready take -1000 and below.
  void Order(int order) { _type.order = order; }

  /// Content leaves out a leading underscore.
  template <auto kMember>
  void AddField(std::string_view name, std::optional<NumberRange> range = {}) {
    using Member = std::remove_reference_t<decltype(std::declval<T&>().*kMember)>;
    if (name.starts_with('_')) name.remove_prefix(1);
    _type.fields.push_back(
        {name, [](void* owner) -> void* { return &(Unerase(owner).*kMember); }, &kCodec<Member>, range});
  }

  /// Takes a member or static function. Call it directly, with a cast, for one that is overloaded.
  template <class Result, class Class, class... Parameters, bool kNoexcept>
  void AddOperation(std::string_view name, Result (Class::*method)(Parameters...) noexcept(kNoexcept)) {
    Add<Parameters...>(name, method);
  }
  template <class Result, class Class, class... Parameters>
  void AddOperation(std::string_view name, Result (Class::*method)(Parameters...) const) {
    Add<Parameters...>(name, method);
  }
  template <class Result, class... Parameters>
  void AddOperation(std::string_view name, Result (*function)(Parameters...)) {
    Add<Parameters...>(name, [function](T&, auto&... arguments) { return function(arguments...); });
  }

  /// A check of the authored argument of the operation of that name, described before.
  void CheckArgument(std::string_view operationName, void (*check)(Reader& reader, const Value& argument)) {
    for (Operation& operation : _type.operations) {
      if (operation.name == operationName) operation.checkArgument = check;
    }
  }

  /// The function that finds or makes the class's one instance, for bindings that name no target.
  template <class Result>
  void SharedInstance(Result (*function)()) {
    _type.sharedInstance = [function]() -> Referent* { return function().Get(); };
  }

  /// Lets assets of this class and its derived ones be loaded from the JSON files in `folder`.
  void LoadedFrom(std::string_view folder) { AddAssetSource({folder, ".json", &_type, nullptr, {}}); }
  /// The same for another file format. `Parts` are the classes that `Asset::FindPart` can answer.
  template <class... Parts>
  void LoadedFrom(std::string_view folder, std::string_view extension, AssetSource::Loader loader) {
    AddAssetSource({folder, extension, &_type, loader, {&Parts::StaticType...}});
  }

 private:
  static T& Unerase(void* owner) {
    if constexpr (std::is_base_of_v<Referent, T>) {
      return static_cast<T&>(*static_cast<Referent*>(owner));
    } else {
      return *static_cast<T*>(owner);
    }
  }

  template <class... Parameters, class Function>
  void Add(std::string_view name, Function function) {
    const auto call = [function](Referent& target, [[maybe_unused]] std::span<const Value> given) {
      [[maybe_unused]] size_t next = 0;
      std::tuple<ArgumentFor<Parameters>...> arguments{TakeArgument<ArgumentFor<Parameters>>(given, next++)...};
      std::apply([&](auto&... each) { Run(function, static_cast<T&>(target), each...); }, arguments);
    };
    Operation operation{name, call, nullptr};
    if constexpr (sizeof...(Parameters) > 0) {
      operation.readArgument = &ReadArgument<std::tuple_element_t<0, std::tuple<ArgumentFor<Parameters>...>>>;
    }
    _type.operations.push_back(std::move(operation));
  }

  /// An operation that is a routine is started.
  template <class Function, class... Arguments>
  static void Run(Function function, T& target, Arguments&... arguments) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function, T&, Arguments&...>, Routine>) {
      target.Start(std::invoke(function, target, arguments...));
    } else {
      std::invoke(function, target, arguments...);
    }
  }

  Type& _type;
};

/// The friend of every described class, which builds its `Type`.
struct TypeAccess {
  template <class T>
  static const Type& Register(std::string_view name, std::string_view space, bool listed) {
    const Type* base = nullptr;
    if constexpr (std::is_base_of_v<Referent, T>) base = &T::Base::StaticType();
    Type& type = Type::Make(name, space, base, listed);
    if constexpr (std::is_base_of_v<Referent, T> && std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Referent> { return std::make_unique<T>(); };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
#define ZV_DETECT_HOOK(Name) \
  if (!std::is_same_v<decltype(&T::Name), decltype(&Component::Name)>) type.hooks |= HookBit(Hook::Name);
      ZV_EACH_HOOK(ZV_DETECT_HOOK)
#undef ZV_DETECT_HOOK
    }
    Describer<T> describe(type);
    T::Describe(describe);
    return type;
  }

  static const Type& RegisterRoot() { return Type::Make("Referent", "", nullptr, false); }
};

}  // namespace engine

/// Stands at the top of a described class's source file, followed by a block. `space` is the class's own namespace.
#define ZV_DESCRIBE(Class, space)                                                                        \
  const ::engine::Type& Class::StaticType() {                                                            \
    static const ::engine::Type& described = ::engine::TypeAccess::Register<Class>(#Class, space, true); \
    return described;                                                                                    \
  }                                                                                                      \
  [[maybe_unused]] static const ::engine::Type& ZV_JOIN(kDescribed, __LINE__) = Class::StaticType();     \
  void Class::Describe([[maybe_unused]] ::engine::Describer<Class>& describe)

/// `ZV_TYPE` and `ZV_DESCRIBE` in one, followed by a block, for a class template that has fields or operations.
#define ZV_GENERIC_TYPE(Class, ...)                                                                    \
 public:                                                                                               \
  using Self = Class;                                                                                  \
  using Base = __VA_ARGS__;                                                                            \
  static const ::engine::Type& StaticType() {                                                          \
    static const ::engine::Type& described = ::engine::TypeAccess::Register<Class>(#Class, "", false); \
    return described;                                                                                  \
  }                                                                                                    \
  const ::engine::Type& GetType() const override { return StaticType(); }                              \
                                                                                                       \
 private:                                                                                              \
  friend struct ::engine::TypeAccess;                                                                  \
  static void Describe([[maybe_unused]] ::engine::Describer<Class>& describe)

/// What content may set, and what a copy copies. The targets of `Ref` fields must be complete here.
#define ZV_FIELDS(...) ZV_FOR_EACH(ZV_FIELD, __VA_ARGS__) static_assert(true)
#define ZV_FIELD(member) describe.template AddField<&Self::member>(#member);

/// Fields whose every number must lie in `range`, a `NumberRange`; content that strays is a problem, and leaves
/// the field as it was.
#define ZV_FIELDS_IN(range, ...)                 \
  {                                              \
    const ::engine::NumberRange zvRange = range; \
    ZV_FOR_EACH(ZV_FIELD_IN, __VA_ARGS__)        \
  }                                              \
  static_assert(true)
#define ZV_FIELD_IN(member) describe.template AddField<&Self::member>(#member, zvRange);

/// What content, named messages and delayed calls may call.
#define ZV_OPERATIONS(...) ZV_FOR_EACH(ZV_OPERATION, __VA_ARGS__) static_assert(true)
#define ZV_OPERATION(function) describe.AddOperation(#function, &Self::function);

/// The static function that finds or makes the class's one instance, which a binding with the target
/// `{"sharedInstance": true}` calls when its event fires.
#define ZV_SHARED_INSTANCE(function) describe.SharedInstance(&Self::function)
