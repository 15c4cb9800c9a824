/*
 * Walks the green frog through the old station's three doors and checks which scene each leads to
 * and when, then quits the game from the phone and counts the frames to the end. The door tests
 * share one fixture, which sets the frog 2.5 m west of the doors' line, and they watch the active
 * scene's name, since a door takes the frog out of the town. One test sends townsfolk through two
 * doors instead and expects no change of scene. The quitting test has its own fixture and judges
 * by the pixels on screen, frame by frame.
 */
#include <functional>

#include <optional>

#include "engine/app/application.h"
#include "engine/canvas/text_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/legacy/pin_hole_transition.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/save/save_system.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog on the old station's floor, facing its three doors to the east.
class OldStation : public OnFootInTown {
 protected:
  static constexpr Vec3 kStation{84.5f, 0, 70};
  static constexpr float kRaceTracks = 4.5f;  ///< The doors' places along the back wall, from the middle.
  static constexpr float kBalanceRoom = 0;
  static constexpr float kTitle = -4.5f;

  void SetUp() override {
    OnFootInTown::SetUp();
    Join(kStation + Vec3(-2.5f, 0.3f, 0), AngleAxis(90, kUp));
  }
  /// Walks in front of the door, then on through its threshold until `through` holds.
  bool WalkIntoDoor(float along, const std::function<bool()>& through) {
    // Squares up to the door first, so that the second leg runs straight east. For the title door
    // that is from about (84.5, 65.5) in x and z toward x 88.5 on the same z.
    if (!WalkTo(kStation + Vec3(0, 0, along), 0.5f, 10)) return false;
    // The frog's position is read only until the door takes it away.
    Vec3 last = FrogAt();
    // Once another scene is active or the frog is gone, this keeps answering with the last spot in
    // the town, so the walk still has a position to steer from while `through` is polled.
    const auto at = [&] {
      if (Active() == "VoverizShire_Core" && frog) last = FrogAt();
      return last;
    };
    // The aim lies 4 m beyond the station's middle line and need not be reached: `through` ends
    // the walk.
    return WalkTheKeysToward(at, kStation + Vec3(4, 0, along), through, 6);
  }
  static std::string Active() { return zvSceneNavigator::ActiveSceneName(); }
  static bool Shows(std::string_view text) {
    // The whole text must match, on a live renderer: "Loading" would not find "Loading ...".
    for (const auto& shown : FindAllInScenes<TextRenderer>()) {
      if (shown->IsLive() && shown->GetText() == text) return true;
    }
    return false;
  }
};

TEST_F(OldStation, TheIrisDoorHoldsTheMusicWidensShutsAtFiveSecondsAndTheRaceTracksFollow) {
  Picture("old_station");
  PictureFrom("old_station_from_the_car_park", kStation + Vec3(-16, 5, -3), kStation + Vec3(0, 2, 0));
  const auto iris = FindInScenes<zvPinHoleTransition>(Inactive::Include);
  ASSERT_TRUE(iris);
  const auto ring = iris->Owner()->GetInChildren<MeshRenderer>(Inactive::Include);
  ASSERT_TRUE(ring);
  EXPECT_FALSE(ring->IsEnabled());
  ASSERT_TRUE(WalkIntoDoor(kRaceTracks, [&] { return iris->isActivated; })) << "walking in starts the iris";
  const float began = Clock::Now();
  EXPECT_TRUE(ring->IsEnabled());
  EXPECT_FALSE(zvMusicChannelManager::GetInstance()->updateVolumes) << "the music's level is held";
  // The hole's size is the distance from the mesh's origin to the farthest of the vertices that
  // shrink, read afresh from the ring's own mesh at each call.
  const auto hole = [&] {
    float widest = 0;
    for (const auto& vertex : iris->shrinkIds) widest = std::max(widest, Length(ring->OwnMesh()->positions[vertex.id]));
    return widest;
  };
  const float open = hole();
  float widest = open;
  bool pictured = false;
  // The 6 s cap lets an iris that never shuts fail the checks below instead of hanging the test.
  while (iris->isActivated && Clock::Now() - began < 6) {
    RunFrames(1);
    widest = std::max(widest, hole());
    if (!pictured && Clock::Now() - began > 4.3f) {
      Picture("old_station_iris_half_shut");
      pictured = true;
    }
  }
  // A ratio, so the mesh's scale does not matter: a hole of 2 that peaks at 2.2 gives 1.1.
  EXPECT_NEAR(widest / open, 1.1f, 0.02f) << "it widens by about a tenth first";
  EXPECT_NEAR(Clock::Now() - began, 5, 0.1f);
  EXPECT_LT(hole(), 0.01f);
  ASSERT_TRUE(RunUntil([] { return Active() == "raceTracksTest"; }, 2));
}

TEST_F(OldStation, TheBalanceRoomDoorShowsLoadingAndThenTheRoom) {
  ASSERT_TRUE(WalkIntoDoor(kBalanceRoom, [] { return Active() == "LoadingScene"; }));
  // Checked at once, before the room replaces the loading scene.
  EXPECT_TRUE(Shows("Loading ..."));
  ASSERT_TRUE(RunUntil([] { return Active() == "balanceRoom"; }, 10));
}

TEST_F(OldStation, TheTitleDoorHopsToTheSplashAndTheTitle) {
  ASSERT_TRUE(WalkIntoDoor(kTitle, [] { return Active() == "HopScene"; }));
  const float began = Clock::Now();
  ASSERT_TRUE(RunUntil([] { return Active() == "FirstLoadScene"; }, 2));
  EXPECT_NEAR(Clock::Now() - began, 0.4f, 0.1f) << "the hop scene for 0.4 s";
  const float splash = Clock::Now();
  ASSERT_TRUE(RunUntil([] { return Active() == "navigation"; }, 5));
  EXPECT_NEAR(Clock::Now() - splash, 3, 0.2f);
}

TEST_F(OldStation, EscapeLeavesTheSplashAtOnce) {
  ASSERT_TRUE(WalkIntoDoor(kTitle, [] { return Active() == "HopScene"; }));
  ASSERT_TRUE(RunUntil([] { return Active() == "FirstLoadScene"; }, 2));
  // Left alone, the splash lasts about 3 s, so reaching the title within 0.5 s of Escape, about 1
  // s in, can only be the key's doing.
  RunSeconds(0.5);
  Press(Key::Escape);
  ASSERT_TRUE(RunUntil([] { return Active() == "navigation"; }, 0.5));
}

TEST_F(OldStation, TownsfolkWalkingThroughTheNavigatorAndTheHopDoorsLeaveThePlayerInTheTown) {
  // Both doors need a passer of their own, taken by index below.
  ASSERT_TRUE(RunUntil([] { return Population().Count() >= 2; }, 20)) << "townsfolk about";
  const List<Ref<zvBot>> folk = Population();
  int door = 0;
  for (const std::string_view name : {"balance room door", "title door"}) {
    const Ref<SceneObject> trigger = Find(name)->Find("trigger");
    ASSERT_TRUE(trigger) << name;
    // Set down on the threshold's street side, walking on through the doorway.
    const Ref<zvBot> passer = folk[door++];
    // The agent's object is what gets moved, and the product drops the trigger's height to put it
    // at y 0.
    passer->avatar->Owner()->GetInChildren<zvNavigationAgent>()->Owner()->SetPosition(trigger->Position() *
                                                                                      Vec3(1, 0, 1));
  }
  const std::string town = Active();
  // Passes only by running the full 4 s with the town still active.
  ASSERT_FALSE(RunUntil([&] { return Active() != town; }, 4)) << "went to " << Active();
  EXPECT_FALSE(Shows("Loading ..."));
}

/// A player in the town who leaves the game from the phone's Leave page.
class QuitFromThePhone : public Play {};

TEST_F(QuitFromThePhone, QuitTheGameEndsOnTheEleventhFrameOfTheLastScene) {
  EnterTown();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  RunFrames(2);
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(1);
  const auto settle = [&] { RunSeconds(0.4); };
  // The main menu, first on the dock, and down to its last row, "Leave the town".
  Press(Key::Escape);
  settle();
  Press(Key::Return);
  settle();
  for (int row = 0; row < 14; ++row) {
    Press(Key::DownArrow);
    RunSeconds(0.1);
  }
  RunSeconds(0.3);
  ASSERT_TRUE(WaitForText("Leave the town"));
  Press(Key::Return);
  settle();
  ASSERT_TRUE(WaitForText("Quit the game"));
  Picture("phone_leave_quit");
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::DownArrow);
  RunSeconds(0.2);
  // The frames as the screen shows them: the last scene is all black, which no view of the town is.
  const auto black = [] { return Picture().ShareOf(Color(0, 0, 0, 1), 0.02f) == 1; };
  // Were the phone's page already all black, the loop would take its first frame for the last
  // scene.
  ASSERT_FALSE(black());
  // Pressed here and let go inside the loop, so that the loop sees each frame from the press on.
  KeyDown(Key::Return);
  std::optional<int> arrived;
  std::optional<int> quit;
  bool stayedBlack = true;
  // Gives up after 240 frames, leaving `quit` empty for the assertion below to report.
  for (int frame = 0; frame < 240 && !quit; ++frame) {
    RunFrames(1);
    if (frame == 1) KeyUp(Key::Return);
    // Read before the picture is judged, so the frame that quits does not count toward
    // `stayedBlack`.
    if (Application::Get().IsQuitting()) quit = Clock::FrameCount();
    if (!arrived && black()) {
      arrived = Clock::FrameCount();
      EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "LastScene");
    } else if (arrived && !quit) {
      stayedBlack = stayedBlack && black();
    }
  }
  ASSERT_TRUE(arrived) << "the phone goes to the last scene";
  ASSERT_TRUE(quit);
  EXPECT_TRUE(stayedBlack) << "nothing else shows before the end";
  // First black at frame 500, it must be quitting at 511; one frame either way fails.
  EXPECT_EQ(*quit - *arrived, 11) << "it quits in its eleventh frame, counted from the first that showed it";
}

}  // namespace
}  // namespace game
