/*
 * Loads and leaves scenes, searches their objects, and makes and destroys them. Destruction has
 * two steps: `Destroy` and `DoomContents` mark an object, switch it off and hand it to `_doomed`;
 * `BuryDoomed` later calls the `Destroyed` hooks, drops the components from the search tables and
 * frees it all. Scenes on their way out wait in `_unloading` in the same manner. Load requests are
 * only noted, and `EndFrame` acts on them after the burial, with a switch ahead of an additive
 * load. A loaded scene comes alive in `Play`, once its tree is whole.
 */
#include "engine/object/world.h"

#include <malloc.h>

#include <algorithm>
#include <bit>

#include "engine/app/log.h"
#include "engine/content/content.h"
#include "engine/content/copier.h"
#include "engine/content/placement_fields.h"
#include "engine/content/tree_builder.h"
#include "engine/object/clock.h"
#include "engine/object/routine_runner.h"
#include "engine/object/scene_time.h"
#include "engine/object/scheduler.h"
#include "engine/object/static.h"

namespace engine {
namespace {

/// Game time at which the scene last loaded singly began to play.
Static<float> sceneLoadedAt;

Routine DestroyLater(Object* object, float delay) {
  co_await Seconds(delay);
  World::Get().Destroy(*object);
}

/// Hands what the C allocator keeps free back to the system, as a scene that was left has just freed a great deal.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::optional<std::string> FindSceneOrLog(std::string_view nameOrPath) {
  std::optional<std::string> path = Content::Get().FindScene(nameOrPath);
  if (!path) LogError("There is no scene \"{}\"", nameOrPath);
  return path;
}

/// The components that go when `object` does.
std::vector<Component*> ComponentsOf(Object& object) {
  if (auto* component = Cast<Component>(&object)) return {component};
  std::vector<Component*> components;
  if (const auto* tree = Cast<SceneObject>(&object)) {
    for (const auto& each : tree->GetAllInChildren<Component>(Inactive::Include)) components.push_back(each.Get());
  }
  return components;
}

}  // namespace

struct World::PendingLoad {
  explicit PendingLoad(const std::string& path) : scene(std::make_unique<Scene>(path)), builder(*scene) {}

  // Declared before `builder`, since members are made in this order and the builder is given the
  // scene.
  std::unique_ptr<Scene> scene;
  TreeBuilder builder;
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

World::World() : _scheduler(std::make_unique<Scheduler>()), _routines(std::make_unique<RoutineRunner>()) {
  _scenes.push_back(std::make_unique<Scene>(""));
  _scenes.front()->_playing = true;
  _persistent._playing = true;
}

World::~World() = default;

// Scenes

List<Ref<Scene>> World::Scenes() const {
  List<Ref<Scene>> scenes;
  for (const auto& scene : _scenes) scenes.Add(scene.get());
  return scenes;
}

// Only notes the path, so the current scene lives on until `EndFrame`. The last good request of a
// frame wins; a name that is not found leaves an earlier one standing.
bool World::LoadScene(std::string_view nameOrPath) {
  const auto path = FindSceneOrLog(nameOrPath);
  if (path) _nextScene = path;
  return path.has_value();
}

bool World::LoadScene(int buildIndex) { return LoadScene(Content::Get().Project()["scenes"][buildIndex].AsText()); }

// Loads queue up and are built one at a time. The status is shared, so the caller can still read
// it once its `PendingLoad` is gone.
std::shared_ptr<const SceneLoad> World::LoadSceneAdditively(std::string_view nameOrPath) {
  const auto path = FindSceneOrLog(nameOrPath);
  return path ? _additiveLoads.emplace_back(std::make_unique<PendingLoad>(*path))->status : nullptr;
}

void World::UnloadScene(const Ref<Scene>& additive) {
  const auto place = std::ranges::find(_scenes, additive.Get(), &std::unique_ptr<Scene>::get);
  if (place == _scenes.begin() || place == _scenes.end()) return;
  Scene& scene = *_unloading.emplace_back(std::move(*place));
  _scenes.erase(place);
  DoomContents({&scene});
}

bool World::CanLoadScene(std::string_view nameOrPath) { return Content::Get().FindScene(nameOrPath).has_value(); }

// Moves the whole tree that the object belongs to. A doomed tree, or one in a scene that does not
// play yet, stays where it is.
void World::KeepAcrossLoads(const Ref<SceneObject>& object) {
  const Ref<SceneObject> root = object->Root();
  if (!root->_doomed && root->_scene->_playing) root->Relink(nullptr, &_persistent);
}

void World::RehearseScene(const std::string& path) {
  TreeBuilder(*_unloading.emplace_back(std::make_unique<Scene>(path))).BuildScene();
  BuryDoomed();
}

// Does not play the scene. `_unloading` owns it, so the reference is good only until the next
// `BuryDoomed`, which `EndFrame` runs.
Scene& World::StageScene(const std::string& path) {
  Scene& scene = *_unloading.emplace_back(std::make_unique<Scene>(path));
  TreeBuilder(scene).BuildScene();
  return scene;
}

void World::EndFrame() {
  BuryDoomed();
  if (_nextScene) {
    // Emptied first, so that a load asked for by a hook during the switch is kept for the next
    // frame.
    SwitchScene(*std::exchange(_nextScene, std::nullopt));
  } else if (!_additiveLoads.empty()) {
    AdvanceAdditiveLoad();
  }
}

void World::Shutdown() {
  _scheduler->Run<Hook::Quitting>();
  DestroyScenes(/*keptToo=*/true);
  DoomContents({&_backstage});
  BuryDoomed();
  _routines->Clear();
  // Assets outlast the last `Destroyed` hook, which may still use them.
  _assets.clear();
}

float SinceSceneLoaded() { return Clock::Now() - *sceneLoadedAt; }

void World::SwitchScene(const std::string& path) {
  _scheduler->Run<Hook::SceneUnloading>();
  DestroyScenes(/*keptToo=*/false);
  _scenes.clear();
  GiveBackFreedMemory();
  // The scene is built before it plays, and the load time is set before `Play`, so hooks that run
  // there already count from this load.
  Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(path));
  TreeBuilder(scene).BuildScene();
  *sceneLoadedAt = Clock::Now();
  Play(scene);
}

void World::AdvanceAdditiveLoad() {
  // A count rather than a time, so that a load takes the same frames on every machine.
  constexpr int kWorkPerFrame = 600;
  PendingLoad& load = *_additiveLoads.front();
  load.status->progress = load.builder.BuildScene(kWorkPerFrame);
  if (load.status->progress < 1) return;

  // Done is set and the queue popped before `Play`, so hooks that run there find the load
  // finished. The pop ends `load`, whose scene has been moved out by then.
  load.status->isDone = true;
  Scene& scene = *_scenes.emplace_back(std::move(load.scene));
  _additiveLoads.pop_front();
  Play(scene);
}

void World::Play(Scene& scene) {
  scene._playing = true;
  SceneObject::RefreshActivity(RootsOf({&scene}));
  OnSceneLoaded(&scene);
}

// Searches

void World::Register(Component& component) {
  ComponentsOfType& ofType = _componentsByType[&component.GetType()];
  // A search decides on a type by one of its components, so a type without any is decided on when it gets one.
  if (ofType.empty()) ++_typesSeen;
  ofType[component.Serial()] = &component;
}

// The list is kept for each pair of type and test, and made anew only when `_typesSeen` has moved.
// A type that has since lost its components may stay in it, as its empty table gives no results.
const std::vector<const World::ComponentsOfType*>& World::Accepted(const Wanted& wanted) const {
  AcceptedTypes& accepted = _acceptedTypes[{wanted.type, wanted.test}];
  if (accepted.typesSeen == _typesSeen) return accepted.components;
  accepted.typesSeen = _typesSeen;
  accepted.components.clear();
  for (const auto& [type, components] : _componentsByType) {
    if (!components.empty() && wanted.Accepts(*components.begin()->second)) accepted.components.push_back(&components);
  }
  return accepted.components;
}

std::vector<Component*> World::FindComponents(const Wanted& wanted, Inactive inactive, size_t most) const {
  const auto isFindable = [inactive](const Component& component) {
    const SceneObject& owner = *component._owner;
    if (inactive == Inactive::Skip) return owner.IsActive() && !component._doomed;
    return !component.IsDoomed() && owner.GetScene()->IsPlaying();
  };

  std::vector<Component*> found;
  for (const ComponentsOfType* components : Accepted(wanted)) {
    size_t taken = 0;
    // Stopping early needs each type's table in order of serial. With `most` 1 and two types whose
    // first serials are 7 and 4, both are taken, and the sort and cut below leave 4.
    for (auto each = components->begin(); each != components->end() && taken < most; ++each) {
      if (!isFindable(*each->second)) continue;
      found.push_back(each->second);
      ++taken;
    }
  }
  std::ranges::sort(found, {}, &Component::Serial);
  found.resize(std::min(found.size(), most));
  return found;
}

Ref<SceneObject> World::FindByName(std::string_view name) const {
  const std::string_view first = name.substr(0, name.find('/'));
  for (SceneObject* object : AllObjects(Inactive::Skip)) {
    // For "Arm/Hand" an object named "Arm" is asked for "/Hand"; for plain "Arm" it is asked for
    // an empty path. If the result is missing or inactive, the next namesake gets its turn.
    const Ref<SceneObject> found = object->Name() == first ? object->Find(name.substr(first.size())) : nullptr;
    if (found && found->IsActive()) return found;
  }
  return nullptr;
}

Ref<SceneObject> World::FindByTag(std::string_view tag) const {
  const auto all = FindAllByTag(tag);
  return all.IsEmpty() ? nullptr : all.First();
}

List<Ref<SceneObject>> World::FindAllByTag(std::string_view tag) const {
  List<Ref<SceneObject>> found;
  for (SceneObject* object : AllObjects(Inactive::Skip)) {
    if (object->Tag() == tag) found.Add(object);
  }
  return found;
}

std::vector<SceneObject*> World::RootsOf(const std::vector<const Scene*>& scenes) {
  std::vector<SceneObject*> roots;
  for (const Scene* scene : scenes) {
    for (const auto& root : scene->_roots) roots.push_back(root.get());
  }
  return roots;
}

std::vector<SceneObject*> World::AllObjects(Inactive inactive) const {
  std::vector<const Scene*> scenes;
  for (const auto& scene : _scenes) scenes.push_back(scene.get());
  scenes.push_back(&_persistent);

  std::vector<SceneObject*> objects;
  for (SceneObject* root : RootsOf(scenes)) {
    if (root->IsActive() || inactive == Inactive::Include) root->CollectTree(inactive, objects);
  }
  return objects;
}

// FNV-1a, but over whole 32-bit words in place of bytes. It takes bit patterns, so 0 and -0
// differ, and it depends on the order of the objects.
uint64_t World::StateHash() const {
  constexpr uint64_t kFnvOffset = 14695981039346656037u;
  constexpr uint64_t kFnvPrime = 1099511628211u;
  uint64_t hash = kFnvOffset;
  for (const SceneObject* object : AllObjects(Inactive::Include)) {
    const Vec3& at = object->LocalPosition();
    const Quat& turn = object->LocalRotation();
    const Vec3& scale = object->LocalScale();
    for (const float part : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, scale.x, scale.y, scale.z}) {
      hash = (hash ^ std::bit_cast<uint32_t>(part)) * kFnvPrime;
    }
  }
  return hash;
}

// Making and destroying

Asset& World::Adopt(std::unique_ptr<Asset> asset) {
  const int serial = asset->Serial();
  return *(_assets[serial] = std::move(asset));
}

// A component is not copied alone: its object's whole tree is copied, and the component's
// counterpart in the copy is returned. `RefreshActivity` comes after the parent and pose are set,
// so hooks that it runs see them final.
Ref<Object> World::Instantiate(Object& original, const Ref<SceneObject>& parent, const Vec3* position,
                               const Quat* rotation) {
  Copier copier;
  if (auto* asset = Cast<Asset>(&original)) return &Adopt(copier.CopyAsset(*asset));

  const auto* component = Cast<Component>(&original);
  SceneObject& tree = component ? *component->_owner : static_cast<SceneObject&>(original);
  SceneObject& copy = copier.CopyTree(tree);
  SceneObject* const adopter = parent.Get();
  copy.Relink(adopter, ActiveScene().Get());
  if (!adopter) {
    // Without a parent the local pose is the world pose, so the original's world values are taken.
    // A tree at local (1, 0, 0) under a parent that is only moved by (10, 0, 0) gives a copy at
    // (11, 0, 0).
    copy.SetLocalPose(tree.Position(), tree.Rotation());
    copy.SetLocalScale(tree.WorldScale());
  }
  if (position && rotation) copy.SetPose(*position, *rotation);
  if (adopter) PlacementFields::Read(copier);
  copy.RefreshActivity();
  if (adopter) adopter->NotifyEnabled<Hook::ChildrenChanged>();
  return Cast<Object>(copier.Counterpart(&original));
}

// Frees nothing yet: callers up the stack may still use the object until `BuryDoomed`. The mark
// comes before the refresh that switches it off, and makes a second call do nothing.
void World::Destroy(Object& object) {
  if (object._doomed) return;
  if (auto* tree = Cast<SceneObject>(&object)) {
    tree->_doomed = true;
    _doomed.push_back(tree->Detach());
    tree->RefreshActivity();
    // `Detach` gives up ownership but must leave `_parent` set, which is read here.
    if (tree->_parent) tree->_parent->NotifyEnabled<Hook::ChildrenChanged>();
  } else if (auto* component = Cast<Component>(&object)) {
    component->_doomed = true;
    _doomed.push_back(component->_owner->TakeComponent(*component));
    component->StopRoutines();
    component->Refresh();
  } else if (auto adopted = _assets.extract(object.Serial())) {
    object._doomed = true;
    _doomed.push_back(std::move(adopted.mapped()));
  }
}

void World::Destroy(Object& object, float delay) {
  if (delay <= 0) return Destroy(object);
  _routines->StartTask(object, DestroyLater(&object, delay));
}

bool World::DoomContents(const std::vector<Scene*>& scenes) {
  // Gathered now, as the loop empties the lists. All are marked before the refresh, so its hooks
  // run with these roots already doomed, and a root that they make lands in the emptied list for a
  // later call.
  const std::vector<SceneObject*> roots = RootsOf({scenes.begin(), scenes.end()});
  for (Scene* scene : scenes) {
    for (auto& root : std::exchange(scene->_roots, {})) {
      root->_doomed = true;
      _doomed.push_back(std::move(root));
    }
  }
  SceneObject::RefreshActivity(roots);
  return !roots.empty();
}

void World::DestroyScenes(bool keptToo) {
  for (const auto& abandoned : std::exchange(_additiveLoads, {})) {
    abandoned->status->isDone = true;
    DoomContents({_unloading.emplace_back(std::move(abandoned->scene)).get()});
  }

  const auto doomAll = [&] {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    if (keptToo) scenes.push_back(&_persistent);
    return DoomContents(scenes);
  };
  // Dying objects may make new ones, such as a manager that is created on demand. After a few rounds nothing new
  // comes alive any more, which ends any chain.
  constexpr int kLivelyRounds = 4;
  // Goes on while hooks leave new roots or single doomed components behind. In round 4 the scenes
  // stop playing before the burial, so what its hooks make there is doomed in round 5 without
  // coming alive.
  for (int round = 1; doomAll() || !_doomed.empty(); ++round) {
    if (round == kLivelyRounds) {
      for (const auto& scene : _scenes) scene->_playing = false;
      _persistent._playing = !keptToo;
    }
    BuryDoomed();
  }
}

void World::BuryDoomed() {
  while (!_doomed.empty() || !_unloading.empty()) {
    // Destroyed hooks can doom more, or hang more on what is doomed.
    for (bool toldAny = true; std::exchange(toldAny, false);) {
      // By index, as hooks may add to both lists while they are walked. Passes repeat until one
      // finds nothing new.
      for (size_t index = 0; index < _doomed.size(); ++index) toldAny |= TellDestroyed(*_doomed[index]);
      for (size_t index = 0; index < _unloading.size(); ++index) toldAny |= DoomContents({_unloading[index].get()});
    }

    // `dead` is declared after `scenes`, so it is destroyed first and its objects do not outlive
    // their scene.
    const auto scenes = std::exchange(_unloading, {});
    auto dead = std::exchange(_doomed, {});
    for (const auto& object : dead) Forget(*object);
    // Components go before the objects that they still point to.
    std::erase_if(dead, [](const auto& object) { return object->GetType().IsA(Component::StaticType()); });
  }
}

bool World::TellDestroyed(Object& doomed) {
  bool toldAny = false;
  for (Component* component : ComponentsOf(doomed)) {
    // Marked before the call, so that repeated passes tell each component once.
    if (!component->IsDoomed() || std::exchange(component->_destroyed, true)) continue;
    if (component->_created) component->Call<Hook::Destroyed>();
    toldAny = true;
  }
  return toldAny;
}

void World::Forget(Object& dead) {
  for (Component* component : ComponentsOf(dead)) {
    // The table stays even when empty, since lists in `_acceptedTypes` may point to it.
    _componentsByType[&component->GetType()].erase(component->Serial());
    component->Retire();
  }
  if (auto* tree = Cast<SceneObject>(&dead)) {
    for (const Ref<SceneObject>& object : tree->Tree()) object->Retire();
  }
  // A lone component was already retired in the loop, so `Retire` has to bear a second call.
  dead.Retire();
}

void Destroy(const Ref<Object>& object) {
  if (object) World::Get().Destroy(*object);
}

void Destroy(const Ref<Object>& object, float delay) {
  if (object) World::Get().Destroy(*object, delay);
}

}  // namespace engine
