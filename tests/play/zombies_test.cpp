#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/npc/creatures/crowd_generation.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/npc/creatures/zombie_controller.h"
#include "game/props/avatar_prop_manager.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/save_system.h"
#include "game/weapons/guns/gun_system.h"
#include "play/fire_yard.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// Bloody Voveriz as a visitor sees it.
class BloodyVoveriz : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("Blood_Core");
  }
};

TEST_F(BloodyVoveriz, TheTownAtNightWithItsGraveyardLooksTheWorldWithinTheBudgetOfAView) {
  EXPECT_EQ(FindAllInScenes<zvZombieController>().Count(), 12);
  RunSeconds(12);
  EXPECT_EQ(FindAllInScenes<zvAgentCrowd>().Count(), 10) << "one skeleton a second";
  const Viewpoint views[] = {{"graveyard", {-96, 3, 58}, 0, 12},
                             {"crypt", {-96, 2, 70}, 0, 5},
                             {"start", {1.5f, 2, -12}, 0, 5},
                             {"skeletons", {0, 7, -165}, 0, 45}};
  LookWithinTheBudget("blood", views);
}

/// The older frog's room of zombies, as a visitor sees it before getting up.
class ZombieTestingSewer : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("Sewer_celtic");
  }
};

TEST_F(ZombieTestingSewer, TheVaultAndItsSixZombiesLookARoomWithinTheBudgetOfAView) {
  EXPECT_EQ(FindAllInScenes<zvZombieController>().Count(), 6);
  const Viewpoint views[] = {{"from_the_beds", {14, 2.2f, 6}, 235, 12}, {"zombies", {-4, 6, -10}, 320, 35}};
  LookWithinTheBudget("sewer_celtic", views);
}

/// A player at the keys with the green frog in Bloody Voveriz, by the graveyard's south gate.
class Zombies : public FireYard {
 protected:
  static constexpr Vec3 kGraveyard{-96, 0, 71};
  static constexpr Vec3 kBonfire{-88, 0, 58};

  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
  }
  /// The green frog at `at` in Bloody Voveriz, facing `yaw`.
  void Arrive(const Vec3& at, float yaw) { StartAt(at, yaw, "Blood_Core"); }

  static Ref<zvZombieController> Zombie(int number) {
    const auto object = Find(fmt::format("zombie {}", number));
    return object ? object->Get<zvZombieController>() : nullptr;
  }
  static Vec3 Hips(const Ref<zvZombieController>& zombie) { return zombie->parentBody->Position(); }
  /// Lays a zombie down elsewhere, all its limbs with it.
  static void Lay(const Ref<zvZombieController>& zombie, const Vec3& at) {
    const Vec3 by = at - Hips(zombie);
    for (const auto& body : zombie->bodies) {
      body->SetPosition(body->Position() + by);
      body->SetVelocity(kZero);
    }
  }
  static int Score(std::string_view key) { return zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, key, 0, 0); }
};

TEST_F(Zombies, OnArrivalThePhoneSaysItIsBloodyVoveriz) {
  Arrive(kGraveyard + Vec3(0, 0.05f, -12), 0);
  OpenTheTravelPage();
  EXPECT_TRUE(WaitForText("BLOODY VOVERIZ")) << "the phone names the world";
  EXPECT_TRUE(WaitForText("Not for the faint-hearted"));
  Picture("zombies_arrival");
}

TEST_F(Zombies, OneWhoseHandTouchesTheFrogHoldsOnUntilTheFrogIsTwoMetresOff) {
  Arrive(kGraveyard + Vec3(0, 0.05f, -12), 0);
  const auto zombie = Zombie(2);
  ASSERT_TRUE(zombie);
  const Vec3 hand = zombie->Owner()->Find("**/Character2_RightHand")->Get<RigidBody>()->Position();
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  int frames = 0;
  const auto now_and_then = [&] {
    if (++frames % 25 == 0) sheet.Add();
  };
  // The frog walks up to the zombie's hand and over it.
  WalkTheKeysToward([&] { return Where(); }, hand,
                    [&] {
                      now_and_then();
                      return zombie->isFixed;
                    },
                    10);
  ASSERT_TRUE(zombie->isFixed) << "the hand took hold of the frog";
  sheet.Add();
  // Away it runs; the zombie is dragged a while, and lets go once the frog is 2 m from it.
  float apart = 0;
  KeyDown(Key::LeftShift);
  WalkTheKeysToward([&] { return Where(); }, Where() + Vec3(0, 0, -8),
                    [&] {
                      now_and_then();
                      apart = Distance(Hips(zombie), frog->targetTransform()->Position());
                      return !zombie->isFixed;
                    },
                    10);
  KeyUp(Key::LeftShift);
  sheet.Add();
  sheet.Write("zombies_holding");
  EXPECT_FALSE(zombie->isFixed);
  EXPECT_GT(apart, 1.9f) << "it held on until the frog was 2 m off";
}

TEST_F(Zombies, OneWakesAndDragsItselfToMeatThrownNearItAndRestsOnceTheMeatIsGone) {
  Arrive(kGraveyard + Vec3(4, 0.05f, -16), 90);
  const auto meat = TakeUp("blood/meat");
  ASSERT_TRUE(Holds(meat));
  ASSERT_TRUE(AimTheArcAt(meat, Where() + Vec3(3, 0.12f, 0)));
  Press(Key::R);
  KeyUp(Key::LeftControl);
  RunSeconds(1);
  ASSERT_TRUE(RunUntil([&] { return Length(meat->Get<RigidBody>()->Velocity()) < 0.05f; }, 5)) << "it comes to rest";
  // A zombie lies resting some 3 m beyond where the meat came down.
  const Vec3 landed = meat->Owner()->Position();
  const auto zombie = Zombie(3);
  ASSERT_TRUE(zombie);
  Lay(zombie, landed + Normalized((landed - Where()) * Vec3(1, 0, 1)) * 3.2f + Vec3(0, 0.3f, 0));
  zombie->SleepZombie();
  LookAt((landed + Hips(zombie)) * 0.5f);
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  sheet.Add();
  // Within its longest rest it wakes and goes for the meat.
  ASSERT_TRUE(RunUntil([&] { return zombie->hasMeatTarget && !zombie->isSleeping; }, zombie->maxSleepTime + 1));
  const float before = Distance(meat->Owner()->Position(), Hips(zombie));
  // It warms up over half a minute from the start of its rest, so it shambles slowly at first.
  for (int i = 0; i < 6; ++i) {
    RunSeconds(1.5);
    sheet.Add();
  }
  EXPECT_LT(Distance(meat->Owner()->Position(), Hips(zombie)), before - 0.5f) << "it drags itself toward the meat";

  // The frog takes the meat away before it gets there; at its next look the zombie rests.
  ASSERT_TRUE(WalkBy({meat->Owner()->Position() - Normalized((Hips(zombie) - meat->Owner()->Position())) * 0.8f}));
  ASSERT_TRUE(PickUp(meat));
  ASSERT_TRUE(WalkBy({Where() + (Where() - Hips(zombie)) * Vec3(1, 0, 1)}));
  EXPECT_FALSE(zombie->isFixed) << "it never reached the frog";
  EXPECT_TRUE(RunUntil([&] { return zombie->isSleeping; }, zombie->checkInterval + 0.5)) << "it rests";
  EXPECT_FALSE(zombie->hasMeatTarget);
  sheet.Add();
  sheet.Write("zombies_meat");
}

TEST_F(Zombies, SetAlightOneWalksOnAsBareBonesAndASecondFireKillsItAndCountsIt) {
  const Vec3 bonfire = kBonfire;
  Arrive(bonfire + Vec3(-7, 0.05f, 0), 90);
  const auto zombie = Zombie(4);
  ASSERT_TRUE(zombie);
  const int killed = Score("zombiesKilled");
  const int points = Score("SCPPoints");
  // Meat thrown some 3 m past the fire draws the zombie through it, and holds it there, clear of the flames, once it
  // is bare bones: at meat lying nearer, a zombie that drags itself about it reaches into the fire again.
  const auto meat = TakeUp("blood/meat");
  ASSERT_TRUE(WalkBy({bonfire + Vec3(-2.6f, 0, 0)}));
  ASSERT_TRUE(TurnTheViewToward(bonfire));
  ASSERT_TRUE(AimTheArcAt(meat, bonfire + Vec3(0, 0.12f, 3.2f)));
  Press(Key::R);
  KeyUp(Key::LeftControl);
  ASSERT_TRUE(RunUntil([&] { return Length(meat->Get<RigidBody>()->Velocity()) < 0.05f; }, 5)) << "it comes to rest";
  ASSERT_TRUE(WalkBy({Where() + Vec3(-4, 0, 0)}));
  // A zombie that has been up and about for half a minute, so at its fastest, lies on the far side of the fire from
  // where the meat came down, at the end of a rest.
  const Vec3 landed = meat->Owner()->Position();
  ASSERT_NEAR(Distance(landed * Vec3(1, 0, 1), bonfire), 3.2f, 0.6f) << "the meat came down past the fire";
  Lay(zombie, landed + Normalized((bonfire - landed) * Vec3(1, 0, 1)) * 3.8f + Vec3(0, 0.3f, 0));
  zombie->SleepZombie();
  zombie->sleepTime = Clock::Now() - zvZombieController::kWarmUp;
  zombie->sleepInterval = 0;
  LookAt(bonfire);
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  const bool lit = RunUntil([&] { return zombie->onFire; }, 25);
  ASSERT_TRUE(lit) << "it drags itself into the fire";
  sheet.Add();

  // While it burns, the frog takes up another joint well out of its reach, walks round to the fire's near side and
  // aims it back across the fire, at the flames; the zombie goes on to the first meat meanwhile. Bare bones, it is
  // watched, and the joint thrown at once: a zombie left long at the meat it shoves along may drag it out of reach.
  // The frog stands at the foot of the park's hill: it steps back toward the fire and stands still, facing the level
  // ground, for a joint laid on the slope behind it rolls down under its feet, out of its sight.
  ASSERT_TRUE(WalkBy({bonfire + Vec3(-5.5f, 0, 0)}));
  RunSeconds(1);
  const auto second = TakeUp("blood/meat");
  ASSERT_TRUE(Holds(second));
  ASSERT_TRUE(WalkBy({bonfire + Vec3(-3, 0, -2.8f), bonfire + Vec3(0, 0, -2.8f)}));
  ASSERT_TRUE(TurnTheViewToward(bonfire));
  ASSERT_TRUE(AimTheArcAt(second, bonfire + Vec3(0, 0.12f, 0.2f)));
  ASSERT_TRUE(RunUntil([&] { return zombie->isCrispy; }, zvZombieController::kBurnSeconds + 1));
  sheet.Add();
  EXPECT_FALSE(zombie->isKilled) << "burnt once, it is bare bones";
  EXPECT_FALSE(zombie->onFire);
  EXPECT_FALSE(zombie->skin->IsEnabled());
  for (const auto& bone : zombie->skeleton) EXPECT_TRUE(bone->IsEnabled());
  const Vec3 bare = Hips(zombie);
  Press(Key::R);
  KeyUp(Key::LeftControl);

  // The newest meat near it draws it back through the fire, and the second fire kills it; the frog steps back out of
  // its reach, watching.
  Vec3 last = Hips(zombie);
  bool relit = false;
  const auto killed_yet = [&] {
    if (zombie && !zombie->isKilled) {
      last = Hips(zombie);
      relit = relit || zombie->onFire;
    }
    return !zombie || zombie->isKilled;
  };
  EXPECT_TRUE(WalkTheKeysToward([&] { return Where(); }, Where() + Vec3(-3, 0, 0),
                                [&] { return killed_yet() || Distance(Where(), bonfire) > 4.5f; }, 8));
  ASSERT_TRUE(RunUntil(killed_yet, 25)) << "the second fire kills it";
  EXPECT_TRUE(relit) << "set alight again";
  EXPECT_GT(Distance(bare, last), 0.3f) << "it walked on as bare bones, back toward the fire";
  sheet.Add();
  RunSeconds(4);
  sheet.Add();
  sheet.Write("zombies_fire");
  EXPECT_EQ(Score("zombiesKilled"), killed + 1);
  EXPECT_EQ(Score("SCPPoints"), points + 3);
}

TEST_F(Zombies, AShotStunsAZombieAndABlastOnlyStunsIt) {
  Arrive(kGraveyard + Vec3(-2, 0.05f, -12), 0);
  const auto zombie = Zombie(1);
  ASSERT_TRUE(zombie);
  Lay(zombie, Where() + Vec3(0, 0.3f, 6));
  RunSeconds(1);
  zombie->isSleeping = false;
  const auto rifle = TakeUp("weapons/rifle");
  ASSERT_TRUE(Holds(rifle));
  const float health = zombie->health;
  const auto spine = zombie->Owner()->Find("**/Character2_Spine")->Get<RigidBody>();
  ASSERT_TRUE(ShootAt(rifle, [&] { return spine->Position(); }));
  RunSeconds(0.2);
  EXPECT_TRUE(zombie->isSleeping) << "the shot stuns it";
  EXPECT_LT(zombie->health, health) << "and wounds it";
  Picture("zombies_shot");

  // A barrel that goes off beside it knocks it about, and only stuns it.
  const auto other = Zombie(5);
  Lay(other, Where() + Vec3(3, 0.3f, 6));
  const Vec3 by = Where() + Vec3(3, 0.5f, 4.8f);
  const auto barrel =
      Spawn(fmt::format(R"({{"template": "props/explosive_barrel", "position": [{}, {}, {}]}})", by.x, by.y, by.z));
  RunSeconds(1.5);
  other->isSleeping = false;
  const float otherHealth = other->health;
  ASSERT_TRUE(ShootAt(rifle, [&] { return barrel ? barrel->Position() : by; }));
  RunSeconds(0.5);
  EXPECT_TRUE(!barrel || !barrel->IsActive()) << "the barrel went off";
  EXPECT_TRUE(other->isSleeping) << "the blast stuns it";
  EXPECT_EQ(other->health, otherHealth) << "and never hurts it";
  EXPECT_FALSE(other->isKilled);
  Picture("zombies_blast");
}

TEST_F(Zombies, ACrateThrownFastFellsASkeleton) {
  Arrive({-3, 0.05f, -150}, 90);
  ASSERT_TRUE(RunUntil([] { return FindAllInScenes<zvAgentCrowd>().Count() == 10; }, 15));
  const auto crate = TakeUp("works/fire/kindling_crate");
  ASSERT_TRUE(Holds(crate));
  // The nearest skeleton ahead with none of the crowd in the way, within 1.2 m of the line to it.
  Ref<zvAgentCrowd> target;
  const auto inTheWay = [&](const Ref<zvAgentCrowd>& member, const List<Ref<zvAgentCrowd>>& crowd) {
    const Vec2 from(Where().x, Where().z);
    const Vec2 to(member->Owner()->Position().x, member->Owner()->Position().z);
    return std::ranges::any_of(crowd, [&](const Ref<zvAgentCrowd>& other) {
      if (other == member || other->isKilled) return false;
      const Vec2 at(other->Owner()->Position().x, other->Owner()->Position().z);
      const float along = std::clamp(Dot(at - from, to - from) / Dot(to - from, to - from), 0.0f, 1.0f);
      return Distance(at, from + (to - from) * along) < 1.2f;
    });
  };
  const auto nearestAhead = [&] {
    float best = kInfinity;
    target = nullptr;
    const List<Ref<zvAgentCrowd>> crowd = FindAllInScenes<zvAgentCrowd>();
    for (const auto& member : crowd) {
      const Vec3 way = member->Owner()->Position() - Where();
      if (Length(way) > 3 && Length(way) < best && !member->isKilled && !inTheWay(member, crowd)) {
        best = Length(way);
        target = member;
      }
    }
    return target;
  };
  // The sheet: skeletons walking the street, then the spot where the one felled stood, which it leaves at once.
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (nearestAhead() && ++frames % 20 == 0 && frames <= 60) {
          const Vec3 at = target->Owner()->Position();
          sheet.AddFrom(at + Vec3(3, 2.5f, 4), at + Vec3(0, 0.9f, 0));
        }
        return target && Distance(target->Owner()->Position(), Where()) < 3.7f;
      },
      30));
  target->agent->SetStopped(true);
  ASSERT_TRUE(TurnTheViewToward(target->Owner()->Position()));
  const int killed = target->crowdGeneration->destroyedAgents;
  // At its hips: one that stands on the kerb has its chest above the frog's hands, where the crate's lob comes over
  // the top of its arc and the least turn of the mouse moves where it comes down by more than the skeleton is wide.
  ASSERT_TRUE(AimTheArcAt(crate, target->Owner()->Position() + Vec3(0, 0.6f, 0)));
  // As a player does, it waits with the aim held until none of the crowd walks between.
  ASSERT_TRUE(RunUntil([&] { return !inTheWay(target, FindAllInScenes<zvAgentCrowd>()); }, 20)) << "a clear throw";
  const auto [felled, fastest] = ThrowAndWatch(crate, [&] { return target->isKilled; });
  EXPECT_GT(fastest, 4);
  EXPECT_TRUE(felled) << "the crate fells it";
  const Vec3 where = target->Owner()->Position();
  for (int moment = 0; moment < 2; ++moment) {
    sheet.AddFrom(where + Vec3(3, 2.5f, 4), where + Vec3(0, 0.5f, 0));
    RunSeconds(0.4);
  }
  sheet.Write("skeleton_sheet");
  EXPECT_FALSE(target->Owner()->IsActive());
  EXPECT_FALSE(target->crowdGeneration->crowd.Find(target->crowdId)) << "its crowd counted it";
  EXPECT_GT(target->crowdGeneration->destroyedAgents, killed);
}

}  // namespace
}  // namespace game
