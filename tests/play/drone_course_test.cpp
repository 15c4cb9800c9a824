#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "game/activities/challenges/drone_target_tracks.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys whose green frog starts by the drone course's table.
class DroneCourse : public Play {
 protected:
  void SetUp() override {
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("FlightSchool_Core");
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose({38.4f, 0.05f, 30}, AngleAxis(90, kUp));
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    RunSeconds(1.5);
    course = Find("drone course");
    ASSERT_TRUE(course);
  }

  std::string Board(std::string_view line) const { return course->Find("board")->Find(line)->Get<Text>()->GetText(); }
  zvDroneTargetState Gate(std::string_view path) const {
    return course->Find(path)->Get<zvDroneTarget>()->statusDisplay->currentState();
  }

  Ref<zvAvatar> frog;
  Ref<SceneObject> course;
};

TEST_F(DroneCourse, TheCourseWaitsWithItsFirstGateReadyAndItsClockAtNought) {
  using enum zvDroneTargetState;
  PictureFrom("drone_course", {38, 4, 24}, {60, 2, 50});
  PictureFrom("drone_course_board", {39, 3.2f, 50}, {36, 3.2f, 50});
  EXPECT_EQ(Board("time 1"), "0:00");
  EXPECT_EQ(Gate("track 1/gate 1"), READY);
  EXPECT_EQ(Gate("track 1/gate 2"), NOTREADY);
  EXPECT_FALSE(course->Find("track 2")->IsActiveSelf()) << "one track at a time";
  EXPECT_FALSE(course->Find("board/failed")->IsActiveSelf()) << "three drones stand ready";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(course->Find(fmt::format("drone {}/beacon", n))->IsActiveSelf()) << "the course lights each beacon";
  }
}

}  // namespace
}  // namespace game
