#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/value.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/list.h"

namespace engine {

class Scene;

/// What re-parenting leaves unchanged.
enum class Keep { WorldPose, LocalPose };
/// What to do about a named message that nobody receives.
enum class IfUnheard { Log, Ignore };

/// A node of a scene's tree: a name, a pose, components and children.
class SceneObject final : public Object {
  ZV_TYPE(SceneObject, Object);

 public:
  /// Makes an empty object at the origin of `parent`, or of the active scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  std::string Label() const override;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  /// A number outside 0..31 is logged and changes nothing.
  void SetLayer(int layer);
  void SetLayerOfTree(int layer);
  /// A promise by content that neither this object nor any below it will move, so that they may be batched.
  bool IsStatic() const { return _static || (_parent && _parent->IsStatic()); }
  void SetStatic(bool isStatic) { _static = isStatic; }

  /// True when this object and all above it are switched on, none is doomed, and their scene is playing.
  bool IsActive() const { return _active; }
  bool IsActiveSelf() const { return _activeSelf; }
  /// Runs Created, Enabled or Disabled throughout the subtree before it returns.
  void SetActive(bool active);
  bool IsDoomed() const override { return _doomed || (_parent && _parent->IsDoomed()); }

  // The tree. A doomed object is no longer among its parent's children.

  Ref<Scene> GetScene() const;
  Ref<SceneObject> Parent() const { return _parent; }
  Ref<SceneObject> Root();
  /// An empty `parent` makes this a root of its scene. Making an object its own ancestor is logged and refused.
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
  /// True also for the object itself.
  bool IsWithin(const Ref<SceneObject>& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<SceneObject> Child(int index) const;
  List<Ref<SceneObject>> Children() const;
  /// This object and all below it, depth first.
  List<Ref<SceneObject>> Tree(Inactive inactive = Inactive::Include);
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  /// Follows names joined by slashes, active or not. ".." goes up, and "**" stands for any number of levels.
  Ref<SceneObject> Find(std::string_view path);

  // The pose relative to the parent. Writing a NaN is a fault.

  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  Vec3 LocalEuler() const { return StableEuler(_localRotation); }
  void SetLocalPosition(const Vec3& position) { SetLocalPose(position, _localRotation); }
  void SetLocalRotation(const Quat& rotation) { SetLocalPose(_localPosition, rotation); }
  void SetLocalPose(const Vec3& position, const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEuler(const Vec3& degrees);

  // The pose in the world.

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  /// Exact unless a rotated object lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  /// Degrees in 0..360. Angles that were written read back as written, also past the poles.
  Vec3 Euler() const { return StableEuler(Rotation()); }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetPose(const Vec3& position, const Quat& rotation);
  void SetEuler(const Vec3& degrees);
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(const Vec3& point, const Vec3& up = kUp);
  /// Turns about the object's own axes.
  void Rotate(const Vec3& degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  const Mat4& LocalToWorld() const {
    if (_poseIsStale) RefreshPose();
    return _localToWorld;
  }
  /// Changes whenever the world pose may have.
  uint32_t PoseVersion() const;
  Vec3 PointToWorld(const Vec3& point) const { return Vec3(LocalToWorld() * Vec4(point, 1)); }
  Vec3 PointToLocal(const Vec3& point) const;
  Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(const Vec3& direction) const { return Inverse(Rotation()) * direction; }

  // Components. `T` is a class, which includes its derived classes, or an interface.

  /// On an active object, Created and Enabled have run when this returns.
  template <class T>
  Ref<T> Add() {
    static_assert(HasOwnType<T> && std::is_base_of_v<Component, T>, "a component needs its own ZV_TYPE");
    return static_cast<T*>(Add(T::StaticType()).Get());
  }
  Ref<Component> Add(const Type& type);
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
  }
  template <class T>
  Ref<T> Get() const {
    return Cast<T>(FindComponent(Wanted::Of<T>()));
  }
  /// Leaves out classes derived from `T`.
  template <class T>
  Ref<T> GetExactly() const {
    return Cast<T>(FindComponent(Wanted::Exactly(T::StaticType())));
  }
  template <class T>
  List<Ref<T>> GetAll() const {
    return Narrow<T>(FindComponents(Wanted::Of<T>()));
  }
  /// Looks at this object first, then upward.
  template <class T>
  Ref<T> GetInParents() const {
    return Cast<T>(FindInParents(Wanted::Of<T>()));
  }
  /// Looks at this object first, then depth first. `inactive` is about subtrees switched off below this object.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return Cast<T>(FindInChildren(Wanted::Of<T>(), inactive));
  }
  template <class T>
  List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Component*> found;
    CollectInChildren(Wanted::Of<T>(), inactive, found);
    return Narrow<T>(found);
  }
  Component* FindComponent(const Wanted& wanted) const;
  std::vector<Component*> FindComponents(const Wanted& wanted) const;

  // Named messages call the operation of that name on each component of an active object, enabled or not.

  void Send(std::string_view message, const Value& argument = {}, IfUnheard unheard = IfUnheard::Log);
  /// Sends to this object and every active one below it.
  void Broadcast(std::string_view message, const Value& argument = {}, IfUnheard unheard = IfUnheard::Log);

  // For the engine's subsystems.

  /// Whether a component here overrides the hook.
  bool Wants(Hook hook) const { return (_hooks & HookBit(hook)) != 0; }
  /// Calls a hook on this object's components for as long as it is active, on disabled ones too.
  template <Hook kHook, class... Args>
  void Notify(const Args&... args) {
    if (!Wants(kHook)) return;
    for (Component* component : Listeners(kHook)) {
      if (_active && !component->_doomed) component->Call<kHook>(args...);
    }
  }
  template <Hook kHook, class... Args>
  void NotifyEnabled(const Args&... args) {
    if (!Wants(kHook)) return;
    for (Component* component : Listeners(kHook)) {
      if (component->IsLive()) component->Call<kHook>(args...);
    }
  }

 private:
  friend class Copier;
  friend class Scene;
  friend class TreeBuilder;
  friend class World;
  using Owned = std::vector<std::unique_ptr<SceneObject>>;

  template <class T>
  static List<Ref<T>> Narrow(const std::vector<Component*>& components) {
    List<Ref<T>> narrowed;
    for (Component* component : components) narrowed.Add(Cast<T>(component));
    return narrowed;
  }

  Owned& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  /// Moves the object under `parent`, or to the roots of `scene`, without telling anyone.
  void Relink(SceneObject* parent, Scene* scene);
  std::unique_ptr<Component> TakeComponent(Component& component);
  void CollectTree(Inactive inactive, std::vector<SceneObject*>& found);

  /// Brings the active flags of the given trees up to date, then tells the components.
  static void RefreshActivity(std::span<SceneObject* const> trees);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);

  void SetWorldScale(const Vec3& scale);
  void MarkPoseStale();
  void RefreshPose() const;
  Vec3 StableEuler(const Quat& rotation) const;

  Component* FindInParents(const Wanted& wanted) const;
  Component* FindInChildren(const Wanted& wanted, Inactive inactive) const;
  void CollectInChildren(const Wanted& wanted, Inactive inactive, std::vector<Component*>& found) const;
  std::vector<Component*> Listeners(Hook hook) const;
  bool Deliver(std::string_view message, const Value& argument);

  std::string _name;
  std::string _tag;
  Scene* _scene = nullptr;  ///< Set on roots only.
  SceneObject* _parent = nullptr;
  Owned _children;
  std::vector<std::unique_ptr<Component>> _components;
  uint32_t _hooks = 0;
  int _layer = 0;
  bool _activeSelf = true;
  bool _active = false;
  bool _static = false;

  Vec3 _localPosition{0};
  Quat _localRotation = kIdentity;
  Vec3 _localScale{1};
  Vec3 _lastEuler{0};
  mutable bool _poseIsStale = true;  ///< When set, it is set on everything below as well.
  mutable uint32_t _poseVersion = 0;
  mutable Quat _rotation = kIdentity;
  mutable Mat4 _localToWorld{1};
};

template <class T>
Ref<T> Component::Get() const {
  return _owner->Get<T>();
}
template <class T>
Ref<T> Component::GetOrAdd() const {
  return _owner->GetOrAdd<T>();
}
template <class T>
List<Ref<T>> Component::GetAll() const {
  return _owner->GetAll<T>();
}
template <class T>
Ref<T> Component::GetInParents() const {
  return _owner->GetInParents<T>();
}
template <class T>
Ref<T> Component::GetInChildren(Inactive inactive) const {
  return _owner->GetInChildren<T>(inactive);
}
template <class T>
List<Ref<T>> Component::GetAllInChildren(Inactive inactive) const {
  return _owner->GetAllInChildren<T>(inactive);
}

}  // namespace engine
