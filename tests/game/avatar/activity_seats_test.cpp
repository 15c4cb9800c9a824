/*
 * Puts a frog into benches, telescopes, a wardrobe, a ladder and a desk through its controller
 * manager, and reads back which controller is active after a hand-over. The seat fixture spawns
 * the yard, the frog and seats from JSON; the ladder and desk fixtures build on it. No player
 * drives the frog, so the tests set input flags, call Release or run ProcessLateUpdate themselves.
 * A seat has to be made active before it is asked to let go.
 */
#include "game/avatar/controllers/activity_seats.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/climbing_ladder_avatar_controller.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/avatar/controllers/wardrobe_avatar_controller.h"
#include "game/core/climbing_surface.h"
#include "game/mechanics/setpieces/climbing_ladder.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "game/props/faps/spawn_gizmo.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A yard to stand on, and a frog on it that nobody drives, to be put into seats.
class ActivitySeats : public EngineTest {
 protected:
  ActivitySeats() {
    Spawn(R"({"template": "managers/wraps"})");
    Spawn(R"({"name": "yard", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
    frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0, -10), kIdentity);
    frog->Init();
  }

  // The JSON goes through fmt::format, which is why literal braces are doubled. The component name
  // comes from Seat's own type, so the component spawned is the one fetched at the end. `fields`
  // is pasted raw after a comma and has to hold one or more complete members.
  template <class Seat>
  Ref<Seat> MakeSeat(std::string_view fields, const Vec3& at) {
    return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"{}": {{
        "mainRig": "frog_animated", "seatedAnimatorPosition": ".", {}}}}},
        "children": [{{"name": "exit", "position": [0, 0, -0.6]}}]}})",
                             at.x, at.y, at.z, Seat::StaticType().name, fields))
        ->template Get<Seat>();
  }
  std::string Active() const { return frog->controllerManager()->activeControllerName; }
  Ref<zvAvatarController> ActiveController() const { return frog->controllerManager()->activeController; }

  Ref<zvAvatar> frog;
};

TEST_F(ActivitySeats, ABenchLetsGoThroughTheWarpFromTheSeatNotFromWhereTheWarpLastWas) {
  const auto bench = MakeSeat<zvSittingAvatarController>(R"("releaseOnInput": true)", Vec3(6, 0, 4));
  frog->controllerManager()->SetSceneActiveController(bench);
  ASSERT_EQ(Active(), "scene_controller");
  bench->Release();
  ASSERT_EQ(Active(), "warp_projectile_controller");
  // The frog was created at (0, 0, -10), so a warp that started from an old pose could not pass
  // the distance check around (6, 0, 4).
  const Vec3 body = ActiveController()->Get<RigidBody>()->Position();
  EXPECT_LT(Distance(body, Vec3(6, 0, 4)), 0.01f) << "at the seated position";
  bench->Release();
  EXPECT_EQ(Active(), "warp_projectile_controller") << "once";
}

TEST_F(ActivitySeats, ATelescopeWithAnExitPointHoldsItsVisitorForFourSecondsThenWalksItOff) {
  struct Case {
    bool exitPoint;
    double seated;
    std::string_view after;
  };
  // With an exit point, a release after 1 s is refused and the seat stays active, while one after
  // 4.5 s is past the four seconds and leads to walking. Without one there is no hold: a release
  // after 1 s drops straight to the ragdoll.
  for (const Case& c : {Case{true, 1, "scene_controller"}, Case{true, 4.5, "walking_controller"},
                        Case{false, 1, "ragdoll_controller"}}) {
    const auto scope = MakeSeat<zvTelescopeSeatAvatarController>(
        c.exitPoint ? R"("exitVehiclePosition": "./exit")" : R"("releaseOnInput": true)", Vec3(-5, 0, 5));
    frog->controllerManager()->SetSceneActiveController(scope);
    ASSERT_EQ(Active(), "scene_controller");
    RunSeconds(c.seated);
    scope->Release();
    EXPECT_EQ(Active(), c.after) << "exit point " << c.exitPoint << " after " << c.seated << " s";
    // The frog moves to another controller before the telescope is destroyed; otherwise the
    // manager would still have the destroyed seat active.
    frog->controllerManager()->SetActiveController("ragdoll_controller");
    Destroy(scope->Owner());
    RunFrames(1);
  }
}

TEST_F(ActivitySeats, TheWardrobeHandsItsVisitorToItsExitControllerWhenAskedToLeave) {
  const auto bench = MakeSeat<zvSittingAvatarController>(R"("releaseOnInput": true)", Vec3(3, 0, 0));
  const auto wardrobe = Spawn(R"({"components": {"zvWardrobeAvatarController": {"mainRig": "frog_animated",
      "standingAnimatorPosition": "."}}})")
                            ->Get<zvWardrobeAvatarController>();
  wardrobe->exitAvatarController = bench;
  frog->controllerManager()->SetSceneActiveController(wardrobe);
  ASSERT_EQ(ActiveController(), wardrobe);
  wardrobe->ProcessLateUpdate(frog);
  EXPECT_EQ(ActiveController(), wardrobe) << "stays while nobody asks to leave";
  // The request is a flag that the next late update consumes: it hands over to
  // exitAvatarController and clears the flag, so a single request cannot trigger twice.
  wardrobe->input().exit = true;
  wardrobe->ProcessLateUpdate(frog);
  EXPECT_EQ(ActiveController(), bench) << "handed on";
  EXPECT_FALSE(wardrobe->input().exit);
  EXPECT_FALSE(wardrobe->cameraInUse);
}

/// A ladder of 25 rungs 0.4 apart, 5 of them above the top, and a climber for it.
class Ladders : public ActivitySeats {
 protected:
  // Turned 180 degrees at z = 3, the ladder has its local +z toward the origin, where the viewer
  // stands. The surface's centre is thus at z = 3 - 0.45 = 2.55.
  Ladders() {
    ladder = Spawn(R"({"position": [0, 0, 3], "rotation": [0, 180, 0],
        "components": {"zvClimbingLadder": {"startClimbLocation": "./start", "exitClimbLocationTop": "./top",
                                            "exitClimbLocationBottom": "./bottom"}},
        "children": [
          {"name": "surface", "layer": "FrogInteraction", "position": [0, 0, 0.45], "components": {
            "BoxCollider": {"isTrigger": true, "center": [0, 5, 0], "size": [0.8, 10, 0.6]}, "zvClimbingSurface": {}}},
          {"name": "start", "position": [0, 0, 0.45], "rotation": [0, 180, 0]},
          {"name": "top", "position": [0, 8.4, -1]}, {"name": "bottom", "position": [0, 0.3, 0.9]}]})")
                 ->Get<zvClimbingLadder>();
    RunFrames(1);
  }
  Ref<zvClimbingLadderAvatarController> Climber() const {
    return ActiveController().As<zvClimbingLadderAvatarController>();
  }
  /// The height along the ladder that the climb transform starts at, for a viewer whose eyes are at `eyes`.
  float StartFrom(float eyes) {
    const auto surface = ladder->Owner()->Find("surface")->Get<zvClimbingSurface>();
    surface->SetViewer(Vec3(0, eyes, 0), kForward);
    surface->SelectObject(frog);
    return Climber() ? Climber()->Owner()->Position().y : -1;
  }

  Ref<zvClimbingLadder> ladder;
};

TEST_F(Ladders, TheClimbStartsWhereTheViewerTouchedKeptWithinTheEightMetresClimbed) {
  struct Case {
    float eyes;
    float startsAt;
  };
  // The start is 1 below the eyes: 1.6 gives 0.6 and 5 gives 4. Eyes at -2 would give -3 and eyes
  // at 30 would give 29, so these two are held at the ends, 0 and 8.
  for (const Case& c : {Case{-2, 0}, Case{1.6f, 0.6f}, Case{5, 4}, Case{30, 8}}) {
    // Back to the ragdoll first, since selecting a ladder already being climbed has no effect and
    // the previous start would be read again.
    frog->controllerManager()->SetActiveController("ragdoll_controller");
    EXPECT_NEAR(StartFrom(c.eyes), c.startsAt, 0.01f) << "eyes at " << c.eyes;
    ASSERT_TRUE(Climber());
    EXPECT_FLOAT_EQ(Climber()->ladderHeight, 8) << "25 rungs of 0.4, less the 5 above the top";
  }
}

TEST_F(Ladders, SelectingTheLadderAgainWhileOnItChangesNothing) {
  // Eyes at 3 start the climb at 2. A restart from eyes at 9 would give 8, so an unchanged height
  // shows the second selection was ignored.
  StartFrom(3);
  ASSERT_TRUE(Climber());
  const Vec3 at = Climber()->Owner()->Position();
  EXPECT_EQ(StartFrom(9), at.y);
  EXPECT_EQ(Climber()->Owner()->Position(), at);
}

TEST_F(Ladders, ALadderWithoutASurfaceCanNeverBeClimbed) {
  const auto bare = Spawn(R"({"components": {"zvClimbingLadder": {}}})")->Get<zvClimbingLadder>();
  RunFrames(1);
  const std::string before = Active();
  bare->StartClimb(frog->controllerManager());
  EXPECT_EQ(Active(), before);
  EXPECT_FALSE(Climber());
}

/// A desk whose gizmo stands on the yard, and a catalogue of one crate.
class Desk : public ActivitySeats {
 protected:
  Desk() {
    // The names form a chain: the manager's entry names the library, whose file `crate` names the
    // template, so the content is written before the manager that refers to it is spawned.
    WriteContent("templates/crate.json", R"({"components": {"zvObject": {},
        "BoxCollider": {"center": [0, 0.25, 0], "size": [0.5, 0.5, 0.5]}}})");
    WriteContent("data/faps/boxes.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "crate", "id": "Crate", "filePrefab": "crate"}]})");
    Spawn(
        R"({"components": {"zvFAPSManager": {"FAPSLibraryEntries": [{"label": "boxes", "library": "faps/boxes"}]}}})");
    gizmo = Spawn(R"({"position": [0, 0, 6], "components": {"zvSpawnGizmo": {}}})")->Get<zvSpawnGizmo>();
    desk = MakeSeat<zvFAPSDeskAvatarController>(R"("releaseOnInput": true)", Vec3(0, 0, 3));
    desk->gizmo = gizmo;
    frog->controllerManager()->SetSceneActiveController(desk);
  }
  int Placed(std::string_view source) {
    int count = 0;
    for (const auto& info : FindAllInScenes<zvFAPSSpawnInfo>()) count += info->source == source;
    return count;
  }

  Ref<zvSpawnGizmo> gizmo;
  Ref<zvFAPSDeskAvatarController> desk;
};

TEST_F(Desk, TheFirstPlacingIsAtOnceAndTheNextWaitsAThirdOfASecond) {
  desk->CheckLocked();
  EXPECT_TRUE(gizmo->locked()) << "no item chosen";
  desk->SetTargetAsset("crate");
  desk->SetTargetAsset("boat");
  EXPECT_EQ(desk->currentFAPSAssetId(), "crate") << "an unknown id is ignored";
  desk->RequestSpawn();
  EXPECT_EQ(Placed("desk"), 1) << "at once";
  RunSeconds(0.2);
  desk->RequestSpawn();
  EXPECT_EQ(Placed("desk"), 1) << "0.2 s later: too soon";
  // 0.2 + 0.15 = 0.35 s since the first crate, just over a third of a second. The refused request
  // in between must not have restarted the wait, or this one would be refused too.
  RunSeconds(0.15);
  desk->RequestSpawn();
  EXPECT_EQ(Placed("desk"), 2);
}

TEST_F(Desk, RemovingTakesOnlyTheDesksOwnItemsFromUnderTheGizmo) {
  desk->SetTargetAsset("crate");
  desk->RequestSpawn();
  // Three crates separate the two conditions: the desk's own at the gizmo, one at the same place
  // from another source, and one marked `desk` but away at (8, 0, 8). Just the first meets both
  // and goes.
  const auto other = zvFAPSManager::InstantiateById("crate", gizmo->Owner()->Position(), kIdentity);
  other->Add<zvFAPSSpawnInfo>()->source = "mini_Terminal";
  const auto away = zvFAPSManager::InstantiateById("crate", Vec3(8, 0, 8), kIdentity);
  away->Add<zvFAPSSpawnInfo>()->source = "desk";
  RunSteps(1);
  desk->FAPSInput().removeRequested = true;
  desk->ProcessLateUpdate(frog);
  RunFrames(1);
  EXPECT_EQ(Placed("desk"), 1) << "the one away from the gizmo stays";
  EXPECT_EQ(Placed("mini_Terminal"), 1) << "another's item stays";
  EXPECT_FALSE(desk->FAPSInput().removeRequested);
}

}  // namespace
}  // namespace game
