/*
 * Sends crates and a frog through teleports and checks the pairing with destinations, the movement
 * on the way out and the list of objects being processed. Teleports and destinations find each
 * other by id after both have started, and a teleport is live once it has a destination. Objects
 * get onto the list through the trigger or through AddObjectToProcess; a frame's pass moves those
 * inside the box and keeps them listed for a short interval, so that they are not taken twice. The
 * controlled teleport works without a list from outside calls, and the cabin adds a record of what
 * went through.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/mechanics/travel/teleport.h"
#include "game/props/prop_item.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Teleports over open ground, and crates to send through them.
class Teleports : public EngineTest {
 protected:
  Teleports() {
    // The centre at -0.5 puts the top of the ground at y 0, and the 200 m width reaches the
    // destinations, which lie at most 70 m out.
    Spawn(R"({"name": "ground", "components": {"BoxCollider": {"size": [200, 1, 200], "center": [0, -0.5, 0]}}})");
  }

  /// A box of 2 x 3 x 2 m on the ground; with a destination of its own id in the scene unless `paired` is false.
  Ref<zvTeleport> Teleport(std::string_view id, const Vec3& at, std::string_view fields = "") {
    // The comma is written only when fields follow, since JSON does not allow one before the
    // closing brace.
    const std::string comma = fields.empty() ? "" : ",";
    // The trigger is on a child raised by 1.5 m, so it covers y from 0 to 3 and one metre to
    // either side of the teleport in x and z.
    return Spawn(fmt::format(R"({{"name": "teleport {}", "position": [{}, 0, {}],
        "children": [{{"name": "volume", "position": [0, 1.5, 0],
                       "components": {{"BoxCollider": {{"isTrigger": true, "size": [2, 3, 2]}}}}}}],
        "components": {{"zvTeleport": {{"destinationId": "{}"{}{}}}}}}})",
                             id, at.x, at.z, id, comma, fields))
        ->Get<zvTeleport>();
  }
  Ref<zvTeleportDestination> Destination(std::string_view id, const Vec3& at, float yaw = 0) {
    return Spawn(fmt::format(R"({{"name": "destination {}", "position": [{}, {}, {}], "rotation": [0, {}, 0],
        "components": {{"zvTeleportDestination": {{"destinationId": "{}"}}}}}})",
                             id, at.x, at.y, at.z, yaw, id))
        ->Get<zvTeleportDestination>();
  }
  Ref<zvObject> Crate(const Vec3& at) {
    return Instantiate(Load<SceneObject>("props/crate"), at, kIdentity)->Get<zvObject>();
  }
  static Ref<RigidBody> Body(const Ref<zvObject>& obj) { return obj->Get<RigidBody>(); }
};

TEST_F(Teleports, PairByIdWhicheverStartsFirstAndTheFirstOfAnIdIsTheOneThatPairs) {
  // This pair starts with the destination and "later" starts with the teleport, so pairing is
  // tested in both orders.
  const auto early = Destination("early", {50, 0, 0});
  RunFrames(1);
  const auto late = Teleport("early", {0, 0, 0});
  // It shares its id with the teleport before it, which has already taken the destination.
  const auto second = Teleport("early", {10, 0, 0});
  const auto waiting = Teleport("later", {20, 0, 0});
  RunFrames(1);
  EXPECT_FALSE(waiting->isLive()) << "dead until it has somewhere to send things";
  const auto later = Destination("later", {60, 0, 0});
  RunFrames(1);
  EXPECT_EQ(late->destination, early) << "a destination registered first still pairs";
  EXPECT_TRUE(late->isLive());
  EXPECT_FALSE(second->destination) << "only the first teleport of an id is paired";
  EXPECT_FALSE(second->isLive());
  EXPECT_EQ(waiting->destination, later);

  // A destination set in the scene is kept when fixed; unfixed, the last one asked for wins.
  const auto fixed = Teleport("kept", {30, 0, 0});
  // The assignment comes before the first frame, so the teleport finds a destination at its start.
  // The "kept" destination 70 m away then fails to replace it, because the teleport is fixed by
  // default.
  fixed->destination = early;  // As the scene sets it.
  const auto loose = Teleport("loose", {40, 0, 0}, R"("isFixed": false)");
  Destination("kept", {70, 0, 0});
  RunFrames(1);
  EXPECT_EQ(fixed->destination, early);
  EXPECT_TRUE(fixed->isLive()) << "live from its set-up";
  // Both requests reach a teleport that is not fixed, so the second replaces the first.
  later->RequestTeleport(loose);
  early->RequestTeleport(loose);
  EXPECT_EQ(loose->destination, early);
}

TEST_F(Teleports, ABodyLeavesATurnedDestinationAtItsSpeedAlongTheTurnedWayAndIsNotTakenTwiceAtOnce) {
  constexpr float kSpeed = 4;  // Metres a second, along the world's forward axis.
  const auto teleport = Teleport("arch", kZero);
  int logged = 0;
  // The event counts teleports, and the loop below stops on it, so the velocity is read right
  // after the move and before friction or a landing can change it much.
  teleport->OnTeleport.Add([&](const Ref<zvObject>&) { ++logged; });
  // A yaw of 90° turns forward, +z, into +x, and right, +x, into -z. The crate's offset of 0.5 m
  // to the right therefore becomes 40 - 0.5 = 39.5 in z.
  Destination("arch", {40, 0.5f, 40}, 90);
  RunFrames(1);
  // The box begins at z -1, two metres ahead, which takes about half a second at 4 m/s. The crate
  // falls by roughly 1.2 m in that time, so it does not touch the ground and lose speed.
  const auto crate = Crate({0.5f, 2.5f, -3});  // Half a metre east of the middle, and in the air as it goes in.
  Body(crate)->SetVelocity(kForward * kSpeed);
  ASSERT_TRUE(RunUntil([&] { return logged > 0; }, 2));
  const Vec3 velocity = Body(crate)->Velocity();
  EXPECT_NEAR(Length(Vec3(velocity.x, 0, velocity.z)), kSpeed, 0.3f) << "the same speed";
  EXPECT_NEAR(Normalized(Vec3(velocity.x, 0, velocity.z)).x, 1, 0.05f) << "now along the destination's forward, east";
  const Vec3 at = Body(crate)->Position();
  EXPECT_NEAR(at.z, 40 - 0.5f, 0.3f) << "east of the middle turns to south of it";
  EXPECT_NEAR(at.x, 40 - 1, 1) << "about as far in as it was";

  // Handed in again at once, it is still on the list; past the repeat interval, it can go again.
  teleport->AddObjectToProcess(crate);
  EXPECT_EQ(teleport->toProcess.Count(), 1) << "Already teleporting";
  RunSeconds(0.2);
  EXPECT_TRUE(teleport->toProcess.IsEmpty()) << "dropped after 0.1 s";
  teleport->AddObjectToProcess(crate);
  EXPECT_EQ(teleport->toProcess.Count(), 1);
}

TEST_F(Teleports, OnePassHandlesTheEntriesBehindOneThatIsRemoved) {
  const auto teleport = Teleport("pass", kZero);
  Destination("pass", {40, 0, 0});
  RunFrames(1);
  // A teleport that is not live takes nothing from its trigger, but it still works through its
  // list, as the crate that moves below shows.
  teleport->SetLive(false);  // The list is the test's alone.
  const auto gone = Crate({0, 1, 0});
  const auto inside = Crate({0.5f, 2, 0.5f});
  // The box ends at x 1, so this crate stays listed without being moved.
  const auto outside = Crate({5, 0.5f, 0});
  // The object is destroyed and a frame is run, so the reference put at the head of the list is
  // already empty.
  Destroy(gone->Owner());
  RunFrames(1);
  // The order matters: the dead entry comes first, so its removal shifts the two behind it. A pass
  // that then stepped over the next entry would leave the inside crate unmoved in this single
  // frame.
  for (const auto& obj : {gone, inside, outside}) teleport->toProcess.Add({.obj = obj});
  RunFrames(1);
  EXPECT_GT(Body(inside)->Position().x, 30) << "moved in the same pass";
  // The moved crate stays listed until its repeat interval ends, and the outside one is still
  // waiting; just the dead entry is gone.
  ASSERT_EQ(teleport->toProcess.Count(), 2);
  EXPECT_EQ(teleport->toProcess[1].obj, outside) << "still waiting, outside the box";
  EXPECT_FALSE(teleport->toProcess[1].hasTeleported);
}

TEST_F(Teleports, AControlledTeleportMovesOnlyWhatItIsHandedFromItsBox) {
  const auto kiosk = Spawn(R"({"name": "kiosk", "position": [0, 1.5, 0],
      "components": {"BoxCollider": {"isTrigger": true, "size": [4, 3, 4]},
                     "zvControlledTeleport": {"destinationId": "start", "detectionMask": "all"}}})")
                         ->Get<zvControlledTeleport>();
  Destination("start", {-40, 0, 0});
  RunFrames(1);
  EXPECT_FALSE(kiosk->isLive()) << "never reacts to its trigger";
  // The box reaches 2 m from the middle in x and z, so this crate lies in it and the one at x 8
  // does not.
  const auto crate = Crate({0.5f, 0.5f, 0});
  const auto away = Crate({8, 0.5f, 0});
  RunSeconds(0.5);
  EXPECT_LT(Distance(Body(crate)->Position(), Vec3(0.5f, 0.4f, 0)), 0.3f) << "nothing moves by itself";
  const auto found = kiosk->CollectObjects();
  ASSERT_EQ(found.Count(), 1);
  EXPECT_EQ(found[0], crate);
  // No frame runs between this call and the check, so the move has to happen inside the call.
  kiosk->TeleportObjects(found);
  EXPECT_LT(Body(crate)->Position().x, -35) << "at once";
  EXPECT_GT(Body(away)->Position().x, 7);

  kiosk->useTrigger = false;
  EXPECT_TRUE(kiosk->CollectObjects().IsEmpty());
}

TEST_F(Teleports, ACabinLogsWhatWentThroughAndRefusalsFollowTheData) {
  const auto teleport = Spawn(R"({"name": "cabin", "position": [0, 1.5, 0],
      "components": {"BoxCollider": {"isTrigger": true, "size": [2, 3, 2]},
                     "zvTeleport": {"destinationId": "cabin", "data": {"allowPlayers": false}}, "zvCabinTeleport": {}}})");
  Destination("cabin", {40, 0, 0});
  Spawn(R"({"template": "managers/wraps"})");
  RunFrames(1);
  const auto cabin = teleport->Get<zvCabinTeleport>();
  // The crate lies in the cabin's box from the start and goes through the trigger, which makes it
  // the one entry in the cabin's record.
  const auto crate = Crate({0, 0.5f, 0});
  RunSeconds(0.3);
  // At z -3 the frog is outside the box, which ends at z -1, so it can get onto the list only
  // through the direct call.
  const auto frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0, -3), kIdentity);
  frog->Init();
  frog->isControlledByPlayer = true;
  frog->ActivateWithController("ragdoll_controller");
  teleport->Get<zvTeleport>()->AddObjectToProcess(frog->obj());
  RunSeconds(0.3);
  ASSERT_EQ(cabin->cabinObjects.Count(), 1);
  EXPECT_EQ(cabin->cabinObjects[0], crate);
  EXPECT_TRUE(teleport->Get<zvTeleport>()->toProcess.IsEmpty()) << "a player's frog is refused";

  // A prop in someone's hands is refused; let go, it is taken.
  const auto carried = Instantiate(Load<SceneObject>("yard/travel/crate"), Vec3(0, 0, -5), kIdentity);
  RunFrames(1);
  // The flag marks the prop as held; the same call is refused while it is set and accepted after
  // it is cleared.
  carried->Get<zvPropItem>()->isChild = true;
  teleport->Get<zvTeleport>()->AddObjectToProcess(carried->Get<zvObject>());
  EXPECT_TRUE(teleport->Get<zvTeleport>()->toProcess.IsEmpty()) << "held";
  carried->Get<zvPropItem>()->isChild = false;
  teleport->Get<zvTeleport>()->AddObjectToProcess(carried->Get<zvObject>());
  EXPECT_EQ(teleport->Get<zvTeleport>()->toProcess.Count(), 1) << "let go";
  // The list is emptied so that the next count covers the frog alone.
  teleport->Get<zvTeleport>()->toProcess.Clear();
  // The same frog changes from player to bot. The setting allowPlayers refuses it in the first
  // role and not in the second.
  frog->isControlledByPlayer = false;
  frog->isControlledByBot = true;
  teleport->Get<zvTeleport>()->AddObjectToProcess(frog->obj());
  EXPECT_EQ(teleport->Get<zvTeleport>()->toProcess.Count(), 1) << "a bot is taken";
}

TEST_F(Teleports, TheYardArchsCurtainTakesWhatFallsIntoItOnTheLayersOfLooseThingsAndLimbs) {
  const auto arch = Instantiate(Load<SceneObject>("yard/travel/arch"), kZero, kIdentity)->Get<zvCabinTeleport>();
  // The landing holds the destination for the arch, so the arch cannot be live without it.
  Spawn(R"({"template": "yard/travel/promenade_landing"})");
  RunFrames(1);
  ASSERT_TRUE(arch && arch->teleport && arch->teleport->isLive());
  // A loose prop lies on the home layer of its size; limbs, and what they carry, are on the ragdoll's two.
  for (const char* layer : {"MovableSmall", "MovableMedium", "MovableLarge", "Ragdoll", "RagdollDeactivated"}) {
    SCOPED_TRACE(layer);
    // The record is emptied for each layer; otherwise the crate of the layer before would end the
    // wait at once.
    arch->cabinObjects.Clear();
    const auto crate = Instantiate(Load<SceneObject>("yard/travel/crate"), Vec3(0, 2, 0), kIdentity);
    // The layer is set before any step runs, so the curtain's trigger meets the crate on the layer
    // under test and not on the one from its template.
    crate->SetLayer(LayerByName(layer));
    ASSERT_TRUE(RunUntil([&] { return !arch->cabinObjects.IsEmpty(); }, 1)) << "dropped in the middle of the curtain";
    EXPECT_EQ(arch->cabinObjects[0], crate->Get<zvObject>());
    EXPECT_LT(crate->Position().z, -150) << "out on the promenade";
    Destroy(crate);
    RunSeconds(0.2);  // Past the repeat interval.
  }
}

}  // namespace
}  // namespace game
