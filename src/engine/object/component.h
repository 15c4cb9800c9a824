#pragma once

#include <cstddef>
#include <new>

#include "engine/object/hook.h"
#include "engine/object/list.h"
#include "engine/object/object.h"
#include "engine/object/routine.h"

namespace engine {

class Camera;
class Collider;
class Reader;
class SceneObject;
struct Collision;
struct ParticleHits;
struct RootMotion;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A piece of behaviour or data on a scene object. The engine calls only the hooks that a class overrides.
class Component : public Object {
  ZV_TYPE(Component, Object);

 public:
  /// The scene object that carries this component. Not yet known in a constructor.
  Ref<SceneObject> Owner() const;
  const std::string& Name() const override;
  std::string Label() const override;
  bool IsDoomed() const override;

  /// The component's own switch, whatever its object's is.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from Enabled to Disabled: enabled, and on an active object.
  bool IsLive() const { return _live; }

  // The searches of `SceneObject`, starting from the owner. They are defined in scene_object.h.

  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetOrAdd() const;
  template <class T>
  List<Ref<T>> GetAll() const;
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

  /// Runs the routine at once up to its first wait. It survives disabling, and dies when the object is deactivated.
  /// On an inactive object it is logged and dropped.
  RoutineHandle Start(Routine routine);
  void StopRoutines() { ++_routineEpoch; }

  /// Calls one of this class's operations after `delay` seconds of game time, also when disabled or inactive.
  void CallLater(std::string_view operation, float delay);
  void CallRepeatedly(std::string_view operation, float delay, float interval);
  /// Without a name, all of this component's pending calls.
  void CancelCalls(std::string_view operation = {});
  bool IsCallPending(std::string_view operation) const;

  // Components of one size come from one pool, so that those which a phase calls in turn lie close in memory.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
    ::operator delete(memory, size, alignment);
  }

  /// For the engine's subsystems: runs one hook under the fault net.
  template <Hook kHook, class... Args>
  void Call(const Args&... args) {
    Guarded(this, HookName(kHook), [&] {
#define ZV_CALL_HOOK(Name) \
  if constexpr (kHook == Hook::Name) Name(args...);
      ZV_EACH_HOOK(ZV_CALL_HOOK)
#undef ZV_CALL_HOOK
    });
  }

 protected:
  // Life. Override hooks as protected, so that derived classes can be described too.

  /// Once, when the object is first active, even if this component is disabled. Authored fields are set.
  virtual void Created() {}
  /// When content has filled its fields, as a scene or a template is built: report what is wrong to `reader`.
  virtual void Loaded(Reader& /*reader*/) {}
  virtual void Enabled() {}
  /// Once, before the first phase that finds the component enabled.
  virtual void Started() {}
  virtual void Disabled() {}
  /// At the end of the frame of `Destroy`, if Created has run. References to the doomed still hold.
  virtual void Destroyed() {}
  /// Before a single-mode load destroys anything.
  virtual void SceneUnloading() {}
  virtual void Quitting() {}

  // The phases of a frame, in order.

  virtual void PhysicsStep() {}
  virtual void Frame() {}
  virtual void Animate() {}
  virtual void LateFrame() {}
  virtual void SolveIK() {}
  virtual void PostIK() {}

  // Changes to the owner, told to enabled components.

  /// The world pose went stale. Not told again until someone has read it; only take note here, and read it later.
  virtual void Moved() {}
  /// The owner, or an object above it, has another parent.
  virtual void Reparented() {}
  virtual void ChildrenChanged() {}
  virtual void LayerChanged() {}

  // From physics, particles and the animator, told to disabled components too.

  virtual void CollisionBegan(const Collision& /*collision*/) {}
  virtual void CollisionStayed(const Collision& /*collision*/) {}
  virtual void CollisionEnded(const Collision& /*collision*/) {}
  virtual void TriggerBegan(const Ref<Collider>& /*other*/) {}
  virtual void TriggerStayed(const Ref<Collider>& /*other*/) {}
  virtual void TriggerEnded(const Ref<Collider>& /*other*/) {}
  virtual void JointBroke(float /*force*/) {}
  virtual void ParticlesHit(const ParticleHits& /*hits*/) {}
  /// Overriding this takes the root motion: the animator then leaves the object where it is.
  virtual void RootMoved(const RootMotion& /*motion*/) {}

  // From the renderer, told to enabled components.

  /// The camera on this object is about to render.
  virtual void AboutToRender() {}
  /// A renderer on this object has passed the culling of `camera`.
  virtual void AboutToBeDrawn(const Ref<Camera>& /*camera*/) {}

 private:
  friend class Copier;
  friend class RoutineRunner;
  friend class SceneObject;
  friend class TreeBuilder;
  friend class Scheduler;
  friend class World;

  /// Runs whichever of Created, Enabled and Disabled is due.
  void Refresh();

  SceneObject* _owner = nullptr;
  uint32_t _routineEpoch = 0;  ///< Routines started under an earlier one are dead.
  bool _enabled = true;
  bool _created = false;
  bool _inCreated = false;
  bool _live = false;
  bool _started = false;
  bool _destroyed = false;
};

}  // namespace engine
