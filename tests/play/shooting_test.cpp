#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/limb_components.h"
#include "game/core/counters/nads_object.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/guns/ammunition_data.h"
#include "game/weapons/guns/gun_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// The town in play, where other frogs can be stood about.
class WithFrogs : public Play {
 protected:
  /// Whether a townsperson walks within `metres` of the line from `from` to `to`, as a player sees one in the way.
  static bool SomeoneInTheWay(const Vec3& from, const Vec3& to, float metres = 1.5f) {
    const Ref<zvBotManager> manager = zvBotManager::instance();
    if (!manager) return false;
    for (const auto& [id, bot] : manager->botsById) {
      if (!bot->hasAvatar()) continue;
      const Vec3 at = bot->avatar->controllerManager()->GetCorePosition();
      const float along = std::clamp(Dot(at - from, to - from) / LengthSquared(to - from), 0.0f, 1.0f);
      if (Distance(at, from + (to - from) * along) < metres) return true;
    }
    return false;
  }
  /// The rounds that have been fired, and not those that wait in a loaded weapon.
  static List<Ref<zvBulletFlight>> RoundsFired() {
    List<Ref<zvBulletFlight>> fired;
    for (const auto& round : FindAllInScenes<zvBulletFlight>()) {
      if (round->isLaunched) fired.Add(round);
    }
    return fired;
  }

  /// Another frog, standing on its own feet at `at` under an entity of its own.
  Ref<zvAvatar> StandAFrogAt(const Vec3& at, std::string_view id) {
    const auto target =
        Spawn(fmt::format(R"({{"template": "avatar/frog", "position": [{}, 0.05, {}]}})", at.x, at.z))->Get<zvAvatar>();
    target->Init();
    target->ActivateWithController(kWalkingController);
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = std::string(id);
    target->SetEntity(zvAvatarEntity::GetEntity(profile));
    RunSeconds(1);
    return target;
  }
};

/// A player's frog in the town, and another frog of no player standing beside it.
class Shooting : public WithFrogs {
 protected:
  void SetUp() override {
    Play::SetUp();
    ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, FromEuler(0, 180, 0))) << "a frog picked on the plinths";

    // Beside the player's frog, in sight of the camera that faces it.
    target = StandAFrogAt({1.6f, 0, -7}, "frog_in_the_way");
  }

  /// The target's limb of that bone, as the bullets find it.
  Ref<SceneObject> Limb(std::string_view bone) const {
    for (const auto& receiver : target->Owner()->GetAllInChildren<zvBallisticsLimbComponent>(Inactive::Include)) {
      if (receiver->Owner()->Name() == bone) return receiver->Owner();
    }
    return nullptr;
  }

  Ref<zvAvatar> target;
};

TEST_F(Shooting, ARoundGivesAFrogStandingOrLimpALimpAndHurtBody) {
  ASSERT_TRUE(target->avatarEntity());
  EXPECT_EQ(target->Owner()->GetAllInChildren<zvBallisticsLimbComponent>(Inactive::Include).Count(), 13)
      << "every limb of the frog takes bullets";
  for (const bool limp : {false, true}) {
    SCOPED_TRACE(limp ? "lying limp" : "standing");
    if (limp) {
      target->controllerManager()->SetActiveController(kRagdollController);
      RunSeconds(1.5);
    }
    ASSERT_EQ(target->controllerManager()->activeControllerName, limp ? kRagdollController : kWalkingController);
    const Ref<SceneObject> spine = Limb("frogBone_Spine");
    ASSERT_TRUE(spine);

    // A rifle on a stand a couple of metres off, level with the frog's chest, so that no walker comes between.
    const Vec3 chest = spine->Position() + Vec3(0, limp ? 0 : 0.2f, 0);
    const auto rifle = Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [{}, {}, {}],
        "set": {{"RigidBody": {{"isKinematic": true}}}}}})",
                                         chest.x + 2.5f, chest.y, chest.z))
                           ->Get<zvGunSystem>();
    rifle->Init();
    rifle->Owner()->LookAt(chest);
    const float healthBefore = target->avatarEntity()->health();
    int shots = 0;
    rifle->OnShoot.Add([&shots] { ++shots; });
    // The trigger is held, as a holder does each frame, until the first round leaves.
    for (int frame = 0; frame < 60 && shots == 0; ++frame) {
      rifle->Shoot();
      RunFrames(1);
    }
    ASSERT_EQ(shots, 1);
    RunSeconds(0.5);
    Picture(limp ? "limp_frog_struck_by_a_round" : "standing_frog_struck_by_a_round");
    EXPECT_LT(target->avatarEntity()->health(), healthBefore) << "the shot frog is hurt";
    EXPECT_EQ(target->controllerManager()->activeControllerName, kRagdollController) << "and lies limp";
    Destroy(rifle->Owner());
  }
}

/// A player's frog in the town with a gun at its feet, and rounds of its own in stock.
class ShootingHeld : public WithFrogs {
 protected:
  void SetUp() override {
    Play::SetUp();
    frog = PickTheGreenFrogByKeys({0, 0.05f, -8}, FromEuler(0, 180, 0));
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
  }

  /// Lays the gun of that template at the frog's feet, in front of it.
  void LayDown(std::string_view name) {
    const Ref<SceneObject> body = frog->targetTransform();
    const Vec3 at = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
    rifle =
        Spawn(fmt::format(R"({{"template": "{}", "position": [{}, 0.2, {}]}})", name, at.x, at.z))->Get<zvPropItem>();
    gun = rifle->Get<zvGunSystem>();
    gun->OnShoot.Add([this] { ++shots; });
    gun->OnDryFire.Add([this] { ++clicks; });
    stock = gun->ammunitionData->shell->ammoNADS;
    stock->SetValue(kStock, frog->avatarEntity()->profile->avatarid);
    RunSeconds(1);
  }

  /// Lays the rifle down, collects it with E and aims with the left control key, which stays held.
  void CollectTheRifleAndAim() {
    LayDown("weapons/rifle");
    Press(Key::E);
    RunSeconds(1);
    ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
    KeyDown(Key::LeftControl);
    RunSeconds(1);
  }

  Ref<SceneObject> Part(std::string_view name) const { return rifle->Owner()->Find(name); }
  /// How far the muzzle points from the line to `point`, in degrees.
  float AimError(const Vec3& point, std::string_view muzzleName = "muzzle") const {
    const Ref<SceneObject> muzzle = Part(muzzleName);
    return Angle(muzzle->Forward(), point - muzzle->Position());
  }
  /// Holds the trigger down with the mouse for that long.
  void Fire(double seconds) {
    MouseDown();
    RunSeconds(seconds);
    MouseUp();
    RunFrames(1);
  }

  /// Degrees to the right (x) and up (y) from where the player's view looks to `point`.
  static Vec2 Sighting(const Vec3& point) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 way = camera->DirectionToLocal(point - camera->Position());
    return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
  }

  static constexpr int kStock = 40;
  /// A quick turn of the view that a player makes to swing onto something, about 60 degrees a second.
  static constexpr float kSweepPixels = 8;
  Ref<zvAvatar> frog;
  Ref<zvPropItem> rifle;
  Ref<zvGunSystem> gun;
  Ref<zvNADSObject> stock;
  int shots = 0;
  int clicks = 0;
};

TEST_F(ShootingHeld, EveryGunIsHeldToTheAimWithItsHandsOnItsGrips) {
  struct Case {
    std::string_view gun, muzzle;
    bool twoHanded;
  };
  for (const auto& [name, muzzle, twoHanded] : {Case{"weapons/rifle", "muzzle", true},
                                                {"weapons/shotgun", "barrels/upper", true},
                                                {"weapons/pistol", "muzzle", false}}) {
    SCOPED_TRACE(name);
    LayDown(name);
    Press(Key::E);
    RunSeconds(1);
    ASSERT_TRUE(rifle->fixing) << "Collect puts it in the hands";
    KeyDown(Key::LeftControl);
    RunSeconds(1.5);
    EXPECT_FALSE(rifle->isChild) << "held to the aim, not hung from the hand";
    const Ref<SceneObject> rig = frog->Owner()->Find("rigParent/frog_animated");
    EXPECT_LT(Distance(rig->Find("**/frogBone_RightHand")->Position(), Part("grip")->Position()), 0.05f);
    if (twoHanded) {
      EXPECT_LT(Distance(rig->Find("**/frogBone_LeftHand")->Position(), Part("front grip")->Position()), 0.08f);
    }
    EXPECT_LT(AimError(frog->propManager()->targetingSystem().targetPosition(), muzzle), 3) << "aimed";
    KeyDown(Key::D);
    RunSeconds(0.6);
    EXPECT_LT(AimError(frog->propManager()->targetingSystem().targetPosition(), muzzle), 5) << "and strafing";
    KeyUp(Key::D);
    KeyUp(Key::LeftControl);
    Press(Key::E);
    RunSeconds(1);
    ASSERT_FALSE(rifle->fixing) << "Collect again lets it go";
    Destroy(rifle->Owner());
    RunSeconds(0.5);
  }
}

TEST_F(ShootingHeld, AFrogStandingWhereTheRifleAimsIsStruckGoesLimpAndIsHurt) {
  ASSERT_NO_FATAL_FAILURE(CollectTheRifleAndAim());
  // Another frog steps onto the spot of the road that the player looks at.
  const Vec3 at = frog->propManager()->targetingSystem().targetPosition();
  const Ref<zvAvatar> target = StandAFrogAt(at, "frog_in_the_sights");
  const float health = target->avatarEntity()->health();
  // The player raises the view until the aim falls on the frog's belly, above its legs.
  const auto onTheBody = [&] {
    const Vec3 aim = frog->propManager()->targetingSystem().targetPosition();
    return aim.y > 0.75f && Distance(aim * Vec3(1, 0, 1), target->Owner()->Position() * Vec3(1, 0, 1)) < 0.5f;
  };
  for (int step = 0; step < 40 && !onTheBody(); ++step) {
    MoveMouseBy({0, 8});
    RunFrames(2);
  }
  ASSERT_TRUE(onTheBody()) << "the frog is in the sights";
  RunSeconds(0.3);

  MouseDown();
  RunFrames(1);
  MouseUp();
  RunSeconds(0.5);
  EXPECT_EQ(shots, 1);
  EXPECT_LT(target->avatarEntity()->health(), health) << "the frog in the sights is hurt";
  EXPECT_EQ(target->controllerManager()->activeControllerName, kRagdollController) << "and goes limp";
  Picture("frog_shot_by_the_held_rifle");
  KeyUp(Key::LeftControl);
}

TEST_F(ShootingHeld, ARoundFiredAsTheViewSweepsOntoAFrogStrikesIt) {
  ASSERT_NO_FATAL_FAILURE(CollectTheRifleAndAim());
  // Another frog stands eight metres off, along the way that the player looks.
  const Vec3 home = frog->targetTransform()->Position();
  const Vec3 ahead = Normalized(ProjectOnPlane(frog->propManager()->targetingSystem().targetPosition() - home, kUp));
  const Vec3 at = home + ahead * 8.0f;
  const Ref<zvAvatar> target = StandAFrogAt(at, "frog_swept_over");
  const Ref<SceneObject> spine = target->Owner()->Find("**/frogBone_Spine");
  ASSERT_TRUE(spine);
  const float health = target->avatarEntity()->health();

  // The player brings the view onto its belly, then turns away to its left.
  const auto sighting = [&] { return Sighting(spine->Position()); };
  for (int frame = 0; frame < 120 && Length(sighting()) > 0.3f; ++frame) {
    MoveMouseBy(sighting() * 4.0f);
    RunFrames(1);
  }
  ASSERT_LT(Length(sighting()), 0.3f) << "the view is on the frog";
  for (int frame = 0; frame < 20; ++frame) {
    MoveMouseBy({-kSweepPixels, 0});
    RunFrames(1);
  }
  RunSeconds(0.5);
  ASSERT_GT(sighting().x, 8) << "the view is well to its left";

  // Then sweeps steadily back across it, and clicks in the frame that shows the view on its belly.
  float yaw = Degrees(std::atan2(Camera::Main()->Owner()->Forward().x, Camera::Main()->Owner()->Forward().z));
  List<float> turns;
  bool fired = false;
  // How far the gun's bore passes from the point of the view at the frog's distance, as the round leaves. The bore
  // runs through the gun's origin at its grip; the muzzle sits a few centimetres above it.
  float offTheView = 1;
  gun->OnShoot.Add([&] {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 viewed =
        camera->Position() + camera->Forward() * Dot(spine->Position() - camera->Position(), camera->Forward());
    const Vec3 bore = Part("muzzle")->Forward();
    const Vec3 off = viewed - rifle->Owner()->Position();
    offTheView = Length(off - bore * Dot(off, bore));
  });
  for (int frame = 0; frame < 120 && !fired; ++frame) {
    MoveMouseBy({kSweepPixels, 0});
    RunFrames(1);
    const Vec3 view = Camera::Main()->Owner()->Forward();
    const float now = Degrees(std::atan2(view.x, view.z));
    turns.Add(DeltaAngle(yaw, now));
    yaw = now;
    if (std::abs(sighting().x) < std::abs(turns.Last()) / 2 + 0.05f) {
      MouseDown();
      fired = true;
    }
  }
  ASSERT_TRUE(fired) << "the view came onto the frog";
  MoveMouseBy({kSweepPixels, 0});
  RunFrames(1);
  MouseUp();
  EXPECT_EQ(shots, 1);
  // The view turned at a steady rate of tens of degrees a second as the round left.
  const float rate = turns.Last() * 60;
  EXPECT_GT(rate, 45) << "degrees a second";
  EXPECT_NEAR(turns[turns.Count() - 5] * 60, rate, 3) << "steadily";
  EXPECT_LT(offTheView, 0.06f) << "metres: the rifle points where the view is as the round leaves";
  RunSeconds(0.5);
  EXPECT_LT(target->avatarEntity()->health(), health) << "the round strikes the frog that the view was on";
  EXPECT_EQ(target->controllerManager()->activeControllerName, kRagdollController) << "and it goes limp";
  Picture("frog_struck_as_the_view_sweeps");
  KeyUp(Key::LeftControl);
}

/// The particles of all systems in the scenes that are within `reach` metres of `point`.
int ParticlesNear(const Vec3& point, float reach) {
  int near = 0;
  for (const auto& system : FindAllInScenes<ParticleSystem>()) {
    for (const auto& particle : system->Particles()) near += Distance(particle.position, point) < reach ? 1 : 0;
  }
  return near;
}

TEST_F(ShootingHeld, APistolShotAtAFrogTwentyMetresOffIsSeenFromTheMuzzleToTheHit) {
  LayDown("weapons/pistol");
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(rifle->fixing) << "Collect puts the pistol in the hand";
  KeyDown(Key::LeftControl);
  RunSeconds(1);
  const Vec3 home = frog->targetTransform()->Position();
  const Vec3 ahead = Normalized(ProjectOnPlane(frog->propManager()->targetingSystem().targetPosition() - home, kUp));
  const Ref<zvAvatar> target = StandAFrogAt(home + ahead * 20.0f, "frog_far_off");
  const Ref<SceneObject> spine = target->Owner()->Find("**/frogBone_Spine");
  ASSERT_TRUE(spine);
  const auto sighting = [&] { return Sighting(spine->Position()); };
  for (int frame = 0; frame < 120 && Length(sighting()) > 0.3f; ++frame) {
    MoveMouseBy(sighting() * 4.0f);
    RunFrames(1);
  }
  ASSERT_LT(Length(sighting()), 0.3f) << "the view is on the far frog";
  RunSeconds(0.5);
  // The player holds fire while a townsperson walks across the line, and keeps the view on the far frog.
  ASSERT_TRUE(RunUntil([&] { return !SomeoneInTheWay(Part("muzzle")->Position(), spine->Position()); }, 20))
      << "a clear shot";
  ASSERT_LT(Length(sighting()), 0.3f) << "the view is still on the far frog";
  const float health = target->avatarEntity()->health();
  // A flash is lit yellow, brighter than anything painted in the town.
  const Color kFlame{1, 0.93f, 0.45f};
  const float litBefore = Picture().ShareOf(kFlame, 0.12f);

  MouseDown();
  RunFrames(1);
  MouseUp();
  ASSERT_EQ(shots, 1);
  List<zvBallisticImpact> hits;
  for (const auto& round : RoundsFired()) {
    round->OnImpact.Add([&](zvBallisticImpact impact) { hits.Add(impact); });
  }
  EXPECT_GT(Picture("pistol_shot_flash").ShareOf(kFlame, 0.12f) - litBefore, 0.0001f) << "a flash at the muzzle";
  const Ref<SceneObject> casing = Find("casing");
  ASSERT_TRUE(casing) << "a spent casing flies from the port";
  RunSeconds(0.3);
  EXPECT_GT(Distance(casing->Position(), Part("port")->Position()), 0.2f);

  ASSERT_FALSE(hits.IsEmpty()) << "the round lands";
  EXPECT_EQ(hits[0].name, "blood") << "on the far frog";
  EXPECT_GT(ParticlesNear(hits[0].pos, 0.6f), 5) << "and something bursts where it lands";
  Picture("pistol_shot_lands_on_a_far_frog");
  EXPECT_LT(target->avatarEntity()->health(), health) << "the far frog is hurt";
  EXPECT_EQ(target->controllerManager()->activeControllerName, kRagdollController) << "and knocked limp";
  RunSeconds(0.5);
  Picture("pistol_shot_far_frog_falls");
  KeyUp(Key::LeftControl);
}

TEST_F(ShootingHeld, ARifleInTheFrogsHandsFiresWhereItAimsCountsDownClicksDryAndReloadsFromStock) {
  LayDown("weapons/rifle");
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(rifle->fixing) << "Collect puts the rifle in the hands";
  Picture("frog_holds_the_rifle");
  EXPECT_TRUE(FindText("30 / 40")) << "the ammunition layer shows the magazine and the stock. " << DescribeScreen();

  // Strafe shoulders it.
  KeyDown(Key::LeftControl);
  RunSeconds(1.5);
  Picture("frog_aims_the_rifle");
  const Vec3 aim = frog->propManager()->targetingSystem().targetPosition();
  EXPECT_LT(AimError(aim), 3) << "the muzzle points where the frog aims";

  // The view falls on the road at a slant: a single round glances off it.
  List<bool> ricochets;
  MouseDown();
  RunFrames(1);
  MouseUp();
  ASSERT_EQ(shots, 1);
  const auto rounds = RoundsFired();
  ASSERT_EQ(rounds.Count(), 1);
  rounds[0]->OnImpact.Add([&](zvBallisticImpact impact) { ricochets.Add(impact.ricochet); });
  RunSeconds(0.5);
  ASSERT_FALSE(ricochets.IsEmpty()) << "the round strikes the road";
  EXPECT_TRUE(ricochets[0]) << "and glances off it";

  // A crate where the frog aims is struck square and knocked back.
  const Vec3 at = frog->propManager()->targetingSystem().targetPosition();
  const Ref<RigidBody> crate =
      Spawn(fmt::format(R"({{"template": "props/crate", "position": [{}, 0.4, {}]}})", at.x, at.z))->Get<RigidBody>();
  RunSeconds(1);
  const Vec3 start = crate->Position();
  const Vec3 onTheCrate = frog->propManager()->targetingSystem().targetPosition();
  EXPECT_LT(Distance(onTheCrate, start), 0.8f) << "the frog's aim falls on the crate";
  EXPECT_LT(AimError(onTheCrate), 3) << "and the rifle follows it";
  shots = 0;
  const int magazine = gun->gunMagazine.ammo;
  Fire(0.35);
  EXPECT_EQ(shots, 4) << "600 rounds a minute: one at once, then every tenth of a second";
  EXPECT_EQ(gun->gunMagazine.ammo, magazine - 4);
  EXPECT_TRUE(FindText(fmt::format("{} / 40", magazine - 4))) << "the ammunition layer counts down";
  Fire(3.5);
  Picture("crate_knocked_back_by_the_held_rifle");
  EXPECT_EQ(gun->gunMagazine.ammo, 0);
  EXPECT_GT(clicks, 0) << "then it clicks dry";
  EXPECT_TRUE(FindText("0 / 40"));
  EXPECT_GT(Length(ProjectOnPlane(crate->Position() - start, kUp)), 0.3f) << "the crate is knocked back";

  Press(Key::J);
  RunFrames(2);
  EXPECT_EQ(gun->gunMagazine.ammo, 30) << "Reload fills it from the stock";
  EXPECT_EQ(stock->GetValue(frog->avatarEntity()->profile->avatarid), kStock - 30);
  EXPECT_TRUE(FindText("30 / 10"));
  KeyUp(Key::LeftControl);
}

}  // namespace
}  // namespace game
