#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/player/npc_player.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

class OlderFrogMeetsOthers : public OlderFrogPlay {
 protected:
  /// The NPC made by the room's marker of that name.
  static Ref<zvFrogData> Made(std::string_view marker) {
    const auto object = Find(marker);
    const auto npc = object ? object->Get<zvNPCPlayer>() : nullptr;
    return npc && npc->frogPlayer ? npc->frogPlayer.As<zvFrogData>() : nullptr;
  }
  static bool Wears(const Ref<zvFrogData>& frog, std::string_view slot, std::string_view accessory) {
    const auto target = frog->frog->Owner()->Find(fmt::format("**/{}", slot));
    return target && target->Find(accessory);
  }
  Vec3 Of(const Ref<zvFrogData>& other) const { return other->character()->GetBody()->Position(); }
};

TEST_F(OlderFrogMeetsOthers, TheCopWearsHisCapAndSunglassesAndTheMimeHerBeret) {
  WakeByPad();
  const auto cop = Made("cop");
  const auto mime = Made("mime");
  ASSERT_TRUE(cop && mime);
  EXPECT_TRUE(cop->isNPC && cop->frogStarted);
  EXPECT_TRUE(Wears(cop, "hatTarget", "nypdhat"));
  EXPECT_TRUE(Wears(cop, "faceTarget", "sunglasses"));
  EXPECT_TRUE(Wears(mime, "hatTarget", "beret"));
  EXPECT_FALSE(Wears(Made("plain frog 1"), "hatTarget", "beret"));
  for (const std::string_view name : {"plain frog 1", "plain frog 2", "tiny pig", "zombie pig"}) {
    SCOPED_TRACE(name);
    const auto npc = Made(name);
    ASSERT_TRUE(npc);
    EXPECT_TRUE(npc->frogStarted);
  }
  EXPECT_TRUE(Made("tiny pig")->disableRide);
  EXPECT_FALSE(Made("tiny pig")->isFrog());
  const auto pigMarker = Find("pig maker")->GetInChildren<zvNPCPlayer>();
  ASSERT_TRUE(pigMarker && pigMarker->frogPlayer) << "the pig maker's pig";
  EXPECT_TRUE(pigMarker->frogPlayer->IsNormalPig());

  // Walk up to them, and look them in the face.
  WalkTo({47, 0, 13.5f});
  TurnCameraToward(-kForward);
  pad->PushRightStick({0, -1});  // Down at them.
  RunSeconds(0.2);
  pad->PushRightStick({0, 0});
  Picture("older_frog_meets_the_cop_and_the_mime");
}

TEST_F(OlderFrogMeetsOthers, OnlyThePensPigIsAZombieAndItChasesAFrogWithinTenMetres) {
  WakeByPad();
  const auto zombie = Made("zombie pig");
  ASSERT_TRUE(zombie);
  for (const std::string_view name : {"cop", "mime", "plain frog 1", "plain frog 2", "tiny pig"}) {
    EXPECT_FALSE(Made(name)->zombieEnabled) << name;
  }
  const Vec3 penned = Of(zombie);
  RunSeconds(2);
  EXPECT_LT(Distance(Of(zombie), penned), 0.3f) << "no frog near, it stays";

  // Round the others to the pen's gate, 12 m from the pig; then nearer, and it comes out after the frog.
  WalkTo({57, 0, 18});
  WalkTo({57, 0, -19});
  WalkTo({51, 0, -19});
  TurnCameraToward(-kForward);
  const float before = Distance(Of(zombie), Where());
  EXPECT_GT(before, 10) << "out of its reach at the gate's far side";
  WalkTo({51, 0, -24});
  ASSERT_TRUE(RunUntil([&] { return Distance(Of(zombie), Where()) < 3; }, 10)) << "it chases";
  Picture("older_frog_chased_by_the_zombie_pig");
  EXPECT_TRUE(RunUntil([&] { return Limp(); }, 5)) << "and runs it over";
  EXPECT_FALSE(Limp(zombie));
}

TEST_F(OlderFrogMeetsOthers, WalkingIntoAnNPCKnocksTheFrogOverAndRunningKnocksTheNPCOverTooTillItStandsAgain) {
  WakeByPad();
  const auto plain = Made("plain frog 1");
  // Up to it at a walk: the player's frog falls, the NPC stands.
  WalkTo({44, 0, 5});
  // Half the stick is a walk, well under a run.
  ASSERT_TRUE(RunUntil(
      [&] {
        pad->PushLeftStick(StickFor(Of(plain) - Where(), 0.5f));
        return Limp();
      },
      8))
      << "walking into it";
  pad->PushLeftStick({0, 0});
  EXPECT_LT(frog->runSpeed, 0.8f);
  EXPECT_FALSE(Limp(plain)) << "a walk does not knock it";

  // Up again, back off and run into it.
  // Lying against the NPC, it would stand up into it and fall again: the stick drags it clear first.
  pad->PushLeftStick(StickFor(Where() - Of(plain)));
  RunSeconds(2);
  pad->PushLeftStick({0, 0});
  for (int tries = 0; tries < 4 && Limp(); ++tries) {
    Press(*pad, Control::Action2);
    RunSeconds(1.2);
  }
  RunSeconds(0.5);
  ASSERT_FALSE(Limp()) << "Stand gets it up";
  RunSeconds(1);
  WalkTo({Of(plain).x, 0, Of(plain).z + 6});
  ASSERT_TRUE(RunUntil(
      [&] {
        pad->PushLeftStick(StickFor(Of(plain) - Where()));
        return Limp(plain);
      },
      6))
      << "running into it";
  const float knocked = Clock::Now();
  pad->PushLeftStick({0, 0});
  RunSeconds(0.5);
  Picture("older_frog_knocks_an_npc_over");
  ASSERT_TRUE(RunUntil([&] { return !Limp(plain); }, 5)) << "it gets up again";
  EXPECT_LT(Clock::Now() - knocked, 4.5f) << "within about 4 s";
}

TEST_F(OlderFrogMeetsOthers, TheTinyPigIsHalfThePigsSizeAndGetsUpAgainAsSmall) {
  WakeByPad();
  const auto tiny = Made("tiny pig");
  const auto pigMarker = Find("pig maker")->GetInChildren<zvNPCPlayer>();
  ASSERT_TRUE(tiny && pigMarker && pigMarker->frogPlayer);
  const auto pig = pigMarker->frogPlayer.As<zvFrogData>();
  const auto head = [](const Ref<zvFrogData>& someone) {
    return someone->ragdollController()->headLimb->GetPosition();
  };
  const auto width = [](const Ref<zvFrogData>& someone) {
    const auto limbs = someone->ragdollController();
    return Distance(limbs->Owner()->Find("body/**/frogBone_LeftUpperArm")->Position(),
                    limbs->Owner()->Find("body/**/frogBone_RightUpperArm")->Position());
  };
  const float standing = head(tiny).y;
  EXPECT_NEAR(standing / head(pig).y, 0.5f, 0.1f) << "its head at half the pig's height";
  EXPECT_NEAR(width(tiny) / width(pig), 0.5f, 0.1f) << "and half as broad";

  // From the north, where the camera shows the two side by side, it runs into the tiny pig.
  ASSERT_TRUE(GoTo({48, 0, -2}, 0.5f, 40)) << "past the others";
  TurnCameraToward(-kForward);
  RunSeconds(1);
  Picture("older_frog_meets_the_pig_and_the_tiny_pig");
  ASSERT_TRUE(RunUntil(
      [&] {
        pad->PushLeftStick(StickFor(Of(tiny) - Where()));
        return Limp(tiny);
      },
      6))
      << "running into it";
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(RunUntil([&] { return !Limp(tiny); }, 5)) << "it gets up again";
  RunSeconds(1.5);
  EXPECT_NEAR(head(tiny).y, standing, 0.1f) << "as small as before";
}

TEST_F(OlderFrogMeetsOthers, TwoPlayersFrogsKnockEachOtherOverWhenEitherRuns) {
  // The first joins at the keys and stands; the second, at a pad, runs into it.
  Enter();
  Press(Key::Space);
  RunSeconds(1);
  pad.emplace();
  Press(*pad, Control::Action1);
  RunSeconds(1);
  const auto frogs = zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs();
  ASSERT_EQ(frogs.Count(), 2);
  const auto first = frogs[0];
  const auto second = frogs[1];
  Press(Key::Space);
  Press(*pad, Control::Action1);
  RunSeconds(1.5);
  ASSERT_FALSE(first->IsLocked() || second->IsLocked());
  // Off the beds, then at each other.
  Hold(Key::W, 1.5);
  WalkTo(*pad, second, first->character()->GetBody()->Position() + Vec3(0, 0, -5), 0.5f);
  ASSERT_TRUE(RunUntil(
      [&] {
        pad->PushLeftStick(StickFor(second, Of(first) - Of(second)));
        return Limp(first) && Limp(second);
      },
      6))
      << "both fall";
  pad->PushLeftStick({0, 0});
}

}  // namespace
}  // namespace game
