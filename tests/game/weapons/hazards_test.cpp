/*
 * Calls the bite and the lift directly on bodies made by hand, so no overlap has to be found by
 * physics first, and lets the bounce run by itself. The fixture builds the bite zone, its prey and
 * the ragdoll receivers. After a frame or a few steps, the tests read the outcome from the scene:
 * effects counted by object name, receivers that report dead, and references that turn null when
 * their object is destroyed. Effects outlive the case that made them, so the table of prey
 * compares counts before and after.
 */
#include "game/weapons/guns/hazard_triggers.h"

#include "engine/audio/audio_clip.h"
#include "engine/canvas/text_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/pigeon.h"

namespace game {
namespace {

class HazardTriggers : public FrogTest {
 protected:
  /// A bite zone whose kills leave an effect named as such and a sound.
  Ref<zvAlligatorKillTrigger> AddBite(std::string_view fields = "{}") {
    // The source object is called "splash", so Effects(), which looks for "alligatorParticle",
    // counts what a kill leaves and not this one.
    Spawn(R"({"name": "splash", "components": {"TextRenderer": {"text": "splash"}}})");
    const auto bite = Spawn(fmt::format(R"({{"name": "bite", "position": [0, 0, 5],
        "children": [{{"name": "mouth", "position": [0, 1, 5]}}],
        "components": {{"BoxCollider": {{"isTrigger": true, "size": [2, 2, 2]}}, "zvAlligatorKillTrigger": {}}}}})",
                                        fields));
    const auto trigger = bite->Get<zvAlligatorKillTrigger>();
    // The references are set before the frame below runs; the first test expects hasParticle to be
    // true after it.
    trigger->particle = World::Get().FindByName("splash");
    trigger->particleLocation = bite->Find("mouth");
    trigger->deathSoundClip = Load<AudioClip>("interface/reward");
    RunFrames(1);
    return trigger;
  }
  static int Effects() {
    int count = 0;
    for (const auto& text : FindAllInScenes<TextRenderer>()) count += text->Owner()->Name() == "alligatorParticle";
    return count;
  }

  /// Ties the body to a ragdoll of its own, as an NPC ragdoll's activation does.
  Ref<zvDummyReceiver> Receiver(const Ref<RigidBody>& body) {
    const auto receiver = body->Owner()->Add<zvDummyReceiver>();
    receiver->dummy = Spawn(R"({"components": {"zvDummyFrog": {"autoActivate": false}}})")->Get<zvDummyFrog>();
    return receiver;
  }

  // Gravity is off so that a body moves only by what the test does to it. The tag decides which of
  // the bite's rules applies.
  Ref<RigidBody> Body(std::string_view tag) {
    const auto body = Spawn(fmt::format(R"({{"tag": "{}", "components": {{"RigidBody": {{"useGravity": false}},
        "SphereCollider": {{"radius": 0.2}}}}}})",
                                        tag));
    return body->Get<RigidBody>();
  }
};

TEST_F(HazardTriggers, TheBiteKillsALivingPlayerFrogOnceWithItsEffect) {
  const auto trigger = AddBite();
  EXPECT_TRUE(trigger->hasParticle);
  const auto frog = AddFrog(AddPlayer(1));
  // A frog without a character gives a null body here, and the assertion stops the test before
  // anything uses it.
  const Ref<RigidBody> body = frog->character() ? frog->character()->GetBody() : nullptr;
  ASSERT_TRUE(body);
  ASSERT_EQ(body->Owner()->Tag(), "PlayerController");
  trigger->ProcessBody(body);
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::DONEFOR);
  RunFrames(1);
  EXPECT_EQ(Effects(), 1);
  trigger->ProcessBody(body);
  RunFrames(1);
  EXPECT_EQ(Effects(), 1) << "a frog already done for is left alone";
}

TEST_F(HazardTriggers, NPCsAndAnimalsAreTakenByTheirOwnRules) {
  struct Case {
    const char* name;
    const char* fields;
    const char* tag;
    bool hasReceiver;
    bool hasPigeon;
    bool killed;
    int effects;
  };
  // The "not prey" row has both a receiver and a pigeon, so the tag alone can explain why nothing
  // dies.
  const Case cases[] = {
      {"live NPC", "{}", "NPCLimb", true, false, true, 1},
      {"NPC without a receiver", "{}", "NPC", false, false, false, 0},
      {"NPCs spared", R"({"killNPC": false})", "NPC", true, false, false, 0},
      {"animal: quietly", "{}", "Animal", false, true, true, 0},
      {"animals spared", R"({"killAnimals": false})", "Animal", false, true, false, 0},
      {"not prey", "{}", "Untagged", true, true, false, 0},
      {"not live", R"({"isLive": false})", "NPC", true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto trigger = AddBite(c.fields);
    const int before = Effects();
    const auto body = Body(c.tag);
    const auto receiver = c.hasReceiver ? Receiver(body) : nullptr;
    if (c.hasPigeon) body->Owner()->Add<zvPigeonAnimation>();
    trigger->ProcessBody(body);
    RunFrames(1);
    if (receiver) {
      EXPECT_EQ(receiver->IsDead(), c.killed);
    }
    if (c.hasPigeon) {
      // A taken animal is destroyed with its body, so the reference turns null; an NPC stays and
      // its receiver reports the death.
      EXPECT_EQ(!body, c.killed);
    }
    EXPECT_EQ(Effects() - before, c.effects);
  }
}

TEST_F(HazardTriggers, ADeadNPCIsNotKilledAgain) {
  const auto trigger = AddBite();
  const auto body = Body("NPC");
  const auto receiver = Receiver(body);
  receiver->KillDetection();
  trigger->ProcessBody(body);
  RunFrames(1);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(HazardTriggers, TheLiftPushesByDepthBelowItsLevelAndDampsARiseAbove) {
  const auto vent =
      Spawn(R"({"position": [0, 10, 0], "components": {"zvBouyancyTrigger": {}}})")->Get<zvBouyancyTrigger>();
  struct Case {
    const char* name;
    // The vent stands at height 10, so a body at 6 is 4 m below it.
    float height;
    float rise;  ///< Metres a second.
    float lift;  ///< Newtons expected.
    bool damped;
  };
  const Case cases[] = {
      {"4 below, falling", 6, -1, 800, false},  {"4 below, rising slowly", 6, 4, 800, false},
      {"4 below, rising fast", 6, 6, 0, false}, {"1 below, rising", 9, 3, 0, true},
      {"above, falling", 11, -3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto body = Body("Untagged");
    body->SetMass(1);
    body->Owner()->SetPosition({0, c.height, 0});
    body->SetVelocity({1, c.rise, 0});
    vent->Lift(body);
    RunSteps(2);  // it acts after the next step, and a force is felt in the step after that
    if (c.damped) {
      EXPECT_LT(body->Velocity().y, c.rise);
      EXPECT_GT(body->Velocity().y, 0);
    } else {
      // On 1 kg, 800 N through one step adds 800 * Clock::kStep to the speed it started with.
      EXPECT_NEAR(body->Velocity().y, c.rise + c.lift * Clock::kStep, 1) << "1 kg";
    }
    EXPECT_NEAR(body->Velocity().x, 1, 1e-3f) << "sideways it keeps its speed";
    // Several cases start at the same point, so each body is removed before the next is made.
    Destroy(body->Owner());
  }
}

TEST_F(HazardTriggers, TheBounceKicksItsBodyUpItsOwnAxisOnce) {
  // The quarter turn lays the toy's up axis sideways, so a kick along the world's up would fail
  // the direction check.
  const auto toy = Spawn(R"({"rotation": [0, 0, 90], "components": {"RigidBody": {"useGravity": false},
      "SphereCollider": {"radius": 0.2}, "zvImpactForceBounce": {}}})");
  RunSeconds(0.3);
  const Vec3 velocity = toy->Get<RigidBody>()->Velocity();
  EXPECT_GT(Length(velocity), 1);
  EXPECT_NEAR(Dot(Normalized(velocity), toy->Up()), 1, 1e-3f);
  RunSeconds(0.3);
  EXPECT_NEAR(Length(toy->Get<RigidBody>()->Velocity()), Length(velocity), 1e-3f) << "only for a tenth of a second";
}

}  // namespace
}  // namespace game
