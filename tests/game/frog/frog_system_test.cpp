/*
 * Checks how a `zvFrogSystem` gathers its parts and passes its scale on to body, skin and ragdoll,
 * and how NPC markers, the pig maker and cloned materials do their work. Most tests spawn a small
 * hierarchy from JSON, let it start and then read the references, sizes and registry entries it
 * produced. The scale moves both ways: the system takes it from the frog in a frame, and
 * `ScaleFrog` writes it back to the frog at once.
 */
#include "game/frog/player/frog_system.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/cloned_material.h"
#include "game/frog/player/npc_player.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {
namespace {

using FrogSystem = FrogTest;

TEST_F(FrogSystem, StartingFindsOnlyWhatIsNotAuthored) {
  // Both children have a follow camera, and the one that isn't referenced comes first. A search
  // that overwrote the authored reference would end up with "found".
  const auto root = Spawn(R"({"name": "frog", "components": {"zvFrogPlayer": {}}, "children": [
      {"name": "system", "components": {"zvFrogSystem": {"followCamera": "./authored"}}, "children": [
        {"name": "found", "components": {"zvFollowCamera": {}, "zvCharacterControls": {}}},
        {"name": "authored", "components": {"zvFollowCamera": {}}}]}]})");
  const auto system = root->Find("system")->Get<zvFrogSystem>();
  system->StartFrog();
  EXPECT_TRUE(system->started);
  EXPECT_EQ(system->frogPlayer, root->Get<zvFrogPlayer>());
  EXPECT_EQ(system->followCamera->Owner()->Name(), "authored");
  EXPECT_EQ(system->fControls->Owner()->Name(), "found");
  EXPECT_FALSE(system->fRagdoll) << "what is missing stays empty";

  root->Get<zvFrogPlayer>()->frogScale = 2;
  RunFrames(1);
  EXPECT_EQ(system->frogScale, 2);
  // No frame runs after this call, so the new scale has to reach the player directly.
  system->ScaleFrog(0.5f);
  EXPECT_EQ(root->Get<zvFrogPlayer>()->frogScale, 0.5f);
}

TEST_F(FrogSystem, TheTinyPigIsHalfAFrogAndItsBodyAnimationAndRagdollFollow) {
  // The box is 1 m thick with its centre at -0.5, so its top lies at height 0, where the frogs
  // stand.
  Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}})");
  const auto frog = AddNPC();
  const auto pig =
      Spawn(R"({"template": "rooms/balance_room/others/tiny_pig", "position": [3, 0, 0]})")->Get<zvFrogData>();
  ASSERT_TRUE(pig);
  pig->AwakenNPC();
  // Both bodies need time to settle on their feet, since head heights are compared below.
  RunSeconds(1.5);
  const auto system = [](const Ref<zvFrogData>& someone) { return someone->Owner()->GetInChildren<zvFrogSystem>(); };
  ASSERT_TRUE(system(frog) && system(pig));
  EXPECT_EQ(system(pig)->frogScale, 0.5f) << "taken from the pig";
  EXPECT_EQ(pig->character()->frogScale, 0.5f);
  EXPECT_EQ(pig->character()->Owner()->LocalScale(), Vec3(0.5f)) << "its body and capsule";
  EXPECT_EQ(pig->characterAnimation()->Owner()->LocalScale(), Vec3(0.5f)) << "its animated skin";
  const auto ragdoll = pig->ragdollController();
  const auto full = frog->ragdollController();
  EXPECT_EQ(ragdoll->rootLimb->Owner()->LocalScale(), Vec3(0.5f)) << "its limbs";
  // Mass goes with the scale itself, not with volume: at half size a limb keeps half its mass, not
  // an eighth.
  EXPECT_NEAR(ragdoll->headLimb->GetBody()->Mass(), 0.5f * ragdoll->headLimb->origionalMass, 1e-4f);
  EXPECT_LT(Distance(ragdoll->headLimb->cj->ConnectedAnchor(), 0.5f * ragdoll->headLimb->origionalAnchor), 1e-5f);
  // Kept to compare with the height after the ragdoll has been entered and left again.
  const float head = ragdoll->headLimb->GetPosition().y;
  EXPECT_NEAR(head, 0.5f * full->headLimb->GetPosition().y, 0.1f) << "its head at half a frog's height";
  EXPECT_EQ(system(frog)->frogScale, 1) << "a frog keeps its size";
  EXPECT_EQ(full->rootLimb->Owner()->LocalScale(), Vec3(1));

  // Limp, its limbs stay joined at its size, and it stands up again at that size.
  ragdoll->EnterRagdoll();
  RunSeconds(2);
  for (const auto& limb : ragdoll->limbUnits) {
    // A limb without a joint, or whose joint has no connected body, has no second anchor to
    // compare with.
    if (!limb->cj || !limb->cj->ConnectedBody()) continue;
    // Each anchor is local to its own body, so both are brought into world space first. There they
    // should meet within 5 cm; an anchor left at full size would pull them apart.
    EXPECT_LT(Distance(limb->Owner()->PointToWorld(limb->cj->anchor),
                       limb->cj->ConnectedBody()->Owner()->PointToWorld(limb->cj->ConnectedAnchor())),
              0.05f)
        << limb->Owner()->Name();
  }
  ragdoll->ExitRagdoll();
  RunSeconds(2);
  EXPECT_FALSE(ragdoll->IsRagdoll());
  EXPECT_NEAR(ragdoll->headLimb->GetPosition().y, head, 0.1f) << "up again, as small";
}

TEST_F(FrogSystem, AMarkerMakesItsNPCOnceWhetherOrNotTheTemplateIsAFrog) {
  // Two small templates are written for this test: one with frog data, one with nothing but a
  // name.
  WriteContent("templates/test/npc_frog.json", R"({"name": "npc frog", "components": {"zvFrogData": {}}})");
  WriteContent("templates/test/not_a_frog.json", R"({"name": "rock"})");
  const auto npcMarker =
      Spawn(R"({"position": [4, 0, 0], "components": {"zvNPCPlayer": {"avatarPrefab": "test/npc_frog"}}})")
          ->Get<zvNPCPlayer>();
  const auto rockMarker =
      Spawn(R"({"components": {"zvNPCPlayer": {"avatarPrefab": "test/not_a_frog"}}})")->Get<zvNPCPlayer>();
  RunFrames(1);
  ASSERT_TRUE(npcMarker->hasAvatar && npcMarker->frogPlayer);
  const auto npc = npcMarker->frogPlayer.As<zvFrogData>();
  EXPECT_TRUE(npc->isNPC && npc->frogStarted);
  EXPECT_EQ(npc->Owner()->Position(), Vec3(4, 0, 0));
  EXPECT_FALSE(npc->frogMaterial) << "an empty material leaves the frog's own";
  EXPECT_TRUE(Registry()->NPCFrogs.Contains(npc));

  // `hasAvatar` says that the template was spawned, not that it was a frog. Without it the rock's
  // marker would have no sign that its work is done.
  EXPECT_TRUE(rockMarker->hasAvatar && !rockMarker->frogPlayer);
  // Counts all objects in the scenes, so a second avatar of either kind would show.
  const int rocks = FindAllInScenes<SceneObject>().Count();
  rockMarker->MakeAvatar();
  npcMarker->MakeAvatar();
  EXPECT_EQ(FindAllInScenes<SceneObject>().Count(), rocks) << "never again";
}

TEST_F(FrogSystem, AControlledNPCRemembersItsPlayer) {
  const auto player = AddPlayer(2);
  const auto rider = AddFrog(player);
  const auto marker = SceneObject::Create("marker")->Add<zvNPCPlayer>();
  // The marker isn't handed the player; it gets the frog under the key "frog" and has to take the
  // player from it.
  marker->ActivatePlayerControl(Value::MakeTable({{"frog", Ref<zvFrogPlayer>(rider)}}));
  EXPECT_TRUE(marker->isControlled);
  EXPECT_EQ(marker->player, player);
  // An empty value is enough to let go, and the player is forgotten along with the flag.
  marker->DeactivatePlayerControl({});
  EXPECT_FALSE(marker->isControlled || marker->player);
}

TEST_F(FrogSystem, APigMakerPutsAMarkerBelowItselfThatWakesAPigThere) {
  const auto maker = Spawn(R"({"name": "maker", "position": [0, 0, 3], "components": {"zvPigMaker": {}}})");
  // Two things must happen before there is a pig: the maker makes its marker, and the marker makes
  // its avatar.
  RunFrames(2);
  const auto marker = maker->GetInChildren<zvNPCPlayer>();
  ASSERT_TRUE(marker && marker->frogPlayer);
  const auto pig = marker->frogPlayer.As<zvFrogData>();
  EXPECT_FALSE(pig->isFrog());
  EXPECT_TRUE(pig->isNPC && pig->frogStarted);
  // The pig stands at the maker's world position, so the marker below the maker adds no offset.
  EXPECT_EQ(pig->Owner()->Position(), Vec3(0, 0, 3));
  EXPECT_TRUE(Registry()->pigs.Contains(pig));
}

TEST_F(FrogSystem, AClonedMaterialSkinsItsRenderersAndTheBreakableBelowIt) {
  // The breakable sits on "b" and isn't listed among the renderers, so it has to be found in the
  // hierarchy.
  const auto piece =
      Spawn(R"({"components": {"zvClonedMaterial": {"renderers": ["./a:MeshRenderer", "./b:MeshRenderer"]}},
      "children": [{"name": "a", "components": {"MeshRenderer": {}}}, {"name": "b", "components": {"MeshRenderer": {},
      "zvPhysicsV2.zvBreakableObject": {}}}]})");
  const auto skin = Load<Material>("glossy");
  // Without this, a material that failed to load would compare equal to renderers left empty.
  ASSERT_TRUE(skin);
  piece->Get<zvClonedMaterial>()->SetClonedMaterial(skin);
  for (const auto& renderer : piece->GetAllInChildren<MeshRenderer>()) EXPECT_EQ(renderer->SharedMaterial(), skin);
  EXPECT_EQ(piece->GetInChildren<zvPhysicsV2::zvBreakableObject>()->broadcastSkin, skin);
}

}  // namespace
}  // namespace game
