#pragma once

#include "game/prelude.h"

namespace game {

/// Where a manager is looked for while its cached instance is gone, in this order. Each manager keeps its own rule.
struct ManagerSearch {
  bool byType = true;       ///< The oldest active one in the loaded scenes.
  std::string_view byName;  ///< The one on the object of this name; with `create`, one is added to it if it has none.
  std::string_view create;  ///< Failing those, a new one on a new object of this name. Empty: none is made.
  bool keep = false;        ///< The object found by name or made here outlives scene loads.
};

/// The cached instance of a manager that has no base of its own, for as long as the engine runs.
template <class T>
Ref<T>& CachedManager() {
  static Static<Ref<T>> s_instance;
  return *s_instance;
}

/// `cache`, or failing that the manager that `search` finds, which is cached. Empty when it finds none.
template <class T>
Ref<T> FindManager(Ref<T>& cache, const ManagerSearch& search) {
  if (cache) return cache;
  if (search.byType) cache = FindInScenes<T>();
  if (cache) return cache;
  Ref<SceneObject> holder = search.byName.empty() ? nullptr : World::Get().FindByName(search.byName);
  if (holder) {
    cache = search.create.empty() ? holder->Get<T>() : holder->GetOrAdd<T>();
  } else if (!search.create.empty()) {
    holder = SceneObject::Create(std::string(search.create));
    cache = holder->Add<T>();
  }
  if (cache && search.keep) World::Get().KeepAcrossLoads(holder);
  return cache;
}

/// The same, cached in `CachedManager<T>`.
template <class T>
Ref<T> FindManager(const ManagerSearch& search) {
  return FindManager(CachedManager<T>(), search);
}

/// A manager that is set up when it is first asked for, rather than when it is created.
class zvSingletonBase : public Component {
  ZV_TYPE(zvSingletonBase, Component);

 public:
  bool isInited = false;
  bool isApplicationQuitting = false;

  /// Runs `Init` the first time only, so `Init` may itself ask for the instance.
  void Initialize();

 protected:
  virtual void Init() {}
  void Quitting() override { isApplicationQuitting = true; }
};

/// The base of a manager `T` that a scene must hold: it is looked for, and never created.
template <class T>
class zvSingleton : public zvSingletonBase {
 public:
  /// Empty, after a warning, when the scenes hold none.
  static Ref<T> Instance() {
    const Ref<T> instance = FindManager(*s_instance, {});
    if (instance) {
      instance->zvSingletonBase::Initialize();
    } else {
      LogWarning("SINGLETON NOT FOUND {}", T::StaticType().FullName());
    }
    return instance;
  }
  static bool IsFound() { return *s_instance || Instance(); }

 protected:
  static inline Static<Ref<T>> s_instance;
};

/// The base of a service `T` that is created when the scenes hold none. It goes with its scene unless it asks to stay.
template <class T>
class zvDynamicSingleton : public zvSingletonBase {
 public:
  /// Never empty.
  static Ref<T> Instance() {
    const Ref<T> instance = TempInstance();
    instance->zvSingletonBase::Initialize();
    return instance;
  }
  /// The instance, without running its `Init`.
  static Ref<T> TempInstance() {
    if (*s_instance) return *s_instance;
    const std::string name = T::ObjectName();
    return FindManager(*s_instance, {.create = name});
  }
  static bool IsFound() { return true; }

  /// What the created object is called. A service that wants another name declares its own `ObjectName`.
  static std::string ObjectName() { return T::StaticType().FullName(); }

 protected:
  static inline Static<Ref<T>> s_instance;
};

}  // namespace game
