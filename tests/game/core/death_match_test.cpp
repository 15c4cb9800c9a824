/*
 * Plays short matches between three frogs and checks when deaths are counted, when the match ends
 * and who is credited with a win. Deaths are caused by switching a frog's active controller, the
 * match notices them as frames run, and wins are read back from the saved game mode. The managers
 * and the floor are spawned before the frogs, and the match last, so it starts with its players in
 * place.
 */
#include "game/core/versus/death_match_system.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/scenes/scene_loading.h"
#include "game/save/saved_game_mode.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Three frogs that players drive, on a floor, with the managers that a match waits for.
class DeathMatch : public EngineTest {
 protected:
  // The match is added once the frogs have an entity, are marked as player controlled and have the
  // walking controller active.
  DeathMatch() {
    for (std::string_view managers : {"managers/objects", "managers/wraps", "managers/items", "managers/players"}) {
      Spawn(fmt::format(R"({{"template": "{}"}})", managers));
    }
    Spawn(R"({"components": {"zvAvatarEntityManager": {}, "zvBotManager": {}}})");
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    for (int place = 0; place < 3; ++place) {
      const auto frog = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(place * 4.0f, 0, 0), kIdentity);
      frog->Init();
      frog->SetEntity(zvAvatarEntity::GetEntity(Profile(fmt::format("frog_{}", place))));
      frog->isControlledByPlayer = true;
      frog->controllerManager()->SetActiveController("walking_controller");
      frogs.Add(frog);
    }
    match = Spawn(R"({"components": {"zvDeathMatchSystem": {}}})")->Get<zvDeathMatchSystem>();
  }

  Ref<zvIPACSAvatarProfile> Profile(std::string_view id) {
    WriteContent(fmt::format("data/{}.json", id),
                 fmt::format(R"({{"type": "zvIPACSAvatarProfile", "avatarid": "{}", "anatomy": ["skin_green"]}})", id));
    return Load<zvIPACSAvatarProfile>(id);
  }
  void Kill(int frog) { frogs[frog]->controllerManager()->SetActiveController("death_controller"); }
  void Hide(int frog) { frogs[frog]->controllerManager()->SetActiveController("hidden_controller"); }
  int Wins(std::string_view id) {
    const auto& winners = zvSavedGameMode::GetInstance()->gameModeData.winners;
    // The winners table can be null before a win is recorded, and an id can be absent from it;
    // both read as zero wins.
    const int* wins = winners ? winners->Find(std::string(id)) : nullptr;
    return wins ? *wins : 0;
  }
  /// Past the managers' start and the match's grace.
  void PastTheGrace() {
    RunSeconds(zvSceneLoading::Instance()->minimumLoadScreenTime + zvDeathMatchSystem::kGraceSeconds + 0.5);
  }

  List<Ref<zvAvatar>> frogs;
  Ref<zvDeathMatchSystem> match;
};

TEST_F(DeathMatch, NothingIsCountedInTheFirstThreeSecondsOfTheMatch) {
  RunSeconds(zvSceneLoading::Instance()->minimumLoadScreenTime + 0.5);
  ASSERT_TRUE(match->hasStarted);
  Kill(0);
  // Measured from the end of the minimum load time, this stops at the grace minus half a second.
  // The further 1.5 seconds end one second past it.
  RunSeconds(zvDeathMatchSystem::kGraceSeconds - 1);
  EXPECT_EQ(match->currentDeadPlayers, 0) << "a death in the grace is not yet counted";
  RunSeconds(1.5);
  EXPECT_EQ(match->currentLivePlayers, 2);
  EXPECT_EQ(match->currentDeadPlayers, 1) << "it is counted once the grace is over";
}

TEST_F(DeathMatch, TheLastFrogStandingWinsOnceAndLaterDeathsChangeNothing) {
  PastTheGrace();
  ASSERT_EQ(match->currentLivePlayers, 3);
  Kill(0);
  RunFrames(2);
  EXPECT_EQ(match->currentLivePlayers, 2);
  EXPECT_EQ(match->currentDeadPlayers, 1);
  EXPECT_FALSE(match->hasEnded) << "two still stand";
  Kill(1);
  RunFrames(2);
  EXPECT_EQ(match->currentDeadPlayers, 2);
  EXPECT_TRUE(match->hasEnded);
  EXPECT_EQ(Wins("frog_2"), 1);
  // With the winner dead as well no frog stands, yet the dead count stays at 2 and the win is
  // neither taken back nor given again.
  Kill(2);
  RunFrames(2);
  EXPECT_EQ(match->currentDeadPlayers, 2) << "an ended match counts no more";
  EXPECT_EQ(Wins("frog_2"), 1);
}

TEST_F(DeathMatch, AHiddenFrogCountsAsDeadAndCanMakeAnotherTheWinner) {
  PastTheGrace();
  Hide(0);
  Kill(1);
  RunFrames(2);
  EXPECT_TRUE(match->hasEnded);
  EXPECT_EQ(Wins("frog_2"), 1);
  EXPECT_EQ(Wins("frog_0"), 0) << "hiding is not surviving";
}

TEST_F(DeathMatch, TwoDyingInOneFrameLeaveNoWinner) {
  PastTheGrace();
  Kill(0);
  RunFrames(2);
  // Both die before another frame runs, so the match goes from two living frogs straight to none
  // and never sees a single survivor. It then stays open instead of picking one of the dead.
  Kill(1);
  Kill(2);
  RunFrames(2);
  EXPECT_EQ(match->currentLivePlayers, 0);
  EXPECT_FALSE(match->hasEnded);
  for (std::string_view id : {"frog_0", "frog_1", "frog_2"}) EXPECT_EQ(Wins(id), 0) << id;
}

}  // namespace
}  // namespace game
