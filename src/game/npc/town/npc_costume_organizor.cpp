/*
 * Answers what an NPC frog of a given kind looks like and how it behaves. A shared instance maps
 * each kind to an index into its profile list, and nearly all questions go through
 * GetCostumeProfileByType, which falls back to CASUAL. Answers about fear, attack and reactions
 * are then bent by the NPC manager's shark and egg modes, read afresh at each call. Skins,
 * accessories, speeds and animations are drawn at random, so asking twice may give two answers.
 */
#include "game/npc/town/npc_costume_organizor.h"

#include "engine/render/material.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/phone/libraries.h"

namespace game {

ZV_DESCRIBE(zvCostumeProfile, "zvNPC") {
  ZV_FIELDS(title, frogType, MaterialSlots, hatProbability, hatAccessories, otherProbability, otherAccessories,
            minSpeed, maxSpeed, fearPlayers, attackPlayers, attackPeople, seekJustice, fearGuns, isWanted,
            canSurviveSpace, npcPrefab, ragdollPrefab, changePlacesPrefab, standingAnimations, dancingAnimations,
            tauntAnimations);
}
ZV_DESCRIBE(zvNPCCostumeOrganizor, "zvNPC") {
  ZV_FIELDS(costumeProfiles, defaultNPC, defaultNPCRagdoll, defaultNPCFlame, defaultChangePlacesParticle);
}

namespace {

/// Dressing and speeds draw from their own stream, so that a crowd put on never changes what else chance decides.
Random& Chance() {
  static Static<Random> chance{Random(0xC057)};
  return *chance;
}

/// An entry of a list at random; empty from an empty list.
template <class T>
T AnyOf(const List<T>& list) {
  return list.IsEmpty() ? T{} : list[Chance().Range(0, list.Count())];
}

// Gives 0 when there is no library too, so a caller can't tell that from an empty list.
int ExpressionId(const List<std::string>& names) {
  if (names.IsEmpty()) return 0;
  const auto library = zvExpressionLibrary::GetInstance();
  return library ? library->GetExpressionId(AnyOf(names)) : 0;
}

// The default, with no manager, makes the fear, attack, wanted and justice questions answer false
// and both reactions 0, whatever the profile says.
struct Modes {
  bool manager = false;
  bool sharks = false;
  bool eggs = false;
};

/// The NPC manager's two modes, read only once a manager has been asked for, which never makes one.
Modes CurrentModes() {
  if (!zvNPCLightManager::HasInstance()) return {};
  const auto manager = zvNPCLightManager::GetInstance();
  return {.manager = true, .sharks = manager->sharkAttack, .eggs = manager->eggHatsActive};
}

}  // namespace

// Past the last slot the result is null, so callers must allow for a kind with fewer skins than
// they expect.
Ref<Material> zvCostumeProfile::GetMaterial(int index) const {
  index = std::max(index, 0);
  return index < MaterialSlots.Count() ? MaterialSlots[index] : nullptr;
}

Ref<Material> zvCostumeProfile::GetMaterial() const { return AnyOf(MaterialSlots); }

// Drawn anew at each call; a caller that wants a steady speed has to keep the result.
float zvCostumeProfile::GetRunSpeed() const { return Chance().Range(minSpeed, maxSpeed); }

// Looks in the scenes first and then in the resource, whose own component is used without making a
// copy of it. The result is null when neither has one.
Ref<zvNPCCostumeOrganizor> zvNPCCostumeOrganizor::GetInstance() {
  if (!*s_instance) *s_instance = FindInScenes<zvNPCCostumeOrganizor>();
  if (!*s_instance) {
    if (const auto resource = Load<SceneObject>(kResource)) *s_instance = resource->Get<zvNPCCostumeOrganizor>();
  }
  if (*s_instance && !(*s_instance)->isInited) (*s_instance)->init();
  return *s_instance;
}

// Runs once, so profiles added, removed or reordered afterwards leave the dictionary's indices out
// of step with the list. When two profiles name the same kind, TryAdd keeps the first.
void zvNPCCostumeOrganizor::init() {
  if (isInited) return;
  isInited = true;
  for (int index = 0; index < costumeProfiles.Count(); ++index)
    costumeDictionary.TryAdd(costumeProfiles[index].frogType, index);
}

const zvCostumeProfile& zvNPCCostumeOrganizor::GetCostumeProfileByType(zvNPCFrogType type) {
  init();
  // Static because a reference to it is returned. Callers then see the struct's defaults: no skins
  // or prefabs, speeds from 0.1 to 1, and fear of guns.
  static const zvCostumeProfile kNone;
  const int* index = costumeDictionary.Find(type);
  if (!index) index = costumeDictionary.Find(zvNPCFrogType::CASUAL);
  if (!index) {
    LogError("The NPC costumes have no profile for CASUAL");
    return kNone;
  }
  // The reference points into the list, so it mustn't be held across a change to
  // `costumeProfiles`.
  return costumeProfiles[*index];
}

Ref<Material> zvNPCCostumeOrganizor::GetSkin(zvNPCFrogType type, int index) {
  return GetCostumeProfileByType(type).GetMaterial(index);
}

int zvNPCCostumeOrganizor::GetSkinCount(zvNPCFrogType type) { return GetCostumeProfileByType(type).GetMaterialCount(); }

Ref<Material> zvNPCCostumeOrganizor::GetSkin(zvNPCFrogType type) { return GetCostumeProfileByType(type).GetMaterial(); }

bool zvNPCCostumeOrganizor::CheckPosibility(float chance) {
  if (chance >= 1) return true;
  if (chance <= 0) return false;
  // The draw is a whole number from 0 to 99. A chance of 0.2 gives 20, which beats the draws 0 to
  // 19, or 20 in 100. Fractions of a percent round up: 0.005 gives 0.5, which still beats 0.
  return chance * 100 > static_cast<float>(Chance().Range(0, 100));
}

void zvNPCCostumeOrganizor::GetAccessories(zvNPCFrogType type, const Ref<zvAccessoriesManager>& manager) {
  init();
  const int* index = costumeDictionary.Find(type);
  // Looks the kind up directly, not through GetCostumeProfileByType, so a kind without a profile
  // gets nothing rather than CASUAL's accessories.
  if (!index) return;
  const zvCostumeProfile& profile = costumeProfiles[*index];
  if (!profile.hatAccessories.IsEmpty() && CheckPosibility(profile.hatProbability))
    zvCostumeManager::SetNPCAccessory(AnyOf(profile.hatAccessories), manager);
  if (!profile.otherAccessories.IsEmpty() && CheckPosibility(profile.otherProbability))
    zvCostumeManager::SetNPCAccessory(AnyOf(profile.otherAccessories), manager);
}

// A shark attack switches this off for every kind, as it does for guns, wanted and justice; egg
// hats leave these four alone.
bool zvNPCCostumeOrganizor::GetFearPlayers(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  return modes.manager && !modes.sharks && GetCostumeProfileByType(type).GetFearPlayers();
}

bool zvNPCCostumeOrganizor::GetFearGuns(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  return modes.manager && !modes.sharks && GetCostumeProfileByType(type).GetFearGuns();
}

bool zvNPCCostumeOrganizor::GetIsWanted(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  return modes.manager && !modes.sharks && GetCostumeProfileByType(type).GetIsWanted();
}

bool zvNPCCostumeOrganizor::GetSeekJustice(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  return modes.manager && !modes.sharks && GetCostumeProfileByType(type).GetSeekJustice();
}

bool zvNPCCostumeOrganizor::GetAttackPlayers(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  if (!modes.manager || modes.eggs) return false;
  // Sharks make every kind attack players, without a look at its profile. Egg hats were ruled out
  // above, so they win when both modes are on.
  return modes.sharks || GetCostumeProfileByType(type).GetAttackPlayers();
}

bool zvNPCCostumeOrganizor::GetAttackPeople(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  return modes.manager && !modes.eggs && !modes.sharks && GetCostumeProfileByType(type).GetAttackPeople();
}

bool zvNPCCostumeOrganizor::GetCanSurviveSpace(zvNPCFrogType type) {
  return GetCostumeProfileByType(type).GetCanSurviveSpace();
}

// Sharks are tested before egg hats, so with both modes on the answer is 2. In neither mode the
// kind alone decides, and the profile isn't read.
int zvNPCCostumeOrganizor::GetReactionToPlayer(zvNPCFrogType type) {
  const Modes modes = CurrentModes();
  if (!modes.manager) return 0;
  if (modes.sharks) return 2;
  if (modes.eggs) return 0;
  switch (type) {
    case zvNPCFrogType::POLICE: return 2;
    case zvNPCFrogType::ZOMBIE: return 3;
    case zvNPCFrogType::ANT: return 2;
    default: return 0;
  }
}

// The answer is given from the side of `type`, so swapping the two kinds can change it: ROBBER
// meeting POLICE gives 1, while POLICE meeting ROBBER gives 2.
int zvNPCCostumeOrganizor::GetReactionToNPC(zvNPCFrogType type, zvNPCFrogType other) {
  const Modes modes = CurrentModes();
  if (!modes.manager || modes.eggs) return 0;
  // One value in ten gives 2. It is drawn again at each call, so the same pair can get different
  // answers.
  if (modes.sharks) return Chance().Range(0, 10) == 1 ? 2 : 0;
  const bool otherUndead = other == zvNPCFrogType::ZOMBIE || other == zvNPCFrogType::ANT;
  switch (type) {
    case zvNPCFrogType::POLICE: return other == zvNPCFrogType::POLICE ? 0 : 2;
    case zvNPCFrogType::ROBBER: return other == zvNPCFrogType::POLICE ? 1 : 2;
    case zvNPCFrogType::KING: return 2;
    case zvNPCFrogType::ZOMBIE: return otherUndead ? 0 : 3;
    case zvNPCFrogType::ANT: return otherUndead ? 0 : 2;
    default: return 1;
  }
}

// The doublings multiply: a ZOMBIE that draws 0.5 runs at 1, and at 2 during a shark attack.
float zvNPCCostumeOrganizor::GetRunSpeed(zvNPCFrogType type) {
  float speed = GetCostumeProfileByType(type).GetRunSpeed();
  if (type == zvNPCFrogType::ZOMBIE || type == zvNPCFrogType::ANT) speed *= 2;
  if (CurrentModes().sharks) speed *= 2;
  return speed;
}

Ref<SceneObject> zvNPCCostumeOrganizor::GetRagdollPrefab(zvNPCFrogType type) {
  const auto& own = GetCostumeProfileByType(type).ragdollPrefab;
  return own ? own : defaultNPCRagdoll;
}

Ref<SceneObject> zvNPCCostumeOrganizor::GetChangePlacesPrefab(zvNPCFrogType type) {
  const auto& own = GetCostumeProfileByType(type).changePlacesPrefab;
  return own ? own : defaultChangePlacesParticle;
}

int zvNPCCostumeOrganizor::GetRndStandAnimationId(zvNPCFrogType type) {
  return ExpressionId(GetCostumeProfileByType(type).standingAnimations);
}

int zvNPCCostumeOrganizor::GetRndDanceAnimationId(zvNPCFrogType type) {
  return ExpressionId(GetCostumeProfileByType(type).dancingAnimations);
}

int zvNPCCostumeOrganizor::GetRndTauntAnimationId(zvNPCFrogType type) {
  return ExpressionId(GetCostumeProfileByType(type).tauntAnimations);
}

}  // namespace game
