/*
 * Runs cubicles and seats that do something to the frog placed in them and then let it go. The
 * placement's frog and placement are packed into a table for ActivatePlayerControl, which sets
 * isControlled and, in the gas cubicles, starts a timed routine: door shut, plop, gas, door open,
 * release. The teleport cubicle takes the two references directly and hands the frog on to a
 * target. Service seats start no routine on entry; they watch for the menu button in PhysicsStep
 * and may push the frog as it leaves.
 */
#include "game/mechanics/travel/portaloos.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/sound/play_sound_random.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/phone/sprite_collection.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/player_spawn_set.h"

namespace game {

ZV_DESCRIBE(zvTablePlacementBehaviour, "zvMechanics") {
  describe.AddOperation("ActivatePlayerControl", static_cast<void (zvTablePlacementBehaviour::*)(const Value&)>(
                                                     &zvTablePlacementBehaviour::ActivatePlayerControl));
  describe.AddOperation("DeactivatePlayerControl", static_cast<void (zvTablePlacementBehaviour::*)(const Value&)>(
                                                       &zvTablePlacementBehaviour::DeactivatePlayerControl));
}

ZV_DESCRIBE(zvGasPortaloo, "zvMechanics") {
  ZV_FIELDS(autoDoor, fartSounds, plopSound, fartMist, shotLocation, nextCostume);
}

ZV_DESCRIBE(zvRandomPortaloo, "zvMechanics") {
  ZV_FIELDS(outfit, doorSprite, useFaces, throwMultiplier, iconSet, iconSetFace, iconSetFull);
}

ZV_DESCRIBE(zvRespawnPortaloo, "zvMechanics") {}

ZV_DESCRIBE(zvTeleportPortaloo, "zvMechanics") { ZV_FIELDS(autoDoor, target, nextCostume); }

ZV_DESCRIBE(zvServiceSeat, "zvMechanics") {
  ZV_FIELDS(hostPlacement, playerNum, throwDirection, myAudio, portalooSounds, hostFrog);
  ZV_OPERATIONS(PlaySound);
}

ZV_DESCRIBE(zvPortalooCostumeEditor, "zvMechanics") { ZV_FIELDS(power); }

ZV_DESCRIBE(zvCoffeeCustomer, "zvMechanics") {}

namespace {

constexpr std::string_view kIconFolder = "icons/";
constexpr std::string_view kStar = "star";

/// The sprite collection of "icons/" + `set` + `number`, or none.
Ref<zvSpriteCollection> IconCollection(std::string_view set, int number) {
  const Ref<SceneObject> icons = Load<SceneObject>(fmt::format("{}{}{}", kIconFolder, set, number));
  return icons ? icons->Get<zvSpriteCollection>() : nullptr;
}

/// Pushes every body of the frog's ragdoll along `direction`, fading.
void PushFrog(const Ref<zvFrogPlayer>& frog, float force, float seconds, const Vec3& direction) {
  const auto ragdoll = frog ? frog->ragdollController() : nullptr;
  const auto toolBox = zvPhysicsToolBox::GetInstance();
  if (!ragdoll || !toolBox) return;
  for (const auto& body : ragdoll->GetRigidbodysForThrow()) {
    toolBox->StartAddingForceDecreasingCommand(body, force, seconds, direction);
  }
}

}  // namespace

Routine ReleaseGas(Ref<Renderer> mist) {
  const auto material = mist ? mist->OwnMaterial() : nullptr;
  if (!material) co_return;
  // Takes about one second of clock time at whatever frame rate: with steps of 0.25 the offset
  // goes 1, 0.75, 0.5, 0.25, and the line after the loop puts it back to 1. The material is tested
  // again after each wait, as it may be gone by then.
  for (float s = 1; s > 0; s -= Clock::Delta()) {
    if (!material) co_return;
    material->textureOffset.y = s;
    co_await NextFrame();
  }
  if (material) material->textureOffset.y = 1;
}

// Handing the placement's hooks on as a table.

Value zvTablePlacementBehaviour::Table(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  // The keys are a contract: the table overloads below look up "frog" and "placement" by exactly
  // these names.
  return Value::MakeTable({{"frog", Value(frog)}, {"placement", Value(placement)}});
}

void zvTablePlacementBehaviour::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                      const Ref<zvFrogPlacement>& hostPlacement) {
  ActivatePlayerControl(Table(hostFrog, hostPlacement));
}

void zvTablePlacementBehaviour::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                        const Ref<zvFrogPlacement>& hostPlacement) {
  DeactivatePlayerControl(Table(hostFrog, hostPlacement));
}

// The gas cubicles.

void zvGasPortaloo::DeactivatePlayerControl(const Value& table) {
  // The flag is cleared before Release, so a call that comes back here during the release finds it
  // false and does not release again. The door is enabled in either case.
  const bool wasControlled = isControlled;
  isControlled = false;
  if (wasControlled) {
    if (const auto placement = table["placement"].AsRef<zvFrogPlacement>()) placement->Release();
  }
  SetDoor(true);
}

void zvGasPortaloo::SetDoor(bool enabled) {
  if (autoDoor) autoDoor->isEnabled = enabled;
}

void zvGasPortaloo::PlayAtCubicle(const Ref<AudioClip>& clip) {
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, 1, 1);
}

void zvGasPortaloo::Fart() {
  // With no sounds the draw is skipped, since there is no valid index into an empty list, but the
  // mist still runs.
  if (!fartSounds.IsEmpty()) PlayAtCubicle(fartSounds[RandomRange(0, fartSounds.Count())]);
  Start(ReleaseGas(fartMist));
}

void zvRandomPortaloo::Started() {
  iconSet = useFaces ? iconSetFace : iconSetFull;
  if (!useFaces && doorSprite) doorSprite->Owner()->SetLocalScale(doorSprite->Owner()->LocalScale() * kFullIconScale);
  Ref<zvSpriteCollection> shown;
  // Looks in collection 1, then in 2, and stops at the first that has the outfit's icon.
  for (const int number : {1, 2}) {
    const auto icons = IconCollection(iconSet, number);
    if (icons && icons->HasIcon(outfit)) {
      shown = icons;
      break;
    }
  }
  if (!shown) {
    // Changes the outfit itself, not just the picture: ToiletRoutine later dresses the player in
    // it, so door and costume stay in agreement.
    outfit = kStar;
    shown = IconCollection(iconSet, 1);
  }
  if (shown && doorSprite) doorSprite->sprite = shown->GetSprite(outfit);
}

void zvRandomPortaloo::ActivatePlayerControl(const Value& table) {
  const auto frog = table["frog"].AsRef<zvFrogPlayer>();
  isControlled = true;
  Start(ToiletRoutine(frog, table["placement"].AsRef<zvFrogPlacement>()));
}

Routine zvRandomPortaloo::ToiletRoutine(Ref<zvFrogPlayer> frog, Ref<zvFrogPlacement> placement) {
  // Read before the first wait, so the costume steps still know the player if the frog goes
  // meanwhile.
  const int playerNum = frog ? frog->playerNum() : 0;
  SetDoor(false);
  co_await Seconds(kShutSeconds);
  PlayAtCubicle(plopSound);
  if (zvCostumeManager::GetInstance()) {
    zvCostumeManager::SetOutfitByName(outfit, playerNum);
    zvCostumeManager::SaveCharacter(playerNum);
  }
  co_await Seconds(kPlopSeconds);
  Fart();
  co_await Seconds(kGasSeconds);
  SetDoor(true);
  co_await Seconds(kOpenSeconds);
  // The door gets kOpenSeconds before the frog is let go, and the push follows the release. It
  // goes along shotLocation's forward, or the cubicle's own when that is unset.
  if (placement) placement->Release();
  const Vec3 way = shotLocation ? shotLocation->Forward() : Owner()->Forward();
  PushFrog(frog, throwMultiplier * kThrowForce, kThrowSeconds, way);
}

void zvRespawnPortaloo::ActivatePlayerControl(const Value& table) {
  const auto frog = table["frog"].AsRef<zvFrogPlayer>();
  const auto placement = table["placement"].AsRef<zvFrogPlacement>();
  isControlled = true;
  if (placement) {
    if (frog) {
      // Both are set on sitting down, not at the end of the routine, so the new spawn point does
      // not depend on the routine finishing. A placement without a zvPlayerSpawnPosition still
      // becomes the start placement.
      frog->startPlacement = placement;
      if (const auto spawn = placement->Get<zvPlayerSpawnPosition>()) {
        zvPlayerManagement::SetPlayerNextSpawnPosition(frog->playerNum(), spawn);
      }
    }
  }
  Start(ToiletProcess(placement));
}

Routine zvRespawnPortaloo::ToiletProcess(Ref<zvFrogPlacement> placement) {
  SetDoor(false);
  co_await Seconds(kShutSeconds);
  PlayAtCubicle(plopSound);
  co_await Seconds(kPlopSeconds);
  Fart();
  co_await Seconds(kGasSeconds);
  SetDoor(true);
  co_await Seconds(kOpenSeconds);
  if (placement) placement->Release();
}

// The teleport cubicle.

void zvTeleportPortaloo::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                               const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::ActivatePlayerControl(hostFrog, hostPlacement);
  if (autoDoor) autoDoor->isEnabled = false;
  Start(TeleportRoutine(hostFrog, hostPlacement));
}

void zvTeleportPortaloo::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                 const Ref<zvFrogPlacement>& hostPlacement) {
  zvPlacementBehaviour::DeactivatePlayerControl(hostFrog, hostPlacement);
}

Routine zvTeleportPortaloo::TeleportRoutine(Ref<zvFrogPlayer> frog, Ref<zvFrogPlacement> placement) {
  co_await Seconds(kShutSeconds);
  if (autoDoor) autoDoor->isEnabled = true;
  if (placement) placement->Release();
  // Lets the frame finish between the release here and the hold there, so the two placements do
  // not handle the frog back to back. Without a target the frog is simply released.
  co_await EndOfFrame();
  if (target && frog) target->StartHold(frog, true);
}

// The service seats.

void zvServiceSeat::ActivatePlayerControl(const Value& table) {
  hostFrog = table["frog"].AsRef<zvFrogPlayer>();
  hostPlacement = table["placement"].AsRef<zvFrogPlacement>();
  if (hostFrog) {
    playerNum = hostFrog->playerNum();
    // An empty layer name means the seat closes no UI on entry.
    if (!EntryLayer().empty()) hostFrog->CloseUI(EntryLayer());
  }
  if (portalooSounds) portalooSounds->isActivePlaying = true;
  isControlled = true;
}

void zvServiceSeat::PhysicsStep() {
  // The flag is tested as well as the frog because DeactivatePlayerControl sets hostFrog again
  // instead of clearing it; by the frog alone, the menu button could go on saving and releasing
  // after the seat is left.
  if (!isControlled || !hostFrog) return;
  const auto controls = hostFrog->GetPlayer();
  if (!controls || !controls->Actions || !controls->Actions->Menu.WasPressed()) return;
  hostFrog->CloseUI(MenuLayer());
  zvCostumeManager::SaveCharacter(playerNum);
  hostFrog->ReleasePlayer();
}

void zvServiceSeat::DeactivatePlayerControl(const Value& table) {
  isControlled = false;
  hostFrog = table["frog"].AsRef<zvFrogPlayer>();
  hostPlacement = table["placement"].AsRef<zvFrogPlacement>();
  if (portalooSounds) portalooSounds->isActivePlaying = false;
  PlaySound();
  // A push power of 0 or less starts no push.
  if (PushPower() > 0) Start(PushOut(hostFrog));
}

// Takes its own copy of the reference, so a new occupant written to hostFrog during the wait is
// not the one pushed.
Routine zvServiceSeat::PushOut(Ref<zvFrogPlayer> frog) {
  co_await AfterPhysicsStep();
  const Vec3 way = throwDirection ? throwDirection->Forward() : Owner()->Forward();
  PushFrog(frog, PushPower(), zvPortalooCostumeEditor::kPushSeconds, way);
}

void zvServiceSeat::PlaySound() {
  if (!myAudio) return;
  // Draws a new pitch between kLowPitch and kHighPitch at each call, so repeated sounds vary.
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), myAudio, 1, RandomRange(kLowPitch, kHighPitch));
}

}  // namespace game
