#pragma once

#include "game/prelude.h"

namespace game {

/// The base of what a style manager holds.
class zvStyleEntry : public Record {
  ZV_TYPE(zvStyleEntry, Record);

 public:
  std::string id;
};

/// The base of a kind of manager `T` of which there are several, told apart by their `id`.
template <class T>
class zvStyleManager : public Component {
  ZV_GENERIC_TYPE(zvStyleManager, Component) { ZV_FIELDS(id); }

 public:
  /// Nothing is ever removed, so after a change of scene an entry may be empty.
  static inline Static<OrderedMap<std::string, Ref<T>>> managersByName;
  /// Set by the derived kind once it has searched the scenes for its managers.
  static inline Static<bool> checkedForManagers;

  std::string id;

  /// Replaces any manager of the same id.
  static void AddManager(const Ref<T>& manager) { managersByName->Set(manager->id, manager); }
  /// Empty, after an error, for an id that was never added.
  static Ref<T> GetManagerById(std::string_view managerId) {
    if (!managersByName->Contains(managerId)) LogError("Manager Not Found {}", managerId);
    return managersByName->Get(managerId);
  }
};

}  // namespace game
