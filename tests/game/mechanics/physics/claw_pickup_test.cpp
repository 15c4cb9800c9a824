/*
 * Drops tagged scrap into a claw's trigger and follows who holds it, from the catch through the
 * deposit to the next catch. The state is kept on both sides, as a flag on the claw and a
 * reference on the scrap, and the last test steps set the two at odds to show which one counts.
 */
#include "game/mechanics/physics/claw_pickup.h"

#include "engine/physics/rigid_body.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// A van's claw on its back, and scrap to drop into it.
class Claws : public WorldObjectTest {
 protected:
  // The van is 4 m long, so the 1 m trigger centred at z = -2.5 sits just behind its rear face.
  // Being kinematic, the van stays in the air where it is put.
  Ref<zvClawPickup> Claw(const Vec3& at, std::string_view tag) {
    const auto van = Spawn(R"({"name": "van", "components": {"RigidBody": {"isKinematic": true},
        "BoxCollider": {"size": [2, 1, 4]}}, "children": [
        {"name": "claw", "position": [0, 0, -2.5], "components": {
            "BoxCollider": {"isTrigger": true, "size": [1, 1, 1]}}, "children": [{"name": "hold"}]}]})");
    van->SetPosition(at);
    const auto claw = van->Find("claw")->Add<zvClawPickup>();
    claw->validTag = tag;
    claw->holdLocation = van->Find("claw/hold");
    claw->parentBody = van->Get<RigidBody>();
    return claw;
  }
  Ref<zvClawObject> Scrap(const Vec3& at, std::string_view tag = "Untagged") {
    const auto scrap = Spawn(R"({"name": "scrap", "components": {"RigidBody": {"mass": 5}, "BoxCollider": {
        "size": [0.4, 0.4, 0.4]}, "zvClawObject": {}}})");
    scrap->SetTag(std::string(tag));
    scrap->SetPosition(at);
    return scrap->Get<zvClawObject>();
  }
};

TEST_F(Claws, AClawTakesOnlyItsTagAndOneThingAtATimeTillItIsDeposited) {
  Claw({0, 5, 0}, "Special");
  // The scrap's underside starts 1.3 m above the trigger, a fall of about half a second, so one
  // second is enough for it to arrive.
  const auto stray = Scrap({0, 7, -2.5f});
  RunSeconds(1);
  EXPECT_FALSE(stray->IsHeld()) << "another tag falls through";

  const auto any = Claw({10, 5, 0}, zvClawPickup::kAnyTag);
  const auto first = Scrap({10, 7, -2.5f});
  RunSeconds(1);
  ASSERT_TRUE(first->IsHeld()) << "\"any\" takes every tag";
  EXPECT_TRUE(any->isHolding);
  EXPECT_EQ(first->claw, any);
  EXPECT_TRUE(first->GetBody()->IsKinematic());
  EXPECT_EQ(first->Owner()->Parent(), any->Owner()->Parent()) << "it rides on the van";

  const auto second = Scrap({10, 7, -2.5f});
  RunSeconds(1);
  EXPECT_FALSE(second->IsHeld()) << "a full claw takes nothing more";

  first->Owner()->Broadcast("Deposited");
  EXPECT_FALSE(any->isHolding);
  EXPECT_TRUE(first->IsHeld()) << "what is deposited is the cabinet's to remove";
  // The second piece has been dropped once already, so its speed is cleared to make this a fresh
  // fall from the same height.
  second->Owner()->SetPosition({10, 7, -2.5f});
  second->GetBody()->SetVelocity(kZero);
  RunSeconds(1);
  EXPECT_TRUE(second->IsHeld()) << "after the deposit it takes the next";

  // The first claw's flag is cleared by hand while the scrap still refers to that claw. The
  // refusal below therefore rests on the scrap's own state.
  any->isHolding = false;
  const Ref<zvClawPickup> other = Claw({20, 5, 0}, zvClawPickup::kAnyTag);
  other->HoldObject(second);
  EXPECT_EQ(second->claw, any) << "what one claw holds, another does not take";
  EXPECT_FALSE(other->isHolding);
}

}  // namespace
}  // namespace game
