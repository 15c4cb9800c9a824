/*
 * Exercises the small wildlife components one by one: each test spawns objects from JSON, lets
 * some frames run so the components start, then reads back the state they leave on renderers,
 * bodies, materials, colliders or scene objects. The simpler tests share nothing but the engine
 * fixture. The sand alligator tests share a set piece built in `SetUp`, and move a frog's rigid
 * body about to drive the trigger through watching, waking and its timed sequence. Because that
 * sequence is a chain of waits, the order of moves and waits in those tests matters.
 */
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/camera/player_camera_component.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/npc/wildlife/foot_print.h"
#include "game/npc/wildlife/mass_multiplication.h"
#include "game/npc/wildlife/sand_alligator.h"
#include "game/npc/wildlife/trigger_collect_item.h"
#include "game/npc/wildlife/vermin.h"

namespace game {
namespace {

class SmallWildlife : public EngineTest {};

TEST_F(SmallWildlife, AFootprintLiesAlongWorldXOnFlatGroundAlongTheFootOnASlopeAndOnlyOnItsGround) {
  // The ground is a box 1 m thick centred at -0.5, so its top lies at y = 0. It reaches only to z
  // = 20, which keeps it clear of the "Terrain" floor at z = 28 to 32, so nothing of the default
  // layer lies under the foot there.
  Spawn(R"({"name": "ground", "static": true, "position": [0, -0.5, 0],
      "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
  Spawn(R"({"name": "slope", "static": true, "position": [10, 0, 0], "rotation": [0, 0, 20],
      "components": {"BoxCollider": {"size": [4, 1, 4]}}})");
  Spawn(R"({"name": "floor", "static": true, "layer": "Terrain", "position": [-5, -0.5, 30],
      "components": {"BoxCollider": {"size": [4, 1, 4]}}})");
  const auto renderer =
      Spawn(R"({"name": "prints", "components": {"zvPaintTrailRenderer": {}}})")->Get<zvPaintTrailRenderer>();
  const auto foot = Spawn(R"({"name": "foot", "position": [1, 0.05, 2], "rotation": [0, 40, 0],
      "components": {"zvFootPrint": {"depositLayerMask": ["Default"]}}})")
                        ->Get<zvFootPrint>();
  // The renderer is assigned before the first frame and the first print. `lastMark` then holds the
  // index of the foot's newest mark, which is how the marks are looked up below.
  foot->printRenderer = renderer;
  RunFrames(1);
  foot->TryPrint();
  ASSERT_EQ(foot->lastMark, 0);
  EXPECT_EQ(Vec3(renderer->markAt(0)->tangent), kRight) << "whichever way the foot points";
  EXPECT_NEAR(renderer->markAt(0)->pos.y, 0, 0.03f);

  // The slope's top at its centre is about 0.5 / cos 20° = 0.53 m high, so the foot hangs some
  // 0.27 m above it. Its yaw of 40 degrees is kept, because only the position changes; that is why
  // the tangent is compared with the foot's own right and not with world X.
  foot->Owner()->SetPosition({10, 0.8f, 0});
  foot->TryPrint();
  ASSERT_EQ(foot->lastMark, 1);
  EXPECT_LT(Distance(Vec3(renderer->markAt(1)->tangent), foot->Owner()->Right()), 0.001f);
  EXPECT_NEAR(Angle(renderer->markAt(1)->normal, kUp), 20, 1);

  // The first spot is 3 m above the ground, the second 0.05 m above the floor whose layer is
  // missing from `depositLayerMask`. Both must leave the count at the two marks made so far.
  for (const Vec3& off : {Vec3(-5, 3, 0), Vec3(-5, 0.05f, 30)}) {
    foot->Owner()->SetPosition(off);
    foot->TryPrint();
  }
  EXPECT_EQ(renderer->markCount(), 2) << "none in the air, nor on ground off the mask";
}

TEST_F(SmallWildlife, MassMultiplicationMakesEveryBodyHeavierOnce) {
  const auto beast = Spawn(R"({"name": "beast", "components": {"RigidBody": {"mass": 2, "drag": 1},
      "zvMassMultiplication": {"factor": 8, "newDrag": 0.1}},
      "children": [{"components": {"RigidBody": {"mass": 0.5}}}, {"active": false, "components": {"RigidBody": {}}}]})");
  // Three frames, not one, so that a factor applied each frame would show: the root's mass would
  // go 2, 16, 128 and so on instead of staying at 16.
  RunFrames(3);
  // The inactive child has to be asked for explicitly. It gives no mass in its JSON, so the
  // expected 8 is the default mass of 1 times the factor.
  const auto bodies = beast->GetAllInChildren<RigidBody>(Inactive::Include);
  ASSERT_EQ(bodies.Count(), 3);
  EXPECT_FLOAT_EQ(bodies[0]->Mass(), 16);
  EXPECT_FLOAT_EQ(bodies[1]->Mass(), 4);
  EXPECT_FLOAT_EQ(bodies[2]->Mass(), 8);
  for (const auto& body : bodies) EXPECT_FLOAT_EQ(body->Drag(), 0.1f);
}

TEST_F(SmallWildlife, SandFadesOffInAboutThreeSecondsAndStops) {
  const Ref<Material> skin = MakeAsset<Material>();
  const auto fade = Spawn(R"({"components": {"zvAlligatorFadeSand": {"sandBlend": 0.2}}})")->Get<zvAlligatorFadeSand>();
  // The material is set before the first frame, since the fade writes to it from the start. The
  // 0.2 in the JSON must not survive: the blend begins at 1 whatever was configured.
  fade->mat = skin;
  RunFrames(1);
  EXPECT_NEAR(skin->GetFloat("_sandblend"), 1, 0.02f) << "it starts buried";
  RunSeconds(1.5);
  EXPECT_NEAR(skin->GetFloat("_sandblend"), 1 - 0.3f * 1.5f, 0.03f);
  // The blend loses 0.3 a second, so from 1 it takes 1 / 0.3 = 3.33 s. About 1.5 s have gone,
  // which leaves 1.83 s, within the limit of 2.5. A negative `sandBlend` marks the end of the
  // fade, while the material itself is left at exactly 0.
  EXPECT_TRUE(RunUntil([&] { return fade->sandBlend < 0; }, 2.5));
  EXPECT_NEAR(Clock::Now(), 1 / 0.3f, 0.1f);
  EXPECT_EQ(skin->GetFloat("_sandblend"), 0);
  EXPECT_EQ(fade->sandBlend, -1);
  // A value written from outside shows whether the component still touches the material: another
  // write would replace the 0.5.
  skin->SetFloat("_sandblend", 0.5f);
  RunSeconds(1);
  EXPECT_EQ(skin->GetFloat("_sandblend"), 0.5f) << "and writes no more";
}

TEST_F(SmallWildlife, TheBuriedAlligatorsPoseIsFrozenIntoItsCollider) {
  const auto gator = Spawn(R"({"name": "gator", "position": [0, 0, 10], "components": {"MeshCollider": {},
      "zvAlligatorBakeMesh": {"skinnedMesh": "./model/body", "meshCol": ".:MeshCollider"}},
      "children": [{"name": "model", "model": "wildlife/sand_alligator"}]})");
  const auto skin = gator->Find("model/body")->Get<SkinnedMeshRenderer>();
  ASSERT_TRUE(skin);
  // Bent before the first frame: the head bone turned aside, as a pose it was left in.
  const auto head = gator->Find("model/**/gator_Head");
  ASSERT_TRUE(head);
  // The turn multiplies from the left, so it is about the up axis of the bone's parent space and
  // not about the bone's own, and the pose it already had is kept underneath. It must come before
  // the frames below, in which the pose is baked.
  head->SetLocalRotation(AngleAxis(60, kUp) * head->LocalRotation());
  RunFrames(2);
  const auto collider = gator->Get<MeshCollider>();
  const Ref<Mesh> baked = collider->GetMesh();
  ASSERT_TRUE(baked);
  EXPECT_NE(baked, skin->SharedMesh()) << "a mesh of its own";
  EXPECT_EQ(baked->VertexCount(), skin->SharedMesh()->VertexCount());
  // The ray falls from y = 5 over the alligator's own position, so it meets the baked back before
  // anything lower.
  const auto onTheBack = CastRay({0, 5, 10}, kDown, 10);
  ASSERT_TRUE(onTheBack);
  EXPECT_EQ(onTheBack->collider, Ref<Collider>(collider));
  EXPECT_GT(onTheBack->point.y, 0.4f);
  // This ray is 4.6 m long and starts at y = 5, so it ends at y = 0.4. Hitting nothing, or hitting
  // some other collider, is fine; hitting this one would mean the head was baked straight ahead.
  const auto whereTheHeadWas = CastRay({0, 5, 11.6f}, kDown, 4.6f);
  EXPECT_FALSE(whereTheHeadWas && whereTheHeadWas->collider == Ref<Collider>(collider)) << "the head lies turned aside";
}

TEST_F(SmallWildlife, SkeletonsShrugBladesOff) {
  const auto bones = Spawn(R"({"components": {"zvSkeleton": {}}})")->Get<zvSkeleton>();
  // The call goes through the interface, as a blade would reach any vermin. The frame after it
  // gives a destruction time to show in the reference.
  zvIVermin& vermin = *bones;
  vermin.HitByBlade();
  RunFrames(1);
  EXPECT_TRUE(bones);
}

/// The sand alligator's set piece, with an older frog that walks into its trigger.
class SandAlligator : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "ground", "static": true, "position": [0, -0.5, 0],
        "components": {"BoxCollider": {"size": [100, 1, 100]}}})");
    // The trigger box spans x from -3 to 3 and z from 37 to 43. The trigger finds its four objects
    // by the child names, so a name changed here must be changed in both places.
    set = Spawn(R"({"name": "set piece", "position": [0, 1, 40], "components": {
          "BoxCollider": {"isTrigger": true, "size": [6, 2, 6]}, "zvAlligatorTrigger": {
          "sandAlligator": "./sand alligator", "giantAlligator": "./giant alligator", "sandStorm": "./storm",
          "mounds": "./mounds"}},
        "children": [{"name": "sand alligator"}, {"name": "giant alligator"}, {"name": "storm"},
                     {"name": "mounds", "position": [20, 0, 0]}]})");
    trigger = set->Get<zvAlligatorTrigger>();
  }

  Ref<SceneObject> set;
  Ref<zvAlligatorTrigger> trigger;
};

TEST_F(SandAlligator, ItWakesOnlyOnceTheFrogIsFifteenMetresFromTheTrigger) {
  // The giant and the storm are spawned active; it takes this first frame for the trigger to hide
  // them.
  RunFrames(1);
  EXPECT_FALSE(set->Find("giant alligator")->IsActiveSelf());
  EXPECT_FALSE(set->Find("storm")->IsActiveSelf());
  const auto frog = AddFrog(AddPlayer(1));
  const Ref<RigidBody> body = frog->character() ? frog->character()->GetBody() : nullptr;
  ASSERT_TRUE(body);
  RunSeconds(1);
  EXPECT_FALSE(trigger->isWatchingPlayer) << "a frog 40 m off that never came in";
  body->SetPosition({0, 1, 40});
  ASSERT_TRUE(RunUntil([&] { return trigger->isWatchingPlayer; }, 2));
  EXPECT_EQ(trigger->watchingPlayer, Ref<zvFrogPlayer>(frog));
  // All three distances are beyond the box's half-width of 3 m, so the frog has already left the
  // trigger volume. Watching must go on regardless, or the move to 16 m below could not wake
  // anything.
  for (const float x : {5.0f, 10.0f, 14.5f}) {
    body->SetPosition({x, 1, 40});
    RunSeconds(0.3);
    EXPECT_FALSE(trigger->isActivated) << x << " m off";
  }
  // The height is read before waking, because the mounds sink once the sequence runs and the drop
  // is measured from here.
  const float mounds = set->Find("mounds")->Position().y;
  body->SetPosition({16, 1, 40});
  ASSERT_TRUE(RunUntil([&] { return trigger->isActivated; }, 1));
  const float woke = Clock::Now();
  // Checked at 0.9 s and 1.1 s, either side of the storm's one second. The giant follows at 1.5 s,
  // measured from `woke`.
  RunSeconds(0.9);
  EXPECT_FALSE(set->Find("storm")->IsActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(set->Find("storm")->IsActiveSelf()) << "the storm rises after 1 s";
  EXPECT_TRUE(set->Find("sand alligator")->IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return set->Find("giant alligator")->IsActiveSelf(); }, 1));
  EXPECT_NEAR(Clock::Now() - woke, 1.5f, 0.05f);
  EXPECT_FALSE(set->Find("sand alligator")->IsActiveSelf()) << "the giant takes the buried one's place";
  RunSeconds(2);
  EXPECT_NEAR(mounds - set->Find("mounds")->Position().y, 1.65f, 0.001f) << "eleven steps of 0.15";
  // The same entry and departure once more: a trigger that could be set off twice would go through
  // its sequence again.
  body->SetPosition({0, 1, 40});
  RunSeconds(1);
  body->SetPosition({20, 1, 40});
  RunSeconds(1);
  EXPECT_FALSE(set->Find("sand alligator")->IsActiveSelf()) << "once only";
}

TEST_F(SandAlligator, AWatchedFrogThatGoesIsForgotten) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto other = AddFrog(AddPlayer(2));
  for (const auto& each : {frog, other}) {
    ASSERT_TRUE(each->character() && each->character()->GetBody());
    each->character()->GetBody()->SetPosition({0, 1, 40});
  }
  RunFrames(2);
  // Called directly, so that the order of the two frogs is certain. The second call must not
  // displace the first frog.
  trigger->TriggerActivatedByPlayer(frog);
  EXPECT_TRUE(trigger->isWatchingPlayer);
  trigger->TriggerActivatedByPlayer(other);
  EXPECT_EQ(trigger->watchingPlayer, Ref<zvFrogPlayer>(frog)) << "it keeps the frog it watches";
  // Losing the watched frog clears the watch without counting as walking away. The other frog was
  // put at the same spot, yet it is taken up only by a new call.
  Destroy(frog->Owner());
  RunFrames(2);
  EXPECT_FALSE(trigger->isWatchingPlayer);
  EXPECT_FALSE(trigger->isActivated);
  trigger->TriggerActivatedByPlayer(other);
  EXPECT_EQ(trigger->watchingPlayer, Ref<zvFrogPlayer>(other));
}

TEST_F(SandAlligator, TheBloodyPilotHatIsTaggedAndGoesWhenTaken) {
  const auto hat = Spawn(R"({"name": "hat", "components": {"zvTriggerCollectItem": {}}})")->Get<zvTriggerCollectItem>();
  hat->Initialize();
  EXPECT_EQ(hat->Owner()->Tag(), "FrogInteraction");
  // Taking the hat switches its object off and does not destroy it, which is why the owner can
  // still be read afterwards.
  hat->ActivateItem(1);
  EXPECT_FALSE(hat->Owner()->IsActiveSelf());
}

}  // namespace
}  // namespace game
