#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/creatures/creature_walking_avatar_controller.h"
#include "game/npc/creatures/agent_animator.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(Play, VoverizUnderSnowFromItsStartItsMiddleAndItsFarm) {
  zvSaveSystem::SetPlatformDefaults();
  EnterScene("Snow_Core");
  Press(Key::Space);  // Joins, and the join sign goes.
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(6);  // One crowd pig a second.
  int crowdPigs = 0;
  for (const auto& agent : FindAllInScenes<zvAgentCrowd>()) {
    if (agent->Get<zvPigAnimator>()) ++crowdPigs;
  }
  EXPECT_EQ(crowdPigs, 4) << "the pen's crowd";
  // The bot pigs are sent about the pen, and take the pig's movement controller to go.
  RunSeconds(10);
  List<std::pair<Ref<zvAvatar>, Vec3>> sentPigs;
  for (const auto& avatar : FindAllInScenes<zvAvatar>()) {
    const auto walker = avatar->controllerManager()->activeController;
    if (avatar->IsBot() && walker.Is<zvPigMovementAvatarController>())
      sentPigs.Add({avatar, avatar->controllerManager()->GetCorePosition()});
  }
  EXPECT_EQ(sentPigs.Count(), 2);
  // And they walk there: their clips play in place, and the walk itself carries them.
  RunSeconds(2);
  float farthest = 0;
  for (const auto& [pig, from] : sentPigs) {
    if (pig)
      farthest = std::max(farthest, Length(ProjectOnPlane(pig->controllerManager()->GetCorePosition() - from, kUp)));
  }
  EXPECT_GT(farthest, 1.5f) << "a sent pig goes some 1.5 m a second";
  PictureFrom("snow_core_start", {4, 3, -16}, {0, 1, -2});
  PictureFrom("snow_core_middle", {-20, 14, -40}, {10, 0, 10});
  PictureFrom("snow_core_farm", {128, 9, -96}, {140, 0, -55});
}

}  // namespace
}  // namespace game
