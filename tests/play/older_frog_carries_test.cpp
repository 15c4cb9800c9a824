/*
 * Plays the frog through lifting, wearing, dropping and losing the Balance Room's carried things,
 * and judges each by hold state, positions and speeds after stretches of play. A test first wakes
 * the frog on the floor, then reaches a thing through Take or WalkUpTo, which leave it facing that
 * thing. Pad state carries over between steps: a pushed stick stays pushed until it is set back to
 * zero. The waits matter as much as the presses, since letting go and picking up again are both
 * refused for half a second.
 */
#include "play/older_frog_carries.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "support/picture.h"

namespace game {

TEST_F(OlderFrogCarries, CollectLiftsTheCrateItFacesOntoItsBumperAndLetsGoOnlyAfterHalfASecond) {
  // A failed ASSERT inside a helper leaves only that helper; the wrapper makes the test stop as
  // well.
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto crate = Find("crate 5 kg");
  ASSERT_TRUE(crate);
  // Taken before the lift, as the yardstick for both "off the floor" and "back on the floor".
  const float restHeight = crate->Position().y;
  ASSERT_TRUE(Take(crate)) << "Collect lifts it";
  const auto bumper = frog->character()->GetBumper()->Owner();
  EXPECT_GT(crate->Position().y, restHeight + 0.2f) << "off the floor";
  EXPECT_LT(Distance(crate->Position(), bumper->Position()), 1) << "on the bumper";
  Picture("carry_crate_5kg");

  // It rides along as the frog walks.
  pad->PushLeftStick({0, 1});
  RunSeconds(1);
  pad->PushLeftStick({0, 0});
  RunSeconds(0.5);
  EXPECT_TRUE(Held(crate));
  EXPECT_LT(Distance(crate->Position(), bumper->Position()), 1);

  // Throw only counts half a second after the pick-up; then the crate leaves the hands at rest.
  RunSeconds(0.6);
  // About 2.4 s have passed since the pick-up: 0.3 in Take, then 1, 0.5 and 0.6.
  pad->Down(Control::RightBumper);
  // A single step, so that the speed is read before the fall adds to it: under 9.8 m/s² a dropped
  // body passes 0.5 m/s after about 0.05 s.
  RunSteps(1);
  EXPECT_FALSE(Held(crate)) << "Throw lets go";
  EXPECT_LT(Length(crate->Get<RigidBody>()->Velocity()), 0.5f) << "at rest";
  pad->Up(Control::RightBumper);
  RunSeconds(1.5);
  EXPECT_LT(crate->Position().y, restHeight + 0.1f) << "on the floor, not hanging from the frog";

  // Taken again, Collect lets go as Throw does, and not within half a second.
  Press(*pad, Control::Action4);
  RunSeconds(0.2);
  ASSERT_TRUE(Held(crate));
  // This press comes about 0.2 s after the pick-up and must change nothing; the next comes after a
  // further 0.5 s, at about 0.7 s, and must let go.
  Press(*pad, Control::Action4);
  EXPECT_TRUE(Held(crate)) << "too soon";
  RunSeconds(0.5);
  Press(*pad, Control::Action4);
  EXPECT_FALSE(Held(crate)) << "Collect lets go";
  RunSeconds(1.5);
  EXPECT_LT(crate->Position().y, restHeight + 0.1f);
}

TEST_F(OlderFrogCarries, TheHundredKiloCrateRidesLow) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto light = Find("crate 20 kg");
  const auto heavy = Find("crate 100 kg");
  ASSERT_TRUE(light && heavy);
  ASSERT_TRUE(Take(light));
  RunSeconds(1);
  // Measured from the bumper and not from the floor, so that the body's own rise or sinking stays
  // out of the comparison with the heavy crate.
  const float lightLift = AboveBumper(light);
  const float lightOffset = frog->characterInteraction()->GetBumperOffset();
  Picture("carry_crate_20kg");
  RunSeconds(0.3);
  Press(*pad, Control::Action4);
  ASSERT_FALSE(Held(light));
  RunSeconds(0.6);

  ASSERT_TRUE(Take(heavy));
  RunSeconds(1);
  Picture("carry_crate_100kg");
  const float heavyOffset = frog->characterInteraction()->GetBumperOffset();
  // The sign carries the meaning here: the heavy crate's offset must be above zero and the light
  // one's below, with more than 0.5 between them.
  EXPECT_GT(heavyOffset, 0) << "it pushes the frog's body down";
  EXPECT_LT(lightOffset, 0);
  EXPECT_GT(heavyOffset - lightOffset, 0.5f);
  EXPECT_GT(AboveBumper(heavy), lightLift) << "sat on the bumper, not held out in front";
}

TEST_F(OlderFrogCarries, ASnagTearsTheCrateLooseToBeTakenAgainAfterHalfASecond) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto crate = Find("crate 5 kg");
  const auto heavy = Find("crate 100 kg");
  ASSERT_TRUE(crate && heavy);
  ASSERT_TRUE(Take(crate));
  RunSeconds(0.6);
  // The carried crate snags on the big one as the frog runs past it.
  const double until = Clock::Now() + 8;
  // Steers afresh each frame, as the direction to the big crate changes while the frog runs. The
  // time limit turns a crate that never tears loose into a failed check instead of an endless
  // loop.
  while (Held(crate) && Clock::Now() < until) {
    pad->PushLeftStick(StickFor(heavy->Position() - Location()));
    RunFrames(1);
  }
  pad->PushLeftStick({0, 0});
  ASSERT_FALSE(Held(crate)) << "torn loose";
  const auto item = crate->Get<zvFrogCarriedItem>();
  // Read right after the loop, which looks at the hold after each frame, so the half second has
  // barely begun; the 0.6 s below outlast it.
  EXPECT_FALSE(item->CanPickup()) << "not at once";
  RunSeconds(0.6);
  EXPECT_TRUE(item->CanPickup());
  ASSERT_TRUE(StandUp());
  EXPECT_TRUE(Take(crate)) << "taken again";
}

TEST_F(OlderFrogCarries, AHatTouchedGoesOnItsHeadStaysOnThroughAFallAndCollectTakesItOff) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto hat = Find("police cap");
  ASSERT_TRUE(hat);
  const auto head = frog->GetRagdoll()->headLimb;
  ASSERT_TRUE(head);
  WalkUpTo(hat, 1);
  // It walks on at the hat until it bumps into it.
  const double until = Clock::Now() + 3;
  // No button is pressed in this loop, so only the touch can put the hat on.
  while (!Held(hat) && Clock::Now() < until) {
    pad->PushLeftStick(StickFor(hat->Position() - Location(), 0.6f));
    RunFrames(1);
  }
  pad->PushLeftStick({0, 0});
  RunSeconds(0.5);
  ASSERT_TRUE(Held(hat)) << "worn at a touch";
  EXPECT_TRUE(frog->IsHasHat());
  EXPECT_LT(Distance(hat->Position(), head->Owner()->Position()), 0.3f) << "on its head";
  Picture("hat_worn");

  Press(*pad, Control::Action1);  // launches it limp
  RunSeconds(3);
  EXPECT_TRUE(Held(hat));
  EXPECT_LT(Distance(hat->Position(), head->Owner()->Position()), 0.3f) << "still on its head after the fall";
  Picture("hat_after_fall");
  ASSERT_TRUE(StandUp());
  RunSeconds(1);
  EXPECT_TRUE(Held(hat));

  Press(*pad, Control::Action4);
  EXPECT_FALSE(Held(hat)) << "Collect takes it off";
  EXPECT_FALSE(frog->IsHasHat());
  RunSeconds(2);
  EXPECT_LT(hat->Position().y, 0.3f) << "it lies on the floor";
  // A low hat alone would also fit a frog lying down with it on; the distance from the head rules
  // that out, by the same 0.3 that counted as worn.
  EXPECT_GT(Distance(hat->Position(), head->Owner()->Position()), 0.3f);
}

TEST_F(OlderFrogCarries, WalkingBriskPutsTheBagInItsRightHandAndStandingBringsItBack) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto bag = Find("bag");
  ASSERT_TRUE(bag);
  const auto hand = frog->GetAccessoriesManager()->GetTargetByName("righthandTarget");
  ASSERT_TRUE(hand);
  ASSERT_TRUE(Take(bag));
  RunSeconds(1);
  const auto item = bag->Get<zvFrogCarriedItem>();
  EXPECT_EQ(item->holdType, zvInteraction::zvHoldType::HOLD) << "in front while it stands";

  pad->PushLeftStick({0, 1});
  RunSeconds(1.5);
  // Makes sure the frog really is moving briskly, as the change of hold below depends on it.
  EXPECT_GE(Length(frog->GetMovementVelocity()), 2);
  EXPECT_EQ(item->holdType, zvInteraction::zvHoldType::RELAXED) << "hung from the hand";
  EXPECT_EQ(bag->Parent(), hand->Owner());
  // Measured at the grip, since the bag's own origin may lie well away from the hand that holds
  // the handle.
  EXPECT_LT(Distance(bag->Find("handle/grip")->Position(), hand->Owner()->Position()), 0.05f) << "by its handle";
  Picture("bag_in_hand");
  pad->PushLeftStick({0, 0});
  RunSeconds(1.5);
  EXPECT_EQ(item->holdType, zvInteraction::zvHoldType::HOLD) << "back in front once it stands";
  EXPECT_TRUE(Held(bag));
}

TEST_F(OlderFrogCarries, TheBagHungFromItsHandStaysInItsHandWhenItGoesLimp) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto bag = Find("bag");
  ASSERT_TRUE(bag);
  ASSERT_TRUE(Take(bag));
  pad->PushLeftStick({0, 1});
  RunSeconds(1.5);
  // The fall proves something only if the bag hangs from the hand beforehand.
  ASSERT_EQ(bag->Get<zvFrogCarriedItem>()->holdType, zvInteraction::zvHoldType::RELAXED) << "hung from the hand";
  // The hand as the player sees it: the drawn bone, which follows the forearm's limb once the frog is limp.
  const auto ragdoll = frog->GetRagdoll();
  const auto hand = ragdoll->Owner()->Find("body/**/frogBone_RightHand");
  ASSERT_TRUE(hand);
  const auto body = bag->Get<RigidBody>();
  const auto grip = bag->Find("handle/grip");
  // The bag is drawn between its last two steps; its handle where the last step left it.
  const auto handle = [&] {
    // Takes the grip's offset in the bag's own frame from the drawn pose, then applies it to the
    // body's pose. With the bag drawn unturned at (0, 1, 0) and the grip at (0, 1.3, 0), the
    // offset is (0, 0.3, 0); a body at (0.1, 1, 0), half turned about z, puts the handle at (0.1,
    // 0.7, 0).
    return body->Position() + body->Rotation() * (Inverse(bag->Rotation()) * (grip->Position() - bag->Position()));
  };

  Press(*pad, Control::Action1);  // launches it limp, still running
  // Released only after the launch: a frog that came to a stand first would bring the bag back in
  // front.
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(Limp());
  // Both start at values that the first sample replaces, and keep the worst case of the whole two
  // seconds, so even a brief slip fails.
  float farthest = 0;
  float nearestTheHips = kInfinity;
  RunWatching(2, [&] {
    farthest = std::max(farthest, Distance(handle(), hand->Position()));
    nearestTheHips = std::min(nearestTheHips, Distance(handle(), ragdoll->rootLimb->GetPosition()));
  });
  EXPECT_TRUE(Held(bag)) << "it keeps the bag through the fall";
  EXPECT_LT(farthest, 0.1f) << "the handle stays in its hand";
  EXPECT_GT(nearestTheHips, 0.2f) << "never at its hips";
  Picture("bag_in_hand_limp");
}

TEST_F(OlderFrogCarries, ABulbLightsOverItsHeadWhileItFacesSomethingToUse) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  const auto crate = Find("crate 5 kg");
  ASSERT_TRUE(crate);
  WalkUpTo(crate);
  RunSeconds(0.3);
  const auto bulb = Find("bulb/lamp");
  ASSERT_TRUE(bulb) << "lit";
  const auto head = frog->GetRagdoll()->headLimb->Owner();
  EXPECT_GT(bulb->Position().y, head->Position().y + 0.3f) << "over its head";
  // Only the sideways part is bounded, as the height was checked just above.
  const Vec3 off = bulb->Position() - head->Position();
  EXPECT_LT(Length(Vec3(off.x, 0, off.z)), 0.3f);
  Picture("bulb_lit");

  // Walked away from it, the bulb goes out.
  const Vec3 away = Location() - crate->Position();
  // The direction was fixed before the walk, so the frog keeps to one heading however far it gets.
  for (int frame = 0; frame < 96; ++frame) {
    pad->PushLeftStick(StickFor(away));
    RunFrames(1);
  }
  pad->PushLeftStick({0, 0});
  RunSeconds(0.5);
  // Serves only the failure message, and may be null when nothing is sensed.
  const auto sensed = frog->characterInteraction()->GetDetectedObject();
  EXPECT_FALSE(Find("bulb/lamp")) << "out; it senses " << (sensed ? sensed->Owner()->Name() : "nothing") << " "
                                  << Distance(Location(), crate->Position()) << " m from the crate";
}

}  // namespace game
