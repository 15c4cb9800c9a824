/*
 * Fires weapons taken from a shed's table at a wall, a crate and standing frogs, and checks what
 * each projectile does where it lands. Collect has to run first: it sets the gun and hooks up the
 * shot counter, which the aiming and firing helper reads to know that a shot has left. That helper
 * hands back the projectile it fired, so a test can look at its parent, body, attachment or rope.
 * The shots of a test share one scene, so earlier projectiles may still be there when the next is
 * fired, and some checks build on the shot before.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/legacy/removal_behaviours.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/props/prop_item.h"
#include "game/weapons/ballistics/fixing_projectile_component.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/ballistics/projectile_components.h"
#include "game/weapons/guns/gun_system.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_asset.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog at the weapons shed's table, which holds a row of weapons; the wall to shoot at is 12 m south.
class ShedWeapons : public OnFootInTown {
 protected:
  static constexpr float kShedX = -88;
  // South is towards smaller z: a frog here at 122.1 has the board's face at 110.2, 11.9 m away
  // along z.
  static constexpr float kTableFront = 122.1f;
  static constexpr float kWallFace = 110.2f;  ///< Where the board's face stands, facing north.

  /// Joins in front of the weapon of that name, where it lies on the table at `x`, and collects it with E.
  Ref<zvPropItem> Collect(std::string_view name, float x) {
    Join({x, 0.05f, kTableFront});
    Ref<zvPropItem> found;
    // The search goes by name alone, while E is pressed wherever `x` has put the frog, so the two
    // must agree.
    for (const Ref<zvPropItem>& item : Find("weapons")->GetAllInChildren<zvPropItem>()) {
      if (item->Owner()->Name() == name) found = item;
    }
    if (!found) return nullptr;
    Press(Key::E);
    RunSeconds(1);
    gun = found->Get<zvGunSystem>();
    // Each call adds a listener, so collecting the same gun twice would count its shots twice.
    if (gun) gun->OnShoot.Add([this] { ++shots; });
    // A weapon that was found but not taken has no fixing and comes back as null too, so a
    // caller's one assertion covers both failures.
    return found->fixing ? found : nullptr;
  }
  /// The projectiles of that template's name, fired or shown.
  static List<Ref<zvProjectile>> Projectiles(std::string_view name) {
    List<Ref<zvProjectile>> found;
    for (const Ref<zvProjectile>& flight : FindAllInScenes<zvProjectile>()) {
      if (flight->Owner()->Name() == name) found.Add(flight);
    }
    return found;
  }
  /// The projectile that shows on the held gun, ready to fire.
  Ref<zvProjectile> Loaded(std::string_view name) const {
    for (const Ref<zvProjectile>& flight : Projectiles(name)) {
      // Lying under the gun's own object tells the waiting projectile from those of the same name
      // that have already been fired. `gun` must have been set by Collect.
      if (flight->Owner()->IsWithin(gun->Owner())) return flight;
    }
    return nullptr;
  }
  /// Aims at `point` and fires once, then waits for the shot to land. Answers the projectile fired.
  Ref<zvProjectile> ShootAt(const Vec3& point, std::string_view projectile) {
    return ShootAt([point] { return point; }, projectile);
  }
  /// `eachFrame` is called in every frame of the wait.
  Ref<zvProjectile> ShootAt(
      const std::function<Vec3()>& point, std::string_view projectile, const std::function<void()>& eachFrame = [] {}) {
    // The counter runs on through the whole test, so a new shot shows only as a rise above this
    // value.
    const int before = shots;
    const bool aimed = AimAt(point);
    EXPECT_TRUE(aimed) << "the view is on the mark, " << Sighting(point()).x << ", " << Sighting(point()).y;
    // An EXPECT doesn't stop the test, and an ASSERT can't be used in a function that returns a
    // value, so null leaves it to the caller's ASSERT_TRUE to end the test.
    if (!aimed) return nullptr;
    Ref<zvProjectile> loaded;
    // Taken before the trigger is pulled, so that a projectile that wasn't shown on the gun can be
    // picked out afterwards as the one not in this list.
    const List<Ref<zvProjectile>> earlier = Projectiles(projectile);
    if (shownOnTheGun) {
      // Allows up to three seconds for the next projectile to appear after an earlier shot. The
      // object on the gun is the one that flies off, so this reference follows it to the mark.
      for (int tries = 0; tries < 30 && !(loaded = Loaded(projectile)); ++tries) RunSeconds(0.1);
      EXPECT_TRUE(loaded) << "a " << projectile << " shows on the gun";
    } else {
      RunSeconds(1);  // The gun comes up to the aim.
    }
    // Presses again for up to three seconds, as the gun may not fire at the first press, and stops
    // once the counter rises. The tenth of a second after the last press is over before
    // `eachFrame` is first called.
    for (int tries = 0; tries < 30 && shots == before; ++tries) {
      Fire();
      RunSeconds(0.1);
    }
    EXPECT_GT(shots, before) << "it fired";
    for (const Ref<zvProjectile>& flight : Projectiles(projectile)) {
      if (!loaded && !earlier.Contains(flight)) loaded = flight;
    }
    // Sixty frames are one second of play. `eachFrame` runs after each of them, so it can catch
    // something brief that would be over by the end of the wait.
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames(1);
      eachFrame();
    }
    return loaded;
  }

  /// A townsperson who stands about at `at` under an entity of its own, as a bot's avatar, where the test wants it.
  Ref<zvAvatar> StandATownspersonAt(const Vec3& at, std::string_view id) {
    // The doubled braces print as single ones, and the height of `at` is not used: {-93, 0, 115}
    // gives the position [-93, 0.05, 115].
    const auto townsperson =
        Spawn(fmt::format(R"({{"template": "avatar/frog", "position": [{}, 0.05, {}]}})", at.x, at.z))->Get<zvAvatar>();
    townsperson->Init();
    townsperson->ActivateWithController(kWalkingController);
    // A mutation is read from the avatar's entity, so the townsperson needs one of its own before
    // it is shot.
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = std::string(id);
    townsperson->SetEntity(zvAvatarEntity::GetEntity(profile));
    townsperson->isControlledByBot = true;
    RunSeconds(1);
    return townsperson;
  }
  // The spine bone of the ragdoll rig. It is handed back as an object and not as a point, so that
  // callers read where it is at that moment.
  static Ref<SceneObject> Chest(const Ref<zvAvatar>& avatar) {
    return avatar->Owner()->Find("rigParent/frog_ragdoll/root/frogBone_Hips/frogBone_Spine");
  }

  Ref<zvGunSystem> gun;
  int shots = 0;
  bool shownOnTheGun = true;  ///< The held gun shows its next projectile before it fires.
};

TEST_F(ShedWeapons, ABoltSticksSquareInTheWallRidesACrateStaysInATownspersonAndDropsFromAFlatHit) {
  ASSERT_TRUE(Collect("crossbow", -91.2f)) << "the frog holds the crossbow";
  Picture("shed_crossbow_held");
  const auto shown = Projectiles("arrow");
  // This count holds only before the first shot, since bolts that have been fired bear the same
  // name.
  ASSERT_EQ(shown.Count(), 1) << "a bolt shows on the bow";

  // From the crossbow's place at x -91.2 the mark is 3.2 m across and 11.9 m ahead, about 15
  // degrees from square, so the bolt sticks.
  const auto square = ShootAt({kShedX, 1.5f, kWallFace}, "arrow");
  ASSERT_TRUE(square);
  Picture("shed_bolt_in_the_wall");
  const auto bolt = square->Get<zvFixingProjectileComponent>();
  EXPECT_TRUE(bolt->isAttached);
  EXPECT_TRUE(square->Get<RigidBody>()->IsKinematic()) << "pinned in place";
  // The board faces north, so deeper means a smaller z: 110.19, give or take 0.003.
  EXPECT_NEAR(square->Owner()->Position().z, kWallFace - 0.01f, 0.003f) << "a hundredth into the board";
  // In the wall the bolt keeps its body, made kinematic, and has no parent. In the crate below it
  // is the other way round: it becomes a child and loses its body.
  EXPECT_FALSE(square->Owner()->Parent());

  const Ref<SceneObject> crate = Find("shed/crate");
  ASSERT_TRUE(crate);
  const auto riding = ShootAt(crate->Position(), "arrow");
  ASSERT_TRUE(riding);
  EXPECT_EQ(riding->Owner()->Parent(), crate) << "the bolt rides in the crate";
  EXPECT_FALSE(riding->Get<RigidBody>()) << "with no body of its own";
  Picture("shed_bolt_in_the_crate");

  // A townsperson stands south-west of the table, clear of the wall and the crate.
  const Ref<zvAvatar> townsperson = StandATownspersonAt({kShedX - 5, 0, 115}, "townsperson_by_the_shed");
  const auto chest = [&] { return Chest(townsperson)->Position(); };
  const auto worn = ShootAt(chest, "arrow");
  ASSERT_TRUE(worn);
  EXPECT_TRUE(worn->Get<zvFixingProjectileComponent>()->isAttached);
  EXPECT_TRUE(townsperson->WRAPSAssembler()->dynamicAssets.Contains(worn->Get<zvWRAPSAsset>()))
      << "the bolt is worn by the townsperson";
  Picture("shed_bolt_in_a_townsperson");
  StopAiming();

  // From off to the side the bolt meets the board more than 45 degrees from square, and drops.
  ASSERT_TRUE(WalkTo({kShedX + 6, 0, 112.8f}));
  // From x -82 and z 112.8 this mark is 4.5 m across and only 2.6 m ahead, about 60 degrees from
  // square.
  const Vec3 mark{kShedX + 1.5f, 1.5f, kWallFace};
  const auto flat = ShootAt(mark, "arrow");
  ASSERT_TRUE(flat);
  EXPECT_FALSE(flat->Get<zvFixingProjectileComponent>()->isAttached);
  // A bolt that rides in something has no body, so this is checked before the body is used.
  ASSERT_TRUE(flat->Get<RigidBody>());
  EXPECT_FALSE(flat->Get<RigidBody>()->IsKinematic()) << "a free body";
  // The mark is at a height of 1.5, so the bolt must have dropped at least 0.3 m in the second
  // that ShootAt waits.
  EXPECT_LT(flat->Owner()->Position().y, 1.2f) << "fallen from where it struck";
  Picture("shed_bolt_dropped");
  StopAiming();
}

TEST_F(ShedWeapons, ARocketShowsOnItsLauncherWithoutCollidersSmokesInFlightAndExplodesOnce) {
  ASSERT_TRUE(Collect("rocket_launcher", -89.0f)) << "the frog holds the rocket launcher";
  // The rocket and its smoke are held from before the shot, so the same objects are compared on
  // the launcher, in flight and after the blast.
  const Ref<zvProjectile> rocket = Loaded("rocket");
  ASSERT_TRUE(rocket) << "a rocket shows on the launcher";
  EXPECT_FALSE(rocket->Owner()->Find("shape")->IsActiveSelf()) << "without its colliders";
  EXPECT_TRUE(rocket->Get<RigidBody>()->IsKinematic());
  const auto smoke = rocket->Get<zvRocketProjectileComponent>()->smoke;
  EXPECT_FALSE(smoke->emitting) << "no smoke until it leaves";

  ASSERT_TRUE(AimAt(Vec3(kShedX, 1.5f, kWallFace)));
  // Blasts are counted as a rise in AutoDestruction objects, since the scene may hold others
  // already.
  const int blastsBefore = FindAllInScenes<AutoDestruction>().Count();
  // ShootAt isn't used here because it waits a second after firing, and the rocket has to be
  // looked at a few frames after it leaves.
  for (int tries = 0; tries < 30 && shots == 0; ++tries) {
    Fire();
    RunFrames(1);
  }
  ASSERT_EQ(shots, 1);
  RunFrames(5);
  EXPECT_TRUE(rocket->inFlight());
  EXPECT_TRUE(smoke->emitting) << "it smokes as it flies";
  EXPECT_TRUE(rocket->Owner()->Find("shape")->IsActiveSelf()) << "and has its colliders back";
  Picture("shed_rocket_in_flight");
  RunSeconds(0.5);
  EXPECT_TRUE(rocket->Get<zvExplodeOnImpactProjectileComponent>()->exploded);
  EXPECT_EQ(FindAllInScenes<AutoDestruction>().Count() - blastsBefore, 1) << "one blast";
  Picture("shed_rocket_exploded");
  RunSeconds(1);
  // A second explosion would raise the count. The first blast's object must also last through this
  // second for the count to stay at one.
  EXPECT_EQ(FindAllInScenes<AutoDestruction>().Count() - blastsBefore, 1) << "and no other";
  StopAiming();
}

TEST_F(ShedWeapons, ALoveDartTurnsATownspersonIntoTheMutationsOutfitWithABurstOfItsColour) {
  ASSERT_TRUE(Collect("love_bow", -85.7f)) << "the frog holds the love bow";
  const Ref<zvAvatar> target = StandATownspersonAt({kShedX + 1, 0, 116}, "townsperson_in_love");
  const auto stars = Find("celebrations/stars")->Get<ParticleSystem>();
  bool burst = false;
  // The burst may have died down before the wait ends, so `burst` is set by any frame in which the
  // stars are alive and then stays set.
  const auto dart = ShootAt([&] { return Chest(target)->Position() + Vec3(0, 0.1f, 0); }, "love_dart",
                            [&] { burst |= stars->IsAlive(); });
  ASSERT_TRUE(dart);
  EXPECT_TRUE(dart->Get<zvFixingProjectileComponent>()->isAttached) << "the dart sticks";
  const auto love = Load<zvIPACSAvatarMutation>("avatar/mutations/love");
  EXPECT_EQ(target->avatarEntity()->activeMutation(), love);
  EXPECT_TRUE(target->Owner()->Find("**/crown")) << "in the mutation's outfit";
  EXPECT_TRUE(burst) << "with a burst of its colour";
  Picture("shed_love_dart");
  StopAiming();
}

TEST_F(ShedWeapons, ADartPutsTheCostumeOnTheFrogItHitsWithStars) {
  // Must be set before ShootAt, which would otherwise wait for a dart to show on the gun and fail
  // the test when none did.
  shownOnTheGun = false;
  ASSERT_TRUE(Collect("dart_blaster", -86.8f)) << "the frog holds the dart blaster";
  const Ref<zvAvatar> target = StandATownspersonAt({kShedX + 1, 0, 116}, "townsperson_in_a_hat");
  const auto assembler = target->WRAPSAssembler();
  ASSERT_TRUE(assembler);
  // Makes sure that the hat found after the shot came from the dart.
  EXPECT_FALSE(assembler->HasItem("party_hat"));
  const auto stars = Find("celebrations/stars")->Get<ParticleSystem>();
  bool burst = false;
  const auto dart =
      ShootAt([&] { return Chest(target)->Position() + Vec3(0, 0.1f, 0); }, "dart", [&] { burst |= stars->IsAlive(); });
  ASSERT_TRUE(dart);
  EXPECT_TRUE(assembler->HasItem("party_hat")) << "the frog it hits wears the costume";
  EXPECT_TRUE(burst) << "with a burst of stars";
  Picture("shed_dart_party_hat");
  StopAiming();
}

TEST_F(ShedWeapons, TheFirstGrappleShotRopesTheGunToWhatItHitsAndPullsThemTogetherTheSecondRopesTheHooks) {
  const auto grapple = Collect("grapple_gun", -87.9f);
  ASSERT_TRUE(grapple) << "the frog holds the grapple gun";
  const auto own = grapple->Get<zvTetherSource>();
  const Ref<SceneObject> crate = Find("shed/crate");
  // Measured before the shot, because the rope already pulls during the second that ShootAt waits.
  // The distance shrinks whichever of the two moves.
  const float apart = Distance(crate->Position(), FrogAt());
  const auto hook = ShootAt([&] { return crate->Position(); }, "grapple_hook");
  ASSERT_TRUE(hook);
  ASSERT_TRUE(own->hasPair()) << "the gun is roped";
  // Looked up while the gun still has the pair's id. After the second shot the gun has no pair,
  // and the rope is checked through this pointer.
  const zvTetherPair* rope = zvTetherSystem::GetPairbyId(own->pairId);
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->A, hook->Get<zvTetherSource>());
  EXPECT_EQ(rope->A->targetBody, crate->Get<RigidBody>()) << "to the crate it hit";
  EXPECT_EQ(rope->state, zvTetherState::CONTRACTING);
  // Zero is a valid reference, so only a negative one means that no line is drawn.
  EXPECT_GE(rope->lineReference, 0) << "the rope is drawn";
  RunSeconds(1);
  EXPECT_LT(Distance(crate->Position(), FrogAt()), apart - 1) << "the crate is pulled in";
  Picture("shed_grapple_pulls_the_crate");

  const auto second = ShootAt(Vec3(kShedX, 2, kWallFace), "grapple_hook");
  ASSERT_TRUE(second);
  EXPECT_FALSE(own->hasPair()) << "the gun is free";
  // The second hook is now the rope's B end, while its A end was the first hook, in the crate.
  EXPECT_EQ(rope->B, second->Get<zvTetherSource>()) << "and the rope runs from hook to hook";
  Picture("shed_grapple_hook_to_hook");
  StopAiming();
}

}  // namespace
}  // namespace game
