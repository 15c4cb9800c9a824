/*
 * Keeps the tally of deposited trophies and runs the display cabinets that take them. On its first
 * late frame a cabinet registers its id, logs the scene's trophies of that id, lights the slots of
 * those already recorded and decides whether the set is complete. After that, a trophy entering
 * the trigger goes through SubmitObject, which lights a slot, adds the trophy's id to the saved
 * list and tests the set again. Cabinets and trophies meet through the manager, whose lists are
 * keyed by cabinet id, and an id has to be registered before a trophy can log under it.
 */
#include "game/activities/trophy_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/environment/effects/points_awarded.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/legacy/small_behaviours.h"
#include "game/props/carried/switch_pad.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvActivities {

using zvInteraction::zvCollectableType;

ZV_DESCRIBE(zvTrophyManager, "zvActivities") {}
ZV_DESCRIBE(zvTrophyCollectable, "zvActivities") {
  ZV_FIELDS(trophyId, cabinet, foundCabinet);
  ZV_OPERATIONS(SpecialNotification, PostSpecialNotification);
}
ZV_DESCRIBE(zvTrophyCollection, "zvActivities") {
  ZV_FIELDS(isCollecting, awardDisplay, awardLocation, objectParticle, depositSound, displaySlots,
            useDisplaySlotObjects, displaySlotObjects, cabinet, inActiveRenderer, destroyOnComplete, activateOnComplete,
            messageOnComplete, trophyCount, displayUseTrophyMaterial, specialObject, hasSetNumber, setNumber,
            addedCollection);
  ZV_OPERATIONS(UpdateCollection, SetCabinetFull, SetCabinetInComplete);
}

namespace {

// Saving, looking up and counting all build their ids here, so a change of format would orphan the
// ids already in players' saves. Cabinet "spacerocks" with number 2 gives "spacerocks_2".
std::string TrophyIdOf(std::string_view cabinet, int number) { return fmt::format("{}_{}", cabinet, number); }

std::string ListText(const List<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

}  // namespace

// The manager.

void zvTrophyManager::Init() {
  // A snapshot taken once, inactive trophies included. One created later is not in it and logs
  // through its own LateFrame instead.
  sceneTrophies = FindAllInScenes<zvTrophyCollectable>(Inactive::Include);
  LogInfo("zvtrophy manager init ... scene cabs {}", sceneTrophies.Count());
  savedTrophies = ReadSavedTrophies();
  cabinets = {};
}

// Anything but an array reads as an empty list, and entries that are not text are skipped. A
// repeated id is kept once, at its first place.
List<std::string> zvTrophyManager::ReadSavedTrophies() {
  List<std::string> saved;
  const Value list = zvSaveDataManager::GetArrayList(zvSaveDataManager::KEYS, kSavedList, 0, Value::MakeArray());
  if (list.IsArray())
    for (const Value& item : list.Items())
      if (item.IsText()) saved.AddUnique(item.AsText());
  return saved;
}

void zvTrophyManager::AddCabinet(std::string_view cabinet) { Instance()->_AddCabinet(cabinet); }
bool zvTrophyManager::HasCabinet(std::string_view cabinet) { return Instance()->_HasCabinet(cabinet); }
bool zvTrophyManager::LogWithCabinet(const Ref<zvTrophyCollectable>& trophy) {
  return Instance()->_LogWithCabinet(trophy);
}
List<Ref<zvTrophyCollectable>> zvTrophyManager::GetCabinetTrophies(std::string_view cabinet) {
  return Instance()->_GetCabinetTrophies(cabinet);
}
bool zvTrophyManager::IsTrophyCollected(std::string_view trophyId) { return Instance()->_IsTrophyCollected(trophyId); }
bool zvTrophyManager::IsCabinetFull(std::string_view cabinet, int count) {
  return Instance()->_IsCabinetFull(cabinet, count);
}
void zvTrophyManager::AddCollection(const Ref<zvTrophyCollection>& collection) {
  Instance()->_AddCollection(collection);
}

// A cabinet registers again at each update of its displays, so an id already present must keep the
// trophies logged under it.
void zvTrophyManager::_AddCabinet(std::string_view cabinet) {
  if (!cabinets.Contains(cabinet)) cabinets.Set(std::string(cabinet), {});
}

bool zvTrophyManager::_HasCabinet(std::string_view cabinet) const { return cabinets.Contains(cabinet); }

bool zvTrophyManager::_LogWithCabinet(const Ref<zvTrophyCollectable>& trophy) {
  if (!trophy) return false;
  List<Ref<zvTrophyCollectable>>* list = cabinets.Find(trophy->cabinet);
  if (!list) return false;
  // A trophy can arrive twice, from the cabinet's sweep of the scene and from its own LateFrame.
  // Adding it once keeps trophyCount right, and the repeat still reports success.
  list->AddUnique(trophy);
  return true;
}

// Hands back a copy, so the caller can walk it whatever is logged in the meantime.
List<Ref<zvTrophyCollectable>> zvTrophyManager::_GetCabinetTrophies(std::string_view cabinet) const {
  const List<Ref<zvTrophyCollectable>>* list = cabinets.Find(cabinet);
  return list ? *list : List<Ref<zvTrophyCollectable>>{};
}

bool zvTrophyManager::_IsTrophyCollected(std::string_view trophyId) {
  // CollectNewTrophy writes to the save and leaves savedTrophies as it was, so the list is read
  // anew here for a fresh deposit to count.
  savedTrophies = ReadSavedTrophies();
  return savedTrophies.Contains(std::string(trophyId));
}

// Numbers have to run from 0 without gaps. With a count of 3 and _0 and _2 saved, two are found
// and the answer is false. A count of 0 finds 0 of 0 and answers true, so callers have to deal
// with an empty cabinet themselves.
bool zvTrophyManager::_IsCabinetFull(std::string_view cabinet, int count) {
  savedTrophies = ReadSavedTrophies();
  LogInfo("trophies {}", ListText(savedTrophies));
  int recorded = 0;
  for (int number = 0; number < count; ++number)
    if (savedTrophies.Contains(TrophyIdOf(cabinet, number))) ++recorded;
  return recorded >= count;
}

// Adds without looking for duplicates; the cabinet's addedCollection flag keeps it to one entry.
void zvTrophyManager::_AddCollection(const Ref<zvTrophyCollection>& collection) { collections.Add(collection); }

void zvTrophyManager::CollectNewTrophy(std::string_view trophyId) {
  zvSaveDataManager::AddToArrayList(trophyId, zvSaveDataManager::KEYS, kSavedList);
}

void zvTrophyManager::UnlockAndNotifyKey(std::string_view key, std::string_view /*notificationId*/) {
  zvSaveDataManager::SetBoolean(true, zvSaveDataManager::KEYS, key);
}

// A trophy.

std::string zvTrophyCollectable::GetTrophyId() const { return TrophyIdOf(cabinet, trophyId); }

// Tries again each frame until the cabinet has registered, so it does not matter which of the two
// runs first. A trophy already recorded is then taken out of the world.
void zvTrophyCollectable::LateFrame() {
  if (foundCabinet) return;
  if (!zvTrophyManager::HasCabinet(cabinet) || !zvTrophyManager::LogWithCabinet(this)) return;
  foundCabinet = true;
  if (zvTrophyManager::IsTrophyCollected(GetTrophyId())) RemoveCollectable();
}

void zvTrophyCollectable::SpecialNotification() {
  if (GetTrophyId() == "magicplunger_0") zvTrophyManager::UnlockAndNotifyKey("magicplunger", "magictoiletunlock");
  if (cabinet == "spacerocks") Owner()->Broadcast("Deposited", {}, IfUnheard::Ignore);
}

// Runs after CollectNewTrophy, so the trophy just handed in is part of the count. Numbers 0 to 11
// are looked for, and the message appears when none of them is saved.
void zvTrophyCollectable::PostSpecialNotification() {
  if (cabinet != "xmas2016") return;
  const List<std::string> saved = zvTrophyManager::ReadSavedTrophies();
  int recorded = 0;
  for (int number = 0; number < 12; ++number)
    if (saved.Contains(TrophyIdOf(cabinet, number))) ++recorded;
  if (recorded == 0) LogInfo("invalifd xmas YTrop[hy total number ");
}

// The cabinet.

void zvTrophyCollection::Started() {
  if (specialObject) specialObject->SetActive(false);
  if (useDisplaySlotObjects)
    for (const Ref<SceneObject>& slot : displaySlotObjects)
      if (slot) slot->SetActive(false);
  // A working copy for criminals, who use up free slots at random, while displaySlots keeps its
  // order because trophy numbers index it.
  displaySlotsAvailable = displaySlots;
}

void zvTrophyCollection::LateFrame() {
  // The exchange sets the flag and returns its old value, so the rest runs on the first late frame
  // and not again.
  if (std::exchange(addedCollection, true)) return;
  zvTrophyManager::AddCollection(this);
  UpdateCollection();
}

// Darkens the whole display first, since UpdateTrophyDisplays lights the recorded slots but
// switches none off.
void zvTrophyCollection::UpdateCollection() {
  for (const Ref<Renderer>& slot : displaySlots)
    if (slot) slot->SetEnabled(false);
  if (useDisplaySlotObjects)
    for (const Ref<SceneObject>& slot : displaySlotObjects)
      if (slot) slot->SetActive(false);
  UpdateTrophyDisplays();
}

void zvTrophyCollection::UpdateTrophyDisplays() {
  // Has to come before the sweep below, as LogWithCabinet refuses an id that is not registered.
  zvTrophyManager::AddCabinet(cabinet);
  // The scene's trophies of this id log first, so that a load lights what is recorded and counts what is placed.
  const Ref<zvTrophyManager> manager = zvTrophyManager::Instance();
  for (const Ref<zvTrophyCollectable>& trophy : manager->sceneTrophies)
    if (trophy && trophy->cabinet == cabinet) zvTrophyManager::LogWithCabinet(trophy);
  const List<Ref<zvTrophyCollectable>> listed = zvTrophyManager::GetCabinetTrophies(cabinet);
  if (!listed.IsEmpty()) {
    if (inActiveRenderer) inActiveRenderer->SetEnabled(false);
    // Kept in the field because SubmitObject later tests the set against it. Recorded trophies
    // count too: four placed with one already deposited still gives 4.
    trophyCount = listed.Count();
    for (const Ref<zvTrophyCollectable>& trophy : listed) {
      if (!trophy || !zvTrophyManager::IsTrophyCollected(trophy->GetTrophyId())) continue;
      // A number beyond the slots lights nothing, but the recorded trophy is still removed below.
      if (displaySlots.HasIndex(trophy->trophyId)) {
        LightSlot(trophy->trophyId);
        if (displayUseTrophyMaterial) CopyTrophyMaterial(trophy, trophy->trophyId);
      }
      // Ends the trophy's own polling in LateFrame, which would otherwise remove it a second time.
      // The removal comes last because the material is copied from the trophy.
      trophy->foundCabinet = true;
      trophy->RemoveCollectable();
    }
  } else {
    trophyCount = 0;
  }
  int count = 0;
  // A set number replaces the count of placed trophies as the target. With setNumber 6 and four
  // trophies in the scene the shortage is logged, and the cabinet still needs _0 to _5 recorded.
  if (hasSetNumber) {
    count = setNumber;
    if (trophyCount < setNumber) LogInfo("NOT ALL TROPHIES HAVE BEEN ACCOUNTED FOR ");
  } else if (listed.IsEmpty()) {
    // Decided here without asking IsCabinetFull, which would call a cabinet with a count of 0 full
    // and hand out its reward.
    SetCabinetInComplete();
    return;
  } else {
    count = listed.Count();
  }
  if (zvTrophyManager::IsCabinetFull(cabinet, count)) {
    SetCabinetFull();
  } else {
    SetCabinetInComplete();
  }
}

// Runs when the last trophy goes in and again whenever an update finds the set recorded, so what
// it does to the scene has to suit a fresh load as well.
void zvTrophyCollection::SetCabinetFull() {
  for (const Ref<SceneObject>& object : destroyOnComplete)
    if (object) Destroy(object);
  for (const Ref<SceneObject>& object : activateOnComplete)
    if (object) object->SetActive(true);
  for (const Ref<SceneObject>& object : messageOnComplete)
    if (object)
      if (const auto pad = object->Get<zvInteraction::zvFrogActivateSwitch>()) pad->ActivateByTrophy();
}

// Hides just the objects that completion would show; the lists to destroy and to message are left
// alone.
void zvTrophyCollection::SetCabinetInComplete() {
  for (const Ref<SceneObject>& object : activateOnComplete)
    if (object) object->SetActive(false);
}

void zvTrophyCollection::TriggerBegan(const Ref<Collider>& other) {
  if (!isCollecting || !other) return;
  // The trophy is sought on the rigid body and not on the collider, so a hit by a collider on a
  // child object still leads to it.
  if (const Ref<RigidBody> body = other->AttachedBody()) SubmitObject(body);
}

void zvTrophyCollection::SubmitObject(const Ref<RigidBody>& body) {
  if (!body || body->Owner()->Tag() != "Special") return;
  const auto trophy = body->Get<zvTrophyCollectable>();
  if (!trophy || trophy->cabinet != cabinet) return;
  switch (trophy->collectableType) {
    case zvCollectableType::TROPHY:
    case zvCollectableType::CAT: {
      const int slot = trophy->trophyId;
      if (slot < 0 || !displaySlots.HasIndex(slot)) return;
      // A lit slot means this number is already in. That also stops a trophy with several
      // colliders from being paid for twice.
      if (displaySlots[slot] && displaySlots[slot]->IsEnabled()) return;
      LightSlot(slot);
      trophy->SetCollected();
      trophy->SpecialNotification();
      // Recorded before PostSpecialNotification and IsCabinetFull, which both read the saved list
      // and would miss this trophy otherwise.
      zvTrophyManager::CollectNewTrophy(trophy->GetTrophyId());
      trophy->PostSpecialNotification();
      Celebrate(trophy, "awardedpoints_obj", "object_particle");
      if (displayUseTrophyMaterial) CopyTrophyMaterial(trophy, slot);
      // Comes after Celebrate and the material copy, which still read the trophy's position, text
      // and renderer.
      trophy->RemoveCollectable();
      if (trophyCount > 0 && zvTrophyManager::IsCabinetFull(cabinet, trophyCount)) SetCabinetFull();
      break;
    }
    // A criminal has no slot of its own and its id is not saved. It takes a random free slot,
    // which then leaves the list: with three slots, three criminals are accepted and a fourth is
    // turned away.
    case zvCollectableType::CRIMINAL: {
      if (displaySlotsAvailable.IsEmpty()) return;
      const int pick = RandomRange(0, displaySlotsAvailable.Count());
      const Ref<Renderer> slot = displaySlotsAvailable[pick];
      displaySlotsAvailable.RemoveAt(pick);
      if (slot) slot->SetEnabled(true);
      trophy->SetCollected();
      trophy->SpecialNotification();
      Celebrate(trophy, "awardedpoints_crim", "criminal_particle");
      trophy->RemoveCollectable();
      break;
    }
    // Shows specialObject in place of a slot and uses none up, though an empty free list still
    // turns it away. Nothing is saved.
    case zvCollectableType::PLOVIK:
      if (displaySlotsAvailable.IsEmpty()) return;
      if (specialObject) specialObject->SetActive(true);
      Celebrate(trophy, "awarded points plovik", "Plovik_particle");
      trophy->RemoveCollectable();
      break;
    default: break;
  }
}

// Renderer and object are checked separately, so either list may be shorter or have gaps.
void zvTrophyCollection::LightSlot(int slot) {
  if (displaySlots.HasIndex(slot) && displaySlots[slot]) displaySlots[slot]->SetEnabled(true);
  if (useDisplaySlotObjects && displaySlotObjects.HasIndex(slot) && displaySlotObjects[slot])
    displaySlotObjects[slot]->SetActive(true);
}

// The slot takes over the very material that the trophy's zvSetRandomMat targets, so both show the
// same random pick. A trophy without that component leaves the slot as it is.
void zvTrophyCollection::CopyTrophyMaterial(const Ref<zvTrophyCollectable>& trophy, int slot) {
  if (!trophy || !displaySlots.HasIndex(slot) || !displaySlots[slot]) return;
  const auto random = trophy->Owner()->GetInChildren<zvSetRandomMat>(Inactive::Include);
  if (random && random->targetR) displaySlots[slot]->SetSharedMaterial(random->targetR->SharedMaterial());
}

// Text, puff and sound are each optional. The text appears at awardLocation, or at the cabinet if
// there is none, the puff where the trophy is, and the sound at the cabinet.
void zvTrophyCollection::Celebrate(const Ref<zvTrophyCollectable>& trophy, std::string_view awardName,
                                   std::string_view particleName) {
  if (awardDisplay) {
    const Ref<SceneObject> at = awardLocation ? awardLocation : Owner();
    if (const auto shown = Instantiate(awardDisplay, at->Position(), at->Rotation())) {
      shown->SetName(std::string(awardName));
      if (const auto points = shown->GetInChildren<zvPointsAwarded>()) points->SetAward(trophy->GetCollectionText());
    }
  }
  if (objectParticle)
    if (const auto puff = Instantiate(objectParticle, trophy->Owner()->Position(), trophy->Owner()->Rotation()))
      puff->SetName(std::string(particleName));
  if (depositSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), depositSound, 1, 1);
}

}  // namespace game::zvActivities
