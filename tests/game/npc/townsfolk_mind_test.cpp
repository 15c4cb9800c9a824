/*
 * Tests how a townsfolk NPC decides: which event gives it which action, which action may replace
 * the current one, how a slope damps its walk, and how it answers hits. The NPCs are bare
 * controllers, and the tests call their methods directly instead of waiting for the world to do
 * so. Events go in through `NewEvent` and come out as `currentFrogAction`; kills are read back
 * from the save data, which the fixture must activate before a test runs.
 */
#include "game/npc/town/npc_event_manager.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "support/engine_test.h"

namespace game {
namespace {

class NPCFrogMind : public EngineTest {
 protected:
  // The save manager's template is spawned and given a frame before its instance is asked for, and
  // the save data is active before the light manager is set up.
  NPCFrogMind() {
    Spawn(R"({"template": "managers/saves"})");
    RunFrames(1);
    zvSaveDataManager::GetInstance()->ActivateSaveData();
    zvNPCLightManager::GetInstance();  // the trades answer as they do in a scene with townsfolk
  }

  /// A bare NPC of that type: no territory, body, animator or path follower.
  Ref<zvNPCLightController> Frog(zvNPCFrogType type) {
    const auto npc = Spawn(R"({"name": "npc", "tag": "NPC", "components": {"zvNPCLightController": {}}})")
                         ->Get<zvNPCLightController>();
    // The type is set right after spawning and before any frame runs, so one component serves for
    // each trade.
    npc->NPCType = type;
    return npc;
  }

  static std::shared_ptr<zvFrogNPCAction> Action(zvFrogActionType type, zvNPCEventSource source) {
    auto action = std::make_shared<zvFrogNPCAction>();
    action->actionType = type;
    action->source = source;
    return action;
  }

  static zvNPCEvent Event(zvNPCEventSource source) {
    zvNPCEvent event;
    event.eventSource = source;
    event.pos = {3, 0, 4};
    return event;
  }
};

TEST_F(NPCFrogMind, FleeingReplacesAnyActionAndOnlyAStandIsReplacedByOthers) {
  using enum zvFrogActionType;
  struct Case {
    zvFrogActionType current, next;
    bool replaced;
  };
  // FLEE replaces whatever is running, even another FLEE, and STAND gives way to whatever comes.
  // The remaining pairs keep the current action: an NPC that is chasing does not start a second
  // chase.
  for (const Case& c : {Case{CHASE, FLEE, true}, Case{STAND, FLEE, true}, Case{FLEE, FLEE, true},
                        Case{FLEE, CHASE, false}, Case{CHASE, CHASE, false}, Case{STAND, CHASE, true},
                        Case{STAND, STAND, true}, Case{CHASE, STAND, false}, Case{FLEE, STAND, false}}) {
    const auto npc = Frog(zvNPCFrogType::CASUAL);
    npc->StartFrogAction(Action(c.current, zvNPCEventSource::GUN));
    const auto next = Action(c.next, zvNPCEventSource::GUN);
    npc->StartFrogAction(next);
    // This compares pointers and not contents, so CHASE after CHASE still tells the old action
    // from the new one.
    EXPECT_EQ(npc->currentFrogAction == next, c.replaced) << EnumName(c.current) << " then " << EnumName(c.next);
  }
  const auto npc = Frog(zvNPCFrogType::CASUAL);
  auto over = Action(CHASE, zvNPCEventSource::GUN);
  npc->StartFrogAction(over);
  // The NPC holds the same shared object, so clearing the flag here ends its action. CHASE after
  // CHASE, refused in the table above, is then accepted.
  over->isActive = false;
  const auto after = Action(CHASE, zvNPCEventSource::GUN);
  npc->StartFrogAction(after);
  EXPECT_EQ(npc->currentFrogAction, after) << "an action that is over is replaced by any";
}

TEST_F(NPCFrogMind, EachTradeTakesAnEventItsOwnWay) {
  using enum zvNPCEventSource;
  using enum zvNPCFrogType;
  // An empty `action` means the event must leave the NPC without any action, not merely with a
  // different one.
  struct Case {
    zvNPCFrogType type;
    zvNPCEventSource source;
    std::optional<zvFrogActionType> action;
  };
  for (const Case& c : std::initializer_list<Case>{
           {POLICE, GUN, zvFrogActionType::CHASE},
           {POLICE, GUNFIRE, zvFrogActionType::CHASE},
           {POLICE, EXPLOSION, zvFrogActionType::CHASE},
           {CASUAL, GUNFIRE, zvFrogActionType::FLEE},
           {CASUAL, GUNIMPACT, zvFrogActionType::FLEE},
           {CASUAL, MUSIC, zvFrogActionType::STAND},
           {BUSINESS, MUSIC, std::nullopt},
           {POLICE, MUSIC, std::nullopt},
           {ZOMBIE, MUSIC, std::nullopt},
           {ZOMBIE, TARGET, zvFrogActionType::CHASE},
       }) {
    const auto npc = Frog(c.type);
    const zvNPCEvent event = Event(c.source);
    npc->NewEvent(event);
    if (!c.action) {
      EXPECT_FALSE(npc->currentFrogAction) << EnumName(c.type) << " " << EnumName(c.source);
      continue;
    }
    ASSERT_TRUE(npc->currentFrogAction) << EnumName(c.type) << " " << EnumName(c.source);
    EXPECT_EQ(npc->currentFrogAction->actionType, *c.action) << EnumName(c.type) << " " << EnumName(c.source);
    // The event's exit distance becomes the action's radius and its position the action's place,
    // so both have to be copied along with the type.
    EXPECT_EQ(npc->currentFrogAction->radius, event.exitdistance);
    EXPECT_EQ(npc->currentFrogAction->position, event.pos);
    EXPECT_TRUE(npc->currentFrogAction->isActive);
  }
  const auto dancer = Frog(zvNPCFrogType::CASUAL);
  dancer->isDancing = true;
  // The clock has to move on first, so that a `danceTime` equal to now can only have come from
  // this event.
  RunSeconds(1);
  dancer->NewEvent(Event(MUSIC));
  EXPECT_FALSE(dancer->currentFrogAction) << "music only keeps a dancer dancing";
  EXPECT_NEAR(dancer->danceTime, Clock::Now(), 1e-4f);
}

TEST_F(NPCFrogMind, ASlopeSlowsTheWalkFromFiftyDegreesToAStopAtEightyFive) {
  const auto npc = Frog(zvNPCFrogType::CASUAL);
  const auto stepUp = [&](float slope) {
    // A negative angle about the right axis tips the normal towards -z, which is how the ground
    // faces when it rises towards +z.
    const Vec3 normal = AngleAxis(-slope, kRight) * kUp;  // a slope rising along +z
    return npc->GetSlopeDamper(-kForward, normal);
  };
  // The factor falls in a straight line over the 35 degrees between 50 and 85: at 67.5 it is (85 -
  // 67.5) / 35 = 0.5. Outside that range it is held at 1 below and at 0 above.
  for (const auto& [slope, factor] :
       std::initializer_list<std::pair<float, float>>{{0, 1}, {30, 1}, {50, 1}, {67.5f, 0.5f}, {85, 0}, {89, 0}}) {
    EXPECT_NEAR(stepUp(slope), factor, 1e-3f) << slope << " degrees";
  }
}

TEST_F(NPCFrogMind, AnAntCountsItsDeathAndTheFiftiethAsksForItsHead) {
  // The counter starts at 48, so the two deaths below bring it to 49 and then 50.
  zvSaveDataManager::SetInteger(48, zvSaveDataManager::SCP, "antsKilled");
  const auto ant = Frog(zvNPCFrogType::ANT);
  ant->desiredSpeed = 1;
  ant->health = 14;
  zvBulletMessage shot;
  shot.killPower = 10;
  // The first shot takes 14 to 4, which wounds and stops the ant but must not count as a death.
  // The second would give -6 and is held at 0, and that one counts.
  ant->HitByBullet(shot);
  EXPECT_EQ(ant->health, 4);
  EXPECT_EQ(ant->desiredSpeed, 0) << "it only stops";
  EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "antsKilled"), 48);
  ant->HitByBullet(shot);
  EXPECT_EQ(ant->health, 0);
  EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "antsKilled"), 49);
  EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "SCPPoints"), 5);
  const auto other = Frog(zvNPCFrogType::ANT);
  // A nerf hit kills at once whatever health is left, and is counted like a death by bullet.
  other->HitByNerf();
  EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "antsKilled"), 50);
  const auto casual = Frog(zvNPCFrogType::CASUAL);
  casual->HitByBullet(shot);
  EXPECT_EQ(casual->health, 14) << "bullets hurt only ants";
}

}  // namespace
}  // namespace game
