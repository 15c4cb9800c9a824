#include "engine/particles/particle_system.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/environment/effects/spray_source.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "play/fire_yard.h"

namespace game {
namespace {

class FrogBurns : public FireYard {
 protected:
  static bool Alight(const Ref<zvAvatar>& avatar) {
    const auto obj = avatar ? avatar->obj() : nullptr;
    return obj && obj->chaps()->onFire();
  }
  /// How many of the avatar's bones have a flame within a hand's width.
  static int BonesInFlames(const Ref<zvAvatar>& avatar) {
    const auto flames = Find("liquid")->Find("flame")->Get<ParticleSystem>();
    int lit = 0;
    for (const auto& bone : avatar->rigManager()->activeRig->bones) {
      bool near = false;
      for (const auto& particle : flames->Particles())
        near = near || Distance(particle.position, bone->Position()) < 0.35f;
      lit += near ? 1 : 0;
    }
    return lit;
  }
  /// Walks toward the brazier until the frog is alight, then back out west; answers when it caught.
  float WalkIntoTheBrazier() {
    EXPECT_TRUE(WalkTheKeysToward([&] { return Where(); }, kBrazier, [&] { return Alight(frog); }, 8))
        << "the brazier lights the frog that walks into it";
    const float caught = Clock::Now();
    WalkTheKeysToward([&] { return Where(); }, kBrazier + Vec3(-3, 0, -2), [&] { return Clock::Now() - caught > 1; },
                      2);
    return caught;
  }

  /// Where a frog stands, facing west, to reach the flame nozzle's lever; the flame goes west from 1.1 m up.
  static constexpr Vec3 kNozzleLever{55.6f, 0.05f, 108.9f};
  static constexpr Vec3 kIntoTheFlame{53.5f, 0, 110};
  static constexpr Vec3 kBooth{43, 0, 92};  // the helmet booth, open to the west

  /// Starts the frog at the flame nozzle's lever and opens it with the interact key.
  void OpenTheNozzle() {
    StartAt(kNozzleLever, -90);
    Press(Key::E);
    RunFrames(3);
    const auto nozzle = Nearest<zvSpraySource>({54.3f, 1.1f, 110});
    ASSERT_TRUE(nozzle && nozzle->particles.First()->emitting) << "the lever opens the flame nozzle";
  }
  bool Limp() const { return Controller() == "ragdoll_controller"; }
};

TEST_F(FrogBurns, TheBrazierSetsTheFrogAlightWhichLightsATownspersonTouchingItAfterTwoSecondsAndDiesAtSix) {
  StartAt(kBrazier + Vec3(-2.5f, 0.05f, -2.5f), 45);
  ASSERT_FALSE(Alight(frog));
  const float caught = WalkIntoTheBrazier();
  RunSeconds(0.3);
  const int bones = frog->rigManager()->activeRig->bones.Count();
  EXPECT_EQ(BonesInFlames(frog), bones) << "flames at every bone";

  const List<Ref<zvBot>> folk = Population();
  ASSERT_FALSE(folk.IsEmpty());
  // Townsfolk out walking near enough to be simulated, not ones sitting, driving or lying limp somewhere.
  List<Ref<zvBot>> walkers;
  for (const Ref<zvBot>& bot : folk)
    if (bot->activeBot && bot->avatar->controllerManager()->activeControllerName == "navigation_controller")
      walkers.Add(bot);
  ASSERT_GE(walkers.Count(), 2) << "townsfolk awake near the yard";
  // A townsperson who walks into a frog is knocked down by it and lies at its feet, below the reach of its fire:
  // one bumps into the burning frog and is kept pressed against its side before the frog is incendiary, and another
  // after.
  const auto pressAgainst = [&](const Ref<zvBot>& bot) {
    const Ref<SceneObject> agent = bot->avatar->Owner()->GetInChildren<zvNavigationAgent>()->Owner();
    return [&, bot, agent] {
      bot->avatar->obj()->Owner()->SetPosition(Where() + Vec3(0, 0, -0.45f));
      agent->SetPosition(bot->avatar->obj()->Owner()->Position());
      return Alight(bot->avatar);
    };
  };
  EXPECT_FALSE(RunUntil(pressAgainst(walkers[0]), 1.8 - (Clock::Now() - caught))) << "not yet incendiary";
  RunSeconds(2.05 - (Clock::Now() - caught));
  const Ref<zvBot> neighbour = walkers[1];
  EXPECT_TRUE(RunUntil(pressAgainst(neighbour), 2.8 - (Clock::Now() - caught))) << "lit by the burning frog it touches";
  const float neighbourCaught = Clock::Now();

  EXPECT_TRUE(RunUntil([&] { return Controller() == "death_controller"; }, 6.5 - (Clock::Now() - caught)));
  EXPECT_NEAR(Clock::Now() - caught, 6, 0.3f) << "the frog burns away at 6 s";
  RunSeconds(1);
  EXPECT_TRUE(zvUICameraManager::PlayerUICamera(frog->player())->IsRenderingLayer("wasted"));
  Picture("frog_burnt");
  EXPECT_TRUE(
      RunUntil([&] { return neighbour->avatar->controllerManager()->activeControllerName == "death_controller"; },
               6.5 - (Clock::Now() - neighbourCaught)))
      << "the townsperson burns away the same";
}

TEST_F(FrogBurns, InTheFireProofHelmetTheFrogNeverBurns) {
  const Vec3 booth = kBooth;
  StartAt(booth + Vec3(-1.8f, 0.05f, 0), kEast);
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, booth, [&] { return frog->physiology()->fireProof; }, 6))
      << "the booth puts the helmet on";
  WalkTheKeysToward([&] { return Where(); }, booth + Vec3(-2, 0, 0), [&] { return Where().x < booth.x - 1.5f; }, 4);
  WalkTheKeysToward([&] { return Where(); }, kBrazier,
                    [&] { return Distance(Where() * Vec3(1, 0, 1), kBrazier) < 0.9f; }, 10);
  bool burnt = false;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    burnt = burnt || Alight(frog);
  }
  EXPECT_FALSE(burnt) << "standing at the brazier for 5 s";
  Picture("fire_proof_frog");
}

TEST_F(FrogBurns, TheFlameNozzleSetsTheFrogAlightWithFlamesAtEveryBone) {
  OpenTheNozzle();
  ASSERT_FALSE(Alight(frog));
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kIntoTheFlame, [&] { return Alight(frog); }, 6))
      << "the flame lights the frog that walks into it";
  EXPECT_TRUE(RunUntil([&] { return Limp(); }, 0.5)) << "and knocks it limp";
  RunSeconds(0.3);
  EXPECT_EQ(BonesInFlames(frog), frog->rigManager()->activeRig->bones.Count()) << "flames at every bone";
  Picture("frog_lit_by_the_nozzle");
}

TEST_F(FrogBurns, InTheFireProofHelmetTheNozzleKnocksTheFrogLimpButNeverLightsIt) {
  OpenTheNozzle();
  // Round the brazier to the booth's open front, and in.
  ASSERT_TRUE(WalkBy({{51, 0, 103}, {51, 0, 95}, {41, 0, 95}, kBooth + Vec3(-1.8f, 0, 0)}));
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kBooth, [&] { return frog->physiology()->fireProof; }, 6))
      << "the booth puts the helmet on";
  ASSERT_TRUE(WalkBy({kBooth + Vec3(-2, 0, 0), {41, 0, 95}, {51, 0, 95}, {51, 0, 103}, {53.5f, 0, 106}}));
  bool burnt = false;
  const auto watch = [&] {
    burnt = burnt || Alight(frog);
    return Limp();
  };
  EXPECT_TRUE(WalkTheKeysToward([&] { return Where(); }, kIntoTheFlame, watch, 6)) << "the flame knocks it limp";
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    watch();
  }
  EXPECT_FALSE(burnt) << "in the flame for 5 s";
  Picture("fire_proof_frog_in_the_flame");
}

}  // namespace
}  // namespace game
