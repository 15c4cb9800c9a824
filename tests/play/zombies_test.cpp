#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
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

/// A player at the keys with the green frog in Bloody Voveriz, by the graveyard's south gate.
class Zombies : public FireYard {
 protected:
  static constexpr Vec3 kGraveyard{-96, 0, 71};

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

  /// Takes up a prop of that template laid just ahead of the frog, by Collect.
  Ref<zvPropItem> TakeUp(std::string_view name) {
    const Ref<SceneObject> body = frog->targetTransform();
    const Vec3 at = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
    const auto prop =
        Spawn(fmt::format(R"({{"template": "{}", "position": [{}, 0.3, {}]}})", name, at.x, at.z))->Get<zvPropItem>();
    RunSeconds(1);
    EXPECT_TRUE(PickUp(prop)) << name;
    return prop;
  }
  /// Degrees to the right (x) and up (y) from where the player's view looks to `point`.
  static Vec2 Sighting(const Vec3& point) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 way = camera->DirectionToLocal(point - camera->Position());
    return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
  }
  /// With the aim held, the mouse brings the crosshair and the held gun's muzzle onto `target`; then one click.
  bool ShootAt(const Ref<zvPropItem>& gun, const std::function<Vec3()>& target) {
    const Ref<SceneObject> muzzle = gun->Owner()->Find("muzzle");
    const auto inTheSights = [&] {
      const Vec3 aim = frog->propManager()->targetingSystem().targetPosition();
      return Length(Sighting(target())) < 0.6f && Distance(aim, target()) < 0.4f &&
             Angle(muzzle->Forward(), target() - muzzle->Position()) < 2;
    };
    KeyDown(Key::LeftControl);
    RunSeconds(1);
    for (int frame = 0; frame < 240 && !inTheSights(); ++frame) {
      MoveMouseBy(Sighting(target()) * 3.0f);
      RunFrames(1);
    }
    if (!inTheSights()) {
      ADD_FAILURE() << "sighting " << Sighting(target()).x << ", " << Sighting(target()).y << " aim off by "
                    << Distance(frog->propManager()->targetingSystem().targetPosition(), target()) << " muzzle off by "
                    << Angle(muzzle->Forward(), target() - muzzle->Position());
      KeyUp(Key::LeftControl);
      return false;
    }
    MouseDown();
    RunFrames(1);
    MouseUp();
    RunSeconds(0.3);
    KeyUp(Key::LeftControl);
    return true;
  }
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
  // The frog walks up to the zombie's hand and over it.
  bool held = false;
  WalkTheKeysToward([&] { return Where(); }, hand, [&] { return zombie->isFixed; }, 10);
  held = zombie->isFixed;
  ASSERT_TRUE(held) << "the hand took hold of the frog";
  Picture("zombies_holding");
  // Away it runs; the zombie is dragged a while, and lets go once the frog is 2 m from it.
  float apart = 0;
  const Vec3 away = Where() + Vec3(0, 0, -8);
  KeyDown(Key::LeftShift);
  WalkTheKeysToward([&] { return Where(); }, away,
                    [&] {
                      apart = Distance(Hips(zombie), frog->targetTransform()->Position());
                      return !zombie->isFixed;
                    },
                    10);
  KeyUp(Key::LeftShift);
  EXPECT_FALSE(zombie->isFixed);
  EXPECT_GT(apart, 1.9f) << "it held on until the frog was 2 m off";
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
  // The nearest skeleton ahead.
  Ref<zvAgentCrowd> target;
  const auto nearestAhead = [&] {
    float best = kInfinity;
    for (const auto& member : FindAllInScenes<zvAgentCrowd>()) {
      const Vec3 way = member->Owner()->Position() - Where();
      if (Length(way) > 2.5f && Length(way) < best && !member->isKilled) {
        best = Length(way);
        target = member;
      }
    }
    return target;
  };
  ASSERT_TRUE(RunUntil([&] { return nearestAhead() && Distance(target->Owner()->Position(), Where()) < 3.5f; }, 30));
  target->agent->SetStopped(true);
  ASSERT_TRUE(TurnTheViewToward(target->Owner()->Position()));
  const int killed = target->crowdGeneration->destroyedAgents;
  ASSERT_TRUE(AimTheArcAt(crate, target->Owner()->Position() + Vec3(0, 0.9f, 0)));
  Press(Key::R);
  KeyUp(Key::LeftControl);
  float fastest = 0;
  const bool felled = RunUntil(
      [&] {
        fastest = std::max(fastest, Length(crate->Get<RigidBody>()->Velocity()));
        return target->isKilled;
      },
      3);
  EXPECT_GT(fastest, 4);
  EXPECT_TRUE(felled) << "the crate fells it";
  EXPECT_FALSE(target->Owner()->IsActive());
  EXPECT_EQ(target->crowdGeneration->destroyedAgents, killed + 1);
}

}  // namespace
}  // namespace game
