/*
 * Hands an NPC pig over to a rider's player and back, through the saddle's seat or straight
 * through its modifier, and checks the pig's NPC flag, player number, tag and animation speed
 * along with the saddle's colliders. The seat takes the rider and placement as arguments, while
 * the modifier takes them packed in a table. The modifier finds its creature by searching upwards
 * from the saddle, so where the saddle hangs decides whom it affects.
 */
#include "game/legacy/pig_riding.h"
#include "../frog/frog_test.h"
#include "engine/physics/collider.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/player/frog_placement.h"

namespace game {
namespace {

using zvDepreciated::zvPigModifier;
using zvDepreciated::zvPigSaddleSeat;
using zvDepreciated::zvPigSadle;

/// A pig of the older kind, an NPC, with a saddle two levels below it: its seat, its modifier and two colliders.
class PigRiding : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // Player 3 makes the handover visible: the pig must later report this same number.
    rider = AddFrog(AddPlayer(3));
    pig = AddNPC(R"({"usePathFinding": true})");
    animation = pig->characterAnimation();
    ASSERT_TRUE(animation) << "the pig's frog system";
    saddle = Spawn(R"({"name": "saddle", "components": {
        "zvPigModifier": {}, "zvPigSadle": {"cols": ["./pad:BoxCollider", "./horn:BoxCollider"]},
        "zvFrogPlacement": {}, "zvPigSaddleSeat": {"modifier": ".", "sadle": "."}},
        "children": [{"name": "pad", "components": {"BoxCollider": {}}},
                     {"name": "horn", "components": {"BoxCollider": {}}}]})");
    // The object in between means that a look at the direct parent is not enough to find the pig.
    // The saddle is hung below it before the first frame runs.
    const auto back = SceneObject::Create("back", pig->Owner());
    saddle->SetParent(back);
    RunFrames(1);
  }

  Ref<zvFrogPlacement> placement() const { return saddle->Get<zvFrogPlacement>(); }
  // The rider is stored as a reference to its zvFrogPlayer type, under the key "frog".
  Value Table() const { return Value::MakeTable({{"frog", Ref<zvFrogPlayer>(rider)}, {"placement", placement()}}); }
  // Both colliders must agree here and in the opposite test below, so a saddle with one of each
  // fails both.
  bool Solid() const {
    return !saddle->Find("pad")->Get<Collider>()->IsTrigger() && !saddle->Find("horn")->Get<Collider>()->IsTrigger();
  }
  bool Triggers() const {
    return saddle->Find("pad")->Get<Collider>()->IsTrigger() && saddle->Find("horn")->Get<Collider>()->IsTrigger();
  }

  Ref<zvFrogData> rider;
  Ref<zvFrogData> pig;
  Ref<zvCharacterAnimationFrog> animation;
  Ref<SceneObject> saddle;
};

TEST_F(PigRiding, TheSeatHandsThePigToTheRidersPlayerAndBack) {
  EXPECT_TRUE(Triggers()) << "made triggers as the saddle starts";
  saddle->Get<zvPigSaddleSeat>()->ActivatePlayerControl(rider, placement());
  EXPECT_EQ(saddle->Get<zvPigModifier>()->frogData, pig) << "found above the saddle";
  EXPECT_FALSE(pig->isNPC);
  EXPECT_EQ(pig->playerNum(), 3) << "the rider's player number";
  EXPECT_EQ(pig->Owner()->Tag(), "Player");
  EXPECT_TRUE(Solid());
  EXPECT_FLOAT_EQ(animation->minimumSpeed, 0.2f) << "a creature that is not a frog walks on";

  // The same rider and placement go back in, and the handover is undone: flag, tag and colliders
  // return to their earlier state.
  saddle->Get<zvPigSaddleSeat>()->DeactivatePlayerControl(rider, placement());
  EXPECT_TRUE(pig->isNPC);
  EXPECT_EQ(pig->Owner()->Tag(), "NPC");
  EXPECT_TRUE(Triggers());
  EXPECT_TRUE(rider->cameraEnabled) << "the rider's camera back on";
}

TEST_F(PigRiding, ACreatureMarkedAsAFrogKeepsItsAnimationSpeed) {
  const auto modifier = saddle->Get<zvPigModifier>();
  modifier->isFrog = true;
  // A value other than the 0.2 given to other creatures, so that an overwrite would show. The flag
  // must be set before the activation.
  animation->minimumSpeed = 0.05f;
  modifier->ActivatePlayerControl(Table());
  EXPECT_EQ(pig->playerNum(), 3);
  EXPECT_FLOAT_EQ(animation->minimumSpeed, 0.05f);
}

TEST_F(PigRiding, ASaddleWithNoCreatureAboveItDoesNothing) {
  // Spawned without a parent, so the upward search ends with nothing and both calls must cope with
  // an empty creature.
  const auto loose = Spawn(R"({"components": {"zvPigModifier": {}}})")->Get<zvPigModifier>();
  loose->ActivatePlayerControl(Table());
  loose->DeactivatePlayerControl(Table());
  EXPECT_FALSE(loose->frogData);
  EXPECT_TRUE(pig->isNPC) << "nobody else was taken over";
  EXPECT_EQ(rider->playerNum(), 3);
}

}  // namespace
}  // namespace game
