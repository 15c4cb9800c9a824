#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/limb_components.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/weapons/guns/gun_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player's frog in the town, and another frog of no player standing beside it.
class Shooting : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, FromEuler(0, 180, 0))) << "a frog picked on the plinths";

    // Beside the player's frog, in sight of the camera that faces it.
    target = Spawn(R"({"template": "avatar/frog", "position": [1.6, 0.05, -7]})")->Get<zvAvatar>();
    target->Init();
    target->ActivateWithController(kWalkingController);
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = "frog_in_the_way";
    target->SetEntity(zvAvatarEntity::GetEntity(profile));
    RunSeconds(1);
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

    // A rifle on a stand beside the road, level with the frog's chest.
    const Vec3 chest = spine->Position() + Vec3(0, limp ? 0 : 0.2f, 0);
    const auto rifle = Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [8, {}, {}],
        "set": {{"RigidBody": {{"isKinematic": true}}}}}})",
                                         chest.y, chest.z))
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

}  // namespace
}  // namespace game
