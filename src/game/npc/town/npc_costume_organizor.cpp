#include "game/npc/town/npc_costume_organizor.h"

#include "engine/render/material.h"
#include "game/frog/costume/accessories_manager.h"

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

// TODO(npc costumes): the bodies follow.
Ref<Material> zvCostumeProfile::GetMaterial(int) const { return nullptr; }
Ref<Material> zvCostumeProfile::GetMaterial() const { return nullptr; }
float zvCostumeProfile::GetRunSpeed() const { return minSpeed; }

Ref<zvNPCCostumeOrganizor> zvNPCCostumeOrganizor::GetInstance() { return *s_instance; }
void zvNPCCostumeOrganizor::init() {}
const zvCostumeProfile& zvNPCCostumeOrganizor::GetCostumeProfileByType(zvNPCFrogType) { return costumeProfiles[0]; }
Ref<Material> zvNPCCostumeOrganizor::GetSkin(zvNPCFrogType, int) { return nullptr; }
int zvNPCCostumeOrganizor::GetSkinCount(zvNPCFrogType) { return 0; }
Ref<Material> zvNPCCostumeOrganizor::GetSkin(zvNPCFrogType) { return nullptr; }
void zvNPCCostumeOrganizor::GetAccessories(zvNPCFrogType, const Ref<zvAccessoriesManager>&) {}
bool zvNPCCostumeOrganizor::CheckPosibility(float) { return false; }
bool zvNPCCostumeOrganizor::GetFearPlayers(zvNPCFrogType) { return false; }
bool zvNPCCostumeOrganizor::GetFearGuns(zvNPCFrogType) { return false; }
bool zvNPCCostumeOrganizor::GetIsWanted(zvNPCFrogType) { return false; }
bool zvNPCCostumeOrganizor::GetSeekJustice(zvNPCFrogType) { return false; }
bool zvNPCCostumeOrganizor::GetAttackPlayers(zvNPCFrogType) { return false; }
bool zvNPCCostumeOrganizor::GetAttackPeople(zvNPCFrogType) { return false; }
bool zvNPCCostumeOrganizor::GetCanSurviveSpace(zvNPCFrogType) { return false; }
int zvNPCCostumeOrganizor::GetReactionToPlayer(zvNPCFrogType) { return 0; }
int zvNPCCostumeOrganizor::GetReactionToNPC(zvNPCFrogType, zvNPCFrogType) { return 0; }
float zvNPCCostumeOrganizor::GetRunSpeed(zvNPCFrogType) { return 0; }
Ref<SceneObject> zvNPCCostumeOrganizor::GetRagdollPrefab(zvNPCFrogType) { return defaultNPCRagdoll; }
Ref<SceneObject> zvNPCCostumeOrganizor::GetChangePlacesPrefab(zvNPCFrogType) { return defaultChangePlacesParticle; }
int zvNPCCostumeOrganizor::GetRndStandAnimationId(zvNPCFrogType) { return 0; }
int zvNPCCostumeOrganizor::GetRndDanceAnimationId(zvNPCFrogType) { return 0; }
int zvNPCCostumeOrganizor::GetRndTauntAnimationId(zvNPCFrogType) { return 0; }

}  // namespace game
