/*
 * Builds the scene for tests in which a frog picks things up, with helpers to add crates, press
 * controls and look for joints. SetUp works in order: the floor, the frog, one step, then the
 * references read from the frog, and half a second to settle. A derived fixture has to call this
 * SetUp before it uses any of those references.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/props/carried/frog_carried_item.h"
#include "support/input_events.h"

namespace game {

/// A player frog on a floor, facing along z, with its bumper, a head with a body, and a pad to press.
class CarryingTest : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // Centred at -0.5 and 1 thick, the floor has its top at height 0.
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    frog = AddFrog(AddPlayer(1));
    RunSteps(1);
    character = frog->character();
    interaction = frog->characterInteraction();
    ASSERT_TRUE(character && interaction && frog->GetRagdoll());
    bumper = character->GetBumper();
    ASSERT_TRUE(bumper && bumper->GetBody());
    head = frog->GetRagdoll()->headLimb ? frog->GetRagdoll()->headLimb->Owner() : nullptr;
    ASSERT_TRUE(head);
    // A head that has a body keeps it. An added one is kinematic, so gravity cannot pull it away
    // from the frog.
    if (!head->Get<RigidBody>()) head->Add<RigidBody>()->SetKinematic(true);
    RunSeconds(0.5);
  }

  Ref<RigidBody> AddCrate(const Vec3& position, float mass, float width = 0.5f) {
    return Spawn(fmt::format(R"({{"name": "crate", "position": [{}, {}, {}], "components": {{
        "BoxCollider": {{"size": [{}, 0.5, 0.5]}}, "RigidBody": {{"mass": {}}}}}}})",
                             position.x, position.y, position.z, width, mass))
        ->Get<RigidBody>();
  }

  // Down for one step and up for another, so the control is released again on return and a second
  // call makes a new press.
  void Press(Control control) {
    pad.Down(control);
    RunSteps(1);
    pad.Up(control);
    RunSteps(1);
  }

  /// Whether a live fixed joint ties the body to `other`.
  static bool Joined(const Ref<RigidBody>& body, const Ref<RigidBody>& other) {
    // A body can carry several fixed joints, and one marked for destruction may still be listed,
    // so all are looked at and the doomed are passed over.
    const auto joints = body->Owner()->GetAll<FixedJoint>();
    return std::ranges::any_of(
        joints, [&](const Ref<FixedJoint>& joint) { return !joint->IsDoomed() && joint->ConnectedBody() == other; });
  }
  bool JoinedToBumper(const Ref<RigidBody>& body) const { return Joined(body, bumper->GetBody()); }

  TestPad pad;
  Ref<zvFrogData> frog;
  Ref<zvCharacterRagdollFrog> character;
  Ref<zvCharacterInteraction> interaction;
  Ref<zvCharacterBumper> bumper;
  Ref<SceneObject> head;
};

}  // namespace game
