#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/npc/creatures/mesh_agent.h"
#include "game/npc/creatures/zombie_controller.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// Bloody Voveriz as a visitor sees it.
class BloodyVoveriz : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("Blood_Core");
  }
};

TEST_F(BloodyVoveriz, TheTownAtNightWithItsGraveyardLooksTheWorldWithinTheBudgetOfAView) {
  EXPECT_EQ(FindAllInScenes<zvZombieController>().Count(), 12);
  RunSeconds(12);
  EXPECT_EQ(FindAllInScenes<zvAgentCrowd>().Count(), 10) << "one skeleton a second";
  const Viewpoint views[] = {{"graveyard", {-96, 3, 58}, 0, 12},
                             {"crypt", {-96, 2, 70}, 0, 5},
                             {"start", {1.5f, 2, -12}, 0, 5},
                             {"skeletons", {0, 7, -165}, 0, 45}};
  LookWithinTheBudget("blood", views);
}

}  // namespace
}  // namespace game
