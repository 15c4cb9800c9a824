#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/npc/bots/health_manager.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog with an entity, and a round to hit it with.
class HitFrog : public EngineTest {
 protected:
  HitFrog() {
    Spawn(R"({"template": "managers/wraps"})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    frog->rigManager()->Init();
    frog->rigManager()->SetRigByName("frog_animated");
    const auto profile = MakeAsset<zvIPACSAvatarProfile>();
    profile->avatarid = "frog_shot";
    frog->SetEntity(zvAvatarEntity::GetEntity(profile));
    round = Spawn(R"({"components": {"zvBulletFlight": {"defaultDamage": 20}}})")->Get<zvBulletFlight>();
  }

  Ref<zvAvatar> frog;
  Ref<zvBulletFlight> round;
};

TEST_F(HitFrog, AShotHurtsByWhereItStruck) {
  ASSERT_TRUE(frog->avatarEntity());
  zvBallisticImpact impact;
  impact.projectile = round;
  impact.pos = {0, 1, 0};
  frog->physiology()->health()->ProcessBallisticImpact(impact, zvPhysiologyDamageTier::BODY, 1);
  EXPECT_NEAR(frog->avatarEntity()->health(), 100 - 0.7f * 20, 1e-3f);
  frog->physiology()->health()->ProcessBallisticImpact(impact, zvPhysiologyDamageTier::HEAD, 1);
  EXPECT_NEAR(frog->avatarEntity()->health(), 100 - 0.7f * 20 - 3 * 20, 1e-3f);
  impact.projectile = nullptr;
  frog->physiology()->health()->ProcessBallisticImpact(impact, zvPhysiologyDamageTier::HEAD, 1);
  EXPECT_NEAR(frog->avatarEntity()->health(), 26, 1e-3f) << "a hit without a projectile does no damage";
}

}  // namespace
}  // namespace game
