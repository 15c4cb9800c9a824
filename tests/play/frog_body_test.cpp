/*
 * Watches the body of a frog picked by the keys: its skin and limbs when limp, its eyelids when
 * idle and its feet when walking. Setup leaves the frog standing in the town, and each test then
 * reads the active rig, its face or its foot steps while the game runs.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/body/pose/character_face.h"
#include "game/body/pose/foot_steps.h"
#include "game/body/ragdoll.h"
#include "game/body/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_asset.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog standing in the town, watched for what its body does.
class FrogBody : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    // Set before the first Space, so the setting is in force when the player joins.
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Press(Key::Space);
    const auto players = zvPlayerManagement::Instance()->players;
    // Must hold before the first player is indexed below.
    ASSERT_EQ(players.Count(), 1);
    RunSeconds(1);
    Press(Key::Space);  // picks the green frog on the first plinth
    frog = players[0]->avatar;
    ASSERT_TRUE(frog);
    RunSeconds(1);
  }

  // Ask again after a change of state rather than keeping the result, since going limp puts
  // another rig in control.
  Ref<zvCharacterRig> Rig() const { return frog->rigManager()->activeRig; }
  /// The skin of the body, as worn.
  Ref<SkinnedMeshRenderer> Skin() const {
    for (const auto& piece : frog->rigManager()->GetAllInChildren<zvWRAPSAsset>()) {
      // Several pieces can be worn at once, so the id, a present skin and the name of its object
      // must all match.
      if (piece->id == "frog_skin" && piece->skin.skin && piece->skin.skin->Owner()->Name() == "body")
        return piece->skin.skin;
    }
    return nullptr;
  }

  Ref<zvAvatar> frog;
};

TEST_F(FrogBody, ALimpFrogsSkinFollowsItsLimbsToTheGround) {
  Press(Key::Space);
  RunSeconds(2.5);
  const auto ragdoll = Rig()->ragdollController() ? Rig()->ragdollController()->ragdoll() : nullptr;
  ASSERT_TRUE(ragdoll) << "the ragdoll rig is in control";
  for (const auto& limb : ragdoll->limbs) {
    // A kinematic body would be held in place by code; these must be left to physics for the frog
    // to fall.
    EXPECT_FALSE(limb->body()->IsKinematic()) << limb->limbName();
    EXPECT_EQ(limb->Owner()->Layer(), LayerByName("RagdollDeactivated"));
  }
  const auto skin = Skin();
  ASSERT_TRUE(skin && skin->IsLive());
  EXPECT_EQ(skin->bones, Rig()->bones) << "the skin hangs on the limbs";
  EXPECT_LT(Distance(skin->WorldBounds().center, ragdoll->rootLimb->Owner()->Position()), 0.8f);
  for (const auto& piece : frog->rigManager()->GetAllInChildren<zvWRAPSAsset>()) {
    if (!piece->skin.skin || !piece->skin.skin->IsLive()) continue;
    for (const auto& bone : piece->skin.skin->bones) {
      EXPECT_TRUE(Rig()->bones.Contains(bone)) << piece->id << " stays on";
    }
  }
  Picture("frog_body_limp");
}

TEST_F(FrogBody, TheFrogBlinks) {
  const auto face = Rig()->GetAllInChildren<zvCharacterFace>();
  ASSERT_EQ(face.Count(), 1);
  const auto lids = face[0]->Get<SkinnedMeshRenderer>();
  // Blinks come at their own time, hence the long wait for a shut lid and the short one for its
  // opening.
  EXPECT_TRUE(RunUntil([&] { return lids->BlendShapeWeight("leftEyeTop") > 95; }, 9)) << "shut";
  EXPECT_TRUE(RunUntil([&] { return lids->BlendShapeWeight("leftEyeTop") < 30; }, 1)) << "and open again";
}

TEST_F(FrogBody, AWalkingFrogPutsBothFeetDown) {
  OrderedMap<std::string, int> landings;
  OrderedMap<std::string, bool> wasDown;
  for (int frame = 0; frame < 150; ++frame) {
    KeyDown(Key::W);
    RunFrames(1);
    const auto steps = Rig()->Get<zvRigFootSteps>();
    if (!steps) continue;
    for (const auto& [name, foot] : steps->feetByName) {
      // Counts only the change from up to down: up, down, down, up, down makes two landings. The
      // state is stored after this comparison, or no change would ever show.
      if (foot->isGrounded && !wasDown.Get(name)) ++landings[name];
      wasDown.Set(name, foot->isGrounded);
    }
  }
  KeyUp(Key::W);
  // A foot gets an entry only when it lands, so one that never came down would leave the count at
  // 1.
  ASSERT_EQ(landings.Count(), 2);
  for (const auto& [name, count] : landings) EXPECT_GE(count, 2) << name;
}

}  // namespace
}  // namespace game
