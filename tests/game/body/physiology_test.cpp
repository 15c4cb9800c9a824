/*
 * Builds a frog avatar with its wardrobe manager and checks how its body reacts to what it wears
 * and what its rig carries. The costume decides whether the frog needs air and withstands fire,
 * and pieces on the rig decide which body functions it has. Time and late updates drive the
 * swelling head. The rig manager and the physiology come from the same avatar, so a change made
 * through one shows in the other; the contrail test needs neither.
 */
#include "engine/render/trail_renderer.h"
#include "game/avatar/avatar.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/physiological_process.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Physiology : public EngineTest {
 protected:
  Physiology() {
    Spawn(R"({"template": "managers/wraps"})");
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    rigs = avatar->rigManager();
    physiology = avatar->physiology();
    rigs->Init();
    // The tests read activeRig and look for pieces on it, so a rig has to be chosen before they
    // start.
    rigs->SetRigByName("frog_animated");
  }

  Ref<zvCharacterRigManager> rigs;
  Ref<zvAvatarPhysiology> physiology;
};

TEST_F(Physiology, EveryItemOfTheCostumeCountsForAirAndFire) {
  // Each definition lists one item, and of a different kind: a garment against fire, an accessory
  // against lack of air. One outfit can therefore match both, one or neither.
  WriteContent("data/fire_proof.json", R"({"type": "zvWRAPSDefinition", "garments": ["gloves_white"]})");
  WriteContent("data/space_suits.json", R"({"type": "zvWRAPSDefinition", "accessories": ["top_hat"]})");
  zvWRAPSManager::instance()->WRAPSFireProof = Load<zvWRAPSDefinition>("fire_proof");
  zvWRAPSManager::instance()->WRAPSSpaceImmunity = Load<zvWRAPSDefinition>("space_suits");
  const auto changed = [&](const List<std::string>& outfit) {
    // The old outfit is taken off first so that each result depends on the new list alone. The
    // handler is then called directly with a costume event, and the pair holds requireAir first
    // and fireProof second.
    rigs->WRAPSAssembler()->RemoveAllItems();
    rigs->WRAPSAssembler()->Assemble(outfit);
    physiology->OnUpdateWRAPS(zvMEMOWRAPSEvent());
    return std::pair{physiology->requireAir, physiology->fireProof};
  };
  // The two protections sit on different items, so a match on the later top_hat must not undo the
  // match on gloves_white. Wearing space_suits turns requireAir off, which is why the good result
  // is false, true.
  EXPECT_EQ(changed({"skin_green", "gloves_white", "top_hat"}), std::pair(false, true))
      << "the space suit after the fire-proof";
  EXPECT_EQ(changed({"skin_green", "top_hat"}), std::pair(false, false));
  EXPECT_EQ(changed({"skin_green"}), std::pair(true, false));
  // The frog still wears just skin_green here, so requireAir is true from the last outfit and has
  // to stay so.
  physiology->OnUpdateWRAPS(zvMEMOActionEvent(zvMEMOActionEventType::PICKUP));
  EXPECT_TRUE(physiology->requireAir) << "other events change nothing";
}

TEST_F(Physiology, ItsFunctionsComeFromItsPiecesOnTheRig) {
  EXPECT_TRUE(physiology->HasVision());
  EXPECT_TRUE(physiology->HasAnus());
  EXPECT_FALSE(physiology->HasSaddle());
  EXPECT_EQ(physiology->GetPhysiology(zvPhysiologyType::Saddle), nullptr);

  const auto sight = physiology->GetPhysiology(zvPhysiologyType::Vision);
  ASSERT_TRUE(sight && sight->isExclusive && sight->asset);
  EXPECT_EQ(physiology->GetPhysiology(zvPhysiologyType::Vision), sight) << "made once";
  // The piece hangs directly under the head bone of the active rig, so it moves with the head.
  EXPECT_EQ(sight->asset->Owner()->Parent(), rigs->activeRig->GetBoneByName("frogBone_Head"));
  EXPECT_TRUE(sight->asset->Get<zvVision>());
  physiology->MakeFart();
  EXPECT_TRUE(physiology->GetPhysiology(zvPhysiologyType::Anus)->asset->Get<zvAnus>());
}

TEST_F(Physiology, AHeadThatGetsAirBackShrinksAgain) {
  const auto neck = rigs->activeRig->GetBoneByName(rigs->headScaleTarget);
  physiology->HeadPop();
  RunSeconds(4);
  // The neck's scale is read after a late update run by hand, here and again once the head has
  // shrunk.
  rigs->ProcessLateUpdate();
  EXPECT_GT(neck->LocalScale().x, 1.5f);
  physiology->ProcessAtmosphere();
  EXPECT_FALSE(physiology->headPopping);
  RunSeconds(0.6);
  rigs->ProcessLateUpdate();
  rigs->ProcessLateUpdate();
  EXPECT_NEAR(neck->LocalScale().x, 1, 1e-3);
}

TEST_F(Physiology, AContrailGrowsWithSpeed) {
  const auto contrail = Spawn(R"({"components": {"zvContrail": {"minVelocity": 20}},
                                  "children": [{"name": "trail", "components": {"TrailRenderer": {}}}]})")
                            ->Get<zvContrail>();
  contrail->trail = contrail->GetInChildren<TrailRenderer>();
  contrail->ActivateContrail();
  // A speed equal to minVelocity leaves the trail off with no lifetime: at 20 against a minimum of
  // 20 nothing is emitted, while 45 gives one second and 100 gives 2.5.
  for (const auto& [speed, seconds, emitting] : {std::tuple{20.0f, 0.0f, false}, {45, 1, true}, {100, 2.5f, true}}) {
    contrail->SetRelativeVelocity(speed);
    EXPECT_EQ(contrail->trail->lifetime, seconds) << speed;
    EXPECT_EQ(contrail->trail->emitting, emitting) << speed;
  }
}

}  // namespace
}  // namespace game
