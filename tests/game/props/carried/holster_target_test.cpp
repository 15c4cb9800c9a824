/*
 * Stows tools in a frog's holster and takes them out again, then tests smaller pieces around the
 * frog: limb placers on an item, a volume that seats it, a phone alert, a one-shot door and a bulb
 * over its head. A stowed canister carries its shot count through HolsterItem to its thruster, and
 * drawing or dropping it replaces it with a fresh copy that has the same count. The fixtures build
 * on CarriedToolTest, whose SetUp has to run first because it makes the player and the frog.
 */
#include "game/props/carried/holster_target.h"

#include "game/props/carried/interaction_triggers.h"
#include "game/props/carried/item_placement.h"

#include "game/avatar/avatar.h"
#include "game/avatar/avatar_components.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/scenes/holster_item.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/limb_placer.h"
#include "game/props/carried/carried_tool_test.h"
#include "game/props/carried/carried_tools.h"
#include "game/props/carried/frog_item_placement.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {
namespace {

using zvInteraction::zvThrusterItem;

/// A frog with a holster on its back, and a canister template whose copies are drawn from it.
class Holsters : public CarriedToolTest {
 protected:
  void SetUp() override {
    CarriedToolTest::SetUp();
    // Stow spawns this template, and replacementPrefab names the same one, so the drawn copy has
    // the same components as the stowed canister. The two names have to stay equal.
    WriteContent("templates/canister.json", R"({"components": {"RigidBody": {"useGravity": false}, "BoxCollider": {},
        "zvFrogCarriedItem": {}, "zvCarryItem": {}, "zvHolsterItem": {"replacementPrefab": "canister"},
        "zvThrusterItem": {"shotsToBlow": 3, "thrustParticle": "./puff", "effectTime": 0.1}, "zvPhysicsV2.zvBreakableObject": {}},
        "children": [{"name": "puff", "active": false}]})");
    holster = SceneObject::Create("holster", frog->Owner())->Add<zvHolsterTarget>();
    holster->Owner()->SetLocalPosition({0, 5, -0.3f});  // clear of the frog's own body
    // Gives the holster time to find the frog above it and to register itself there, which
    // HolsterItem relies on.
    RunFrames(2);
  }

  /// A canister stowed with `shots` taken, as the frog's `HolsterItem` stows it.
  Ref<SceneObject> Stow(int shots) {
    // Well away from the holster, so finding it there later proves that stowing moved it.
    const auto canister = Spawn(R"({"template": "canister", "position": [3, 1, 0]})");
    RunFrames(1);
    // The time passed in lies 10 s back, further than the 5 s between stowed shots, so the first
    // Jump can fire at once.
    EXPECT_TRUE(frog->HolsterItem(canister, shots, Clock::Now() - 10, 0));
    return canister;
  }

  Ref<zvHolsterTarget> holster;
};

TEST_F(Holsters, TheHolsterFindsItsFrogAndTakesAToolWithItsShots) {
  EXPECT_EQ(holster->frogPlayer, frog);
  EXPECT_EQ(frog->holsterTarget, holster);
  const auto canister = Stow(2);
  EXPECT_TRUE(holster->hasItemHolstered);
  EXPECT_EQ(canister->Parent(), holster->Owner());
  // Being a child is not enough: the canister also has to be moved onto the holster from where it
  // was spawned.
  EXPECT_LT(Distance(canister->Position(), holster->Owner()->Position()), 1e-4f);
  EXPECT_TRUE(holster->hasThruster);
  const auto thruster = canister->Get<zvThrusterItem>();
  EXPECT_EQ(thruster->takenShots, 2);
  EXPECT_TRUE(thruster->isHolstered);
}

TEST_F(Holsters, JumpFiresAStowedCanisterOncePerIntervalWithoutPushingIt) {
  const auto canister = Stow(0);
  const auto thruster = canister->Get<zvThrusterItem>();
  pad.Down(Control::Action1);
  RunSteps(3);
  EXPECT_EQ(thruster->takenShots, 1);
  // Gravity is off for this body, so the slightest push from the shot would show as speed. A
  // canister in the hand does get pushed.
  EXPECT_LT(Length(canister->Get<RigidBody>()->Velocity()), 1e-3f);
  RunSeconds(4.5);
  EXPECT_EQ(thruster->takenShots, 1) << "5 s between shots";
  // Jump has been held for a little over 5.1 s by now, so the second shot comes from holding it.
  RunSeconds(0.6);
  EXPECT_EQ(thruster->takenShots, 2);
  pad.Up(Control::Action1);
}

TEST_F(Holsters, HolsterDrawsAFreshCopyThatKeepsTheShotsButNotWhileThePhoneIsOpenOrTheFrogLimp) {
  const auto canister = Stow(2);
  // The release and the steps after it matter: without them the next call would find the button
  // still down and make no new press.
  const auto pressHolster = [&] {
    pad.Down(Control::DPadDown);
    RunSteps(2);
    pad.Up(Control::DPadDown);
    RunSteps(2);
  };
  frog->OpenPhone();
  pressHolster();
  EXPECT_TRUE(holster->hasItemHolstered) << "the phone is open";
  frog->HidePhone();
  const auto ragdoll = frog->ragdollController();
  // Only the state is set and the frog does not really fall, which is enough for the holster to
  // refuse. It has to go back to ANIMATING before the press that should succeed.
  ragdoll->ragdollState = zvCharacterV2::RAGDOLL_STATE::RAGDOLL;
  pressHolster();
  EXPECT_TRUE(holster->hasItemHolstered) << "limp";
  ragdoll->ragdollState = zvCharacterV2::RAGDOLL_STATE::ANIMATING;

  pad.Down(Control::DPadDown);
  RunSteps(2);
  pad.Up(Control::DPadDown);
  // A single frame after the release, so the copy is looked at soon after it is drawn.
  RunFrames(1);
  EXPECT_FALSE(holster->hasItemHolstered);
  EXPECT_FALSE(canister) << "the stowed one is gone";
  Ref<zvThrusterItem> drawn;
  // The stowed canister is gone, so the only thruster left to find is that of the copy.
  for (const auto& thruster : FindAllInScenes<zvThrusterItem>()) drawn = thruster;
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->takenShots, 2);

  // Its next shot is its third, which breaks it.
  drawn->isHolstered = false;
  drawn->ApplyThruster();
  EXPECT_TRUE(drawn->Get<zvPhysicsV2::zvBreakableObject>()->isDestroyed);
}

TEST_F(Holsters, AToolWithoutAHolsterMarkerOrItsTemplateStaysOnTheHolster) {
  // The second marker starts with a comma because it is pasted in straight after the RigidBody
  // entry. It adds the component but names no replacementPrefab.
  for (const std::string_view marker : {"", R"(, "zvHolsterItem": {})"}) {
    SCOPED_TRACE(marker.empty() ? "no marker" : "a marker without a template");
    const auto box = Spawn(fmt::format(R"({{"name": "box", "components": {{"RigidBody": {{}}{}}}}})", marker));
    // In the second round the first box is still a child of the holster, yet the new one is
    // accepted, because hasItemHolstered was cleared.
    ASSERT_TRUE(frog->HolsterItem(box, 0, 0, 0));
    holster->UnHolster();
    RunFrames(1);
    EXPECT_FALSE(holster->hasItemHolstered);
    EXPECT_TRUE(box);
    // With nothing to copy from, the tool is neither destroyed nor moved. Only the holster's own
    // state is reset.
    EXPECT_EQ(box->Parent(), holster->Owner());
  }
}

TEST_F(Holsters, DroppingTheHolsterLeavesAFreshCopyWhereItWas) {
  const auto canister = Stow(1);
  holster->DropHolster();
  RunFrames(1);
  EXPECT_FALSE(canister);
  EXPECT_FALSE(holster->hasItemHolstered);
  const auto copies = FindAllInScenes<zvThrusterItem>();
  // Exactly one thruster means that the stowed canister was replaced and not merely joined by a
  // copy.
  ASSERT_EQ(copies.Count(), 1);
  EXPECT_EQ(copies[0]->takenShots, 1);
  // The copy must not hang below the frog, or it would go on moving with it.
  EXPECT_FALSE(copies[0]->Owner()->IsWithin(frog->Owner()));
}

TEST_F(Holsters, AnItemPlacementBindsItsPlacersToItsBodyOnce) {
  // The placers sit one level down, under "grips", so the search has to look deeper than the
  // direct children.
  const auto bag = Spawn(R"({"name": "bag", "components": {"RigidBody": {}, "zvFrogItemPlacement": {}},
      "children": [{"name": "grips", "children": [
        {"name": "left", "position": [-0.2, 0, 0], "components": {"zvFrogLimbPlacer": {"effectorType": "LeftHand"}}},
        {"name": "right", "position": [0.2, 0, 0], "components": {"zvFrogLimbPlacer": {"effectorType": "RightHand"}}}
      ]}]})");
  RunFrames(1);
  const auto placement = bag->Get<zvFrogItemPlacement>();
  const auto& limbs = placement->GetLimbs();
  ASSERT_EQ(limbs.Count(), 2);
  for (const auto& limb : limbs) EXPECT_EQ(limb->body, bag->Get<RigidBody>());
  bag->SetPosition({0, 3, 0});
  // No frame runs between the move and this read, so the position is worked out from the body when
  // it is asked for.
  EXPECT_NEAR(limbs[1]->GetPosition().y, 3, 1e-4f) << "the placer follows the body";
  // Added after the first GetLimbs call. The list is kept from then on, so placers that come later
  // are not picked up.
  SceneObject::Create("late", bag)->Add<zvFrogLimbPlacer>();
  EXPECT_EQ(placement->GetLimbs().Count(), 2) << "found once";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using zvInteraction::zvFrogTriggerPlacement;

/// A volume with a seat beside it, the frog some way off.
class TriggerPlacements : public CarriedToolTest {
 protected:
  void SetUp() override {
    CarriedToolTest::SetUp();
    // The trigger is given no placement and has to find the seat next to it. The volume spans x -1
    // to 1, y 0 to 2 and z 19 to 21, far from where the frog starts.
    const auto bench = Spawn(R"({"name": "bench", "position": [0, 0, 20], "children": [
      {"name": "seat", "components": {"zvFrogPlacement": {}}},
      {"name": "volume", "components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2], "center": [0, 1, 0]},
                                         "zvFrogTriggerPlacement": {}}}]})");
    RunFrames(2);
    seat = bench->Find("seat")->Get<zvFrogPlacement>();
    trigger = bench->Find("volume")->Get<zvFrogTriggerPlacement>();
  }

  /// Moves the frog's body into the volume.
  void WalkIn() {
    // The middle of the volume. It is the character's body that has to move, and the steps after
    // it let physics report the contact.
    frog->character()->Owner()->SetPosition({0, 1, 20});
    RunSteps(3);
  }

  Ref<zvFrogPlacement> seat;
  Ref<zvFrogTriggerPlacement> trigger;
};

TEST_F(TriggerPlacements, AFrogWalkingInIsSeatedUnlessItIsDoneFor) {
  EXPECT_EQ(trigger->placement, seat) << "found beside it";
  // The text has to match the logged message letter for letter, spelling included.
  EXPECT_EQ(CountLogged("WARNING HAD TO SEARCGH FOR PLACEMENT"), 1);
  frog->isDoneFor = true;
  WalkIn();
  EXPECT_FALSE(seat->occupied) << "a frog that is done for";
  // The frog has to leave first, so that the second WalkIn counts as a new entry. isDoneFor is
  // cleared only when it is outside, so nothing but that entry can fill the seat.
  frog->character()->Owner()->SetPosition({0, 1, 0});
  RunSteps(3);
  frog->isDoneFor = false;
  WalkIn();
  EXPECT_TRUE(seat->occupied);
  EXPECT_EQ(seat->frogPlayer, frog);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using LightBulbs = CarriedToolTest;
using PhoneAlerts = CarriedToolTest;

TEST_F(PhoneAlerts, OnlyAPlayersAvatarGetsTheAlertWithTheNewWelcomeOrGoesThroughTheDoor) {
  const auto avatar = Spawn(R"({"name": "avatar", "components": {"zvAvatar": {}, "zvAvatarControllerManager": {}}})");
  const auto manager = avatar->Get<zvAvatarControllerManager>();
  // Ties the avatar to the player whose UI camera is checked below. By itself this does not make
  // it count as a player's avatar; isControlledByPlayer does.
  avatar->GetOrAdd<zvPlayerAvatarComponent>()->SetPlayer(player);
  const auto trigger = Spawn(R"({"name": "welcome", "components": {"BoxCollider": {"isTrigger": true},
      "zvTriggerAvatarDetection": {}, "zvOSNotifcationTrigger": {"message": "welcometovoveriz"}}})")
                           ->Get<zvInteraction::zvOSNotifcationTrigger>();
  RunFrames(2);
  ASSERT_TRUE(trigger->triggerActive);

  // AvatarEnter is called directly, so the avatar never has to touch the collider.
  trigger->AvatarEnter(manager);
  EXPECT_EQ(trigger->message, "welcometovoveriz") << "not a player's avatar";
  avatar->Get<zvAvatar>()->isControlledByPlayer = true;
  trigger->AvatarEnter(manager);
  EXPECT_EQ(trigger->message, "v3welcome");
  EXPECT_TRUE(zvUICameraManager::PlayerUICamera(player)->IsRenderingLayer("phonealert"));

  // The trigger works again on a later entry, so the first did not use it up. This message also
  // sets a saved flag of the same name.
  trigger->message = "launchcodes";
  trigger->AvatarEnter(manager);
  EXPECT_TRUE(zvSaveDataManager::GetBoolean(zvSaveDataManager::KEYS, "launchcodes", 0, false));

  // A one-shot door to elsewhere goes off for a player's avatar, once.
  const auto door = Spawn(R"({"name": "door", "components": {"BoxCollider": {"isTrigger": true},
      "zvDispatchActivationTrigger": {}}})")
                        ->Get<zvInteraction::zvDispatchActivationTrigger>();
  RunFrames(1);
  // The door's entry lists no detection component, but the door has one after its first frame, set
  // to react to avatar controllers.
  ASSERT_TRUE(door->avatarDetection);
  EXPECT_TRUE(door->avatarDetection->detectAvatarControllers);
  EXPECT_FALSE(door->pinHole()) << "no target";
  avatar->Get<zvAvatar>()->isControlledByPlayer = false;
  door->AvatarEnter(manager);
  // A refused entry must not use up the door, or the player's entry below would do nothing.
  EXPECT_FALSE(door->isDispatched);
  avatar->Get<zvAvatar>()->isControlledByPlayer = true;
  door->AvatarEnter(manager);
  EXPECT_TRUE(door->isDispatched);
}

TEST_F(LightBulbs, TheBulbFloatsOverTheWalkingFrogWhileItSensesSomethingToUse) {
  const auto head = SceneObject::Create("head", frog->Owner());
  head->SetLocalPosition({0, 1.5f, 0});
  const auto holder = SceneObject::Create("bulb holder", frog->Owner());
  // The bulb component sits on the holder and switches only its asset on and off, so the holder
  // stays active and can show the asset again.
  const auto bulb = holder->Add<zvInteration::zvLightBulb>();
  bulb->targetBody = head;
  bulb->asset = SceneObject::Create("bulb", holder);
  RunFrames(2);
  EXPECT_EQ(bulb->frogPlayer, frog) << "found above it";
  EXPECT_FALSE(bulb->asset->IsActiveSelf()) << "nothing to use";

  // A loose body just ahead of the frog, for its hands to sense.
  const auto ahead = frog->character()->Owner();
  const auto crate = Spawn(R"({"name": "crate", "components": {"BoxCollider": {"size": [0.4, 0.4, 0.4]},
      "RigidBody": {"useGravity": false}}})");
  // Placed from the character's own position and facing, so that it is within reach wherever the
  // frog stands.
  crate->SetPosition(ahead->Position() + ahead->Forward() * 1.2f + kUp * 0.5f);
  RunSteps(2);
  // The steps let the hands sense the crate, and the frame after them lets the bulb react to it.
  RunFrames(1);
  // Checked first, because if nothing were sensed the bulb would be right to stay hidden.
  ASSERT_TRUE(frog->characterInteraction()->SensesObject());
  EXPECT_TRUE(bulb->asset->IsActiveSelf());
  EXPECT_NEAR(Distance(holder->Position(), head->Position() + head->Up() * 0.5f), 0, 1e-4f);

  // The crate has not been moved, so it is the limp state that hides the bulb.
  frog->ragdollController()->ragdollState = zvCharacterV2::RAGDOLL_STATE::RAGDOLL;
  RunFrames(1);
  EXPECT_FALSE(bulb->asset->IsActiveSelf()) << "limp";
}

}  // namespace
}  // namespace game
