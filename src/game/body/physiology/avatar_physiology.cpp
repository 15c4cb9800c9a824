/*
 * Runs the bodily functions of an avatar: it triggers the rig pieces that serve a function, turns
 * a player's press into an interaction or a pickup, and lets the head swell until death where
 * there is no air. Systems are kept in a map by type and filled on demand with copies of the
 * collection's assets. The parts of the mind are likewise built on first request, so an accessor
 * may construct one. Costume events set the air and fire flags, while ProcessUpdate drives the air
 * check on each pass.
 */
#include "game/body/physiology/avatar_physiology.h"

#include "engine/physics/rigid_body.h"

#include "game/avatar/avatar.h"
#include "game/core/events/memo_system.h"
#include "game/core/objects/interaction_focus.h"
#include "game/core/objects/object.h"
#include "game/core/objects/scan_result.h"
#include "game/environment/lighting/environment_manager.h"
#include "game/npc/bots/health_manager.h"
#include "game/npc/bots/homeostatis_manager.h"
#include "game/npc/bots/limbic_system.h"
#include "game/npc/bots/perception_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_scale_modifier.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarPhysiology, "zvIPACS") {
  ZV_FIELDS(physiologyGuide, physiologyCollection, lightBulbAsset);
  ZV_OPERATIONS(MakeEmotions, MakeImpactBuffer, MakeSaddle, HeadPop);
}

namespace {

// The part is stored before its Init runs, so an Init that asks the physiology for the same part
// gets this one back instead of building another without end.
template <class Part>
const std::shared_ptr<Part>& MakeOnce(std::shared_ptr<Part>& part, const Ref<zvAvatarPhysiology>& physiology) {
  if (!part) {
    part = std::make_shared<Part>();
    part->Init(physiology);
  }
  return part;
}

}  // namespace

const std::shared_ptr<zvPerceptionManager>& zvAvatarPhysiology::perceptionManager() {
  return MakeOnce(_perceptionManager, this);
}
const std::shared_ptr<zvHomeostatisManager>& zvAvatarPhysiology::homeostatis() { return MakeOnce(_homeostatis, this); }
const std::shared_ptr<zvHealthManager>& zvAvatarPhysiology::health() { return MakeOnce(_health, this); }
const std::shared_ptr<zvLimbicSystem>& zvAvatarPhysiology::limbic() { return MakeOnce(_limbic, this); }

// Life

void zvAvatarPhysiology::Initialize() {
  Base::Initialize();
  // Systems cached earlier are forgotten here, so the next GetPhysiology builds them afresh from
  // the collection.
  physiologySystemByType.Clear();
  if (hasMEMOS()) MEMOSystem()->OnWRAPS.Add(this, &zvAvatarPhysiology::OnUpdateWRAPS);
}

void zvAvatarPhysiology::OnUpdateWRAPS(const zvMEMOActionEvent& e) {
  Base::OnUpdateWRAPS(e);
  if (!e.As<zvMEMOWRAPSEvent>()) return;
  // Both flags go back to their defaults first, so that taking off a suit takes away its
  // protection. Without an assembler these defaults stand: air is needed and fire burns.
  requireAir = true;
  fireProof = false;
  if (!WRAPSAssembler()) return;
  // Every item counts for both: a fire-proof one before a space suit must not hide the suit.
  for (const std::string& id : WRAPSAssembler()->GetCurrentCostume()) {
    if (zvWRAPSManager::IsSpaceImmune(id)) requireAir = false;
    if (zvWRAPSManager::IsFireProof(id)) fireProof = true;
  }
}

void zvAvatarPhysiology::UpdateLODStatus(int level) {
  if (level != currentLODLevel) currentLODLevel = level;
}

// The guide is stored first because emitContrails reads it. Changing the guide directly would
// leave the homeostatis part with the old contrail setting.
void zvAvatarPhysiology::UpdatePhysiologyGuide(zvPhysiologyGuide guide) {
  physiologyGuide = guide;
  homeostatis()->contrailsEnabled(emitContrails());
}

// Passes

void zvAvatarPhysiology::ProcessUpdate(const Ref<zvAvatar>& hub) {
  ProcessAtmosphere();
  if (hub) homeostatis()->UpdateRelativeVelocity(hub->relativeVelocity());
}

void zvAvatarPhysiology::ProcessInput(const Ref<zvPlayer>& player) {
  const auto& perception = perceptionManager();
  if (!player || !perception->InteractionCapable() || !player->Actions->Collect.WasPressed()) return;
  const std::shared_ptr<zvScanResult> focus = perception->currentFocus;
  if (!focus) return;
  // The casts below rest on an exact match of class. An entry of a class derived from either of
  // these two matches neither branch, and the press does nothing.
  if (IsScanType<zvInteractionFocusEntry>(*focus)) {
    auto& entry = static_cast<zvInteractionFocusEntry&>(*focus);
    if (entry.focus && entry.available()) entry.focus->SelectObject(avatar());
  } else if (IsScanType<zvObjectFocusEntry>(*focus)) {
    const auto& entry = static_cast<const zvObjectFocusEntry&>(*focus);
    // A body tagged so is one that no frog may lift, such as what the big toilet made big.
    constexpr std::string_view kNoPickup = "nopickup";
    if (entry.body && entry.body->Owner()->Tag() == kNoPickup) return;
    if (entry.objectFocus && propManager()) propManager()->PickUpPropItem(entry.objectFocus->prop);
  }
}

void zvAvatarPhysiology::ProcessPostIKUpdate(const Ref<zvAvatar>& hub) {
  // Vision is checked only for the avatar that the player controls, and only at detail level 0.
  if (currentLODLevel == 0 && hub && hub->isControlledByPlayer) UpdateVision();
}

// Body functions

bool zvAvatarPhysiology::SupportsPhysiology(zvPhysiologyType type) {
  // Without a collection the answer is no for every type, even one whose system is already in the
  // map.
  if (!physiologyCollection) return LogInfo("NO PHYSIOLOGYCOllection"), false;
  return physiologySystemByType.Contains(type) || physiologyCollection->HasPhysiologyType(type);
}

// A type counts as supported if its system is in the map or the collection has it. An unsupported
// type logs an error, so callers that merely try a function ask SupportsPhysiology first.
std::shared_ptr<zvPhysiologySystem> zvAvatarPhysiology::GetPhysiology(zvPhysiologyType type) {
  if (!SupportsPhysiology(type)) {
    LogError("zvAvatarPhysiology :: requested non existing physiologySystem of type {}", EnumName(type));
    return nullptr;
  }
  const std::shared_ptr<zvPhysiologySystem> known = physiologySystemByType.Get(type);
  return known ? known : AddPhysiologySystem(type);
}

// Builds the system anew and replaces any entry of the same type in the map. The sources stay
// untouched: the system holds the copies that the assembler returns, and without an assembler it
// is stored with no assets.
std::shared_ptr<zvPhysiologySystem> zvAvatarPhysiology::AddPhysiologySystem(zvPhysiologyType type) {
  auto system = std::make_shared<zvPhysiologySystem>();
  system->type = type;
  const List<Ref<zvPhysiologyAsset>> sources =
      physiologyCollection ? physiologyCollection->GetPhysiologyAssetsByType(type) : List<Ref<zvPhysiologyAsset>>{};
  for (const Ref<zvPhysiologyAsset>& source : sources) {
    const Ref<zvPhysiologyAsset> copy = WRAPSAssembler() ? WRAPSAssembler()->AddDynamicAsset(source) : nullptr;
    if (copy) system->assets.Add(copy);
  }
  // Exclusivity follows the number of sources, not of copies. No source or one makes the system
  // exclusive, and with none its asset stays null. Two sources of which only one could be copied
  // still make a shared system with one asset in its list.
  system->isExclusive = sources.Count() < 2;
  if (system->isExclusive && !system->assets.IsEmpty()) system->asset = system->assets[0];
  physiologySystemByType.Set(type, system);
  return system;
}

// Visits the single asset of an exclusive system or every asset of a shared one, skipping nulls,
// so visitors may take a reference.
template <class Visit>
void zvAvatarPhysiology::EachAsset(const zvPhysiologySystem& system, Visit visit) {
  if (system.isExclusive) {
    if (system.asset) visit(*system.asset);
    return;
  }
  for (const Ref<zvPhysiologyAsset>& piece : system.assets) {
    if (piece) visit(*piece);
  }
}

void zvAvatarPhysiology::Trigger(zvPhysiologyType type) {
  if (!SupportsPhysiology(type)) return;
  if (const auto system = GetPhysiology(type))
    EachAsset(*system, [](zvPhysiologyAsset& piece) { piece.TriggerProcess(); });
}

// Unlike the form without a delay, this one also sends a memo. The memo goes out at once and does
// not wait for the delay given to the pieces.
void zvAvatarPhysiology::MakeFart(float delay) {
  if (!SupportsPhysiology(zvPhysiologyType::Anus)) return;
  if (const auto system = GetPhysiology(zvPhysiologyType::Anus)) {
    EachAsset(*system, [delay](zvPhysiologyAsset& piece) { piece.TriggerProcess(delay); });
  }
  if (!hasMEMOS()) return LogError("NO MEMO MAMAGER FOUND");
  zvMEMOPhysiologyEvent fart;
  fart.message = "Fart ";
  MEMOSystem()->DispatchActionMEMO(fart);
}

// Vision and focus

void zvAvatarPhysiology::UpdateVision() {
  if (HasVision() && avatar()) perceptionManager()->CheckVision(avatar());
}

bool zvAvatarPhysiology::CanFocus() { return HasVision() && perceptionManager()->hasFocus; }

bool zvAvatarPhysiology::HasFocus() { return perceptionManager()->hasFocus; }

Vec3 zvAvatarPhysiology::GetFocus() { return perceptionManager()->focus; }

// Air

void zvAvatarPhysiology::ProcessAtmosphere() {
  const Ref<zvAvatar> hub = avatar();
  // The air at the location is looked up only for an avatar that needs air. While it cannot
  // breathe, HeadPop is called on every pass and relies on its own guard to start just once.
  const bool canBreathe = !hub->requireAir() || zvEnvironmentManager::HasAirAtLocation(hub->location());
  if (!canBreathe) return HeadPop();
  if (!headPopping) return;
  if (headPop) {
    // Breathing again calls off the death: with the handlers cleared, a pop that still runs to its
    // end no longer reaches HeadPopCompleted.
    headPop->OnCompleteModifier.Clear();
    if (rigManager()) {
      auto reset = std::make_shared<zvLimbReset>();
      reset->target = rigManager()->headScaleTarget;
      // The reset starts from the size reached so far, so the head does not jump. A head caught at
      // 1.4 goes from 1.4 back to 1 in half a second.
      reset->startScale = headPop->GetScale();
      reset->endScale = 1;
      reset->duration = kHeadResetSeconds;
      reset->timed = true;
      reset->scaleTime->Restart();
      rigManager()->AddScaleModifier(reset);
    }
  }
  headPopping = false;
}

void zvAvatarPhysiology::HeadPop() {
  if (headPopping) return;
  if (rigManager()) {
    headPop = std::make_shared<zvLimbPop>();
    headPop->target = rigManager()->headScaleTarget;
    headPop->startScale = 1;
    headPop->endScale = 2;
    headPop->duration = kHeadPopSeconds;
    headPop->timed = true;
    headPop->scaleTime->Restart();
    // The kill hangs on this modifier's completion, so the avatar has kHeadPopSeconds, 5 seconds,
    // to find air while its head grows to twice its size.
    headPop->OnCompleteModifier.Add(this, &zvAvatarPhysiology::HeadPopCompleted);
    rigManager()->AddScaleModifier(headPop);
  }
  // Set even without a rig manager. In that case no modifier runs, so nothing kills the avatar,
  // and no new pop is tried until it has been able to breathe again.
  headPopping = true;
}

// Leaves headPopping set, so ProcessAtmosphere starts no second pop while the air is still
// missing.
void zvAvatarPhysiology::HeadPopCompleted() {
  if (headPop) headPop->OnCompleteModifier.Remove(this, &zvAvatarPhysiology::HeadPopCompleted);
  health()->InstantKill();
}

}  // namespace game
