/*
 * Finds catalogue files by asset id and receptacles by collectable, through a singleton whose
 * static functions forward to the instance and give an empty result when there is none. Catalogue
 * sets are grouped by kind on first use, while receptacles are indexed by id and by kind as they
 * register. InstantiateById turns an asset id into an object in the world, and the options use it
 * to hand an avatar a random item or drop one. A routine polls the registered collectables until
 * all of them are marked resolved.
 */
#include "game/save/collectables/collectable_manager.h"

#include "engine/content/content.h"
#include "engine/content/reader.h"
#include "game/avatar/avatar.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/collectables/collectable_repository.h"

namespace game {

ZV_DESCRIBE(zvCollectableManager, "zvCollectables") { ZV_FIELDS(collectableSets); }
ZV_DESCRIBE(zvCollectableOptions, "zvCollectables") { ZV_FIELDS(requiredItems, probability); }

// The statics, each the instance's work.

List<Ref<zvCollectableRepository>> zvCollectableManager::GetRepositoriesByType(zvRepositoryType type) {
  const Ref<zvCollectableManager> manager = Instance();
  return manager ? manager->_GetRepositoriesByType(type) : List<Ref<zvCollectableRepository>>{};
}

void zvCollectableManager::RegisterRepository(const Ref<zvCollectableRepository>& repository) {
  if (const Ref<zvCollectableManager> manager = Instance()) manager->AddRepository(repository);
}

Ref<zvCollectableRepository> zvCollectableManager::SeekRepository(const Ref<zvCollectableIdentity>& identity) {
  const Ref<zvCollectableManager> manager = Instance();
  return manager ? manager->_SeekRepository(identity) : nullptr;
}

Ref<zvCollectableFile> zvCollectableManager::GetFileByAssetId(zvCollectableType type, const std::string& assetId) {
  const Ref<zvCollectableManager> manager = Instance();
  return manager ? manager->_GetFileByAssetId(type, assetId) : nullptr;
}

Ref<zvCollectableFile> zvCollectableManager::GetFileByAssetId(const std::string& assetId) {
  const Ref<zvCollectableManager> manager = Instance();
  return manager ? manager->_GetFileByAssetId(assetId) : nullptr;
}

List<Ref<zvCollectableFile>> zvCollectableManager::GetAllCollectableFiles(zvCollectableType type) {
  const Ref<zvCollectableManager> manager = Instance();
  return manager ? manager->_GetAllCollectableFiles(type) : List<Ref<zvCollectableFile>>{};
}

List<Ref<zvCollectableFile>> zvCollectableManager::GetAllCollectableFiles() {
  const Ref<zvCollectableManager> manager = Instance();
  return manager ? manager->_GetAllCollectableFiles() : List<Ref<zvCollectableFile>>{};
}

Ref<SceneObject> zvCollectableManager::InstantiateById(const std::string& assetId, const Vec3& position,
                                                       const Quat& rotation) {
  const Ref<zvCollectableFile> file = GetFileByAssetId(assetId);
  // Null tells of a missing file or prefab, not reliably of an unknown id, because the lookup may
  // have fallen back to another file.
  if (!file || !file->filePrefab) return nullptr;
  const Ref<SceneObject> copy = Instantiate(file->filePrefab, position, rotation);
  if (const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(copy)) found->ForceInit();
  return copy;
}

// The catalogue.

void zvCollectableManager::CreateDirectory() {
  // Starts from an empty map, so that a rebuild does not list sets twice. The lookups call this
  // only while the map is unset, so a change to collectableSets after the first lookup needs
  // another call to show.
  setsByType.emplace();
  for (const zvCollectableSet& set : collectableSets) (*setsByType)[set.type].Add(set);
}

// Stops at the first library whose answer really carries the requested id. If the first library
// answers "a" and the second "b" to a request for "x", neither matches and lastAnswer is left at
// "b" for the caller to fall back on. Sets without a library are passed over and leave asked as it
// was.
Ref<zvCollectableFile> zvCollectableManager::Ask(const List<zvCollectableSet>& sets, const std::string& assetId,
                                                 Ref<zvCollectableFile>& lastAnswer, bool& asked) {
  for (const zvCollectableSet& set : sets) {
    if (!set.library) continue;
    asked = true;
    lastAnswer = set.library->GetFileById(assetId);
    if (lastAnswer && lastAnswer->assetId == assetId) return lastAnswer;
  }
  return nullptr;
}

Ref<zvCollectableFile> zvCollectableManager::_GetFileByAssetId(zvCollectableType type, const std::string& assetId) {
  if (!setsByType) CreateDirectory();
  // Tested before indexing, because indexing the map with a new kind adds an entry for it, as
  // CreateDirectory relies on.
  if (!setsByType->Contains(type)) return nullptr;
  Ref<zvCollectableFile> lastAnswer;
  bool asked = false;
  if (const Ref<zvCollectableFile> found = Ask((*setsByType)[type], assetId, lastAnswer, asked)) return found;
  return asked ? lastAnswer : nullptr;
}

Ref<zvCollectableFile> zvCollectableManager::_GetFileByAssetId(const std::string& assetId) {
  if (!setsByType) CreateDirectory();
  Ref<zvCollectableFile> lastAnswer;
  bool asked = false;
  // The fallback answer carries over from kind to kind, so a miss yields the reply of the last
  // library asked in the map's order.
  for (auto& [type, sets] : *setsByType) {
    if (const Ref<zvCollectableFile> found = Ask(sets, assetId, lastAnswer, asked)) return found;
  }
  return asked ? lastAnswer : nullptr;
}

List<Ref<zvCollectableFile>> zvCollectableManager::_GetAllCollectableFiles(zvCollectableType type) {
  if (!setsByType) CreateDirectory();
  List<Ref<zvCollectableFile>> files;
  if (!setsByType->Contains(type)) return files;
  for (const zvCollectableSet& set : (*setsByType)[type]) {
    if (set.library) files.AddAll(set.library->Files());
  }
  return files;
}

List<Ref<zvCollectableFile>> zvCollectableManager::_GetAllCollectableFiles() {
  if (!setsByType) CreateDirectory();
  List<Ref<zvCollectableFile>> files;
  for (auto& [type, sets] : *setsByType) files.AddAll(_GetAllCollectableFiles(type));
  return files;
}

// The receptacles.

void zvCollectableManager::CreateRepositoriesList() {
  if (!repositoriesByType) repositoriesByType.emplace();
  if (!repositoriesById) repositoriesById.emplace();
}

void zvCollectableManager::AddRepository(const Ref<zvCollectableRepository>& repository) {
  if (!repository) return;
  CreateRepositoriesList();
  const int id = repository->repositoryId();
  // The first receptacle under an id keeps it, whereas the list by kind grows with each call.
  if (!repositoriesById->Contains(id)) (*repositoriesById)[id] = repository;
  (*repositoriesByType)[repository->repositoryType].Add(repository);
}

List<Ref<zvCollectableRepository>>& zvCollectableManager::_GetRepositoriesByType(zvRepositoryType type) {
  // The list is handed out by reference, so anything a caller put into it must be gone before it
  // is used again as the empty answer.
  _none.Clear();
  if (!repositoriesByType || !repositoriesByType->Contains(type)) return _none;
  return (*repositoriesByType)[type];
}

Ref<zvCollectableRepository> zvCollectableManager::_SeekRepository(const Ref<zvCollectableIdentity>& identity) {
  if (!repositoriesById) return nullptr;
  for (auto& [id, repository] : *repositoriesById) {
    // A null identity fails this test for each receptacle, so the search then ends in null.
    if (zvCollectableIdentity::IsCollectableObject(identity, repository)) return repository;
  }
  return nullptr;
}

// The registry of collectables.

void zvCollectableManager::CreateCollectablesList() {
  if (!collectablesById) collectablesById.emplace();
}

void zvCollectableManager::AddCollectable(const Ref<zvCollectableIdentity>& identity) {
  if (!identity) return;
  CreateCollectablesList();
  // The first collectable under an asset id stays registered; a later one with the same id is
  // ignored and starts no wait.
  if (collectablesById->Contains(identity->assetId)) return;
  (*collectablesById)[identity->assetId] = {false, identity};
  ListenForResolution();
}

bool zvCollectableManager::CheckResolved() {
  CreateCollectablesList();
  // An empty registry counts as resolved, so the wait begun in Started ends at its first check if
  // nothing was added by then.
  for (auto& [id, entry] : *collectablesById) {
    if (!entry.isResolved) return false;
  }
  return true;
}

void zvCollectableManager::ListenForResolution() {
  // The flag keeps it to one routine at a time. Once that has finished, the next collectable added
  // starts a new one.
  if (!isWaiting && IsLive()) Start(WaitForResolution());
}

Routine zvCollectableManager::WaitForResolution() {
  constexpr float kPoll = 0.5f;
  isWaiting = true;
  while (IsEnabled() && !isApplicationQuitting && zvSceneLoading::IsLoading()) co_await Seconds(kPoll);
  // Pauses before checking, so at least one poll of half a second passes after loading before the
  // wait can end.
  while (true) {
    co_await Seconds(kPoll);
    if (CheckResolved() || !IsEnabled()) break;
  }
  isWaiting = false;
}

// The options.

void zvCollectableOptions::ApplyToAvatar(const Ref<zvAvatar>& avatar, const Ref<SceneObject>& target) {
  constexpr float kReach = 0.5f;
  // The empty list has to be refused here, because the random pick below needs at least one id to
  // index.
  if (!probability.Validate() || !avatar || !avatar->propManager() || requiredItems.IsEmpty()) return;
  const Ref<SceneObject> body = avatar->targetTransform();
  // Without a target the item appears half a unit ahead: a body at (0, 0, 0) facing (0, 0, 1) gets
  // it at (0, 0, 0.5).
  const Vec3 position = target ? target->Position() : body->Position() + body->Forward() * kReach;
  const std::string& assetId = requiredItems[RandomRange(0, requiredItems.Count())];
  const Ref<SceneObject> made = zvCollectableManager::InstantiateById(assetId, position, kIdentity);
  const Ref<zvPropItem> prop = made ? made->Get<zvPropItem>() : nullptr;
  // An object that is no prop item stays in the world where it was made; it just is not picked up.
  if (!prop) return;
  prop->Init();
  avatar->propManager()->PickUpPropItem(prop);
}

void zvCollectableOptions::Loaded(Reader& reader) {
  std::set<std::string> known;
  for (const std::string& file : Content::Get().ListFiles(fmt::format("data/{}", kLibraryFolder), ".json")) {
    // Passes over the file bearing this object's own name, so that checking the options does not
    // load them again as a library.
    if (file == Name()) continue;
    const auto library = Load<zvCollectableLibrary>(fmt::format("{}/{}", kLibraryFolder, file));
    if (!library) continue;
    for (const Ref<zvCollectableFile>& entry : library->Files()) known.insert(entry->assetId);
  }
  // Goes by index because the report names the position of the bad id within requiredItems.
  for (int i = 0; i < requiredItems.Count(); ++i) {
    if (!known.contains(requiredItems[i]))
      reader.At("requiredItems").At(i).Problem("no collectable library holds this asset id");
  }
}

// Does not consult the probability, unlike ApplyToAvatar. The result is null for an empty list,
// for no place, or when nothing could be made from the chosen id.
Ref<SceneObject> zvCollectableOptions::SpawnRandomItem(const Ref<SceneObject>& at) {
  if (requiredItems.IsEmpty() || !at) return nullptr;
  const std::string& assetId = requiredItems[RandomRange(0, requiredItems.Count())];
  return zvCollectableManager::InstantiateById(assetId, at->Position(), at->Rotation());
}

}  // namespace game
