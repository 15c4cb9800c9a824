/*
 * Tests the gun, bat, umbrella and UI controllers that sit on props and act for the avatar holding
 * them. Most tests pick a prop up through the prop manager, set flags in the controller's input
 * record and call its methods directly, with no player or keyboard. Use callbacks, the avatar's
 * active controller and the input flags then show what happened. Releasing a prop must clear the
 * state that belongs to its holder.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/avatar_components.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/controllers/gun_prop_controller.h"
#include "game/props/controllers/melee_prop_controller.h"
#include "game/props/controllers/ui_prop_controller.h"
#include "game/props/prop_item.h"
#include "game/weapons/guns/gun_system.h"
#include "game/weapons/guns/melee_impact_detection.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Two shots a second leave half a second between them, so 40 frames are enough only while a frame
// lasts at least 12.5 ms. Faster frames or a slower gun need a larger count.
constexpr int kReady = 40;  ///< Frames after which the pistol, at two shots a second, can fire again.

/// A walking frog with a name of its own, and a gun and a bat lying in front of it.
class PropControllers : public EngineTest {
 protected:
  PropControllers() {
    Spawn(R"({"template": "managers/wraps"})");
    profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = "hopper";
    entity.profile = profile;
    avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    // The component is given the address of a fixture member, so the entity has to live as long as
    // the avatar does.
    avatar->Owner()->Add<zvEntityAvatarComponent>()->avatarEntity = &entity;
    avatar->Init();
    avatar->ActivateWithController("walking_controller");
    props = avatar->propManager();
    pistol = Spawn(R"({"template": "weapons/pistol", "position": [0, 1, 2]})")->Get<zvPropItem>();
    bat = Spawn(R"({"template": "props/bat", "position": [1, 1, 2]})")->Get<zvPropItem>();
    // Gives the spawned props a frame to start before a test picks them up.
    RunFrames(1);
  }

  Ref<zvIPACSAvatarProfile> profile;
  // Held by value and pointed to by the avatar's component, so it must not be moved or replaced
  // during a test.
  zvAvatarEntity entity;
  Ref<zvAvatar> avatar;
  Ref<zvAvatarPropManager> props;
  Ref<zvPropItem> pistol;
  Ref<zvPropItem> bat;
};

TEST_F(PropControllers, AGunKnowsItsHolderAndFiresSoftlyWhileAimed) {
  const auto controller = pistol->Get<zvGunPropController>();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller.As<zvDesertEaglePropController>()) << "the pistol fires once a press";
  EXPECT_TRUE(dynamic_cast<zvDesertEagleInput*>(&controller->input())) << "with a record of its own kind";
  props->PickUpPropItem(pistol);
  ASSERT_TRUE(pistol->IsHeld());
  const Ref<zvGunSystem> gun = controller->gun;
  ASSERT_TRUE(gun);
  EXPECT_FLOAT_EQ(controller->maxRecoil, 0.6f) << "as authored";
  EXPECT_EQ(controller->currentAvatarProfileId, "hopper");
  EXPECT_EQ(gun->currentAvatarProfileId, "hopper") << "every projectile carries its holder";

  int shots = 0;
  gun->OnShoot.Add([&shots] { ++shots; });
  RunFrames(kReady);
  controller->input().aim = true;
  controller->ShootGun();
  // The recoil is worked out at the shot from the aim flag: 0.6 times a tenth is 0.06. The
  // authored maximum stays untouched, so the next shot without aim is back at 0.6.
  EXPECT_FLOAT_EQ(gun->recoilForce, 0.06f) << "aiming cuts the recoil to a tenth";
  EXPECT_EQ(shots, 1);
  controller->input().aim = false;
  // Without this wait the second shot would fall within the half second after the first and might
  // not fire.
  RunFrames(kReady);
  controller->ShootGun();
  EXPECT_FLOAT_EQ(gun->recoilForce, 0.6f) << "and letting go of the aim brings it back";

  controller->input().shoot = controller->input().reload = controller->input().shootWasPressed = true;
  pistol->ReleaseObject();
  const zvGunInput& input = controller->input();
  EXPECT_FALSE(input.shoot || input.reload || input.aim || input.shootWasPressed) << "a dropped gun forgets";
  EXPECT_EQ(controller->currentAvatarProfileId, "");
  EXPECT_EQ(gun->currentAvatarProfileId, "");
}

TEST_F(PropControllers, AHolsteredGunDoesNotFire) {
  const auto controller = pistol->Get<zvGunPropController>();
  props->PickUpPropItem(pistol);
  props->HolsterPropItem(pistol);
  ASSERT_TRUE(pistol->IsHolstered());
  int shots = 0;
  controller->gun->OnShoot.Add([&shots] { ++shots; });
  RunFrames(kReady);
  controller->input().shoot = true;
  // The update is what respects the holster: with the shoot flag set, it still does not fire.
  controller->ProcessUpdate(avatar);
  EXPECT_EQ(shots, 0);
  // A direct call fires even from the holster, so callers of ShootGun have to check for that
  // themselves. It also shows that the silence above was not due to an empty or unready gun.
  controller->ShootGun();
  EXPECT_EQ(shots, 1) << "though it was ready";
}

TEST_F(PropControllers, ABatSwingsThroughItsHoldersAttackAndSweepsForAWhile) {
  const auto controller = bat->Get<zvMeleePropController>();
  ASSERT_TRUE(controller.As<zvBaseballBatPropController>());
  props->PickUpPropItem(bat);
  ASSERT_TRUE(bat->IsHeld());
  // The attack id is the name of an avatar controller, and the attack below makes that controller
  // the active one.
  EXPECT_EQ(controller->weaponAttackId, "shove_projectile_animated");
  EXPECT_TRUE(controller->meleeImpactDetection.As<zvBaseballBatImpactDetection>()) << "found on the first attach";
  int uses = 0;
  controller->OnUseProp.Add([&uses] { ++uses; });

  controller->input().attack = true;
  controller->ApplyAttack(avatar);
  EXPECT_EQ(avatar->controllerManager()->activeControllerName, "shove_projectile_animated");
  EXPECT_EQ(uses, 1);
  // The attack flag is used up by the swing, so one press gives one attack. The detect flag takes
  // over and outlasts a physics pass.
  EXPECT_FALSE(controller->input().attack);
  EXPECT_TRUE(controller->input().detect) << "its hits are looked for";
  controller->ProcessPhysics(avatar);
  EXPECT_TRUE(controller->input().detect) << "for the length of the swing";

  bat->ReleaseObject();
  EXPECT_FALSE(controller->input().detect) << "letting go ends the swing at once";
}

TEST_F(PropControllers, ALimpFrogDoesNotSwing) {
  const auto controller = bat->Get<zvMeleePropController>();
  props->PickUpPropItem(bat);
  // The bat is picked up first and the frog goes limp afterwards, so the refusal comes from the
  // attack itself. The ragdoll controller must stay active, as a swing would replace it.
  avatar->controllerManager()->SetActiveController("ragdoll_controller");
  ASSERT_TRUE(avatar->isLimp());
  int uses = 0;
  controller->OnUseProp.Add([&uses] { ++uses; });
  controller->ApplyAttack(avatar);
  EXPECT_EQ(uses, 0);
  EXPECT_FALSE(controller->input().detect);
  EXPECT_EQ(avatar->controllerManager()->activeControllerName, "ragdoll_controller");
}

TEST_F(PropControllers, AnOpenUmbrellaBuildsUpItsLiftAndClosedItLetsGo) {
  // Gravity is off for this body, so any upward speed measured later comes from the lift alone.
  const auto thing = Spawn(R"({"components": {"RigidBody": {"mass": 1, "useGravity": false},
                                              "SphereCollider": {"radius": 0.1}, "zvPropItem": {},
                                              "zvUmbrellaPropController": {"useMass": false}},
                                "position": [5, 3, 5]})");
  const auto umbrella = thing->Get<zvUmbrellaPropController>();
  // The prop is never picked up, so it is initialised by hand, and the physics pass is given no
  // avatar.
  thing->Get<zvPropItem>()->Init();
  EXPECT_TRUE(dynamic_cast<zvUmbrellaInput*>(&umbrella->input()));
  umbrella->umbrellaInput().open = true;
  float last = 0;
  for (int step = 0; step < 30; ++step) {
    umbrella->ProcessPhysics(nullptr);
    // Each pass must add something, but less than what is left to the target, so the lift is still
    // below it after 30 passes.
    ASSERT_GT(umbrella->liftPower, last) << "the lift grows at step " << step;
    last = umbrella->liftPower;
  }
  EXPECT_LT(umbrella->liftPower, umbrella->liftPowerTarget) << "towards its target, never past it";
  RunFrames(2);
  EXPECT_GT(thing->Get<RigidBody>()->Velocity().y, 0) << "and pulls the umbrella up";

  umbrella->umbrellaInput().open = false;
  umbrella->ProcessPhysics(nullptr);
  // Closing is not gradual: one pass takes the lift from its built-up value to exactly 0.
  EXPECT_EQ(umbrella->liftPower, 0) << "closed, it lifts nothing";
}

TEST_F(PropControllers, APropHeldByAFrogThatNobodyPlaysOpensNoLayer) {
  for (const std::string layer : {"none", "scope"}) {
    // The component block is added to the mug template, so the two mugs differ only in the layer
    // they name.
    const auto thing = Spawn(fmt::format(R"({{"template": "props/mug", "position": [0, 1, 2],
                                              "components": {{"zvUIPropController": {{"uiLayer": "{}"}}}}}})",
                                         layer));
    const auto prop = thing->Get<zvPropItem>();
    RunFrames(1);
    props->PickUpPropItem(prop);
    ASSERT_TRUE(prop->IsHeld()) << layer;
    EXPECT_FALSE(thing->Get<zvUIPropController>()->currentUICamera) << layer << ": a frog that nobody plays";
    // The mug is let go so that the hands are free for the next one.
    prop->ReleaseObject();
  }
}

}  // namespace
}  // namespace game
