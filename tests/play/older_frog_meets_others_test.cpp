#include "game/frog/player/frog_system.h"
#include "game/frog/player/npc_player.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

class OlderFrogMeetsOthers : public OlderFrogPlay {
 protected:
  /// The NPC made by the room's marker of that name.
  static Ref<zvFrogData> Made(std::string_view marker) {
    const auto object = Find(marker);
    const auto npc = object ? object->Get<zvNPCPlayer>() : nullptr;
    return npc && npc->frogPlayer ? npc->frogPlayer.As<zvFrogData>() : nullptr;
  }
  static bool Limp(const Ref<zvFrogData>& frog) {
    const auto ragdoll = frog->ragdollController();
    return ragdoll && ragdoll->IsRagdoll();
  }
  static bool Wears(const Ref<zvFrogData>& frog, std::string_view slot, std::string_view accessory) {
    const auto target = frog->frog->Owner()->Find(fmt::format("**/{}", slot));
    return target && target->Find(accessory);
  }
  Vec3 Of(const Ref<zvFrogData>& other) const { return other->character()->GetBody()->Position(); }
};

TEST_F(OlderFrogMeetsOthers, TheCopWearsHisCapAndSunglassesAndTheMimeHerBeret) {
  WakeByPad();
  const auto cop = Made("cop");
  const auto mime = Made("mime");
  ASSERT_TRUE(cop && mime);
  EXPECT_TRUE(cop->isNPC && cop->frogStarted);
  EXPECT_TRUE(Wears(cop, "hatTarget", "nypdhat"));
  EXPECT_TRUE(Wears(cop, "faceTarget", "sunglasses"));
  EXPECT_TRUE(Wears(mime, "hatTarget", "beret"));
  EXPECT_FALSE(Wears(Made("plain frog 1"), "hatTarget", "beret"));
  for (const std::string_view name : {"plain frog 1", "plain frog 2", "tiny pig", "zombie pig"}) {
    SCOPED_TRACE(name);
    const auto npc = Made(name);
    ASSERT_TRUE(npc);
    EXPECT_TRUE(npc->frogStarted);
  }
  EXPECT_TRUE(Made("tiny pig")->disableRide);
  EXPECT_FALSE(Made("tiny pig")->isFrog());
  const auto pigMarker = Find("pig maker")->GetInChildren<zvNPCPlayer>();
  ASSERT_TRUE(pigMarker && pigMarker->frogPlayer) << "the pig maker's pig";
  EXPECT_TRUE(pigMarker->frogPlayer->IsNormalPig());

  // Walk up to them and look.
  WalkTo({47, 0, 14});
  TurnCameraToward(-kForward);
  Picture("older_frog_meets_the_cop_and_the_mime");
}

TEST_F(OlderFrogMeetsOthers, OnlyThePensPigIsAZombieAndItChasesAFrogWithinTenMetres) {
  WakeByPad();
  const auto zombie = Made("zombie pig");
  ASSERT_TRUE(zombie);
  for (const std::string_view name : {"cop", "mime", "plain frog 1", "plain frog 2", "tiny pig"}) {
    EXPECT_FALSE(Made(name)->zombieEnabled) << name;
  }
  const Vec3 penned = Of(zombie);
  RunSeconds(2);
  EXPECT_LT(Distance(Of(zombie), penned), 0.3f) << "no frog near, it stays";

  // Stand by the pen's gate, 7 m from the pig: it comes out after the frog.
  WalkTo({51, 0, -19});
  TurnCameraToward(-kForward);
  const float before = Distance(Of(zombie), Where());
  EXPECT_GT(before, 10) << "out of its reach at the gate's far side";
  WalkTo({51, 0, -24});
  ASSERT_TRUE(RunUntil([&] { return Distance(Of(zombie), Where()) < 2 || Limp(frog); }, 10)) << "it chases";
  Picture("older_frog_chased_by_the_zombie_pig");
}

}  // namespace
}  // namespace game
