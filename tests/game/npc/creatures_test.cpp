/*
 * Checks how bodies are sorted by tag, how seeking targets are chosen and steered, and how the egg
 * hunt's dial turns. The tests spawn objects from inline JSON, write public fields directly,
 * advance the scene and read the answers back. Order matters: the smoothed target exists only
 * after Init, a rider steers only once isControlled is set, and the dial moves only after the
 * timer is started.
 */
#include "engine/physics/rigid_body.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_light_spawner.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/seek_target.h"

namespace game {
namespace {

class LimbDetection : public FrogTest {
 protected:
  // The doubled braces are fmt's escapes for literal ones. The two placeholders take name first
  // and tag second, the reverse of the parameters.
  Ref<RigidBody> Body(std::string_view tag, std::string_view name = "body") {
    return Spawn(fmt::format(R"({{"name": "{}", "tag": "{}", "components": {{"RigidBody": {{"useGravity": false}}}}}})",
                             name, tag))
        ->Get<RigidBody>();
  }
};

TEST_F(LimbDetection, TheTagAloneSaysWhoseBodyItIs) {
  struct Case {
    const char* tag;
    bool player, npc, animal;
  };
  // NPCController answers no to everything although NPC and NPCLimb count as NPCs, so a tag has to
  // match as a whole and not by its beginning.
  const Case cases[] = {
      {"PlayerController", true, false, false}, {"PlayerLimb", true, false, false},     {"NPC", false, true, false},
      {"NPCLimb", false, true, false},          {"NPCController", false, false, false}, {"Animal", false, false, true},
      {"Untagged", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const auto body = Body(c.tag);
    EXPECT_EQ(zvLimbDetection::IsPlayerBody(body), c.player);
    EXPECT_EQ(zvLimbDetection::IsNPCBody(body), c.npc);
    EXPECT_EQ(zvLimbDetection::IsAnimal(body), c.animal);
    EXPECT_EQ(zvLimbDetection::IsPrey(body), c.player || c.npc || c.animal);
    EXPECT_FALSE(zvLimbDetection::IsShark(body));
    EXPECT_FALSE(zvLimbDetection::IsAlligator(body));
    EXPECT_FALSE(zvLimbDetection::GetFrogPlayer(body)) << "no frog's component on it";
  }
  EXPECT_FALSE(zvLimbDetection::GetFrogPlayer(Body("Untagged", "CharacterBumper"))) << "a bumper's name without one";
  EXPECT_FALSE(zvLimbDetection::IsPrey(nullptr));
  EXPECT_EQ(FindInScenes<zvLimbDetection>(), zvLimbDetection::Instance()) << "made by the first question";
}

TEST_F(LimbDetection, AFrogIsFoundByItsMovementBody) {
  const auto frog = AddFrog(AddPlayer(1));
  const Ref<RigidBody> body = frog->character() ? frog->character()->GetBody() : nullptr;
  ASSERT_TRUE(body);
  EXPECT_EQ(zvLimbDetection::GetFrogPlayer(body), frog);
  EXPECT_TRUE(zvLimbDetection::IsPlayerBody(body));
}

using SeekTargets = FrogTest;

TEST_F(SeekTargets, AnEmptyTargetIsTheSeekersOwnAndLerpingAnswersTheSmoothedOne) {
  const auto seeker = Spawn(R"({"name": "seeker", "components": {"zvSeekTarget": {}}})")->Get<zvSeekTarget>();
  EXPECT_EQ(seeker->currentTarget(), seeker->Owner());
  const auto other = Spawn(R"({"name": "other"})");
  seeker->currentTarget(other);
  seeker->useLerp = true;
  // With useLerp on, the getter stops answering the target given above and answers the smoothed
  // one, which is null until Init.
  EXPECT_FALSE(seeker->currentTarget()) << "no smoothed target before Init";
  seeker->Init();
  EXPECT_EQ(seeker->currentTarget(), seeker->Owner());
  seeker->hasTarget = true;
  seeker->UpdateTargeting();
  EXPECT_TRUE(seeker->hasTarget);
  seeker->homeTransform = other;
  seeker->UpdateTargeting();
  EXPECT_FALSE(seeker->hasTarget) << "a home clears it";
}

TEST_F(SeekTargets, ARiderSteersTheTargetAheadOfTheCarrotStick) {
  const auto player = AddPlayer(1);
  const auto rider = Spawn(R"({"components": {"zvSeekTargetPlayerOverride": {"carrotStick": "./stick",
      "projectionDistance": 10}}, "children": [{"name": "stick", "position": [0, 1, 0]}, {"name": "aim"}]})");
  const auto steer = rider->Get<zvSeekTargetPlayerOverride>();
  steer->currentTarget(rider->Find("aim"));
  RunSteps(2);
  EXPECT_FALSE(steer->hasTarget) << "nobody rides";
  steer->player = player;
  steer->isControlled = true;
  RunSteps(1);
  EXPECT_TRUE(steer->hasTarget);
  // The stick child lies at (0, 1, 0) and projectionDistance is 10, so without input the aim lands
  // 10 further along z, at (0, 1, 10).
  EXPECT_NEAR(Distance(rider->Find("aim")->Position(), {0, 1, 10}), 0, 1e-3f)
      << "straight ahead, with the stick at rest";
  steer->DeactivateControls();
  EXPECT_FALSE(steer->isControlled || steer->hasTarget);
  steer->ActivatePlayerControl(Value::MakeTable());
  EXPECT_FALSE(steer->isControlled) << "a table without a frog";
}

using EggDial = EngineTest;

TEST_F(EggDial, TheDialStandsAtNoughtOutsideAHuntAndTurnsDownFrom315) {
  const auto dial = Spawn(R"({"components": {"zvRotateEgg": {}}})");
  // Longer than a whole hunt, so a dial that ran without the timer would show it.
  RunSeconds(40);
  EXPECT_NEAR(dial->LocalEuler().y, 0, 0.01f) << "before any hunt";
  zvEggTimer::GetInstance()->StartTimer();
  RunSeconds(17.5);
  // Halfway through the hunt the dial has half of 315 left, 157.5. It turns about 9 degrees a
  // second, so the tolerance of 1 allows roughly a tenth of a second.
  EXPECT_NEAR(dial->LocalEuler().y, 157.5f, 1);
  RunSeconds(20);
  EXPECT_NEAR(dial->LocalEuler().y, 0, 0.01f) << "once it is over";
}

}  // namespace
}  // namespace game
