/*
 * Holds the record of one world in memory, loads it at Init from the newer of cloud and file, and
 * writes it back whole. Counters and kills just mark the record dirty for the autosave in
 * LateFrame, while new locations and collected counts are saved straight away. A save first has
 * the avatar entity manager bring the avatar records up to date, then writes each enabled store.
 * The static functions go through Instance() and fall back to a default or do nothing when there
 * is none.
 */
#include "game/save/saved_world.h"

#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/core/scenes/scene_loading.h"
#include "game/save/save_system.h"

namespace game {

namespace {

constexpr float kAutosaveSeconds = 40;
// Taken off the autosave interval after a counter changes: 40 - 30 leaves 10 seconds since the
// last save. A counter set 15 seconds after a save is therefore written at the next LateFrame of a
// validated world.
constexpr float kQuickenForCounters = 30;
constexpr int kFramesBeforeValidation = 10;

}  // namespace

ZV_DESCRIBE(zvSavedWorld, "zvData") {
  describe.Order(1000);  // After whoever else makes a last change as the world is left.
  ZV_FIELDS(world, enabledFileSaving, enabledCloud, checkAvatarIdExistsInWorld);
  ZV_OPERATIONS(SaveWorld, SetAvailableLocation);
}

void zvSavedWorld::Init() {
  LogInfo("INIT WORLD data process");
  LoadWorld();
}

void zvSavedWorld::LateFrame() {
  if (!isValidated) {
    // Frames are counted only while no scene is loading, so the eleventh such frame is the first
    // that can pass. Validating earlier could find avatars whose entities do not exist yet and
    // drop their records. Until this has passed, the autosave below does not run either.
    if (zvSceneLoading::IsLoading() || ++_frames <= kFramesBeforeValidation || !worldLoaded) return;
    isValidated = true;
    Validate();
  } else if (HasChanges() && _lastSaveTime->Seconds() > kAutosaveSeconds - _quicken) {
    // Cleared even if the save then fails, so the next automatic attempt waits the full 40 seconds
    // unless another counter changes.
    _quicken = 0;
    Save();
  }
}

void zvSavedWorld::SceneUnloading() {
  // Whoever is leaving stands in the exit, and would leave again on coming back.
  if (HasChanges()) Save(Positions::AsLastSaved);
}

void zvSavedWorld::Quitting() {
  Base::Quitting();
  if (HasChanges()) Save();
}

bool zvSavedWorld::HasChanges() const { return isDirty || zvAvatarEntityManager::HasChangedEntities(); }

void zvSavedWorld::SetDirty() {
  if (const auto self = Instance()) self->isDirty = true;
}

void zvSavedWorld::SaveWorld() {
  const auto self = Instance();
  if (!self) return LogInfo("SAVING NOT AVAILABLE here ... ");
  self->Save();
}

// Null can mean no instance, no record for the avatar, or a counter that was never set. The
// pointer leads into the map itself, so use it at once and do not keep it across changes to the
// map.
const int* zvSavedWorld::FindNADSValue(std::string_view nadsId, std::string_view avatarid) {
  const auto self = Instance();
  if (!self) return nullptr;
  if (avatarid.empty()) return self->nads().Find(nadsId);
  const zvSerializableAvatarData* avatar = self->avatars().Find(avatarid);
  return avatar && avatar->nads ? avatar->nads->Find(nadsId) : nullptr;
}

bool zvSavedWorld::HasNADSValue(std::string_view nadsId, std::string_view avatarid) {
  return FindNADSValue(nadsId, avatarid) != nullptr;
}

int zvSavedWorld::GetNADSValue(std::string_view nadsId, int defaultValue, std::string_view avatarid) {
  const int* value = FindNADSValue(nadsId, avatarid);
  return value ? *value : defaultValue;
}

void zvSavedWorld::SaveNADSValue(std::string_view nadsId, int value, std::string_view avatarid) {
  const auto self = Instance();
  if (!self) return;
  if (avatarid.empty()) {
    self->nads().Set(nadsId, value);
  } else if (zvSerializableAvatarData* avatar = self->avatars().Find(avatarid)) {
    Ensure(avatar->nads).Set(nadsId, value);
  }
  self->_quicken = kQuickenForCounters;
  self->isDirty = true;
}

// Hands out the world's own map, not a copy, so a write through it does not set isDirty. Null
// without an instance.
SharedMap<int> zvSavedWorld::WorldNADS() {
  const auto self = Instance();
  return self ? self->worldData.nads : nullptr;
}

zvSavedWorld::Counters zvSavedWorld::AvatarNADS(std::string_view nadsId) {
  const auto self = Instance();
  if (!self) return {};
  Counters values;
  for (const auto& [id, avatar] : self->avatars()) {
    // Avatars without this counter are left out, which keeps a missing value distinct from a
    // stored 0.
    if (avatar.nads && avatar.nads->Contains(nadsId)) values.Set(id, avatar.nads->At(nadsId));
  }
  return values;
}

bool zvSavedWorld::HasSavedAvatarData(std::string_view avatarid) {
  const auto self = Instance();
  if (!self) LogInfo("No Save Data in this world ... HasSavedAvatarData");
  return self && self->avatars().Contains(avatarid);
}

zvSerializableAvatarData zvSavedWorld::GetAvatarData(std::string_view avatarid) {
  const auto self = Instance();
  return self ? self->avatars().Get(avatarid) : zvSerializableAvatarData{};
}

void zvSavedWorld::SaveAvatarData(std::string_view avatarid, zvSerializableAvatarData data) {
  const auto self = Instance();
  if (!self) return LogInfo("No Save Data in this world ... SaveAvatarData");
  if (self->avatars().Contains(avatarid)) {
    LogInfo("found Avatar Dta {}", data.DebugString());
  } else {
    LogInfo("not Avatar Dta found {}{}", avatarid, data.DebugString());
  }
  self->avatars().Set(avatarid, std::move(data));
}

List<std::string> zvSavedWorld::GetAvailableLocations() {
  const auto self = Instance();
  return self ? self->availableLocations() : List<std::string>{};
}

void zvSavedWorld::SetAvailableLocation(const std::string& location) {
  LogInfo("SAVE LOCATION {}", location);
  if (const auto self = Instance()) self->SaveLocation(location);
}

void zvSavedWorld::SaveLocation(const std::string& location) {
  // A location that is already known causes no save.
  if (availableLocations().AddUnique(location)) Save();
}

int zvSavedWorld::GetCollectedItems(std::string_view id) {
  const auto self = Instance();
  return self ? Ensure(self->worldData.collectedItemData).Get(id) : 0;
}

void zvSavedWorld::SaveCollectedItems(std::string_view id, int count) {
  const auto self = Instance();
  if (!self) return;
  // The count is the new total; it replaces the old one and is not added to it.
  Ensure(self->worldData.collectedItemData).Set(id, count);
  self->Save();
}

int zvSavedWorld::snowKills() {
  const auto self = Instance();
  return self ? static_cast<int>(self->worldData.snowkills) : 0;
}

void zvSavedWorld::SetSnowKills(int kills) {
  const auto self = Instance();
  if (!self) return;
  self->worldData.snowkills = kills;
  // Leaves _quicken alone, so kills wait for the normal interval, unlike counters.
  self->isDirty = true;
}

// Replaces worldData, so unsaved changes in memory are lost. isDirty, isValidated and the frame
// count keep their values, so a world that was already validated is not validated again.
void zvSavedWorld::ForceLoad() {
  isInited = true;
  LoadWorld();
}

void zvSavedWorld::LoadWorld() {
  const zvWorldData cloud = enabledCloud ? zvSaveSystem::LoadWorldFromCloud(world) : zvWorldData{};
  const zvWorldData file = enabledFileSaving ? zvSaveSystem::LoadWorldFromFile(world) : zvWorldData{};
  // One record is taken whole; the two are not merged. With cloud ticks 500 and file ticks 700 the
  // file wins, and with equal ticks the cloud does.
  worldData = !enabledCloud || cloud.Ticks() < file.Ticks() ? file : cloud;
  LogInfo("WORLDDATA (loaded from {}) :: {}",
          enabledCloud        ? "cloud"
          : enabledFileSaving ? "file"
                              : "nowhere",
          worldData.DebugString());

  // Rebuilt from the avatar keys, so whatever names were stored do not matter.
  worldData.avatarNames = std::make_shared<List<std::string>>(avatars().Keys());
  for (auto& [id, avatar] : avatars()) Ensure(avatar.nads);
  // WorldNADS returns this pointer as it is, so the map has to exist from here on.
  Ensure(worldData.nads);
  Ensure(worldData.collectedItemData);
  // Has to come before the loop below, because availableLocations() creates a missing list and
  // would hide the answer.
  LogInfo("WORLDDATA locations = is null ? ::{}", worldData.locations ? "False" : "True");
  for (const std::string& location : availableLocations()) LogInfo("AVAILABLE LOCATIONS ::{}", location);

  _lastSavedAvatars = avatars();
  worldLoaded = true;
  LogInfo("LOADED WORLD - Cloud Date {} File Date {}", cloud.Ticks(), file.Ticks());
}

void zvSavedWorld::Save(Positions positions) {
  const zvStopWatch duration;
  // Restarted before the outcome is known. After a failure the record stays dirty, and without
  // this the autosave would try again every frame.
  _lastSaveTime->Restart();
  worldData.timestamp = zvWorldData::Now();
  zvAvatarEntityManager::SaveAvatarEntitys();
  // Has to follow SaveAvatarEntitys, which would otherwise put the current places back over the
  // restored ones.
  if (positions == Positions::AsLastSaved) RestoreSavedPositions();
  for (auto& [id, avatar] : avatars()) avatar.Validate();

  LogInfo("availableLocations ::{0} availableLocations {0}", availableLocations().Count());
  LogInfo("Attempting to save the world {}", worldData.DebugString());
  isDirty = enabledFileSaving && !zvSaveSystem::SaveWorldToFile(worldData, world);
  // The |= tries the cloud even when the file has failed. Either failure leaves the world dirty,
  // and _lastSavedAvatars then keeps the places from the last save that succeeded.
  isDirty |= enabledCloud && !zvSaveSystem::SaveWorldToCloud(worldData, world);
  if (isDirty) return;
  _lastSavedAvatars = avatars();
  LogInfo("Saved the world in {}", duration.Seconds());
}

void zvSavedWorld::RestoreSavedPositions() {
  // Only the place, the look and the inWorld flag go back; the rest of each record keeps its
  // newest values.
  for (auto& [id, avatar] : avatars()) {
    // An avatar that was never saved has no place yet, and starts where it did this time.
    const zvSerializableAvatarData saved = _lastSavedAvatars.Get(id);
    avatar.pos = saved.pos;
    avatar.look = saved.look;
    avatar.inWorld = saved.inWorld;
  }
}

void zvSavedWorld::Validate() {
  if (!checkAvatarIdExistsInWorld) return;
  // Starts as a copy of all keys and is cut down to those without an entity. Working from the copy
  // lets the loop below remove records without disturbing a walk over the map.
  List<std::string> strangers = avatars().Keys();
  strangers.RemoveWhere([](const std::string& id) { return zvAvatarEntityManager::EntityExistsByAvatarId(id); });
  LogInfo("VALIDATE:  to remove {}", strangers.Count());
  for (const std::string& id : strangers) {
    LogInfo("VALIDATE:  to remove {}", id);
    avatars().Remove(id);
  }
  LogInfo("VALIDATE:  to keep {}", avatars().Count());
}

void zvSavedWorld::AmendAndSave(const Ref<zvSavedWorld>& other) {
  bool changed = worldData.AddInformation(other->worldData);
  // TryAdd keeps this world's own record when both have the avatar. The |= matters: a
  // short-circuiting || would stop adding after the first change.
  for (const auto& [id, avatar] : other->avatars()) changed |= avatars().TryAdd(id, avatar);
  for (const std::string& location : other->availableLocations()) changed |= availableLocations().AddUnique(location);
  if (changed) Save();
}

}  // namespace game
