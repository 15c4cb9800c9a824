/*
 * Dressing runs in layers through SetCostume: skin, then the trade's accessories, then the
 * season's extras, then a face mask, so a later layer may replace the skin chosen first. The
 * chosen type is also written to the NPC's controller, whose speed and animations depend on it.
 * ReplaceSkin takes only the skin step, and SetCostumeToRagdoll copies the finished look to the
 * ragdoll. The draws made here share one random stream.
 */
#include "game/npc/town/npc_light_customizer.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/season_settings.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_costume_organizor.h"

namespace game {
namespace {

/// Dressing draws from a stream of its own, so that a crowd dressed changes no other chance in the town.
Random& DressingChance() {
  static Static<Random> s_chance{Random(0xD2E55)};
  return *s_chance;
}

/// A whole number from 0 to `highest`, both included.
int Draw(int highest) { return DressingChance().Range(0, highest + 1); }

bool Among(zvNPCFrogType type, std::initializer_list<zvNPCFrogType> types) {
  return std::ranges::find(types, type) != types.end();
}

using enum zvNPCFrogType;

constexpr std::initializer_list<zvNPCFrogType> kSeasonal = {CASUAL,   BUSINESS,          GYM,      BEACH,
                                                            SUPERFAN, MOONFROG_INTERIOR, PROTESTER};
constexpr std::initializer_list<zvNPCFrogType> kMasked = {
    CASUAL,    BUSINESS, ROBBER, GYM, WALLY, KING, BEACH, SUPERFAN, COFFEESHOP, MOONFROG_INTERIOR, CELEBRITY_CRIMINAL,
    PROTESTER, JOKE};
// Eight entries for Draw(7), which gives 0 to 7; a change in length needs a change in that draw.
// "facemask" stands at both ends, so it comes up two times in eight.
constexpr std::string_view kMasks[] = {"facemask",           "facemask_blue", "facemask_green",    "facemask_pig",
                                       "facemask_becareful", "facemask_fart", "facemask_stayback", "facemask"};

}  // namespace

ZV_DESCRIBE(zvNPCLightCustomizer, "zvNPC") {
  ZV_FIELDS(skin, accessoriesManager, npcController);
  ZV_OPERATIONS(HideFrog, ShowFrog);
}

// A missing renderer, organizer or material leaves the present skin in place.
void zvNPCLightCustomizer::ChooseSkin(zvNPCFrogType type, int costumeIndex) {
  if (!skin) return;
  const Ref<zvNPCCostumeOrganizor> organizer = zvNPCCostumeOrganizor::GetInstance();
  if (!organizer) return;
  Ref<Material> material;
  if (costumeIndex >= 0) {
    material = organizer->GetSkin(type, costumeIndex);
  } else if (type == SUPERFAN) {
    // A superfan's skin is drawn here instead of by the organizer, so that skinId can record it.
    // An explicit index leaves skinId as it was.
    skinId = DressingChance().Range(0, organizer->GetSkinCount(SUPERFAN));
    material = organizer->GetSkin(SUPERFAN, skinId);
  } else {
    material = organizer->GetSkin(type);
  }
  if (material) skin->SetSharedMaterial(material);
}

void zvNPCLightCustomizer::SetCostume(zvNPCFrogType type, int costumeIndex) {
  ChooseSkin(type, costumeIndex);
  // Must come before the accessories, the extras and the mask, which all skip their work without a
  // manager.
  SetAccesoriesManager();
  const Ref<zvNPCCostumeOrganizor> organizer = zvNPCCostumeOrganizor::GetInstance();
  if (accessoriesManager && organizer) organizer->GetAccessories(type, accessoriesManager);
  if (!npcController) npcController = GetInChildren<zvNPCLightController>();
  if (npcController) npcController->NPCType = type;
  if (Among(type, kSeasonal)) AddSeasonalExtras(type);
  AddFaceMask(type);
}

void zvNPCLightCustomizer::ReplaceSkin(zvNPCFrogType type) {
  ChooseSkin(type, kRandomSkin);
  if (npcController) npcController->NPCType = type;
}

void zvNPCLightCustomizer::AddSeasonalExtras(zvNPCFrogType type) {
  if (zvSeasonSettings::IsXmas()) {
    if (Draw(2) == 2) {
      // Only the look changes: NPCType keeps the trade, so the frog still behaves as one.
      ChooseSkin(SANTA, kRandomSkin);
      Wear("santahat");
    }
    // Draw(3) gives 0 to 3, so one in four gets the snowman; a third of the other three quarters,
    // again one in four overall, gets the santa hat.
    if (Draw(3) == 2) {
      Wear("snowmanhat");
    } else if (Draw(2) == 2) {
      Wear("santahat");
    }
  }
  if (zvSeasonSettings::IsHalloween()) {
    if (Draw(7) == 5) {
      Wear("pumpkinhead");
    } else if (type != SUPERFAN && Draw(7) == 4) {
      ChooseSkin(HALLOWEEN, kRandomSkin);
    }
  }
}

void zvNPCLightCustomizer::AddFaceMask(zvNPCFrogType type) {
  // Drawn before the tests, so the stream moves on by one whatever the season. Out of season a 3,
  // one chance in ten, still brings a mask.
  const int drawn = Draw(9);
  if (!(zvSeasonSettings::HasFacemask() || drawn == 3) || !Among(type, kMasked)) return;
  const std::string_view mask = kMasks[Draw(7)];
  if (accessoriesManager) zvCostumeManager::SetNPCAccessory(mask, accessoriesManager);
}

void zvNPCLightCustomizer::Wear(std::string_view accessory) {
  if (!accessoriesManager) return;
  zvCostumeManager::SetNPCAccessory(accessory, accessoriesManager);
  // Face masks bypass this method and so leave the flag alone.
  hasPumpkin = true;
}

void zvNPCLightCustomizer::SetAccesoriesManager() {
  // A manager that is already set is not initialised again, so repeated calls keep what is worn.
  if (accessoriesManager) return;
  accessoriesManager = GetInChildren<zvAccessoriesManager>();
  if (!accessoriesManager) accessoriesManager = Owner()->Add<zvAccessoriesManager>();
  accessoriesManager->init(-1);
}

Ref<zvAccessoriesManager> zvNPCLightCustomizer::GetAccessoriesManager() {
  SetAccesoriesManager();
  return accessoriesManager;
}

void zvNPCLightCustomizer::SetCostumeToRagdoll(zvDummyFrog& ragdoll) {
  if (skin) ragdoll.mat = skin->SharedMaterial();
  Ref<zvAccessoriesManager> worn = ragdoll.GetInChildren<zvAccessoriesManager>();
  if (!worn) worn = ragdoll.Owner()->Add<zvAccessoriesManager>();
  worn->init(-1);
  if (accessoriesManager) worn->CloneFrom(*accessoriesManager);
}

void zvNPCLightCustomizer::HideFrog() {
  if (skin) skin->SetEnabled(false);
  if (accessoriesManager) accessoriesManager->HideObjects();
}

void zvNPCLightCustomizer::ShowFrog() {
  if (skin) skin->SetEnabled(true);
  if (accessoriesManager) accessoriesManager->ShowObjects();
}

}  // namespace game
