#include "game/activities/challenges/challenge_manager.h"
#include "game/activities/challenges/challenge_visuals.h"
#include "game/activities/challenges/challenge_zone.h"
#include "game/camera/only_visible_to_player.h"
#include "game/frog/costume/costume_manager.h"
#include "game/phone/notification_center.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// The older frog in the Balance Room, its beds moved beside the gem garden behind the walls, facing west along it.
class OlderFrogChallenges : public OlderFrogPlay {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({9, 0, 21.5f}, AngleAxis(270, kUp));
    start->Find("sign")->SetActive(false);
  }
  int Number() const { return player->identity; }
  /// Whether the part is drawn in this player's views.
  bool SeenBy(std::string_view path) const {
    const auto at = Find(path);
    const auto visibility = at ? at->Get<zvOnlyVisibleToPlayer>() : nullptr;
    return visibility && visibility->playerNumList.Contains(Number());
  }
  bool PhoneOpen() const { return zvUIDisplay::IsPhoneOpen(player); }
  bool Shows(std::string_view layer) const {
    const auto camera = zvUICameraManager::PlayerUICamera(player);
    return camera && camera->IsRenderingLayer(layer);
  }
  void OpenPhone() {
    Press(*pad, Control::Start);
    RunSeconds(0.5);
    ASSERT_TRUE(PhoneOpen());
  }
  /// From the phone's home screen: up from the dock to the third row, along it to the Challenges app, and its first
  /// row.
  void PickTheFirstZone() {
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    for (const Control step : {Control::DPadUp, Control::DPadRight, Control::DPadRight}) {
      Press(*pad, step);
      RunSeconds(0.35);
    }
    Press(*pad, Control::Action1);
    ASSERT_TRUE(WaitForText("Pick a zone to show its start"));
    RunSeconds(0.4);
    Press(*pad, Control::Action1);
    RunSeconds(0.5);
  }
  static constexpr std::string_view kGarden = "challenges/garden/gems";
  static Vec3 Gem(int n) { return Find(fmt::format("{}/gem {}", kGarden, n))->Position(); }
};

TEST_F(OlderFrogChallenges, TheGemGardenFromItsRowToItsCardAndItsBestTime) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  EXPECT_FALSE(SeenBy("challenges/garden/gems/beam")) << "hidden until the zone is picked";
  ASSERT_NO_FATAL_FAILURE(PickTheFirstZone());
  EXPECT_FALSE(PhoneOpen());
  EXPECT_TRUE(SeenBy("challenges/garden/gems/beam")) << "the Gem Garden row shows the beam";
  Picture("challenges_gem_garden_beam");

  ASSERT_TRUE(GoTo(Find(kGarden)->Position(), 0.8f, 40));
  RunSeconds(0.5);
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
  ASSERT_TRUE(WaitForText("Gem challenge")) << "walking in, then the phone, gives the alert";
  Picture("challenges_gem_alert");
  Press(*pad, Control::Action1);  // Start
  RunSeconds(0.5);
  EXPECT_FALSE(PhoneOpen());
  EXPECT_TRUE(Shows("challenge"));
  EXPECT_TRUE(Sees("Garden Gems"));
  EXPECT_TRUE(Sees("0/6"));
  EXPECT_FALSE(SeenBy("challenges/garden/gems/beam")) << "the start goes while the gems are played";
  EXPECT_TRUE(SeenBy(fmt::format("{}/gem 1/beam", kGarden))) << "the first gem";
  EXPECT_FALSE(SeenBy(fmt::format("{}/gem 2/beam", kGarden))) << "only the one";
  RunSeconds(2);
  const auto follower = Find(fmt::format("{}/follower {}", kGarden, Number()));
  EXPECT_LT(Across(follower->Position(), Gem(1)), 1) << "the follower flies to the visible gem";

  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(GoTo(Gem(n), 0.6f, 25)) << n;
    RunSeconds(0.3);
    if (n < 6) {
      EXPECT_TRUE(SeenBy(fmt::format("{}/gem {}/beam", kGarden, n + 1))) << "then the next, " << n + 1;
    }
  }
  RunSeconds(0.3);
  EXPECT_TRUE(Shows("challenge_best")) << "the first time is the best so far";
  EXPECT_FALSE(Shows("challenge"));
  Picture("challenges_gem_card");
  RunSeconds(4.5);
  EXPECT_FALSE(Shows("challenge_best")) << "the card shows 4 s";
  EXPECT_TRUE(zvCostumeManager::CheckAccessoryUnlocked("capgems", Number()));
  int capMessages = 0;
  for (const std::string& code : zvOSNotificationCenter::GetSavedMessages(Number()))
    capMessages += code == "gemsmessage";
  EXPECT_EQ(capMessages, 1) << "one message for the cap";
  const Value times =
      zvSaveDataManager::GetHashtable("zvSaveProfileTimes", "gemsmashTimes", Number(), Value::MakeTable());
  EXPECT_GT(times["garden_gems"].AsFloat(-1), 0) << "the best time kept";
  EXPECT_TRUE(SeenBy("challenges/garden/gems/beam")) << "the start shows again";
}

TEST_F(OlderFrogChallenges, ThirtySecondsWithoutAGemTimesOut) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  ASSERT_NO_FATAL_FAILURE(PickTheFirstZone());
  ASSERT_TRUE(GoTo(Find(kGarden)->Position(), 0.8f, 40));
  RunSeconds(0.5);
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
  ASSERT_TRUE(WaitForText("Gem challenge"));
  Press(*pad, Control::Action1);
  RunSeconds(29);
  EXPECT_TRUE(Shows("challenge"));
  RunSeconds(2);
  EXPECT_FALSE(Shows("challenge"));
  EXPECT_TRUE(Shows("challenge_timeout"));
  EXPECT_FALSE(SeenBy(fmt::format("{}/gem 1/beam", kGarden)));
}

}  // namespace
}  // namespace game
