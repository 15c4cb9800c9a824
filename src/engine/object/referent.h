#pragma once

#include <cstdint>
#include <string>

#include "engine/object/type.h"

namespace engine {

/// The root of all that has a described type and that a `Ref` can point to.
class Referent {
 public:
  using Self = Referent;

  Referent() = default;
  /// A copy is another thing: references to the original do not follow it.
  Referent(const Referent&) {}
  Referent& operator=(const Referent&) { return *this; }
  virtual ~Referent() { Retire(); }

  static const Type& StaticType();
  virtual const Type& GetType() const { return StaticType(); }

  /// How logs speak of this thing.
  virtual std::string Label() const;

 private:
  friend class Handle;
  friend class World;

  /// Empties every `Ref` that points here.
  void Retire();

  mutable uint32_t _slot = 0;  ///< Taken when the first `Ref` is made.
};

/// A plain record that has derived kinds, is shared through `std::shared_ptr`, or subscribes to events.
class Record : public Referent {
  ZV_TYPE(Record, Referent);
};

/// The untyped part of a `Ref`: a slot in one table, and the generation that the slot had when it was taken.
class Handle {
 public:
  Handle() = default;
  explicit Handle(const Referent* target);

  bool IsAlive() const { return s_slots[_slot].generation == _generation; }
  Referent* Target() const { return IsAlive() ? s_slots[_slot].target : nullptr; }
  /// Unique to the target, also after its death. Never use it for ordering: it differs from run to run.
  uint64_t Identity() const { return uint64_t{_generation} << 32 | _slot; }

 private:
  friend class Referent;

  struct Slot {
    Referent* target;
    uint32_t generation;
    uint32_t nextFree;
  };

  static uint32_t TakeSlot(Referent* target);
  static void ReleaseSlot(uint32_t slot);

  /// Slot 0 is never alive, so an empty handle needs no test of its own.
  static inline constinit Slot s_emptySlot{nullptr, 1, 0};
  static inline constinit Slot* s_slots = &s_emptySlot;

  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// `thing` as a `T` (a class or an interface), or null when it is null or something else.
template <class T>
T* Cast(Referent* thing) {
  if constexpr (HasOwnType<T> && std::is_base_of_v<Referent, T>) {
    return thing && thing->GetType().IsA(T::StaticType()) ? static_cast<T*>(thing) : nullptr;
  } else {
    return dynamic_cast<T*>(thing);
  }
}

/// What a search or a resource look-up is after, without the template argument.
struct Wanted {
  template <class T>
  static Wanted Of() {
    const auto test = [](Referent& thing, const Type*) { return Cast<T>(&thing) != nullptr; };
    if constexpr (std::is_base_of_v<Referent, T>) {
      return {&T::StaticType(), test};
    } else {
      return {nullptr, test};
    }
  }
  static Wanted Of(const Type& type) {
    return {&type, [](Referent& thing, const Type* wanted) { return thing.GetType().IsA(*wanted); }};
  }
  static Wanted Exactly(const Type& type) {
    return {&type, [](Referent& thing, const Type* wanted) { return &thing.GetType() == wanted; }};
  }

  bool Accepts(Referent& thing) const { return test(thing, type); }
  std::string_view Name() const { return type ? std::string_view(type->name) : "component with that interface"; }

  const Type* type;  ///< Null for an interface.
  bool (*test)(Referent&, const Type*);
};

}  // namespace engine
