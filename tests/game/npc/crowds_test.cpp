/*
 * Runs crowds of walking agents on a small navigable floor and checks how they grow, die, are
 * counted and reach their targets; two further tests cover the walk's animator parameters and the
 * moon's extra force. A generator spawns agents from a template that the fixture writes, each
 * agent reports its death back to the generator, and the generator sends messages as the kills
 * mount. Two counting components stand at the ends of these paths, so the tests can read what was
 * sent. Agents appear over time, so tests wait for them before touching any.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/rigid_body.h"
#include "game/npc/creatures/agent_animator.h"
#include "game/npc/creatures/agent_locomotion.h"
#include "game/npc/creatures/crowd_generation.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/npc/creatures/moon_checker.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Counts the crowd's messages.
class CrowdListener : public Component {
  ZV_TYPE(CrowdListener, Component);

 public:
  int catInTheHat = 0;
  int grinch = 0;
  void NotifyCatInTheHat() { ++catInTheHat; }
  void NotifyGrinch() { ++grinch; }
};
// The class is local to this file, so the crowd reaches the counters through these listed names
// and not by type.
ZV_DESCRIBE(CrowdListener, "") { ZV_OPERATIONS(NotifyCatInTheHat, NotifyGrinch); }

/// Counts the collapses that its agent tells it.
class CountingAnimator : public zvAgentAnimator {
  ZV_TYPE(CountingAnimator, zvAgentAnimator);

 public:
  int collapses = 0;
  int newTargets = 0;
  // Neither override calls its base, so the agent's calls are counted and nothing of
  // zvAgentAnimator's own versions runs.
  void Collapse() override { ++collapses; }
  void GotNewTarget(const Vec3& /*position*/) override { ++newTargets; }
};
ZV_DESCRIBE(CountingAnimator, "") {}

/// A walkable floor 40 m square, and a walker that its mesh agent moves.
class Crowd : public EngineTest {
 protected:
  Crowd() {
    // The template has to exist before a generator asks for test/walker. The capsule is 1.2 high
    // and centred at 0.6, which puts its foot at the object's origin, on the floor.
    WriteContent("templates/test/walker.json", R"({"name": "walker", "components": {
        "RigidBody": {"isKinematic": true}, "CapsuleCollider": {"radius": 0.3, "height": 1.2, "center": [0, 0.6, 0]},
        "NavigationAgent": {"radius": 0.3}, "CountingAnimator": {},
        "zvAgentCrowd": {"navigationStyle": "SNOWMAN", "agentAnimator": "."}}})");
    // The box is 1 high and centred at -0.5, so the walkable top lies at y = 0. It reaches 20 m
    // from the origin on each side, well past the generator's 20 by 20 area.
    Spawn(R"({"name": "ground", "components": {"NavigationSurface": {}}, "children": [
        {"static": true, "layer": "Terrain", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}}]})");
  }

  // The text in more is pasted straight after the value of bDepth, so it must be empty or start
  // with a comma, as in the calls that shorten createAgentInterval.
  Ref<zvCrowdGeneration> Generator(int size, std::string_view more = "") {
    const auto object = Spawn(fmt::format(R"({{"name": "crowd", "position": [0, 0, 0], "components": {{
        "zvCrowdGeneration": {{"character": "test/walker", "crowdSize": {}, "bWidth": 20, "bDepth": 20 {}}},
        "CrowdListener": {{}}}}}})",
                                          size, more));
    return object->Get<zvCrowdGeneration>();
  }

  static List<Ref<zvAgentCrowd>> Members() {
    List<Ref<zvAgentCrowd>> members;
    // A killed agent's object is switched off and can still be held, so inactive ones are left out
    // of the count.
    for (const auto& member : FindAllInScenes<zvAgentCrowd>())
      if (member->Owner()->IsActive()) members.Add(member);
    return members;
  }
};

TEST_F(Crowd, ItGrowsByOneAgentASecondToItsSizeAndAKillMakesRoomForAnother) {
  const auto crowd = Generator(3);
  const auto text = Spawn(R"({"name": "kills", "components": {"Text": {}}})")->Get<Text>();
  crowd->totalKilled = text;
  // The first comes a second after the start, once the mesh is there.
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 1; }, 5));
  // All later times are measured from the first arrival, because the delay before it also includes
  // the wait for the mesh.
  const float first = Clock::Now();
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 2; }, 3));
  EXPECT_NEAR(Clock::Now() - first, 1, 0.1);
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 3; }, 3));
  EXPECT_NEAR(Clock::Now() - first, 2, 0.1);
  EXPECT_EQ(crowd->activeAgents, 3);

  // One killed at once leaves room for a fourth, a second after the third came.
  const auto members = Members();
  members[1]->KillAgent();
  EXPECT_FALSE(members[1]->Owner()->IsActive()) << "put away";
  EXPECT_EQ(crowd->destroyedAgents, 1);
  EXPECT_EQ(crowd->activeAgents, 2);
  EXPECT_EQ(text->GetText(), "1");
  // A second kill of the same agent must change nothing, or the generator would count it twice and
  // make room for one too many.
  members[1]->KillAgent();
  EXPECT_EQ(crowd->destroyedAgents, 1) << "it dies once";
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 3; }, 3));
  // The third came 2 s after the first and the kill followed at once, so the replacement is due at
  // 3 s.
  EXPECT_NEAR(Clock::Now() - first, 3, 0.1);
  // At one agent a second this leaves time for two more, which a crowd that overran its size would
  // show.
  RunSeconds(2.5);
  EXPECT_EQ(Members().Count(), 3) << "no more than its size";
  // Four agents were made in all, three and one replacement, so the dead agent's id was not handed
  // out again.
  EXPECT_EQ(crowd->nextId, 4);
  for (const auto& member : Members()) EXPECT_EQ(member->crowdGeneration, crowd);
}

TEST_F(Crowd, FromFiftyKillsOnEveryCountIsAnnouncedAndAboveTwoHundredLessOneTheGrinchAsWell) {
  // A size of 0 keeps the generator from adding agents, so the counts change only through the
  // calls below.
  const auto crowd = Generator(0);
  const auto listener = crowd->Owner()->Get<CrowdListener>();
  struct Moment {
    int before;  ///< Kills counted already.
    int catInTheHat, grinch;
  };
  // The message counts add up from row to row. Going from 49 to 50 sends the first cat message and
  // from 199 to 200 the first Grinch message, while 198 to 199 still sends only the cat's.
  const Moment moments[] = {{48, 0, 0}, {49, 1, 0}, {50, 2, 0}, {198, 3, 0}, {199, 4, 1}, {250, 5, 2}};
  for (const Moment& moment : moments) {
    crowd->destroyedAgents = moment.before;
    // RemoveAgent counts only ids that the crowd holds, as id 99 shows below, so id 7 is entered
    // anew for each row. No agent stands behind it.
    crowd->crowd.Set(7, nullptr);
    crowd->RemoveAgent(7);
    EXPECT_EQ(crowd->destroyedAgents, moment.before + 1);
    EXPECT_EQ(listener->catInTheHat, moment.catInTheHat) << "after " << moment.before + 1;
    EXPECT_EQ(listener->grinch, moment.grinch) << "after " << moment.before + 1;
  }
  crowd->RemoveAgent(99);
  EXPECT_EQ(crowd->destroyedAgents, 251) << "an id it never made";
  EXPECT_EQ(crowd->activeAgents, 0) << "never below none";
}

TEST_F(Crowd, PreyFellsAnAgentAtAnySpeedAndAnyOtherBodyOnlyWhenFast) {
  Generator(3, R"(, "createAgentInterval": 0.2)");
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 3; }, 5));
  struct Case {
    const char* tag;
    float speed;  ///< Metres a second, thrown at the agent.
    bool fells;
  };
  // The slowest body carries the player's tag and still fells its agent, so there the tag decides.
  // The two untagged ones differ only in speed, which puts the limit between 1.5 and 8.
  const Case cases[] = {{"PlayerController", 0.8f, true}, {"Untagged", 1.5f, false}, {"Untagged", 8, true}};
  const auto members = Members();
  for (int index = 0; index < 3; ++index) {
    const Case& c = cases[index];
    const auto member = members[index];
    // A walking agent could leave the path of the body before it arrives.
    member->agent->SetStopped(true);
    // The body starts 1 m to the side at the height of the capsule's centre. Less the radii 0.25
    // and 0.3, the gap is 0.45 m, which the slowest throw at 0.8 m/s crosses in about 0.6 s of the
    // 1.5 s allowed.
    const Vec3 at = member->Owner()->Position() + Vec3(-1, 0.6f, 0);
    const auto body = Spawn(fmt::format(R"({{"name": "thrown", "tag": "{}", "position": [{}, {}, {}],
        "components": {{"RigidBody": {{"useGravity": false, "mass": 5}}, "SphereCollider": {{"radius": 0.25}}}}}})",
                                        c.tag, at.x, at.y, at.z))
                          ->Get<RigidBody>();
    body->SetVelocity({c.speed, 0, 0});
    RunSeconds(1.5);
    EXPECT_EQ(member->isKilled, c.fells) << c.tag << " at " << c.speed;
    EXPECT_EQ(member->Owner()->Get<CountingAnimator>()->collapses, c.fells ? 1 : 0);
    // Removed so that it can't drift into an agent that a later case needs unharmed.
    Destroy(body->Owner());
  }
}

TEST_F(Crowd, AnAgentArrivesNearerThanThreeMetresOffTheMeshAndNearerThanTwoOnIt) {
  Generator(1);
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 1; }, 5));
  const auto member = Members()[0];
  struct Case {
    bool targetOnMesh;
    float distance;
    bool done;
  };
  // The limit is 3 m for a target off the mesh and 2 m for one on it, so 2.5 is near enough in the
  // first row and 3.1 is too far in the second.
  const Case cases[] = {{false, 2.5f, true}, {false, 3.1f, false}, {true, 1.9f, true}};
  for (const Case& c : cases) {
    member->hasTarget = true;
    member->targetOnMesh = c.targetOnMesh;
    member->isOnNavMesh = true;
    member->targetDistance = c.distance;
    // The destination is 8 m away, beyond both limits, so a yes rests on the targetDistance set
    // above. From inside the 20 m area it is still on the floor.
    member->agent->SetDestination(member->Owner()->Position() + Vec3(8, 0, 0));
    EXPECT_EQ(member->AgentDone(), c.done) << c.targetOnMesh << " " << c.distance;
  }
  member->hasTarget = false;
  EXPECT_TRUE(member->AgentDone()) << "without a target";
}

TEST_F(Crowd, AnAgentWalksToTheDestinationsOfItsGenerator) {
  Generator(1, R"(, "createAgentInterval": 0.2)");
  ASSERT_TRUE(RunUntil([] { return Members().Count() == 1; }, 5));
  const auto member = Members()[0];
  const auto animator = member->Owner()->Get<CountingAnimator>();
  const Vec3 start = member->Owner()->Position();
  RunSeconds(3);
  EXPECT_TRUE(member->hasTarget);
  EXPECT_GE(animator->newTargets, 1);
  EXPECT_GT(Distance(member->Owner()->Position(), start), 1) << "it walks";
  const Vec3 at = member->Owner()->Position();
  // The area is 20 wide around the origin, so destinations lie within 10 of it; the other half
  // metre is slack.
  EXPECT_LT(std::abs(at.x), 10.5f);
  EXPECT_LT(std::abs(at.z), 10.5f);
}

TEST_F(Crowd, TheSkeletonsWalkSetsItsSpeedAtOnceFromIdleAndDampedOnceWalking) {
  const auto animator = Spawn(R"({"name": "walker", "components": {"Animator": {"machine": "npc/skeleton"}},
      "children": [{"model": "npcs/skeleton"}]})")
                            ->Get<Animator>();
  RunFrames(1);
  zvSkeletonLocomotion walk;
  walk.InitLocomotion(animator);
  ASSERT_TRUE(animator->CurrentState().Is("Locomotion.Idle"));
  walk.Do(1.4f, 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.4f) << "undamped while idle";
  ASSERT_TRUE(RunUntil(
      [&] {
        // Do is repeated at every check because the parameters have to keep being fed while the
        // state machine moves from idle to walking.
        walk.Do(1.4f, 0);
        return animator->CurrentState().Is("Locomotion.WalkRun") && !animator->IsInTransition();
      },
      3));
  // Coming from 1.4, an undamped speed would stand at 0.4 after this one call. Damping leaves it
  // somewhere between, hence the two bounds.
  walk.Do(0.4f, 30);
  EXPECT_GT(animator->GetFloat("Speed"), 0.5f) << "damped once walking";
  EXPECT_LT(animator->GetFloat("Speed"), 1.4f);
  EXPECT_GT(animator->GetFloat("AngularSpeed"), 0);
  // Undamped, 30 degrees over 0.2 s would be 150 degrees a second.
  EXPECT_LT(animator->GetFloat("AngularSpeed"), 150) << "toward 30 degrees over 0.2 s, damped";
  EXPECT_FLOAT_EQ(animator->GetFloat("Direction"), 30) << "not held outside a turn";

  zvPigLocomotion blind;
  blind.Do(1, 10);  // without an animator it only logs
  EXPECT_EQ(CountLogged("animator - null"), 1);
}

TEST_F(Crowd, AMoonCheckerMakesItsBodyHeavierOnlyOnTheMoon) {
  const auto seat = Spawn(R"({"name": "seat", "components": {"zvMoonChecker": {}}, "children": [
      {"name": "chair", "components": {"RigidBody": {"mass": 3}}}]})");
  RunFrames(1);
  EXPECT_FALSE(seat->Find("chair")->Get<ConstantForce>()) << "not on the moon";

  // The same seat and chair as above, so only the scene's name differs. The file must be written
  // before the scene is opened.
  WriteContent("scenes/Zubrel_Moon.json", R"({"objects": [{"name": "seat", "components": {"zvMoonChecker": {}},
      "children": [{"name": "chair", "components": {"RigidBody": {"mass": 3}}}]}]})");
  OpenScene("Zubrel_Moon");
  RunFrames(1);
  const auto force = World::Get().FindByName("chair")->Get<ConstantForce>();
  ASSERT_TRUE(force);
  // The chair's mass is 3, and the force on it is twice that, pointing down its own y axis.
  EXPECT_FLOAT_EQ(force->relativeForce.y, -6);
}

}  // namespace
}  // namespace game
