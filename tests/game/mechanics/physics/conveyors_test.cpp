/*
 * Checks the belts and fans that push bodies along, together with what players see and hear of
 * them: a scrolling material, a wind display and a hum whose pitch and volume follow the fan.
 * Belts that share a material also share a static list, which lets one of them scroll it for the
 * rest. The fan tests reuse the box helper of the belt fixture and place their boxes halfway along
 * the stream.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/environment/sound/music_source.h"
#include "game/mechanics/physics/conveyor_belt.h"
#include "game/mechanics/physics/flow_zone.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Conveyors : public WorldObjectTest {
 protected:
  // Doubled braces are how fmt writes a literal brace, so the single pairs are the values filled
  // in.
  Ref<RigidBody> AddBox(float mass, const Vec3& at) {
    const auto box = Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"RigidBody": {{"mass": {}}},
        "BoxCollider": {{"size": [0.6, 0.6, 0.6]}}}}}})",
                                       at.x, at.y, at.z, mass));
    return box->Get<RigidBody>();
  }
};

/// A box of that mass resting on the belt-shaped slab, which pushes along +x.
constexpr std::string_view kBelt = R"({"name": "belt", "rotation": [0, 90, 0], "components": {
    "BoxCollider": {"center": [0, -0.1, 0], "size": [2, 0.2, 20]}, "zvConveyorBelt": {"speed": 2}}})";

TEST_F(Conveyors, ABeltCarriesWhatLiesOnItAlongItsForwardAxisHarderForEachContact) {
  Spawn(kBelt);
  // The slab's top is at y = 0 and the box is 0.6 m high, so it starts at rest on the surface. The
  // quarter turn about the vertical makes the slab's long axis, its forward, point along x.
  const auto box = AddBox(2, {0, 0.3f, 0});
  RunSeconds(1);
  EXPECT_GT(box->Owner()->Position().x, 1) << "carried along the belt's forward, east";
  EXPECT_NEAR(box->Owner()->Position().z, 0, 0.1f) << "and nowhere else";
}

TEST_F(Conveyors, BeltsSharingAMaterialScrollItOnceAtTheFirstOnesSpeedAndTheControllerSetsThePush) {
  const auto material = Load<Material>("plain");
  // The other two belts end up with this one's speed and mass setting. It does not take settings
  // itself.
  Spawn(R"({"name": "conveyorBeltController", "components": {"zvConveyorBelt": {"speed": 7, "useMassFactor": true,
      "cloneSettings": false}}})");
  const auto first = Spawn(R"({"components": {"zvConveyorBelt": {"speed": 4, "myMaterial": "plain"}}})");
  const auto second = Spawn(R"({"components": {"zvConveyorBelt": {"speed": 40, "myMaterial": "plain"}}})");
  RunFrames(1);
  const float start = material->textureOffset.y;
  RunSeconds(1);
  // The expected scroll is 0.05 x 4 = 0.2 in a second. The controller's speed of 7 would give 0.35
  // and the second belt's 40 would give 2, so the figure also shows whose speed was used.
  EXPECT_NEAR(material->textureOffset.y - start, 0.05f * 4, 0.01f) << "once, at the first belt's own speed";
  EXPECT_TRUE(first->Get<zvConveyorBelt>()->isTurning);
  EXPECT_FALSE(second->Get<zvConveyorBelt>()->isTurning);
  EXPECT_EQ(first->Get<zvConveyorBelt>()->speed, 7) << "the push takes the controller's speed";
  EXPECT_TRUE(second->Get<zvConveyorBelt>()->useMassFactor);

  // The belt switched off here is the one that was not scrolling, and the list is emptied all the
  // same.
  second->Get<zvConveyorBelt>()->SetEnabled(false);
  EXPECT_TRUE(zvConveyorBelt::materialList->IsEmpty()) << "a belt switched off empties the shared list";
}

/// A fan stream 6 m long along +z from the origin, with a hum on the "fan" source.
class Fans : public Conveyors {
 protected:
  // The extra text lands straight after the power value inside the same JSON object, so it has to
  // begin with a comma.
  Ref<zvFanController> AddFan(std::string_view extra = "") {
    const auto fan = Spawn(fmt::format(R"({{"name": "fan", "components": {{
        "CapsuleCollider": {{"isTrigger": true, "direction": "Z", "radius": 1.5, "height": 6, "center": [0, 0, 3]}},
        "zvMusicSource": {{"channelName": "fan"}},
        "zvFanController": {{"audioSource": ".", "power": 10 {}}}}}}})",
                                       extra));
    return fan->Get<zvFanController>();
  }
  Ref<RigidBody> AddFloatingBox(float mass) {
    // The capsule runs from z = 0 to z = 6, which puts the box in the middle. Without gravity, any
    // speed it gains comes from the fan.
    const auto body = AddBox(mass, {0, 0, 3});
    body->useGravity = false;
    return body;
  }
};

TEST_F(Fans, TheStreamPushesEveryBodyButSpinsOnlyThoseUnderFiftyKilograms) {
  AddFan();
  for (const float mass : {40.0f, 60.0f}) {
    SCOPED_TRACE(mass);
    const auto box = AddFloatingBox(mass);
    RunSteps(10);
    EXPECT_GT(box->Velocity().z, 0) << "pushed along the stream";
    EXPECT_EQ(box->AngularVelocity().z > 0.1f, mass < 50) << "and spun about it only when light";
    // The box is destroyed and a frame is run so that the next mass meets an empty stream.
    Destroy(box->Owner());
    RunFrames(1);
  }
}

TEST_F(Fans, TheHumRisesWhileSomethingIsInTheStreamAndSettlesBackAfter) {
  const auto fan = AddFan();
  const auto hum = fan->Get<zvMusicSource>();
  // Each collider in the stream feeds it; one alone is pulled back as fast as it climbs.
  List<Ref<RigidBody>> boxes;
  for (int count = 0; count < 4; ++count) {
    boxes.Add(AddFloatingBox(5));
    // Frozen positions keep the stream from blowing the boxes out while the pitch climbs. They
    // stand 0.7 m apart and are 0.6 m wide, so they do not push each other either.
    boxes.Last()->SetFrozen(Freeze::PositionX | Freeze::PositionY | Freeze::PositionZ);
    boxes.Last()->Owner()->SetPosition({count * 0.7f - 1, 0, 3});
  }
  RunSeconds(1);
  EXPECT_GT(fan->pitchTarget, 1.2f) << "it climbs while fed";
  EXPECT_LE(fan->pitchTarget, zvFlowZone::kMostPitch);
  EXPECT_FLOAT_EQ(hum->sourcePitch, fan->LastPitch()) << "and the hum follows";
  for (const auto& box : boxes) Destroy(box->Owner());
  RunSeconds(2);
  // One is the pitch the hum started from, so a fan that settled anywhere else would drift a
  // little with each body that passes.
  EXPECT_FLOAT_EQ(fan->pitchTarget, 1) << "back to its own note once empty";
  EXPECT_FLOAT_EQ(hum->sourcePitch, 1);
}

TEST_F(Fans, AFanThatStartsOffBlowsOnlyOnceSwitchedOn) {
  const auto fan = AddFan(R"(, "startActive": false)");
  const auto box = AddFloatingBox(5);
  RunSteps(10);
  EXPECT_EQ(box->Velocity().z, 0);
  fan->ActivateFan();
  RunSteps(10);
  EXPECT_GT(box->Velocity().z, 0);
  fan->DeActivateFan();
  RunSteps(1);  // the push of the step before it was switched off
  const float speed = box->Velocity().z;
  RunSteps(10);
  EXPECT_FLOAT_EQ(box->Velocity().z, speed) << "and no more once switched off";
}

TEST_F(Fans, AVariableFanSetsItsPowerStreamAndHumFromItsValue) {
  const auto fan = AddFan(R"(, "useVariable": true)");
  const auto wind = Spawn(R"({"name": "wind", "components": {"MeshRenderer": {"mesh": "cube"}}})");
  wind->SetParent(fan->Owner());
  fan->fanControls.fanWindDisplay = wind;
  struct Case {
    float value;
    float power;
    float length;
    float centre;
    bool shown;
  };
  // The powers follow 20 + 140 x value: 0.2 gives 48 and -0.5 gives -50. The shown lengths are 0.6
  // plus the size of the value, with its sign. The order matters: 0.2 hides the display and must
  // come after 1, whose centre of 4.5 it is expected to keep.
  for (const Case& each : {Case{1, 160, 1.6f, 4.5f, true}, Case{0.2f, 48, 0, 4.5f, false},
                           Case{-0.5f, -50, -1.1f, -2.4f, true}, Case{-1, -120, -1.6f, -2.4f, true}}) {
    SCOPED_TRACE(each.value);
    fan->SetVariableFanPower(each.value);
    RunFrames(1);
    EXPECT_FLOAT_EQ(fan->power, each.power);
    EXPECT_NEAR(wind->LocalScale().z, each.length, 1e-5f);
    EXPECT_FLOAT_EQ(fan->Capsule()->Center().z, each.centre) << "the stream keeps its last side when hidden";
    EXPECT_EQ(wind->Get<Renderer>()->IsEnabled(), each.shown);
    EXPECT_FLOAT_EQ(fan->Get<zvMusicSource>()->sourceVolume, std::abs(each.value));
  }
  // A value beyond 1 is cut back to 1 before it is stored.
  fan->SetVariableFanPower(3);
  EXPECT_FLOAT_EQ(fan->fanControls.variablePowerValue, 1);
}

}  // namespace
}  // namespace game
