/*
 * Keeps one lasting record per avatar id, separate from the body it is given. GetEntity finds or
 * makes it, and PopulateData ties it to a profile and loads what was saved. Clothing lists are
 * built in layers, the profile's outfit first, then the saved costume, then role and mutation, so
 * those two must be set before CreateWRAPSList or ResetWRAPS runs. Changes of place, costume or
 * presence set isDirty, which SaveData clears after writing the record.
 */
#include "game/avatar/entities/avatar_entity.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/npc/bots/health_manager.h"
#include "game/save/saved_world.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvAvatarEntity, "zvIPACS") {}

namespace {

constexpr float kDefaultHealth = 100;
// Compared with a squared length, so a look shorter than about 0.00001 counts as not saved.
constexpr float kNoLook = 1e-10f;

void AddMissing(List<std::string>& list, const List<std::string>& items) {
  for (const std::string& id : items) list.AddUnique(id);
}

}  // namespace

Ref<zvAvatarEntity> zvAvatarEntity::GetEntity(const Ref<zvIPACSAvatarProfile>& profile) {
  if (!profile) return nullptr;
  // The id decides, not the profile object: a second profile with the same avatarid gets the
  // existing entity, which keeps the profile it has.
  if (const auto existing = zvAvatarEntityManager::EntityByAvatarId(profile->avatarid)) return existing;
  const Ref<zvAvatarEntity> entity = zvAvatarEntityManager::Adopt(std::make_unique<zvAvatarEntity>());
  entity->PopulateData(profile);
  return entity;
}

void zvAvatarEntity::PopulateData(const Ref<zvIPACSAvatarProfile>& newProfile) {
  // The profile must be set first, because Register files the entity under avatarid() and
  // LoadSavedData looks the record up by it, and both read the profile.
  profile = newProfile;
  zvAvatarEntityManager::Register(this);
  LoadSavedData();
}

std::string zvAvatarEntity::avatarid() const { return profile ? profile->avatarid : ""; }
zvCreatureType zvAvatarEntity::creatureType() const { return profile ? profile->creatureType : zvCreatureType::FROG; }
bool zvAvatarEntity::IsPlayer() const { return _avatar && _avatar->isControlledByPlayer; }
bool zvAvatarEntity::IsBot() const { return _avatar && _avatar->isControlledByBot; }
// Without a body an entity counts as neither dead nor hidden, so false here does not mean that
// there is an avatar.
bool zvAvatarEntity::IsDead() const { return _avatar && _avatar->isDead(); }
bool zvAvatarEntity::IsHidden() const { return _avatar && _avatar->isHidden(); }

bool zvAvatarEntity::IsPredator() const {
  if (hasMutation()) return true;
  // A role outranks the creature type, so a SHARK whose role is no predator gives false.
  if (hasRole()) return avatarRole->IsPredator();
  const zvCreatureType type = creatureType();
  return type == zvCreatureType::SHARK || type == zvCreatureType::ALLIGATOR || type == zvCreatureType::OLD_SHARK;
}

bool zvAvatarEntity::hasAttraction() const { return profile && !profile->attractions.IsEmpty(); }
List<std::string> zvAvatarEntity::currentAttractions() const {
  return profile ? profile->attractions : List<std::string>{};
}

void zvAvatarEntity::AddAttraction(std::string_view avatarId) {
  // An id already listed keeps its place: adding b to [a] gives [b, a], and adding a again changes
  // nothing.
  if (!profile || avatarId.empty() || profile->attractions.Contains(std::string(avatarId))) return;
  profile->attractions.Insert(0, std::string(avatarId));
}

void zvAvatarEntity::InputCustomData(std::string_view outfit, std::string_view animator) {
  customData.outfit = outfit;
  customData.animator = animator;
}

void zvAvatarEntity::ApplyModifiers(List<std::string>& list) const {
  if (avatarRole) avatarRole->ApplyToList(list);
  if (avatarMutation) avatarMutation->ApplyToList(list);
}

void zvAvatarEntity::AddSavedCostume(List<std::string>& list) { AddMissing(list, GetSavedCostume()); }

List<std::string> zvAvatarEntity::CreateWRAPSList() {
  if (!profile) {
    LogError("Attempting to find WRAPS List but no prodfile available");
    return currentWRAPSList;
  }
  currentWRAPSList = profile->GetFullWRAPSList(customData.outfit);
  AddSavedCostume(currentWRAPSList);
  // Copied before the modifiers, so that ResetWRAPS can dress a bot again without the items of a
  // role or mutation that has since ended.
  startWRAPSList = currentWRAPSList;
  ApplyModifiers(currentWRAPSList);
  return currentWRAPSList;
}

void zvAvatarEntity::ResetWRAPS() {
  if (!_avatar) return;
  const Ref<zvWRAPSAssembler> assembler = _avatar->WRAPSAssembler();
  if (!assembler) return;
  assembler->RemoveAnatomy();
  assembler->RemoveAccessories();
  assembler->RemoveGarments();
  currentWRAPSList.Clear();
  // A player's list is built afresh and so picks up a costume saved since spawning. Others go back
  // to startWRAPSList, which is empty until CreateWRAPSList has run.
  if (_avatar->isControlledByPlayer && profile) {
    currentWRAPSList = profile->GetFullWRAPSList(customData.outfit);
    AddSavedCostume(currentWRAPSList);
  } else {
    currentWRAPSList = startWRAPSList;
  }
  ApplyModifiers(currentWRAPSList);
  assembler->AddItems(currentWRAPSList);
}

List<std::string> zvAvatarEntity::GetSavedCostume() {
  LogInfo("Get Saved costume items ::{}", data.costumeData.DebugString());
  return *data.costumeData.costume;
}

void zvAvatarEntity::UpdateCostume() {
  if (!_avatar) return;
  const Ref<zvWRAPSAssembler> assembler = _avatar->WRAPSAssembler();
  if (!assembler) return;
  // The pointer is replaced, not the contents, so whoever still holds the old list keeps the old
  // clothes.
  data.costumeData.costume = std::make_shared<List<std::string>>(assembler->GetCurrentClothes());
  isDirty = true;
}

void zvAvatarEntity::ChangeCostume(std::string_view /*source*/) {
  zvMEMOWRAPSEvent event;
  event.message = "Wardrobe";
  MEMOSystem()->DispatchActionMEMO(event);
}

Ref<zvMEMOSystem> zvAvatarEntity::MEMOSystem() {
  if (!_MEMOSystem) _MEMOSystem = std::make_unique<zvMEMOSystem>();
  return _MEMOSystem.get();
}

void zvAvatarEntity::UpdateLocation(const Vec3& position, const Vec3& look) {
  data.pos = position;
  data.look = look;
  isDirty = true;
}

void zvAvatarEntity::SetAvatar(const Ref<zvAvatar>& newAvatar) {
  _avatar = newAvatar;
  SetActiveInWorld(static_cast<bool>(newAvatar));
}

void zvAvatarEntity::SetActiveInWorld(bool active) {
  _activeInWorld = active;
  if (data.inWorld == active) return;
  data.inWorld = active;
  isDirty = true;
}

void zvAvatarEntity::LoadSavedData() {
  if (!zvSavedWorld::HasSavedAvatarData(avatarid())) return SetActiveInWorld(false);
  data = zvSavedWorld::GetAvatarData(avatarid());
  LogInfo("loaded avatar data :{}", data.pos.ToString());
}

void zvAvatarEntity::SaveData() {
  if (!zvSavedWorld::IsFound()) return LogInfo("SAVING WORLD DATA NOT AVAILABLE ... LoadSavedData");
  // Returns with isDirty still set, which is why HasChangedEntities also asks whether the profile
  // is persistant.
  if (!profile || !profile->isPersistant) return;
  LogInfo("SAVE AVATAR DATA pos:{}", data.pos.ToString());
  zvSavedWorld::SaveAvatarData(avatarid(), data);
  isDirty = false;
}

Vec3 zvAvatarEntity::savedPosition() const { return data.pos; }

Vec3 zvAvatarEntity::savedLook() const {
  const Vec3 look = data.look;
  return Dot(look, look) < kNoLook ? kForward : look;
}

float zvAvatarEntity::MaxHealth() const {
  return profile && profile->MEDSProfile ? static_cast<float>(profile->MEDSProfile->maxHealth) : kDefaultHealth;
}

float zvAvatarEntity::health() {
  // Filled on first reading, because the maximum depends on a profile that is set only after
  // construction. SetHealth stops at 0, so a health of 0 is kept and not refilled.
  if (_health < 0) _health = MaxHealth();
  return _health;
}

void zvAvatarEntity::ResetHealth() { SetHealth(MaxHealth()); }

}  // namespace game
