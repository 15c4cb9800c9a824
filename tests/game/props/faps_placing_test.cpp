/*
 * Tests the placing of catalogue items and, at the end, the physical prop controls. The Placing
 * fixture writes two templates and a library that names them, then spawns the manager, a yard and
 * a gizmo. A gizmo gets its shape and size from an item's identity or straight from its input, and
 * reports what stands in that volume. Terminals and portable spawners place an item when the
 * volume is empty, and a terminal also keeps to a limit. The disk tests share the saved unlocks,
 * while ModelledInput stands apart and feeds controllers from a keyboard player.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/camera/camera_component.h"
#include "game/core/objects/object.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone.h"
#include "game/mechanics/doors/switch.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/props/controllers/physical_input_prop_controllers.h"
#include "game/props/faps/faps_gizmo.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/faps/gizmo_blend_shape.h"
#include "game/props/faps/spawn_gizmo.h"
#include "game/save/collectables/collectable_faps_disk.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/weapons/damage/break_reactions.h"
#include "game/weapons/damage/breakable_object.h"
#include "support/engine_test.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A catalogue of a crate and a car, and a gizmo on the yard.
class Placing : public EngineTest {
 protected:
  // The order matters: the templates and the library are written first, because the manager
  // spawned after them refers to the library by its path.
  Placing() {
    // The lid is a second collider on a child object, which lets a test check that a crate with
    // two colliders in the volume is reported once.
    WriteContent("templates/crate.json", R"({"components": {"zvObject": {},
        "BoxCollider": {"center": [0, 0.25, 0], "size": [0.5, 0.5, 0.5]}, "RigidBody": {}},
        "children": [{"name": "lid", "position": [0, 0.6, 0], "components": {"BoxCollider": {"size": [0.4, 0.1, 0.4]}}}]})");
    WriteContent("templates/car.json", R"({"components": {"zvObject": {}, "BoxCollider": {}, "RigidBody": {},
        "zvFAPSIdentity": {"requireFloor": true, "gizmoParams": {"gizmoShape": "SQUARE", "width": 2, "depth": 4}}}})");
    WriteContent("data/faps/things.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "crate", "id": "Crate", "filePrefab": "crate"},
        {"assetId": "car", "id": "Car", "filePrefab": "car"}]})");
    Spawn(
        R"({"components": {"zvFAPSManager": {"FAPSLibraryEntries": [{"label": "things", "library": "faps/things"}]}}})");
    // The yard is scaled to 1 high and centred at -0.5, so its top is at height 0 and heights in
    // the tests count from the ground.
    Spawn(R"({"name": "yard", "static": true, "position": [0, -0.5, 0], "scale": [80, 1, 80],
        "components": {"BoxCollider": {}}})");
    gizmo = Spawn(R"({"name": "gizmo", "components": {"zvFAPSGizmo": {}}})")->Get<zvFAPSGizmo>();
  }

  /// A movable thing, or a piece of scenery, as a small box.
  Ref<SceneObject> Thing(Vec3 at, bool movable = true) {
    const auto thing = Spawn(
        fmt::format(R"({{"position": [{}, {}, {}], "components": {{"BoxCollider": {{"size": [0.1, 0.1, 0.1]}}}}}})",
                    at.x, at.y, at.z));
    if (movable) {
      // Kinematic, so gravity does not move the thing off the tested point while the physics
      // steps.
      thing->Add<RigidBody>()->SetKinematic(true);
      thing->Add<zvObject>();
    }
    return thing;
  }
  // Writes the gizmo's own input through a reference, so a test can choose a volume without making
  // an item and its identity.
  void Volume(zvGizmoShape shape, float width, float depth, float radius = 1, int resolution = 5) {
    zvGizmoInput& input = gizmo->input();
    input.shape = shape;
    input.width = width;
    input.depth = depth;
    input.radius = radius;
    input.resolution = resolution;
  }
  /// Whether a small movable thing at that point stands in the volume.
  bool Blocks(Vec3 at) {
    const auto thing = Thing(at);
    // The step lets the physics take in the new collider before the volume is queried.
    RunSteps(1);
    const bool blocked = !gizmo->IsGizmoAreaEmpty();
    Destroy(thing);
    // A frame passes after the destruction, so this thing is gone before the next probe and cannot
    // block in its place.
    RunFrames(1);
    return blocked;
  }

  Ref<zvFAPSGizmo> gizmo;
};

TEST_F(Placing, ASquareVolumeIsOneTurnedBoxOfTheItemsSize) {
  // The probes are 0.1 wide and reach 0.05 to each side. At 0.9 one is inside the half width of 1,
  // while at 1.2 its near face is at 1.15, clear of the box. The depth works the same way, with a
  // half depth of 3.
  Volume(zvGizmoShape::SQUARE_DOT, 2, 6);
  EXPECT_TRUE(Blocks({0.9f, 0.5f, 0}));
  EXPECT_FALSE(Blocks({1.2f, 0.5f, 0})) << "2 wide";
  EXPECT_TRUE(Blocks({0, 0.5f, 2.9f}));
  EXPECT_FALSE(Blocks({0, 0.5f, 3.2f})) << "6 deep";
  EXPECT_FALSE(Blocks({0, 1.3f, 0})) << "1 high, lifted by the floor offset";
  // A quarter turn about the up axis lays the depth of 6 along x and the width of 2 along z, so
  // the two probes swap their answers.
  gizmo->Owner()->SetEuler({0, 90, 0});
  EXPECT_TRUE(Blocks({2.9f, 0.5f, 0})) << "turned with the frame";
  EXPECT_FALSE(Blocks({0, 0.5f, 1.2f}));
}

TEST_F(Placing, ACircleVolumeIsARingOfBoxesThatCoversTheDisc) {
  Volume(zvGizmoShape::CIRCLE, 1, 1, 2, 4);
  // The directions lie on the axes, between them and off the 45 degree grid, to find a gap between
  // boxes or a corner that juts out. Even turned cornerwise, the outer probe comes no nearer than
  // about 2.18, against a radius of 2.
  for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 300.0f}) {
    const Vec3 along = AngleAxis(angle, kUp) * kRight;
    EXPECT_TRUE(Blocks(along * 1.9f + Vec3(0, 0.5f, 0))) << angle;
    EXPECT_FALSE(Blocks(along * 2.25f + Vec3(0, 0.5f, 0))) << angle;
  }
  // With no boxes there is nothing to overlap, so even a thing at the very centre does not block.
  Volume(zvGizmoShape::DOT, 1, 1, 2, 0);
  EXPECT_FALSE(Blocks({0, 0.5f, 0})) << "a resolution of 0 makes no boxes";
}

TEST_F(Placing, OnlyBodiesOfTheWorldAndPlacedItemsBlock) {
  Volume(zvGizmoShape::SQUARE, 2, 2);
  // This thing has a collider but neither a body nor a zvObject, as scenery does.
  const auto scenery = Thing({0, 0.5f, 0}, false);
  RunSteps(1);
  EXPECT_TRUE(gizmo->IsGizmoAreaEmpty()) << "static scenery never blocks";
  Destroy(scenery);
  const auto placed = zvFAPSManager::InstantiateById("crate", {0, 0, 0}, kIdentity);
  placed->Add<zvFAPSSpawnInfo>()->source = "desk";
  // Takes away the body that the template gives the crate, so that the check cannot pass because
  // of it.
  Destroy(placed->Get<RigidBody>());
  RunFrames(1);
  EXPECT_FALSE(gizmo->IsGizmoAreaEmpty()) << "a placed item blocks through its spawn record, without a body";
  // The crate's own box reaches up to 0.5 and its lid lies around 0.6, so both are in the volume,
  // yet one record comes back. The asker's name differs from the record's source, \"desk\", and
  // does not filter the result.
  const auto items = gizmo->GetInteractingObjects("mini_Terminal");
  ASSERT_EQ(items.Count(), 1) << "once, though two of its colliders stand there, whoever asks";
  EXPECT_EQ(items[0], placed->Get<zvFAPSSpawnInfo>());
}

TEST_F(Placing, AnItemThatNeedsAFloorIsRefusedOnWaterAndOnMovingThings) {
  gizmo->UpdateFAPSIdentity(zvFAPSManager::GetFileByAssetId("car")->libraryIdentity().As<zvFAPSIdentity>());
  EXPECT_EQ(gizmo->input().shape, zvGizmoShape::SQUARE);
  EXPECT_TRUE(gizmo->input().requireFloor);
  EXPECT_TRUE(gizmo->IsLocked()) << "true: placing is allowed";
  // The conditions are changed one at a time. Water refuses the item although the floor is still
  // reported, a missing floor refuses it out of the water, and that same missing floor stops
  // mattering once the item does not need one.
  gizmo->input().inWater = true;
  EXPECT_FALSE(gizmo->IsLocked());
  gizmo->input().inWater = false;
  gizmo->input().onFloor = false;
  EXPECT_FALSE(gizmo->IsLocked());
  gizmo->input().requireFloor = false;
  EXPECT_TRUE(gizmo->IsLocked());
}

TEST_F(Placing, TheCrosshairTakesItsShapesBlendValues) {
  // A crosshair mesh with the six shapes in its own order.
  const auto mesh = MakeAsset<Mesh>();
  mesh->positions = {kZero, kRight, kForward};
  mesh->indices = {0, 1, 2};
  for (const std::string_view name :
       {zvGizmoBlendShape::GIZMO_WIDTH, zvGizmoBlendShape::GIZMO_DEPTH, zvGizmoBlendShape::GIZMO_RADIUS,
        zvGizmoBlendShape::GIZMO_DOT_RADIUS, zvGizmoBlendShape::GIZMO_DOT_WIDTH, zvGizmoBlendShape::GIZMO_DOT_DEPTH}) {
    // The shapes move no vertex: this test looks at the blend values and not at the deformed mesh.
    mesh->blendShapes.Add({std::string(name), {kZero, kZero, kZero}, {}});
  }
  mesh->Changed();
  // The order of `blends` gives the index used in the cases: 0 and 1 are the square's width and
  // depth, 2 the circle's radius, 3 the dot's radius, 4 and 5 the square dot's width and depth.
  // Reordering them means changing the cases.
  const auto object = Spawn(R"({"components": {"SkinnedMeshRenderer": {}, "zvGizmoBlendShape": {"blends": [
      {"name": "X_Axis.fapsCrosshair_square_MESH1"}, {"name": "Z_Axis.fapsCrosshair_square_MESH1"},
      {"name": "scale.fapsCrosshair_MESH5"}, {"name": "scale.fapsCrosshair_dot_MESH1"},
      {"name": "scaleX.fapsCrosshair_squareDot_MESH1"}, {"name": "scaleY.fapsCrosshair_squareDot_MESH1"}]}}})");
  object->Get<SkinnedMeshRenderer>()->SetSharedMesh(mesh);
  const auto blend = object->Get<zvGizmoBlendShape>();
  RunFrames(1);
  for (const zvGizmoShape shape :
       {zvGizmoShape::CIRCLE, zvGizmoShape::SQUARE, zvGizmoShape::DOT, zvGizmoShape::SQUARE_DOT}) {
    // The four styles share one renderer and one blend component, so whichever shape is chosen,
    // the result is read from the same place.
    gizmo->gizmoStyles.Add({shape, object->Get<Renderer>(), blend});
  }
  const auto identity = Spawn(R"({"components": {"zvFAPSIdentity": {}}})")->Get<zvFAPSIdentity>();
  struct Case {
    zvGizmoShape shape;
    float radius, width, depth;
    int index;
    float value;
  };
  // A case pairs a size with the blend it drives and the value wanted there. A circle of radius 1
  // gives 0 and one of radius 9 gives 50; a dot goes from 0 at 0.3 through 50 at 1.1875 to 100 at
  // 3.
  for (const Case& c :
       {Case{zvGizmoShape::CIRCLE, 9, 1, 1, 2, 50}, Case{zvGizmoShape::CIRCLE, 1, 1, 1, 2, 0},
        Case{zvGizmoShape::SQUARE, 1, 18, 4, 0, 50}, Case{zvGizmoShape::SQUARE, 1, 18, 60, 1, 100},
        Case{zvGizmoShape::DOT, 3, 1, 1, 3, 100}, Case{zvGizmoShape::DOT, 0.3f, 1, 1, 3, 0},
        Case{zvGizmoShape::DOT, 1.1875f, 1, 1, 3, 50}, Case{zvGizmoShape::SQUARE_DOT, 1, 2.375f, 5, 4, 50},
        Case{zvGizmoShape::SQUARE_DOT, 1, 2.375f, 5, 5, 100}}) {
    identity->gizmoParams = {.gizmoShape = c.shape, .radius = c.radius, .width = c.width, .depth = c.depth};
    gizmo->UpdateFAPSIdentity(identity);
    // Reads the value the blend is heading for, not the one it has reached, so no frames need to
    // run between cases.
    EXPECT_NEAR(blend->animations[c.index]->target, c.value, 1e-3) << static_cast<int>(c.shape) << " " << c.index;
  }
  // Nothing is expected after this call: an unknown name has to be passed over without a fault.
  blend->SetBlendParam("no such shape", 10);
}

TEST_F(Placing, ACrosshairShowsOneShapeGreenOrRed) {
  const auto green = MakeAsset<Material>();
  const auto red = MakeAsset<Material>();
  gizmo->unLockedmaterial = green;
  gizmo->lockedMaterial = red;
  const auto circle = Spawn(R"({"components": {"MeshRenderer": {"mesh": "cube"}}})")->Get<Renderer>();
  const auto square = Spawn(R"({"components": {"MeshRenderer": {"mesh": "cube"}}})")->Get<Renderer>();
  // These styles carry no blend component, so showing and colouring must work without one. They
  // are set before the first frame because that frame hides them.
  gizmo->gizmoStyles = {{zvGizmoShape::CIRCLE, circle, nullptr}, {zvGizmoShape::SQUARE, square, nullptr}};
  RunFrames(1);
  EXPECT_FALSE(circle->IsEnabled() || square->IsEnabled()) << "hidden before the first frame";
  // The input still has its starting shape, so the circle is the style that shows.
  gizmo->StartGizmo();
  EXPECT_TRUE(circle->IsEnabled());
  EXPECT_FALSE(square->IsEnabled());
  EXPECT_EQ(circle->SharedMaterial(), green);
  gizmo->LockGizmo();
  EXPECT_EQ(circle->SharedMaterial(), red);
  gizmo->StopGizmo();
  EXPECT_FALSE(circle->IsEnabled());
}

TEST_F(Placing, TheDeskGizmoMovesOnlyInsideItsZoneAndLiesOnTheGroundOrTheWater) {
  const auto desk = Spawn(R"({"position": [0, 0, 0], "components": {"zvSpawnGizmo": {}}})")->Get<zvSpawnGizmo>();
  const auto camera = Spawn(R"({"position": [0, 10, -10], "components": {"Camera": {}, "zvCameraComponent": {}}})");
  desk->gizmoLayers = LayerMask::All();
  RunFrames(1);
  desk->input().moveY = 1;
  // The camera gives the direction: it is not turned, so it looks along z, and a moveY of 1 means
  // towards greater z.
  desk->UpdateLocation(camera->Get<zvCameraComponent>());
  EXPECT_NEAR(desk->targetLoc.z, 0, 1e-5) << "without a zone it never moves";
  EXPECT_NEAR(desk->Owner()->Position().y, 0.1f, 1e-4) << "dropped onto the yard, lifted by the floor offset";
  EXPECT_FALSE(desk->IsValidLoc(nullptr, kZero));

  // The box is 10 on each side around the origin, so its far face is at z = 5. The target must
  // come within 1 of that face in 60 frames and not pass it.
  desk->placementZone = Spawn(R"({"components": {"zvZone": {"zones": [{"pTransform": ".", "checkDistance": false,
      "checkAbove": false, "checkBelow": false, "checkBox": true, "w": 10, "h": 10, "d": 10}]}}})")
                            ->Get<zvZone>();
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    desk->UpdateLocation(camera->Get<zvCameraComponent>());
  }
  EXPECT_GT(desk->targetLoc.z, 4) << "forward, as the view sees it";
  EXPECT_LE(desk->targetLoc.z, 5) << "and never out of the zone";
  EXPECT_TRUE(desk->input().onFloor);
  EXPECT_FALSE(desk->input().inWater);
}

TEST_F(Placing, ALocationListJumpsToOneOfItsSpots) {
  const auto list = Spawn(R"({"components": {"zvFAPSGizmoLocationList": {}}})")->Get<zvFAPSGizmoLocationList>();
  list->spawnLocations = {Spawn(R"({"position": [5, 0, 0]})"), Spawn(R"({"position": [-5, 0, 0]})")};
  RunFrames(1);
  int seen[2] = {0, 0};
  // The spot is picked by chance. If both are equally likely, 20 picks miss one of them about once
  // in 520,000 runs.
  for (int i = 0; i < 20; ++i) {
    list->UpdateLocation();
    ++seen[list->Owner()->Position().x > 0 ? 0 : 1];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_TRUE(list->ValidSpawn());
}

TEST_F(Placing, TheUnderwaterGizmoWantsAPlayerSwimmingInTheSea) {
  const auto player = SceneObject::Create("player")->Add<zvPlayer>();
  player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
  const auto under = Spawn(R"({"components": {"zvFAPSGizmoUnderwater": {}}})")->Get<zvFAPSGizmoUnderwater>();
  EXPECT_FALSE(under->ValidSpawn()) << "no player is active";
  EXPECT_FALSE(under->spawnStarted);
  // With neither a sea nor a swimmer the call must leave the gizmo at the origin, where it was
  // spawned.
  under->UpdateLocation();
  EXPECT_EQ(under->Owner()->Position(), kZero) << "nobody swims in a sea that is missing";
}

// Terminals

TEST_F(Placing, ATerminalsLimitFollowsThePopulationDensity) {
  struct Case {
    float density;
    int limit;
  };
  // The limits grow in proportion to density and reach the full 5 at 80. So 50 gives 50 / 80 * 5 =
  // 3.125, cut to 3, 30 gives 1.875, raised to 2, and 100 goes past the base with 6.25, cut to 6.
  for (const Case& c : {Case{50, 3}, Case{100, 6}, Case{0, 0}, Case{30, 2}, Case{80, 5}}) {
    EXPECT_EQ(zvFAPSMiniTerminal::ScaledLimit(c.density, 5), c.limit) << c.density;
  }
  EXPECT_EQ(zvFAPSMiniTerminal::ScaledLimit(40, 5), 2) << "2.5 rounds to the even 2";
}

/// A terminal placing crates on the yard at density 30, so that two may stand.
class Terminal : public Placing {
 protected:
  Terminal() {
    // Set before the terminal is spawned, so the density is in place when it works out its limit.
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 30);
    // In these references a dot is the terminal's own object, `./spot` is a child, and the name
    // after the colon is the component wanted. The spot lies at x = 6, away from the fixture's own
    // gizmo at the origin.
    const auto object = Spawn(R"({"name": "terminal", "components": {"zvSwitch": {"initialState": false},
        "zvFAPSMiniTerminal": {"item": "crate", "controllerSwitch": ".:zvSwitch", "FAPSGizmo": "./spot:zvFAPSGizmo",
            "availableRenderer": "./ready:MeshRenderer", "unavailableRenderer": "./busy:MeshRenderer"}},
        "children": [{"name": "ready", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "busy", "components": {"MeshRenderer": {"mesh": "cube"}}},
                     {"name": "spot", "position": [6, 0, 0], "components": {"zvFAPSGizmo": {}}}]})");
    terminal = object->Get<zvFAPSMiniTerminal>();
    button = object->Get<zvSwitch>();
    RunFrames(2);
  }
  void PressAndClear() {
    button->SetOn();
    RunFrames(1);
    // Moves what was placed far from the spot at x = 6. The two frames after it let the terminal
    // notice that its volume is empty again.
    for (const auto& info : terminal->spawnedItems) info->Owner()->SetPosition({-6, 0, 3 * terminal->totalSpawned});
    RunFrames(2);
  }
  // Both renderers must agree. A terminal that showed both or neither would count as not ready, so
  // a false result does not prove that the busy one is lit.
  bool Ready() { return terminal->availableRenderer->IsEnabled() && !terminal->unavailableRenderer->IsEnabled(); }

  Ref<zvFAPSMiniTerminal> terminal;
  Ref<zvSwitch> button;
};

TEST_F(Terminal, ItPlacesUpToItsLimitAndShowsWhenItCannot) {
  EXPECT_TRUE(terminal->inited);
  EXPECT_EQ(terminal->maxSpawn, 2);
  EXPECT_TRUE(Ready());
  button->SetOn();
  RunFrames(2);
  ASSERT_EQ(terminal->spawnedItems.Count(), 1);
  EXPECT_EQ(terminal->spawnedItems[0]->source, "mini_Terminal");
  EXPECT_FALSE(Ready()) << "the crate stands on its spot";
  button->SetOn();
  RunFrames(1);
  EXPECT_EQ(terminal->spawnedItems.Count(), 1) << "a press does nothing while it stands there";
  // The crate is moved, not destroyed: it frees the spot but still counts, which is why the next
  // placing brings the total to 2.
  terminal->spawnedItems[0]->Owner()->SetPosition({-6, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(Ready()) << "pushed off";
  PressAndClear();
  EXPECT_EQ(terminal->totalSpawned, 2);
  EXPECT_FALSE(Ready()) << "at the limit";
  button->SetOn();
  EXPECT_EQ(terminal->totalSpawned, 2);
  // The total counts the items that still stand, not those ever placed: it falls from 2 to 1 and
  // makes room for another.
  Destroy(terminal->spawnedItems[0]->Owner());
  RunFrames(2);
  EXPECT_TRUE(Ready()) << "one broke";
  EXPECT_EQ(terminal->totalSpawned, 1);
}

// Covers an item that goes without being destroyed. The crate still exists after it breaks, so a
// terminal that looked only for destroyed objects would stay at its limit of 2.
TEST_F(Terminal, ACrateThatBreaksFreesItsPlaceThoughItIsOnlySwitchedOff) {
  button->SetOn();
  RunFrames(1);
  terminal->spawnedItems[0]->Owner()->SetPosition({-6, 0, 0});
  RunFrames(2);
  PressAndClear();
  ASSERT_EQ(terminal->totalSpawned, 2);
  ASSERT_FALSE(Ready()) << "at the limit";
  // As the town's crate does, it bursts into its boards, which leave it, and is switched off.
  const Ref<SceneObject> crate = terminal->spawnedItems[0]->Owner();
  const auto breakable = crate->Add<zvBreakableObject>();
  const auto boards = Spawn(R"({"name": "boards", "active": false})");
  boards->SetParent(crate);
  crate->Add<zvSmashCrate>()->smashEntity = boards;
  // The components were added to a crate already in play, so a frame runs to start them before the
  // break.
  RunFrames(1);
  breakable->BreakObject();
  RunFrames(2);
  EXPECT_FALSE(crate->IsActive()) << "a broken crate is switched off";
  EXPECT_TRUE(Ready()) << "and no longer counts";
  EXPECT_EQ(terminal->totalSpawned, 1);
  button->SetOn();
  RunFrames(1);
  EXPECT_EQ(terminal->totalSpawned, 2) << "the next press places again";
}

TEST_F(Placing, APortableSpawnerKeepsPlacingWithNoLimit) {
  const auto spawner =
      Spawn(R"({"components": {"zvFAPSPortableController": {"item": "crate"}}})")->Get<zvFAPSPortableController>();
  // Uses the fixture's gizmo at the origin and hands it over before Init.
  spawner->FAPSGizmo = gizmo;
  spawner->Init();
  for (int i = 0; i < 10; ++i) {
    spawner->AttemptSpawn();
    ASSERT_EQ(spawner->spawnedItems.Count(), i + 1);
    // The crates are lined up 2 apart at x = -10, so they do not touch each other and the volume
    // is clear for the next attempt.
    spawner->spawnedItems.Last()->Owner()->SetPosition({-10, 0, 2.0f * i});
    RunFrames(1);
  }
  EXPECT_EQ(spawner->spawnedItems.Last()->source, "portable_device");
  // The first of these two attempts places the eleventh crate. Nothing moves it away, so the
  // second finds the volume taken and the total stays at 11.
  spawner->AttemptSpawn();
  spawner->AttemptSpawn();
  EXPECT_EQ(spawner->totalSpawned, 11) << "but only while the volume is empty";
  spawner->item = "boat";
  // Init can run again after the item changes, and looks the new id up in the catalogue.
  spawner->Init();
  EXPECT_EQ(spawner->item, "") << "an item that the catalogue lacks";
}

// Disks

TEST_F(Placing, ADiskUnlocksWhatItListsOnceAndIsHiddenWhenAllIsEarned) {
  // One of the disk's two items is unlocked beforehand, so collecting it has just the car left to
  // give and one event to raise.
  zvSavedInformation::UnlockFAPSDiskById("crate");
  const auto make = [&] {
    return Spawn(R"({"components": {"zvCollectableIdentity": {"assetId": "disk_things", "collectableType": "FAPS"},
        "zvCollectableFAPSDisk": {"requiredItems": ["car", "crate"]}}})");
  };
  const auto disk = make();
  RunFrames(1);
  const auto component = disk->Get<zvCollectableFAPSDisk>();
  EXPECT_TRUE(component->IsLocked());
  int events = 0;
  zvSavedInformation::GetInstance()->OnUpdateUnlockedFAPSItems.Add([&events] { ++events; });
  component->OnCollectObject();
  EXPECT_TRUE(zvSavedInformation::IsFAPSDiskUnlocked("car"));
  EXPECT_EQ(events, 1) << "the crate was unlocked already";
  EXPECT_TRUE(component->unlocked());
  component->OnCollectObject();
  EXPECT_EQ(events, 1) << "a disk whose items are all unlocked gives nothing";
  // The second disk is made from the same data, but by the time it starts both of its items are
  // unlocked, so it switches itself off.
  const auto again = make();
  RunFrames(1);
  EXPECT_FALSE(again->IsActiveSelf()) << "not shown again";

  const auto empty = Spawn(R"({"components": {"zvCollectableFAPSDisk": {"requiredItems": ["car", ""]}}})");
  RunFrames(1);
  EXPECT_TRUE(empty->IsActiveSelf()) << "an empty id is locked for ever";
}

// Prop controllers

/// Each controller on a bare object, fed by a keyboard player.
class ModelledInput : public EngineTest {
 protected:
  // The controllers get their player as an argument of ProcessInput, so no hand or held prop is
  // needed, and the keyboard bindings let key and mouse events drive the actions.
  ModelledInput() {
    player = SceneObject::Create("player")->Add<zvPlayer>();
    player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
  }
  Ref<zvPlayer> player;
};

TEST_F(ModelledInput, AButtonSaysItWasPressedUntilTheLateUpdateAndSinksWithItsAction) {
  const auto object = Spawn(R"({"components": {"zvPhysicalButtonPropController": {"buttonActionName": "GizmoPlace",
      "physicalButton": "./cap"}}, "children": [{"name": "cap", "position": [0.01, 0, 0.02]}]})");
  const auto button = object->Get<zvPhysicalButtonPropController>();
  int presses = 0;
  button->OnPress.Add([&presses] { ++presses; });
  MouseDown();
  RunFrames(1);
  // The release takes effect with the next frame, so the ProcessInput that follows still sees the
  // button fully down.
  MouseUp();
  button->ProcessInput(player);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(button->input.wasPressed);
  EXPECT_FLOAT_EQ(button->input.pressValue, 1);
  button->UpdateButtonVisual();
  // The cap sinks by 0.006 along y at full press and keeps its own x and z, so its resting place
  // need not be the origin.
  EXPECT_EQ(object->Find("cap")->LocalPosition(), Vec3(0.01f, -0.006f, 0.02f));
  RunFrames(1);
  // A second pass with the button up neither raises OnPress again nor clears wasPressed. Clearing
  // is left to the late update, so code that runs later in the frame can still see the press.
  button->ProcessInput(player);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(button->input.wasPressed) << "until the next late update";
  button->ProcessLateUpdate(nullptr);
  EXPECT_FALSE(button->input.wasPressed);
  EXPECT_EQ(object->Find("cap")->LocalPosition(), Vec3(0.01f, 0, 0.02f)) << "back at rest";
}

TEST_F(ModelledInput, SticksTiltTwentyDegreesAtFullAndReadRollAndThrottleByDefault) {
  const auto object =
      Spawn(R"({"components": {"zvPhysicsStickPropController": {"XTransform": "./x", "YTransform": "./y"}},
      "children": [{"name": "x"}, {"name": "y"}]})");
  const auto stick = object->Get<zvPhysicsStickPropController>();
  const ButtonAction* roll = player->Actions->Find("DroneRollRight");
  const ButtonAction* throttle = player->Actions->Find("DroneThrottleIncrease");
  ASSERT_TRUE(roll && throttle);
  // Full deflection is set by hand, so the tilt is tested without the player. X turns its part by
  // 20 degrees about y, and Y turns its part by -20 about x.
  stick->input = {1, 1};
  stick->UpdateButtonVisual();
  EXPECT_TRUE(NearlyEqual(object->Find("x")->LocalRotation(), FromEuler(0, 20, 0)));
  EXPECT_TRUE(NearlyEqual(object->Find("y")->LocalRotation(), FromEuler(-20, 0, 0)));
  // This replaces the values set by hand with what the player's actions read.
  stick->ProcessInput(player);
  EXPECT_EQ(stick->input.X, player->Actions->DroneRoll.Value()) << "empty names read roll";
  EXPECT_EQ(stick->input.Y, player->Actions->DroneThrottle.Value()) << "and throttle";
}

TEST_F(ModelledInput, ARemoteSwitchesItsLight) {
  const auto remote = Spawn(R"({"components": {"zvRemotePropController": {}}})")->Get<zvRemotePropController>();
  const auto lamp = Spawn(R"({"name": "lamp"})");
  remote->_light = lamp;
  KeyDown(Key::L);
  RunFrames(1);
  remote->ProcessInput(player);
  EXPECT_FALSE(lamp->IsActiveSelf());
  // The key stays down over this frame. The light changes on the press and not on the held state,
  // so it must not flip back.
  RunFrames(1);
  remote->ProcessInput(player);
  EXPECT_FALSE(lamp->IsActiveSelf()) << "held, not pressed again";
  KeyUp(Key::L);
  // The release needs a frame of its own: the next key down is then seen as a new press, which
  // turns the lamp on again.
  RunFrames(1);
  KeyDown(Key::L);
  RunFrames(1);
  remote->ProcessInput(player);
  EXPECT_TRUE(lamp->IsActiveSelf());
  KeyUp(Key::L);
}

}  // namespace
}  // namespace game
