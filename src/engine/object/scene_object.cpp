/*
 * Keeps the tree of scene objects and the components on them. Each object is owned by the list of
 * its parent or, for a root, of its scene, and points back up with a plain pointer. A change to
 * the tree first puts the links and active flags in order and only then calls component hooks,
 * since those may change the tree again. Loops that call hooks or operations therefore run over
 * lists collected beforehand. Lookups go through Wanted, which lets one untyped search serve
 * classes and interfaces alike.
 */
#include "engine/object/scene_object.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/object/describe.h"
#include "engine/object/world.h"

namespace engine {

ZV_DESCRIBE(SceneObject, "") { ZV_OPERATIONS(SetActive); }

namespace {

/// Takes `item` out of `owners`. Searches from the back, where the short-lived things are.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  // The item must be in the list, as the result is used without a test.
  const auto place = std::find_if(owners.rbegin(), owners.rend(), [&](auto& each) { return each.get() == &item; });
  std::unique_ptr<T> taken = std::move(*place);
  // The base of a reverse iterator lies one element behind it, so stepping on once first gives the
  // forward iterator to the same element.
  owners.erase(std::next(place).base());
  return taken;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  if (!parent) return World::Get().ActiveScene()->AddRoot(std::move(name));
  SceneObject& child = *parent->_children.emplace_back(std::make_unique<SceneObject>());
  child._name = std::move(name);
  child._parent = parent.Get();
  // A new object is switched on and has no components, so copying the flag is enough and no
  // refresh is needed.
  child._active = parent->_active;
  parent->NotifyEnabled<Hook::ChildrenChanged>();
  return &child;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

std::string SceneObject::Label() const { return fmt::format("\"{}\"", Path()); }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) return LogError("{} cannot go to layer {}", Label(), layer);
  if (std::exchange(_layer, layer) != layer) NotifyEnabled<Hook::LayerChanged>();
}

void SceneObject::SetLayerOfTree(int layer) {
  // Tree returns a finished list, so a LayerChanged hook that moves objects does not disturb the
  // walk.
  for (const Ref<SceneObject>& object : Tree()) object->SetLayer(layer);
}

// Activity

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  // Below an inactive parent this changes no active flag and reaches no component; the switch then
  // takes effect when the parent comes up.
  RefreshActivity();
  if (_parent) _parent->NotifyEnabled<Hook::ChildrenChanged>();
}

void SceneObject::RefreshActivity() {
  SceneObject* const self = this;
  RefreshActivity({&self, 1});
}

void SceneObject::RefreshActivity(std::span<SceneObject* const> trees) {
  std::vector<Component*> changed;
  // All flags in all trees are settled before the first component is called, so a callback sees
  // the final state of the others.
  for (SceneObject* tree : trees) tree->CollectActivityChanges(changed);
  // What comes up first goes down last.
  std::ranges::stable_sort(changed, {}, [](const Component* component) {
    // With orders -2 and 5, going up sorts by -2, 5 and going down by -5, 2, so the component with
    // order 5 comes up last and goes down first. The stable sort keeps tree order among equals.
    return component->_owner->_active ? component->GetType().order : -component->GetType().order;
  });
  for (Component* component : changed) component->Refresh();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
  // The parent's flag already covers everything above it, which is why parents must be updated
  // before their children.
  const bool active = _activeSelf && !_doomed && (_parent ? _parent->_active : _scene->_playing);
  // When this flag stays the same, nothing below can change because of it, so the subtree is
  // skipped.
  if (std::exchange(_active, active) == active) return;
  for (const auto& component : _components) {
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : _children) child->CollectActivityChanges(changed);
}

// The tree

Ref<Scene> SceneObject::GetScene() const { return _parent ? _parent->GetScene() : _scene; }

Ref<SceneObject> SceneObject::Root() { return _parent ? _parent->Root() : this; }

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  if (_doomed || parent.Get() == _parent) return;
  // IsWithin is true for the object itself too, so this also refuses making it its own parent.
  if (parent && parent->IsWithin(this)) return LogError("{} cannot become a child of {}", Label(), parent->Label());

  const Ref<SceneObject> former = _parent;
  const Ref<SceneObject> adopter = parent;  // A callback may change what the caller's reference points to.
  // The world pose must be read before Relink, after which it would be worked out under the new
  // parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Without an adopter the object joins the roots of the scene it is in now; with one, the scene
  // argument is ignored.
  Relink(adopter.Get(), GetScene().Get());
  if (keep == Keep::WorldPose) {
    SetPose(position, rotation);
    SetWorldScale(scale);
  }

  // Comes after the pose is restored, so components that wake up here find the object in its final
  // place.
  RefreshActivity();
  for (const Ref<SceneObject>& object : Tree(Inactive::Skip)) object->NotifyEnabled<Hook::Reparented>();
  if (former) former->NotifyEnabled<Hook::ChildrenChanged>();
  if (adopter) adopter->NotifyEnabled<Hook::ChildrenChanged>();
}

bool SceneObject::IsWithin(const Ref<SceneObject>& ancestor) const {
  return this == ancestor.Get() || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) RaiseFault("child index out of range");
  return _children[index].get();
}

List<Ref<SceneObject>> SceneObject::Children() const {
  List<Ref<SceneObject>> children;
  for (const auto& child : _children) children.Add(child.get());
  return children;
}

List<Ref<SceneObject>> SceneObject::Tree(Inactive inactive) {
  std::vector<SceneObject*> found;
  CollectTree(inactive, found);
  List<Ref<SceneObject>> tree;
  tree.AddAll(found);
  return tree;
}

int SceneObject::SiblingIndex() const {
  const Owned& siblings = Siblings();
  // Linear in the number of siblings. An object that is not in the list gets the sibling count.
  return static_cast<int>(std::ranges::find(siblings, this, &Owned::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  // A doomed object is no longer in the list from which Detach would take it.
  if (_doomed) return;
  std::unique_ptr<SceneObject> self = Detach();
  Owned& siblings = Siblings();
  // The limit is the size without this object: with A, B, C, moving A to 5 clamps to 2 and gives
  // B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  if (_parent) _parent->NotifyEnabled<Hook::ChildrenChanged>();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // For "a/b" the step is "a" and the rest "b". For "a" alone, min keeps the start at 1, within
  // the string, and the rest is empty.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step.empty() || step == ".") return Find(rest);
  if (step == "..") return _parent ? _parent->Find(rest) : nullptr;

  const bool anyDepth = step == "**";
  // "**" first stands for no levels at all, by trying the rest from here. The loop then hands the
  // whole path, "**" included, to each child, which adds one level at a time.
  Ref<SceneObject> found = anyDepth ? Find(rest) : nullptr;
  for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
    // When the rest is not found below one child, the loop goes on, so a later sibling of the same
    // name can still match.
    if (anyDepth || (*child)->_name == step) found = (*child)->Find(anyDepth ? path : rest);
  }
  return found;
}

SceneObject::Owned& SceneObject::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

std::unique_ptr<SceneObject> SceneObject::Detach() { return Take(Siblings(), *this); }

void SceneObject::Relink(SceneObject* parent, Scene* scene) {
  // Detach finds the old list through _parent and _scene, so it must come before they change.
  std::unique_ptr<SceneObject> self = Detach();
  _parent = parent;
  _scene = parent ? nullptr : scene;
  Siblings().push_back(std::move(self));
  MarkPoseStale();
}

void SceneObject::CollectTree(Inactive inactive, std::vector<SceneObject*>& found) {
  found.push_back(this);
  for (const auto& child : _children) {
    // Only children are tested: the object where the walk starts is included even when it is
    // switched off.
    if (child->_activeSelf || inactive == Inactive::Include) child->CollectTree(inactive, found);
  }
}

// Components

Ref<Component> SceneObject::Add(const Type& type) {
  if (!type.create || !type.IsA(Component::StaticType())) RaiseFault(type.FullName() + " cannot be added to an object");
  Component& component = *_components.emplace_back(static_cast<Component*>(type.create().release()));
  component._owner = this;
  // Owner, hooks and registration must be in place before Refresh, which may already run the
  // component's own code.
  _hooks |= type.hooks;
  World::Get().Register(component);
  component.Refresh();
  return &component;
}

std::unique_ptr<Component> SceneObject::TakeComponent(Component& component) {
  std::unique_ptr<Component> taken = Take(_components, component);
  // Another component may share a hook with the one taken, so the bits are gathered anew from
  // those that remain.
  _hooks = 0;
  for (const auto& each : _components) _hooks |= each->GetType().hooks;
  return taken;
}

Component* SceneObject::FindComponent(const Wanted& wanted) const {
  for (const auto& component : _components) {
    if (wanted.Accepts(*component)) return component.get();
  }
  return nullptr;
}

std::vector<Component*> SceneObject::FindComponents(const Wanted& wanted) const {
  std::vector<Component*> found;
  for (const auto& component : _components) {
    if (wanted.Accepts(*component)) found.push_back(component.get());
  }
  return found;
}

Component* SceneObject::FindInParents(const Wanted& wanted) const {
  Component* found = FindComponent(wanted);
  return found || !_parent ? found : _parent->FindInParents(wanted);
}

Component* SceneObject::FindInChildren(const Wanted& wanted, Inactive inactive) const {
  Component* found = FindComponent(wanted);
  for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
    // Tests the child's own switch, not IsActive, so a search also works below an object that is
    // itself inactive.
    if ((*child)->_activeSelf || inactive == Inactive::Include) found = (*child)->FindInChildren(wanted, inactive);
  }
  return found;
}

void SceneObject::CollectInChildren(const Wanted& wanted, Inactive inactive, std::vector<Component*>& found) const {
  std::ranges::copy(FindComponents(wanted), std::back_inserter(found));
  for (const auto& child : _children) {
    if (child->_activeSelf || inactive == Inactive::Include) child->CollectInChildren(wanted, inactive, found);
  }
}

// Returns a copy, because a hook may add or remove components while the caller loops. Callers test
// each component again just before its call.
std::vector<Component*> SceneObject::Listeners(Hook hook) const {
  std::vector<Component*> listeners;
  for (const auto& component : _components) {
    if (component->GetType().hooks & HookBit(hook)) listeners.push_back(component.get());
  }
  return listeners;
}

// Messages

void SceneObject::Send(std::string_view message, const Value& argument, IfUnheard unheard) {
  if (!Deliver(message, argument) && unheard == IfUnheard::Log) LogError("{} has no receiver of {}", Label(), message);
}

void SceneObject::Broadcast(std::string_view message, const Value& argument, IfUnheard unheard) {
  bool heard = false;
  // The |= has no short circuit, so every object gets the message even after one has heard it.
  for (const Ref<SceneObject>& object : Tree(Inactive::Skip)) heard |= object->Deliver(message, argument);
  if (!heard && unheard == IfUnheard::Log) LogError("Nothing within {} receives {}", Label(), message);
}

bool SceneObject::Deliver(std::string_view message, const Value& argument) {
  bool heard = false;
  for (Component* component : FindComponents(Wanted::Of<Component>())) {
    const Operation* operation = component->GetType().FindOperation(message);
    // Tested anew for each component, since an earlier operation may have switched this object off
    // or doomed a later component.
    if (!operation || !_active || component->_doomed) continue;
    heard = true;
    Guarded(component, message, [&] { operation->call(*component, {&argument, 1}); });
  }
  return heard;
}

}  // namespace engine
