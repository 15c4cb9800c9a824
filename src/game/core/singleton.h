#pragma once

#include "game/prelude.h"

namespace game {

/// The component in `cache`; failing that the oldest active one in the scenes, or a new one on an object of its own.
template <class T>
Ref<T> FindOrCreate(Ref<T>& cache, std::string_view objectName) {
  if (!cache) cache = FindInScenes<T>();
  if (!cache) cache = SceneObject::Create(std::string(objectName))->Add<T>();
  return cache;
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
    if (!*s_instance) *s_instance = FindInScenes<T>();
    const Ref<T> instance = *s_instance;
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
  static Ref<T> TempInstance() { return *s_instance ? *s_instance : FindOrCreate(*s_instance, T::ObjectName()); }
  static bool IsFound() { return true; }

  /// What the created object is called. A service that wants another name declares its own `ObjectName`.
  static std::string ObjectName() { return T::StaticType().FullName(); }

 protected:
  static inline Static<Ref<T>> s_instance;
};

}  // namespace game
