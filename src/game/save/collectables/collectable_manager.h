#pragma once

#include "game/core/probability.h"
#include "game/core/scriptable_object.h"
#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/save/collectables/collectable_identity.h"

namespace game {

class zvAvatar;

/// A registered collectable.
struct zvCollectableEntry {
  bool isResolved = false;
  Ref<zvCollectableIdentity> collectable;
};

/// Knows the collectable catalogue and the receptacles of the world, and makes collectables from their asset ids.
class zvCollectableManager : public zvSingleton<zvCollectableManager> {
  ZV_TYPE(zvCollectableManager, zvSingleton<zvCollectableManager>);

 public:
  List<zvCollectableSet> collectableSets;
  std::optional<OrderedMap<zvRepositoryType, List<Ref<zvCollectableRepository>>>> repositoriesByType;
  std::optional<OrderedMap<zvCollectableType, List<zvCollectableSet>>> setsByType;
  std::optional<OrderedMap<int, Ref<zvCollectableRepository>>> repositoriesById;
  std::optional<OrderedMap<std::string, zvCollectableEntry>> collectablesById;
  bool isWaiting = false;

  /// The live list; an unstored empty one for a kind without any.
  static List<Ref<zvCollectableRepository>> GetRepositoriesByType(zvRepositoryType type);
  static void RegisterRepository(const Ref<zvCollectableRepository>& repository);
  /// The first registered receptacle that would take it, room or not.
  static Ref<zvCollectableRepository> SeekRepository(const Ref<zvCollectableIdentity>& identity);
  // An unknown id yields the last catalogue's first file, so compare the answer's id to tell a miss.
  static Ref<zvCollectableFile> GetFileByAssetId(zvCollectableType type, const std::string& assetId);
  static Ref<zvCollectableFile> GetFileByAssetId(const std::string& assetId);
  static List<Ref<zvCollectableFile>> GetAllCollectableFiles(zvCollectableType type);
  static List<Ref<zvCollectableFile>> GetAllCollectableFiles();
  static Ref<SceneObject> InstantiateById(const std::string& assetId, const Vec3& position, const Quat& rotation);

  List<Ref<zvCollectableRepository>>& _GetRepositoriesByType(zvRepositoryType type);
  void AddRepository(const Ref<zvCollectableRepository>& repository);
  Ref<zvCollectableRepository> _SeekRepository(const Ref<zvCollectableIdentity>& identity);
  Ref<zvCollectableFile> _GetFileByAssetId(zvCollectableType type, const std::string& assetId);
  Ref<zvCollectableFile> _GetFileByAssetId(const std::string& assetId);
  List<Ref<zvCollectableFile>> _GetAllCollectableFiles(zvCollectableType type);
  List<Ref<zvCollectableFile>> _GetAllCollectableFiles();
  void CreateDirectory();
  void CreateRepositoriesList();
  void CreateCollectablesList();
  void AddCollectable(const Ref<zvCollectableIdentity>& identity);
  bool CheckResolved();
  void ListenForResolution();

 protected:
  void Started() override { ListenForResolution(); }

 private:
  Routine WaitForResolution();
  /// What a lookup of that id finds in the sets of one kind, and whether it matched.
  Ref<zvCollectableFile> Ask(const List<zvCollectableSet>& sets, const std::string& assetId,
                             Ref<zvCollectableFile>& lastAnswer, bool& asked);

  List<Ref<zvCollectableRepository>> _none;  ///< Handed out for a kind without receptacles.
};

/// A few collectables, of which one is handed to an avatar or dropped somewhere.
class zvCollectableOptions : public zvScriptableObject {
  ZV_TYPE(zvCollectableOptions, zvScriptableObject);

 public:
  List<std::string> requiredItems;  ///< Asset ids.
  zvProbability probability;

  /// May give the avatar one to hold, at `target` or just before it.
  void ApplyToAvatar(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target = nullptr);
  Ref<SceneObject> SpawnRandomItem(const Ref<SceneObject>& at);

  /// The catalogues are the libraries in data/collectables.
  static constexpr std::string_view kLibraryFolder = "collectables";

 protected:
  /// An unknown id would make a catalogue's first file instead, so the content check reports it.
  void Loaded(Reader& reader) override;
};

}  // namespace game
