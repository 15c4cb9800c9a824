/*
 * Drives one frog through its player-facing calls and reads the results back from the components
 * those calls reach: camera, accessories, holster, phone, speed, hold state, interface messages
 * and animation. `FrogPlayer` is only another name for `FrogTest`, so each test starts in a newly
 * opened scene that already holds the interface, save and camera managers. `AddFrog` awakens the
 * frog before it returns, so a test can call it without running a frame first.
 */
#include "game/frog/player/frog_player.h"

#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/holster_target.h"
#include "game/ui/layers/ui_text_layers.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"

namespace game {
namespace {

using FrogPlayer = FrogTest;

TEST_F(FrogPlayer, APartDestroyedInThisFrameIsLookedUpAgainAtOnce) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto camera = frog->followCamera();
  ASSERT_TRUE(camera);
  // No frame runs between this and the next lookup, so a refresh once per frame would come too
  // late: the call itself has to notice that its camera is gone and search again.
  Destroy(camera->Owner());
  const auto replacement = SceneObject::Create("new camera", frog->frog->Owner())->Add<zvFollowCamera>();
  EXPECT_EQ(frog->followCamera(), replacement);
  // The setter has to go through the same lookup; a camera kept from before would leave the
  // replacement's factor unchanged.
  frog->SetScopeFactor(0.5f);
  EXPECT_EQ(replacement->scopeFactor, 0.5f);

  // The managers that are made when missing are made on the FrogSystem, once.
  const auto accessories = frog->accessoriesManager();
  ASSERT_TRUE(accessories);
  EXPECT_EQ(accessories->Owner(), frog->frog->Owner());
  EXPECT_EQ(frog->accessoriesManager(), accessories);
  EXPECT_EQ(accessories->playerNum, 1);
}

TEST_F(FrogPlayer, AnItemCanBeHolsteredWhenItsCarryItemHasAHolsteredTemplateOrTheHolsterIsFull) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto interaction = frog->characterInteraction();
  const auto holster = SceneObject::Create("holster", frog->Owner())->Add<zvHolsterTarget>();
  frog->SetHolsterTarget(holster);
  // Something hung at the frog's side counts as held without a carried body.
  interaction->frogItem = SceneObject::Create("bag")->Add<zvFrogCarriedItem>();
  interaction->frogItem->holdType = zvInteraction::zvHoldType::RELAXED;
  EXPECT_TRUE(frog->CanHolsterItem()) << "holding without a carried object";
  interaction->isHolding = true;

  const auto item = SceneObject::Create("item");
  interaction->pickUpObject = item->Add<RigidBody>();
  item->Add<zvCarryItem>();
  EXPECT_FALSE(frog->CanHolsterItem());
  holster->hasItemHolstered = true;
  EXPECT_TRUE(frog->CanHolsterItem());
  // Emptied again before the template is set, so that the last yes can come only from the
  // template.
  holster->hasItemHolstered = false;
  item->Get<zvCarryItem>()->holsteredPrefab = SceneObject::Create("holstered");
  EXPECT_TRUE(frog->CanHolsterItem());

  // The second argument arrives in `storedAmmo` and the fourth in `gunId`; the third is passed but
  // not checked here.
  EXPECT_TRUE(frog->HolsterItem(item, 7, 2.5f, 3));
  EXPECT_EQ(holster->storedAmmo, 7);
  EXPECT_EQ(holster->gunId, 3);
  // Cleared so that a refused call shows: had the 9 below been stored, the count would no longer
  // be 0.
  holster->storedAmmo = 0;
  frog->OpenPhone();
  EXPECT_TRUE(frog->PhoneIsOpen());
  EXPECT_FALSE(frog->HolsterItem(item, 9, 0, 0));
  EXPECT_EQ(holster->storedAmmo, 0);
  frog->HidePhone();
  EXPECT_FALSE(frog->PhoneIsOpen());
}

TEST_F(FrogPlayer, ASpeedBoostEndsWhenItsTimeHasPassed) {
  const auto frog = AddFrog(AddPlayer(1));
  frog->SpeedUp(5);
  // The two waits bracket the 5 s boost: at 4.9 s it still holds, at 5.1 s it is over and the
  // factor is back at 1.
  RunSeconds(4.9);
  EXPECT_FLOAT_EQ(frog->GetSpeedAmplify(), 1.8f);
  RunSeconds(0.2);
  EXPECT_EQ(frog->GetSpeedAmplify(), 1);
  EXPECT_FALSE(frog->useSpeedUp);
}

TEST_F(FrogPlayer, TheHoldAndPlacementStatesPutTheLockFirst) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto body = frog->character();
  const auto seat = SceneObject::Create("seat")->Add<zvFrogPlacement>();
  seat->placementStyle = zvPlacementStyle::DRIVE;
  // A lock target alone is not a lock. While `IKOverride` is off the seat is ignored and the crate
  // decides the hold state.
  body->lockTarget = seat;
  frog->characterInteraction()->pickUpObject = SceneObject::Create("crate")->Add<RigidBody>();
  frog->characterInteraction()->isHolding = true;
  EXPECT_EQ(frog->GetHoldState(), zvFrogHoldingState::HOLDING);
  EXPECT_EQ(frog->GetPlacementStyle(), zvPlacementStyle::NOTHING) << "a remembered placement does not count";
  EXPECT_FALSE(frog->GetPlayerPlacement());

  // Only this flag changes, yet every answer does: the seat now counts, and although the crate is
  // still held the hold state is EXIT and the item state NOTHING.
  body->IKOverride = true;
  EXPECT_EQ(frog->GetHoldState(), zvFrogHoldingState::EXIT);
  EXPECT_EQ(frog->GetPlacementStyle(), zvPlacementStyle::DRIVE);
  EXPECT_EQ(frog->GetPlayerPlacement(), seat);
  EXPECT_EQ(frog->GetItemState(), zvFrogItemState::NOTHING);
  EXPECT_EQ(frog->GetMovementVelocity(), kZero);
}

TEST_F(FrogPlayer, TheSatanOutfitCountsAsASpaceHelmet) {
  const auto frog = AddFrog(AddPlayer(1));
  EXPECT_FALSE(frog->HasSpaceHelmet());
  // The outfit is saved per player number, so it must be stored under the 1 that the frog's player
  // has.
  SetOutfit("satan", 1);
  EXPECT_TRUE(frog->HasSpaceHelmet());
}

TEST_F(FrogPlayer, MessagesGoToTheFrogsOwnPlayer) {
  const auto player = AddPlayer(1);
  const auto frog = AddFrog(player);
  frog->WarnControllerDisconnected();
  const auto camera = zvUICameraManager::PlayerUICamera(player);
  const auto layer = camera->GetUILayer("message").As<zvUIGameMessageLayer>();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->headerText->GetText(), "WARNING");
  EXPECT_EQ(layer->messageText->GetText(), "Controller Device Disconnected ....");
  frog->CloseUI("message");
  EXPECT_FALSE(camera->IsRenderingLayer("message"));
}

TEST_F(FrogPlayer, AnExpressionDropsWhatIsNotRelaxedAndMayReplaceTheSavedOne) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto animation = frog->characterAnimation();
  // Without the second argument the 3 reaches `standStyle` but not `savedExpression`, which reads
  // 5; passing true stores the 4 there as well.
  frog->PlayExpression(3);
  EXPECT_EQ(animation->standStyle, 3);
  EXPECT_TRUE(animation->isStanding);
  EXPECT_EQ(animation->savedExpression, 5);
  frog->PlayExpression(4, true);
  EXPECT_EQ(animation->savedExpression, 4);
}

}  // namespace
}  // namespace game
