#pragma once

#include "game/npc/town/npc_light_controller.h"
#include "game/prelude.h"

namespace game {

class zvAccessoriesManager;

/// How one kind of NPC frog looks and behaves.
struct zvCostumeProfile {
  ZV_STRUCT(zvCostumeProfile);

  std::string title = "casual frogs";
  zvNPCFrogType frogType = zvNPCFrogType::CASUAL;
  List<Ref<Material>> MaterialSlots;  ///< Skins.
  float hatProbability = 0.2f;        ///< Chance, 0-1.
  List<std::string> hatAccessories;   ///< Accessory ids for the head.
  float otherProbability = 0.2f;      ///< Chance, 0-1.
  List<std::string> otherAccessories;
  float minSpeed = 0.1f;  ///< Fraction of a run, 0-2.
  float maxSpeed = 1;
  bool fearPlayers = false;
  bool attackPlayers = false;
  bool attackPeople = false;
  bool seekJustice = false;
  bool fearGuns = true;
  bool isWanted = false;
  bool canSurviveSpace = false;
  Ref<SceneObject> npcPrefab;
  Ref<SceneObject> ragdollPrefab;
  Ref<SceneObject> changePlacesPrefab;   ///< Shown when an NPC changes kind.
  List<std::string> standingAnimations;  ///< Expression names.
  List<std::string> dancingAnimations;
  List<std::string> tauntAnimations;

  int GetMaterialCount() const { return MaterialSlots.Count(); }
  /// A negative index counts as 0.
  Ref<Material> GetMaterial(int index) const;
  Ref<Material> GetMaterial() const;
  float GetRunSpeed() const;
  bool GetAttackPlayers() const { return attackPlayers; }
  bool GetFearPlayers() const { return fearPlayers; }
  bool GetAttackPeople() const { return attackPeople; }
  bool GetFearGuns() const { return fearGuns; }
  bool GetIsWanted() const { return isWanted; }
  bool GetSeekJustice() const { return seekJustice; }
  bool GetCanSurviveSpace() const { return canSurviveSpace; }
};

/// One profile for each kind of NPC frog, read from the resource "costume/zvNPCCostumeOrganizor". Its answers also
/// follow the NPC manager's shark attack and egg hats.
class zvNPCCostumeOrganizor : public Component {
  ZV_TYPE(zvNPCCostumeOrganizor, Component);

 public:
  static constexpr std::string_view kResource = "costume/zvNPCCostumeOrganizor";

  bool isInited = false;
  List<zvCostumeProfile> costumeProfiles;  ///< CASUAL's comes first, as the fallback.
  Ref<SceneObject> defaultNPC;
  Ref<SceneObject> defaultNPCRagdoll;
  Ref<SceneObject> defaultNPCFlame;
  Ref<SceneObject> defaultChangePlacesParticle;
  OrderedMap<zvNPCFrogType, int> costumeDictionary;  ///< Index into `costumeProfiles` by kind.

  static Ref<zvNPCCostumeOrganizor> GetInstance();
  void init();

  /// That kind's profile, else CASUAL's.
  const zvCostumeProfile& GetCostumeProfileByType(zvNPCFrogType type);
  Ref<Material> GetSkin(zvNPCFrogType type, int index);
  int GetSkinCount(zvNPCFrogType type);
  Ref<Material> GetSkin(zvNPCFrogType type);
  /// Puts a hat and another accessory, each by its chance, on `manager`.
  void GetAccessories(zvNPCFrogType type, const Ref<zvAccessoriesManager>& manager);
  /// Chance 0-1; 1 or more always, 0 or less never.
  static bool CheckPosibility(float chance);
  Ref<SceneObject> GetFlamePrefab() const { return defaultNPCFlame; }
  Ref<SceneObject> GetFlamePrefab(zvNPCFrogType /*type*/) const { return defaultNPCFlame; }

  bool GetFearPlayers(zvNPCFrogType type);
  bool GetFearGuns(zvNPCFrogType type);
  bool GetIsWanted(zvNPCFrogType type);
  bool GetSeekJustice(zvNPCFrogType type);
  bool GetAttackPlayers(zvNPCFrogType type);
  bool GetAttackPeople(zvNPCFrogType type);
  bool GetCanSurviveSpace(zvNPCFrogType type);
  /// 0 nothing, 1 the NPC falls, 2 the player frog goes limp, 3 both.
  int GetReactionToPlayer(zvNPCFrogType type);
  int GetReactionToNPC(zvNPCFrogType type, zvNPCFrogType other);
  float GetRunSpeed(zvNPCFrogType type);
  Ref<SceneObject> GetRagdollPrefab(zvNPCFrogType type);
  Ref<SceneObject> GetChangePlacesPrefab(zvNPCFrogType type);
  /// Expression ids; 0 from an empty list.
  int GetRndStandAnimationId(zvNPCFrogType type);
  int GetRndDanceAnimationId(zvNPCFrogType type);
  int GetRndTauntAnimationId(zvNPCFrogType type);

 private:
  static inline Static<Ref<zvNPCCostumeOrganizor>> s_instance;
};

}  // namespace game
