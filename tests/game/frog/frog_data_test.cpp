/*
 * Follows a frog from activation through hits, fire, lack of air and death to its respawn or
 * removal. The tests build frogs with the fixture's helpers, call the frog's own methods or set
 * its state by hand, then advance the clock to just before and just after a deadline. Results are
 * read from the frog, from the registry's lists and from the player's message layer. A reference
 * to a frog tests false once the frog is destroyed, which is how removal is observed.
 */
#include "game/frog/player/frog_data.h"

#include "engine/canvas/text.h"
#include "game/environment/effects/fire_starter.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/phone/map/frog_tracking_manager.h"
#include "game/ui/layers/ui_text_layers.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/weapons/packs/ammo_manager.h"

namespace game {
namespace {

using zvCharacterV2::RAGDOLL_STATE;
using FrogData = FrogTest;

// Gives an empty string when the player has no UI camera, when the layer is missing or of another
// type, or when it is not being rendered. Text left in a hidden layer therefore does not count as
// shown.
std::string ShownMessage(const Ref<zvPlayer>& player) {
  const auto camera = zvUICameraManager::PlayerUICamera(player);
  const auto layer = camera ? camera->GetUILayer("message").As<zvUIGameMessageLayer>() : nullptr;
  return layer && camera->IsRenderingLayer("message") ? layer->messageText->GetText() : "";
}

TEST_F(FrogData, APlayerFrogIsBuiltRegisteredAndStartedAtActivation) {
  const auto player = AddPlayer(2);
  const auto frog = AddFrog(player);
  ASSERT_TRUE(frog->frog);
  EXPECT_EQ(frog->frog->Owner()->Parent(), frog->Owner());
  EXPECT_TRUE(frog->frogStarted && frog->frog->started);
  EXPECT_EQ(frog->Owner()->Tag(), "Player");
  EXPECT_EQ(frog->playerNum(), 2);
  EXPECT_TRUE(Registry()->playerFrogs.Contains(frog) && Registry()->frogs.Contains(frog));
  ASSERT_TRUE(frog->ammoManager());
  EXPECT_EQ(frog->ammoManager()->frog, frog);
  ASSERT_TRUE(frog->trackingManager);
  EXPECT_EQ(frog->trackingManager->playerNum, 2);
  EXPECT_TRUE(zvUICameraManager::PlayerUICamera(player)->IsRenderingLayer("touchdevice"));
  EXPECT_TRUE(frog->threeDSounds && frog->twoDSounds);

  const auto npc = AddNPC(R"({"loadSystem": "pigs/PigSystem"})");
  EXPECT_EQ(npc->Owner()->Tag(), "NPC");
  EXPECT_TRUE(Registry()->NPCFrogs.Contains(npc) && Registry()->pigs.Contains(npc));
  // Ids are handed out in order of creation, so the NPC made right after the player's frog has the
  // next one.
  EXPECT_EQ(npc->frogId, frog->frogId + 1);
}

TEST_F(FrogData, HitsCountTowardsTheLimitOnlyWhilePlayersMayBeKilled) {
  const auto frog = AddFrog(AddPlayer(1));
  // With the setting off, even the registry's permission does not let a hit of 30 count.
  SetPvp(false);
  Registry()->SetCanKillPlayers(true);
  frog->TakeHit(30);
  EXPECT_EQ(frog->killShots, 0);
  EXPECT_FALSE(frog->isKilled);

  SetPvp(true);
  // Three hits of 3 add up to 9, which is still survived; the fourth brings the count to 12 and
  // kills.
  for (int hit = 0; hit < 3; ++hit) frog->TakeHit(3);
  EXPECT_EQ(frog->killShots, 9);
  EXPECT_FALSE(frog->isKilled);
  frog->TakeHit(3);
  EXPECT_TRUE(frog->isKilled);
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::DONEFOR);
}

TEST_F(FrogData, ADeadFrogStaysWhereItDied) {
  const auto frog = AddFrog(AddPlayer(1));
  frog->Owner()->SetPosition({3, 0, 0});
  const Vec3 diedAt = frog->GetLocation();
  frog->KillFrog(false);
  // The body is sent elsewhere after the death, so a location still read from the ragdoll's root
  // limb would give (9, 9, 9) and not the place of death.
  frog->ragdollController()->ragdollState = RAGDOLL_STATE::RAGDOLL;
  frog->ragdollController()->rootLimb->Owner()->SetPosition({9, 9, 9});
  EXPECT_EQ(frog->GetLocation(), diedAt);
  EXPECT_FALSE(frog->IsVisible());
}

TEST_F(FrogData, APlayerFrogDiesWithTheMessageOfItsScene) {
  // Only the first entry names std::pair; the list takes its element type from it, and the second
  // entry's braces are converted to that type.
  for (const auto& [scene, message] :
       {std::pair{"frog_room", "Wasted..."}, {"Zubrel_VoverizShire_Halloween", "you died"}}) {
    SCOPED_TRACE(scene);
    OpenFrogScene(scene);
    const auto player = AddPlayer(1);
    const auto frog = AddFrog(player);
    frog->KillFrog(false);
    EXPECT_EQ(ShownMessage(player), message);
    EXPECT_FALSE(frog->interactionEnabled || frog->waitForActivation);
  }
}

TEST_F(FrogData, ADeadPlayerFrogGoesDarkAfterFiveSecondsAndAwayAfterFifteen) {
  const auto player = AddPlayer(1);
  // Set by hand so that the check below shows the death clearing it.
  player->wasPlaying = true;
  const auto frog = AddFrog(player);
  frog->KillFrog(false);
  EXPECT_FALSE(player->wasPlaying);
  EXPECT_TRUE(Registry()->deadPlayers.Contains(frog));
  // The checks bracket both deadlines, counted from the death: 4.9 s and 5.1 s around the
  // darkening, then 14.9 s and 15.2 s around the removal.
  RunSeconds(4.9);
  EXPECT_FALSE(frog->completelyDead);
  RunSeconds(0.2);
  EXPECT_TRUE(frog->completelyDead);
  RunSeconds(9.8);
  EXPECT_TRUE(frog);
  RunSeconds(0.3);
  EXPECT_FALSE(frog);
  EXPECT_TRUE(Registry()->deadPlayers.IsEmpty());
}

TEST_F(FrogData, ARespawnAfterDeathIsNotFinishedOffByTheOldDeath) {
  const auto frog = AddFrog(AddPlayer(1));
  // The old parts are held here so that they can be compared with the new ones after the respawn.
  const auto firstSystem = frog->frog;
  const auto firstRagdoll = frog->ragdollController();
  frog->KillFrog(false);
  RunSeconds(3);
  frog->RespawnPlayer();
  // The old parts are still there until the frame ends, but no cache may keep them.
  EXPECT_TRUE(firstSystem && firstSystem->IsDoomed());
  EXPECT_NE(frog->frog, firstSystem);
  EXPECT_NE(frog->ragdollController(), firstRagdoll);
  EXPECT_TRUE(frog->frog->started);
  EXPECT_FALSE(Registry()->deadPlayers.Contains(frog));
  // This reaches 16 s after the death, past both the 5 s and the 15 s deadline, so a timer left
  // over from the old death would have marked or removed the new frog by now.
  RunSeconds(13);
  EXPECT_TRUE(frog);
  EXPECT_FALSE(frog->completelyDead || frog->isKilled);
  EXPECT_TRUE(frog->frog);
}

TEST_F(FrogData, HitsOnADeadFrogListItOnceAndItsDestructionLeavesNothingBehind) {
  SetPvp(true);
  const auto frog = AddFrog(AddPlayer(1));
  frog->TakeHit(10);
  RunSeconds(1);
  frog->TakeHit(1);
  frog->TakeHit(1);
  // Neither later hit may add a second entry, since an entry left over would outlive the frog.
  EXPECT_EQ(Registry()->deadPlayers.Count(), 1);
  // 17.2 s after the first hit, the frog's 15 s are over, and its entry in the list must have gone
  // with it.
  RunSeconds(16.2);
  EXPECT_FALSE(frog);
  EXPECT_TRUE(Registry()->deadPlayers.IsEmpty());

  const auto other = AddFrog(AddPlayer(2));
  other->KillFrog(false);
  // Destroyed right after its death, long before its own timers would take it off the list.
  Destroy(other->Owner());
  RunSteps(2);
  EXPECT_TRUE(Registry()->deadPlayers.IsEmpty()) << "a frog destroyed by other means is dropped";
}

TEST_F(FrogData, AnNPCIsDestroyedThirtySecondsAfterItsDeath) {
  const auto npc = AddNPC();
  npc->KillFrog(false);
  // The list of dead players is not for NPCs, whose removal comes at 30 s and not at 15 s.
  EXPECT_TRUE(Registry()->deadPlayers.IsEmpty());
  RunSeconds(29.9);
  EXPECT_TRUE(npc);
  RunSeconds(0.2);
  EXPECT_FALSE(npc);
}

TEST_F(FrogData, ControlPassesToAnotherFrogAndBack) {
  const auto rider = AddFrog(AddPlayer(2));
  const auto npc = AddNPC(R"({"usePathFinding": true})");
  // The table holds the rider as a Ref<zvFrogPlayer>, so the conversion is written out; the value
  // would otherwise carry the type of the derived frog data.
  npc->ActivatePlayerControl(Value::MakeTable({{"frog", Ref<zvFrogPlayer>(rider)}}));
  EXPECT_FALSE(npc->isNPC);
  EXPECT_TRUE(npc->wasNPC && npc->cameraEnabled && npc->interactionEnabled);
  EXPECT_EQ(npc->parentFrog, rider);
  EXPECT_EQ(npc->Owner()->Tag(), "Player");
  // The number is the rider's, so the NPC now answers to player 2.
  EXPECT_EQ(npc->playerNum(), 2);
  EXPECT_FALSE(rider->cameraEnabled);

  npc->DeactivatePlayerControl(Value::MakeTable({{"frog", Ref<zvFrogPlayer>(rider)}}));
  // Giving control back must also restore the path finding that the NPC had before it was taken
  // over.
  EXPECT_TRUE(npc->isNPC && npc->usePathFinding == npc->wasPathFinding);
  EXPECT_FALSE(npc->parentFrog || npc->cameraEnabled || npc->interactionEnabled);
  EXPECT_EQ(npc->Owner()->Tag(), "NPC");
  EXPECT_TRUE(rider->cameraEnabled);
}

TEST_F(FrogData, AFormerNPCCarryingARiderDiesAsAnNPC) {
  const auto rider = AddFrog(AddPlayer(1));
  const auto npc = AddNPC();
  const auto seat = SceneObject::Create("seat", npc->Owner())->Add<zvFrogPlacement>();
  npc->ActivatePlayerControl(Value::MakeTable({{"frog", Ref<zvFrogPlayer>(rider)}}));
  // Marked by hand, so the NPC counts as carrying someone without a real hold.
  seat->occupied = true;
  npc->KillFrog(false);
  // Taking control had cleared this flag. The death sets it again, so the frog follows the NPC's
  // rules: it stays off the list of dead players and is destroyed after 30 s.
  EXPECT_TRUE(npc->isNPC);
  EXPECT_EQ(npc->Owner()->Tag(), "NPC");
  EXPECT_FALSE(Registry()->deadPlayers.Contains(npc));
  RunSeconds(30.1);
  EXPECT_FALSE(npc);
}

TEST_F(FrogData, FireKillsInFiveSecondsUnlessTheOutfitIsSatan) {
  for (const auto& [outfit, dies] : {std::pair{"satan", false}, {"bobble_hat", true}}) {
    SCOPED_TRACE(outfit);
    SetOutfit(outfit, 1);
    const auto frog = AddFrog(AddPlayer(1));
    const Ref<SceneObject> flame = SceneObject::Create("flame");
    frog->SetOnFire(flame);
    // Kept to compare with the value after the second attempt, which must neither renew the boost
    // nor replace the flame with null.
    const float boost = frog->speedUpTime;
    RunSeconds(1);
    frog->SetOnFire(nullptr);
    EXPECT_EQ(frog->speedUpTime, boost) << "a burning frog is not set on fire again";
    EXPECT_EQ(frog->fireStarter->firePrefab, flame);
    // The fire has now burned for 4.8 s, and the next wait takes it to 5.2 s. It goes out for both
    // outfits, but only one of the frogs dies of it.
    RunSeconds(3.8);
    EXPECT_TRUE(frog->onFire);
    EXPECT_FALSE(frog->isKilled);
    RunSeconds(0.4);
    EXPECT_FALSE(frog->onFire);
    EXPECT_EQ(frog->isKilled, dies);
  }
}

TEST_F(FrogData, OnTheMoonWithoutAHelmetTheHeadSwellsForThreeSecondsAndPops) {
  OpenFrogScene("Zubrel_Moon");
  const auto frog = AddFrog(AddPlayer(1));
  const auto head = frog->ragdollController()->headLimb->Owner();
  // Half of the three seconds are over, and the head is at about 1.45 times its size. At 3.1 s the
  // frog is dead and the scale is back to one.
  RunSeconds(1.5);
  EXPECT_TRUE(frog->outOfAir);
  EXPECT_NEAR(head->LocalScale().x, 1.45f, 0.05f);
  RunSeconds(1.6);
  EXPECT_TRUE(frog->isKilled);
  EXPECT_EQ(head->LocalScale(), kOne);
}

TEST_F(FrogData, AStuckFrogIsPutInOneBallAtMostEveryThreeSeconds) {
  // The template has to be written before it is loaded below. Its single seat also serves as the
  // mark by which the balls are counted.
  WriteContent("templates/test/stuck_ball.json", R"({"name": "stuck ball", "children": [
      {"name": "seat", "components": {"zvFrogPlacement": {}}}]})");
  const auto frog = AddFrog(AddPlayer(1));
  frog->frog->stuckBall = Load<SceneObject>("test/stuck_ball");
  frog->ragdollController()->ragdollState = RAGDOLL_STATE::RAGDOLL;
  const auto balls = [] { return FindAllInScenes<zvFrogPlacement>().Count(); };
  frog->ForceBall();
  EXPECT_EQ(balls(), 0) << "not right after activation";
  // Just over three seconds after activation the first call may make a ball; the second call
  // follows at once and falls within the new interval.
  RunSeconds(3.1);
  frog->ForceBall();
  frog->ForceBall();
  EXPECT_EQ(balls(), 1);
}

TEST_F(FrogData, ARespawnFreesAFrogFromTheShark) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto shark = SceneObject::Create("shark")->Add<zvSharkController>();
  frog->EnterShark(shark);
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::DONEFOR);
  // Both flags have to go, because a frog that is still done for would keep the DONEFOR state
  // after its respawn.
  frog->RespawnToStart();
  EXPECT_FALSE(frog->isInSharksMouth || frog->isDoneFor);
}

TEST_F(FrogData, TheMovementStateComesFromTheLockThenDeathThenTheRagdoll) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto ragdoll = frog->ragdollController();
  const auto body = frog->character();
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::WALKING);
  // From here each step adds a stronger condition and leaves the weaker ones set, so the state
  // returned shows which one wins: ragdoll, then done for, then the lock.
  ragdoll->ragdollState = RAGDOLL_STATE::RAGDOLL;
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::RAGDOLL);
  frog->isDoneFor = true;
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::DONEFOR);
  body->IKOverride = true;
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::FIXED);
}

}  // namespace
}  // namespace game
