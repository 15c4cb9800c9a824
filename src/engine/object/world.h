#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/object/event.h"
#include "engine/object/scene.h"
#include "engine/object/service.h"

namespace engine {

class RoutineRunner;
class Scheduler;
class TreeBuilder;

/// Owns the loaded scenes, and runs the life of everything in them.
class World : public Service<World> {
 public:
  World();
  ~World();

  /// Raised when a scene's objects are enabled, before they start.
  Event<Ref<Scene>> OnSceneLoaded;

  /// The scene loaded singly. New objects go there.
  Ref<Scene> ActiveScene() const { return _scenes.front().get(); }
  /// The active scene, then the additive ones in the order of loading.
  List<Ref<Scene>> Scenes() const;

  /// Replaces all scenes at the end of this frame. An unknown scene is logged, and answers false.
  bool LoadScene(std::string_view nameOrPath);
  bool LoadScene(int buildIndex);
  /// Builds the scene over the next frames, after those asked for before. Null for an unknown scene.
  std::shared_ptr<const SceneLoad> LoadSceneAdditively(std::string_view nameOrPath);
  void UnloadScene(const Ref<Scene>& additive);
  static bool CanLoadScene(std::string_view nameOrPath);
  /// Lets the whole tree that `object` is in survive single-mode loads.
  void KeepAcrossLoads(const Ref<SceneObject>& object);

  // Scene-wide searches. Components come in the order of their creation, objects in the order of the trees.

  std::vector<Component*> FindComponents(const Wanted& wanted, Inactive inactive, size_t most = SIZE_MAX) const;
  /// The first active object of that name; with slashes, the path from it.
  Ref<SceneObject> FindByName(std::string_view name) const;
  Ref<SceneObject> FindByTag(std::string_view tag) const;
  List<Ref<SceneObject>> FindAllByTag(std::string_view tag) const;

  /// See the free functions of the same names.
  void Destroy(Object& object);
  void Destroy(Object& object, float delay);
  Ref<Object> Instantiate(Object& original, const Ref<SceneObject>& parent, const Vec3* position, const Quat* rotation);

  // For the application and the engine's subsystems.

  /// Where templates and trees under construction are kept. Nothing in it is ever active.
  Scene& Backstage() { return _backstage; }
  /// Builds a scene and throws it away without playing it, to find what is wrong with its file.
  void RehearseScene(const std::string& path);
  /// Builds a scene's objects, outside play, for a tool to work on; they are destroyed with the other scenes.
  Scene& StageScene(const std::string& path);
  /// Takes ownership of an asset until it is destroyed or the engine ends.
  Asset& Adopt(std::unique_ptr<Asset> asset);
  Scheduler& GetScheduler() { return *_scheduler; }
  RoutineRunner& Routines() { return *_routines; }
  /// Destroys what is doomed, then carries on with the loading of scenes.
  void EndFrame();
  /// Runs Quitting, then destroys every object and asset.
  void Shutdown();
  /// A hash over the poses of all objects, which two equal runs agree on.
  uint64_t StateHash() const;

 private:
  friend class SceneObject;
  struct PendingLoad;

  using ComponentsOfType = std::map<int, Component*>;  ///< By serial.
  /// A search's `type` and `test` together.
  using WantedKind = std::pair<const Type*, bool (*)(Referent&, const Type*)>;
  /// The exact types that a kind of search accepts, as they were when `_typesSeen` last changed.
  struct AcceptedTypes {
    uint64_t typesSeen = 0;
    std::vector<const ComponentsOfType*> components;  ///< In the order of `_componentsByType`.
  };

  void Register(Component& component);
  const std::vector<const ComponentsOfType*>& Accepted(const Wanted& wanted) const;
  static std::vector<SceneObject*> RootsOf(const std::vector<const Scene*>& scenes);
  std::vector<SceneObject*> AllObjects(Inactive inactive) const;

  /// Answers whether there was anything in them.
  bool DoomContents(const std::vector<Scene*>& scenes);
  void DestroyScenes(bool keptToo);
  void BuryDoomed();
  /// Answers whether any component had not been told yet.
  bool TellDestroyed(Object& doomed);
  /// Takes it out of the searches, and empties the references to it.
  void Forget(Object& dead);

  void SwitchScene(const std::string& path);
  void AdvanceAdditiveLoad();
  void Play(Scene& scene);

  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<RoutineRunner> _routines;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene _persistent{"(kept)"};
  Scene _backstage{"(backstage)"};
  std::map<int, std::unique_ptr<Asset>> _assets;              ///< By serial.
  std::map<const Type*, ComponentsOfType> _componentsByType;  ///< By exact type.
  /// Counts the types that have gone from no components to one, which may change what a search accepts.
  uint64_t _typesSeen = 0;
  /// Kept for each kind of search, so that a search walks only the components that it may find.
  mutable std::map<WantedKind, AcceptedTypes> _acceptedTypes;
  std::vector<std::unique_ptr<Object>> _doomed;
  std::vector<std::unique_ptr<Scene>> _unloading;
  std::optional<std::string> _nextScene;
  std::deque<std::unique_ptr<PendingLoad>> _additiveLoads;
};

/// Destroys an object with its subtree, a component, or an asset made at run time. An empty reference is ignored.
///
/// At once it is disabled and no search finds it. References to it hold until the end of the frame.
void Destroy(const Ref<Object>& object);
/// After `delay` seconds of game time.
void Destroy(const Ref<Object>& object, float delay);

/// A deep copy of a template, a part of one, a live object or an asset; of a component, the copy of its whole object.
///
/// References within the copied tree lead to their copies. Created and Enabled have run on return, Started has not.
/// Under a `parent` the copy has the original's local pose, without one its world pose.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<SceneObject>& parent = nullptr) {
  return World::Get().Instantiate(*original, parent, nullptr, nullptr).template As<T>();
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Vec3& position, const Quat& rotation,
                   const Ref<SceneObject>& parent = nullptr) {
  return World::Get().Instantiate(*original, parent, &position, &rotation).template As<T>();
}

/// Makes an asset at run time. It lasts until it is destroyed; one that should go with its user is better held by
/// that user in a `std::unique_ptr`.
template <class T>
Ref<T> MakeAsset() {
  return static_cast<T*>(&World::Get().Adopt(std::make_unique<T>()));
}

/// The oldest component of that class or interface in the loaded scenes.
template <class T>
Ref<T> FindInScenes(Inactive inactive = Inactive::Skip) {
  const auto found = World::Get().FindComponents(Wanted::Of<T>(), inactive, 1);
  return found.empty() ? nullptr : Cast<T>(found.front());
}
template <class T>
List<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip) {
  List<Ref<T>> all;
  for (Component* component : World::Get().FindComponents(Wanted::Of<T>(), inactive)) all.Add(Cast<T>(component));
  return all;
}

}  // namespace engine
