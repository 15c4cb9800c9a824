#pragma once

#include <concepts>
#include <functional>

#include "engine/object/fault.h"
#include "engine/object/referent.h"

namespace engine {

/// Points to something without owning it, and reads as empty once that is destroyed.
///
/// `T` may be incomplete wherever the reference is only stored, copied or tested, and may be an interface.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _handle(AsReferent(target)) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : _target(other.Get()), _handle(other.GetHandle()) {}

  explicit operator bool() const { return _handle.IsAlive(); }

  /// Going through an empty reference is a fault.
  T* operator->() const {
    if (!_handle.IsAlive()) [[unlikely]] {
      RaiseFault("empty reference");
    }
    return _target;
  }
  T& operator*() const { return *operator->(); }

  /// The target or null. Never keep the pointer beyond the running callback.
  T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
  const Handle& GetHandle() const { return _handle; }

  /// The same target as another class or interface; empty when it is not one.
  template <class Other>
  Ref<Other> As() const {
    return Cast<Other>(_handle.Target());
  }
  template <class Other>
  bool Is() const {
    return Cast<Other>(_handle.Target()) != nullptr;
  }

  /// All empty references are equal.
  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return _handle.Target() == other.GetHandle().Target();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  static const Referent* AsReferent(const T* target) {
    if constexpr (std::is_base_of_v<Referent, T>) {
      return target;
    } else {
      return dynamic_cast<const Referent*>(target);
    }
  }

  T* _target = nullptr;
  Handle _handle;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace engine

// As keys, references stay apart after their targets are gone.
template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.GetHandle().Identity(); }
};

template <class T>
struct std::equal_to<engine::Ref<T>> {
  bool operator()(const engine::Ref<T>& a, const engine::Ref<T>& b) const {
    return a.GetHandle().Identity() == b.GetHandle().Identity();
  }
};
