/*
 * Checks how frights travel from zvNPCEventManager to the townsfolk near them. NewFearEvent puts
 * an event in a queue that is worked off one a frame, and who hears it is settled on its turn;
 * ExplosionEvent acts within the call and queues nothing. An NPC that heeds an event holds it as
 * its currentFrogAction, which Told reads, and CheckActivation decides whether such an action
 * still stands.
 */
#include "game/npc/town/npc_event_manager.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Townsfolk told of what happens around them, each a body tagged "NPC" on the "Avatar" layer with a controller.
class NPCFearEvents : public EngineTest {
 protected:
  // Called for its effect alone, ahead of the first NPC a test spawns.
  NPCFearEvents() { zvNPCLightManager::GetInstance(); }

  Ref<zvNPCLightController> NPC(const Vec3& at, std::string_view tag = "NPC") {
    // Doubled braces come out of fmt::format as single ones. The body is kinematic, so gravity
    // does not move it and the distances in the tests hold.
    return Spawn(fmt::format(R"({{"tag": "{}", "layer": "Avatar", "position": [{}, {}, {}],
        "components": {{"RigidBody": {{"isKinematic": true}}, "CapsuleCollider": {{"height": 1.5, "radius": 0.3}},
                        "zvNPCLightController": {{}}}}}})",
                             tag, at.x, at.y, at.z))
        ->Get<zvNPCLightController>();
  }
  /// The stamp of the event that the NPC acts on, if any.
  static std::optional<float> Told(const Ref<zvNPCLightController>& npc) {
    if (!npc->currentFrogAction) return std::nullopt;
    return npc->currentFrogAction->startTime;
  }
};

TEST_F(NPCFearEvents, EventsPostedInOneFrameReachTheirNPCsOneAFrameInTheOrderPosted) {
  const auto events = zvNPCEventManager::GetInstance();
  // The NPCs stand 20 m apart and each event reaches 3 m, so no event can touch two of them.
  const List<Ref<zvNPCLightController>> npcs{NPC({0, 0, 0}), NPC({20, 0, 0}), NPC({40, 0, 0})};
  const auto leaving = NPC({60, 0, 0});
  const auto untagged = NPC({80, 0, 0}, "Untagged");
  RunFrames(1);
  for (const float x : {0.0f, 20.0f, 40.0f, 60.0f, 80.0f}) events->NewFearEvent({x, 0, 0}, 3);
  EXPECT_EQ(events->events.Count(), 5);
  // It moves after its event was posted but before that event's turn, which is fourth. At 30 m it
  // is far outside the 3 m sphere by then.
  leaving->Owner()->SetPosition({60, 0, 30});
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    for (int npc = 0; npc < 3; ++npc) EXPECT_EQ(Told(npcs[npc]).has_value(), npc <= frame) << frame << ", " << npc;
  }
  // Three of the five events are done. The last two find nobody to tell, yet each still takes up a
  // frame.
  RunFrames(2);
  EXPECT_TRUE(events->events.IsEmpty());
  EXPECT_FALSE(Told(leaving)) << "out of the sphere when its event's turn came";
  EXPECT_FALSE(Told(untagged)) << "not tagged as an NPC";
  EXPECT_EQ(npcs[0]->currentFrogAction->actionType, zvFrogActionType::FLEE) << "a casual frog fears guns";
  EXPECT_EQ(npcs[0]->currentFrogAction->radius, 10) << "the safe distance of a plain fear event";
}

TEST_F(NPCFearEvents, AnActionEndsWhenItRunsOutOrItsSpotIsReachedOrLeft) {
  struct Case {
    const char* name;
    float age;       ///< Seconds since its event.
    float limit;     ///< Its time limit.
    float distance;  ///< Of the NPC from its spot.
    bool active;
  };
  const Case cases[] = {
      {"running", 5, 10, 5, true},          {"ran out", 11, 10, 5, false},   {"no limit", 1000, 0, 5, true},
      {"spot reached", 1, 10, 0.5f, false}, {"spot left", 1, 10, 12, false},
  };
  // The clock moves on 20 s so that ages up to 11 s do not give a start before zero. Only the case
  // without a limit does, at about -980, and it must stay active all the same.
  RunSeconds(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zvFrogNPCAction action{.startTime = Clock::Now() - c.age, .radius = 10, .timeLimit = c.limit, .isActive = true};
    // The answer is returned and also stored in isActive, so both are compared. The action's spot
    // is left at its default, and the NPC is placed that many metres along x.
    EXPECT_EQ(action.CheckActivation({c.distance, 0, 0}), c.active);
    EXPECT_EQ(action.isActive, c.active);
  }
  const auto target = Spawn(R"({"position": [3, 0, 0]})");
  zvFrogNPCAction follow{.target = target};
  EXPECT_EQ(follow.GetPosition(), Vec3(3, 0, 0)) << "it follows its target";
}

TEST_F(NPCFearEvents, ABlastFellsTheStandingWithinItsRadiusAtOnceAndLeavesTheFallenAlone) {
  NPC({0, 0, 2});
  const auto fallen = NPC({0, 0, -2});
  NPC({0, 0, 20});
  // It lies 2 m from the blast, well within the 5 m, so only this flag can spare it.
  fallen->isRagdoll = true;
  RunFrames(1);
  zvNPCEventManager::GetInstance()->ExplosionEvent(kZero, 5);
  // Each attempt logs one line, so counting the lines counts the frogs felled.
  EXPECT_EQ(CountLogged("Attemp to make NPC Ragdoll"), 1) << "only the standing frog within 5 m is felled";
  EXPECT_TRUE(zvNPCEventManager::GetInstance()->events.IsEmpty()) << "nothing is queued";
  EXPECT_EQ(zvNPCEventManager::DefaultLayers(), LayerMask::Named({"Avatar"}));
}

}  // namespace
}  // namespace game
