/*
 * Play tests that drive three challenges with a virtual pad: a gem chase, a knockdown and a car
 * trial. Each zone is picked in the phone's Challenges app, which makes its start visible to that
 * player, and then begun from an alert the phone gives while the frog is in the start. The tests
 * judge the result by the parts shown to the player, the layers on the player's UI camera and the
 * saved times. Helpers that assert return void and are called under ASSERT_NO_FATAL_FAILURE,
 * because a fatal assertion leaves only the helper and not the test that called it.
 */
#include "game/activities/challenges/challenge_manager.h"
#include "game/activities/challenges/challenge_visuals.h"
#include "game/activities/challenges/challenge_zone.h"
#include "game/camera/only_visible_to_player.h"
#include "game/frog/costume/costume_manager.h"
#include "game/phone/notification_center.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "game/vehicles/placement/vehicle_definition.h"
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
    // A part that is missing, or that has no visibility component, counts as not seen, and so does
    // one whose list holds only other players' numbers.
    const auto at = Find(path);
    const auto visibility = at ? at->Get<zvOnlyVisibleToPlayer>() : nullptr;
    return visibility && visibility->playerNumList.Contains(Number());
  }
  bool PhoneOpen() const { return zvUIDisplay::IsPhoneOpen(player); }
  bool Shows(std::string_view layer) const {
    const auto camera = zvUICameraManager::PlayerUICamera(player);
    return camera && camera->IsRenderingLayer(layer);
  }
  // Start toggles the phone, so this may be called only while the phone is closed; on an open one
  // it would close it and fail the assertion.
  void OpenPhone() {
    Press(*pad, Control::Start);
    RunSeconds(0.5);
    ASSERT_TRUE(PhoneOpen());
  }
  /// From the phone's home screen: up from the dock to the third row, along it to the Challenges app, and down its
  /// list to the row given: the zones first, then "Give up".
  void PickRow(int row) {
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    // The selection moves one step a press, and the pause after each keeps the presses apart. The
    // path depends on the layout of the home screen, so moving the app's icon means changing these
    // steps.
    for (const Control step : {Control::DPadUp, Control::DPadRight, Control::DPadRight}) {
      Press(*pad, step);
      RunSeconds(0.35);
    }
    Press(*pad, Control::Action1);
    ASSERT_TRUE(WaitForText("Pick a zone to show its start"));
    RunSeconds(0.4);
    // Row 0 needs no press, as the list opens on its first row. The tests use 0 for the gems, 1
    // for the knockdown, 2 for the trial and 3 for "Give up".
    for (int down = 0; down < row; ++down) {
      Press(*pad, Control::DPadDown);
      RunSeconds(0.35);
    }
    Press(*pad, Control::Action1);
    RunSeconds(0.5);
  }
  void PickTheFirstZone() { PickRow(0); }
  /// Walks into the zone's start, opens the phone on its alert and presses Start.
  void StartAt(std::string_view activator, std::string_view alert, float near = 0.8f) {
    // The frog has to be in the start before the phone opens, because the alert is offered for the
    // place where it stands. A smaller `near` takes it further in, as the knockdown's callers ask
    // with 0.3.
    ASSERT_TRUE(GoTo(Find(activator)->Position(), near, 40));
    RunSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(OpenPhone());
    ASSERT_TRUE(WaitForText(alert)) << "walking in, then the phone, gives the alert";
    Press(*pad, Control::Action1);  // Start
    RunSeconds(0.5);
    // Accepting the alert closes the phone by itself, so the frog can move again at once without
    // another press of Start.
    ASSERT_FALSE(PhoneOpen());
    ASSERT_TRUE(Shows("challenge")) << "the clock";
  }
  /// Smashes the garden's gems one after another.
  void SmashTheGems() {
    // Coming within 0.6 of a gem is enough to smash it, with no button pressed. The gems go in the
    // order of their numbers, since only the current one is in play.
    for (int n = 1; n <= 6; ++n) {
      ASSERT_TRUE(GoTo(Gem(n), 0.6f, 25)) << n;
      RunSeconds(0.3);
    }
    RunSeconds(0.3);
  }
  static Value SavedTimes(int player) {
    return zvSaveDataManager::GetHashtable("zvSaveProfileTimes", "gemsmashTimes", player, Value::MakeTable());
  }
  static constexpr std::string_view kGarden = "challenges/garden/gems";
  // Looked up afresh at every call. The gem must be in the scene, for the result of Find is used
  // directly.
  static Vec3 Gem(int n) { return Find(fmt::format("{}/gem {}", kGarden, n))->Position(); }
};

TEST_F(OlderFrogChallenges, TheGemGardenFromItsRowToItsCardAndItsBestTime) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  // Checked before the row is picked, so that the same check afterwards shows it was the pick that
  // brought up the beam.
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
  // The follower's name ends in the player's number, so this finds the one that belongs to this
  // player.
  const auto follower = Find(fmt::format("{}/follower {}", kGarden, Number()));
  EXPECT_LT(Across(follower->Position(), Gem(1)), 1) << "the follower flies to the visible gem";

  for (int n = 1; n <= 6; ++n) {
    const std::string glass = fmt::format("{}/gem {}/case", kGarden, n);
    // The case must be there first; otherwise its absence after the smash would prove nothing.
    ASSERT_TRUE(Find(glass)) << "the gem in its case";
    bool chimed = false;
    // The chime may be over before the walk ends, so the callback listens all the way and `chimed`
    // keeps what it heard. It answers false each time, leaving the walk to end at the gem.
    ASSERT_TRUE(GoTo(Gem(n), 0.6f, 25, [&] {
      chimed = chimed || Heard("gem_chime") > 0;
      return false;
    })) << n;
    RunSeconds(0.3);
    // Listens once more, for a chime that began only after the frog arrived.
    chimed = chimed || Heard("gem_chime") > 0;
    EXPECT_TRUE(chimed) << "gem " << n << " chimes";
    EXPECT_FALSE(Find(glass)) << "gem " << n << "'s case bursts";
    if (n == 1) {
      // A pane that has flown off has no parent, while one still in a case does. Counting only at
      // the first gem keeps the panes of later cases out of the sum, so exactly one "pane north"
      // is expected.
      int shards = 0;
      for (const auto& body : FindAllInScenes<RigidBody>())
        shards += body->Owner()->Name() == "pane north" && !body->Owner()->Parent();
      EXPECT_EQ(shards, 1) << "into flying panes";
      Picture("challenges_gem_burst");
    }
    // Gem 6 is the last and has no next beam to check.
    if (n < 6) {
      EXPECT_TRUE(SeenBy(fmt::format("{}/gem {}/beam", kGarden, n + 1))) << "then the next, " << n + 1;
    }
  }
  RunSeconds(0.3);
  EXPECT_TRUE(Shows("challenge_best")) << "the first time is the best so far";
  EXPECT_FALSE(Shows("challenge"));
  Picture("challenges_gem_card");
  // With the 0.3 s above, this makes 4.8 s since the last gem, enough to outlast the card's 4 s.
  RunSeconds(4.5);
  EXPECT_FALSE(Shows("challenge_best")) << "the card shows 4 s";
  EXPECT_TRUE(zvCostumeManager::CheckAccessoryUnlocked("capgems", Number()));
  // Counted rather than merely looked for, so that a message sent twice fails too.
  int capMessages = 0;
  for (const std::string& code : zvOSNotificationCenter::GetSavedMessages(Number()))
    capMessages += code == "gemsmessage";
  EXPECT_EQ(capMessages, 1) << "one message for the cap";
  const Value times =
      zvSaveDataManager::GetHashtable("zvSaveProfileTimes", "gemsmashTimes", Number(), Value::MakeTable());
  // The fallback of -1 is not above 0, so a time that was never saved fails here.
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
  // The frog stays where it started and touches no gem. The checks at 29 s and 31 s bracket the
  // limit of 30 s.
  RunSeconds(29);
  EXPECT_TRUE(Shows("challenge"));
  RunSeconds(2);
  EXPECT_FALSE(Shows("challenge"));
  EXPECT_TRUE(Shows("challenge_timeout"));
  EXPECT_FALSE(SeenBy(fmt::format("{}/gem 1/beam", kGarden)));
}

// A best time kept from an earlier game stands against a slower run, which shows the plain card and keeps the best;
// a second player, in its bed, is shown none of the first player's gems meanwhile.
TEST_F(OlderFrogChallenges, ASlowerRunKeepsTheBestTimeOfAnEarlierGame) {
  EnterScene(Room());
  RunSeconds(0.5);
  // The time is saved under each number from 0 to 4, so the test does not depend on which one the
  // player gets when it wakes.
  for (int number = 0; number <= 4; ++number) {
    zvSaveDataManager::SetHashtable(Value::MakeTable({{"garden_gems", 2.0}}), "zvSaveProfileTimes", "gemsmashTimes",
                                    number);
  }
  // The restart comes between saving and reading, so the time read below has to come from the
  // save.
  Restart();
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  ASSERT_NEAR(SavedTimes(Number())["garden_gems"].AsFloat(-1), 2, 1e-4) << "the earlier game's best, after a restart";
  TestPad second;
  Press(second, Control::Action1);  // joins, and stays in its bed
  RunSeconds(1.5);
  const auto& players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 2);
  // The order of the players in the list is not relied on: whichever entry is not this player is
  // the other.
  const int other = players[0] == player ? players[1]->identity : players[0]->identity;
  ASSERT_NE(other, Number());
  // The same test as SeenBy, asked for the second player's number.
  const auto seenByTheOther = [&](std::string_view path) {
    const auto at = Find(path);
    const auto visibility = at ? at->Get<zvOnlyVisibleToPlayer>() : nullptr;
    return visibility && visibility->playerNumList.Contains(other);
  };

  ASSERT_NO_FATAL_FAILURE(PickTheFirstZone());
  EXPECT_FALSE(seenByTheOther("challenges/garden/gems/beam")) << "the start is shown to the one who picked it";
  ASSERT_NO_FATAL_FAILURE(StartAt(kGarden, "Gem challenge"));
  EXPECT_TRUE(SeenBy(fmt::format("{}/gem 1/beam", kGarden)));
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(seenByTheOther(fmt::format("{}/gem {}/beam", kGarden, n))) << n;
  // No run can beat the saved 2 s: the pauses after the first five gems alone take 5 x 0.3 = 1.5
  // s, and the walks between the six gems take far longer than the rest.
  ASSERT_NO_FATAL_FAILURE(SmashTheGems());
  EXPECT_TRUE(Shows("challenge_complete")) << "done, but slower than the best";
  EXPECT_FALSE(Shows("challenge_best"));
  EXPECT_NEAR(SavedTimes(Number())["garden_gems"].AsFloat(-1), 2, 1e-4) << "the best stands";
}

TEST_F(OlderFrogChallenges, TheKnockdownEndsByGivingUpOrByTime) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  ASSERT_NO_FATAL_FAILURE(PickRow(1));
  EXPECT_TRUE(SeenBy("challenges/pit/knockdown/beam")) << "the Knockdown Pit row shows its start";
  ASSERT_NO_FATAL_FAILURE(StartAt("challenges/pit/knockdown", "Knockdown", 0.3f));
  EXPECT_TRUE(Sees("Pit Knockdown"));
  RunSeconds(3);
  ASSERT_TRUE(Shows("challenge"));

  // "Give up" in the Challenges application, and again on the alert that asks.
  ASSERT_NO_FATAL_FAILURE(PickRow(3));
  // Picking "Give up" only closes the phone and leaves a question on it; the phone has to be
  // opened again to answer.
  EXPECT_FALSE(PhoneOpen());
  EXPECT_TRUE(Shows("challenge")) << "still playing until it is confirmed";
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
  ASSERT_TRUE(WaitForText("Give up the knockdown?"));
  Press(*pad, Control::Action1);  // Give up
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("challenge")) << "given up";
  EXPECT_FALSE(Shows("challenge_complete") || Shows("challenge_best"));
  // The phone may still be open after the answer. It must be closed here, because PickRow begins
  // by pressing Start, which would close an open phone instead of opening it.
  if (PhoneOpen()) {
    Press(*pad, Control::Start);
    RunSeconds(0.5);
  }

  // Started again, it runs out of time.
  ASSERT_NO_FATAL_FAILURE(PickRow(1));
  ASSERT_NO_FATAL_FAILURE(StartAt("challenges/pit/knockdown", "Knockdown", 0.3f));
  // Waits for the clock to go, whenever that is within 40 s, and the card then tells that time ran
  // out.
  ASSERT_TRUE(RunUntil([&] { return !Shows("challenge"); }, 40)) << "the knockdown runs out of time";
  EXPECT_TRUE(Shows("challenge_timeout"));
}

/// The older frog by the hall trial, its beds moved east of the trial's car and its start.
class OlderFrogHallTrial : public OlderFrogChallenges {
 protected:
  void Stage() override { WakeAt({-39, 0, -20}, AngleAxis(270, kUp)); }
  static constexpr std::string_view kTrial = "challenges/hall/trial";
  static Vec3 GateAt(int n) { return Find(fmt::format("{}/gate {}", kTrial, n))->Position(); }
  /// Walks to the driver's door of the parked car at `path`, round `by`, and gets in by Action4; the car it becomes.
  Ref<zvVehicleDefinition> DriveOff(std::string_view path, const Vec3& by) {
    const auto parked = Find(path);
    const auto door = parked ? parked->Find("left door handle") : nullptr;
    if (!door) return nullptr;
    // Level gives a flat direction of length 1, so this point lies one unit out from the door
    // handle, on the side away from the car's middle.
    const Vec3 outside = door->Position() + Level(door->Position() - parked->Position()) * 1.0f;
    // Going round by `by` first keeps the car's own body out of the straight way to the door.
    if (!GoTo(by, 0.8f, 30) || !GoTo(outside, 0.4f, 20)) return nullptr;
    TurnTo(parked->Position());
    Press(*pad, Control::Action4);
    RunSeconds(1.5);
    // A locked frog is taken as seated. If it is not, the door did not open for it and there is no
    // car to return.
    if (!frog->IsLocked()) return nullptr;
    // The driven vehicle is searched for in the scenes, since the parked object is not the one
    // that is driven.
    for (const auto& each : FindAllInScenes<zvVehicleDefinition>())
      if (each->IsDriven()) return each;
    return nullptr;
  }
};

TEST_F(OlderFrogHallTrial, TheTrialStartsOnlyInItsCarWithItsArrowsPointingOn) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  ASSERT_NO_FATAL_FAILURE(PickRow(2));
  EXPECT_FALSE(PhoneOpen());
  EXPECT_TRUE(SeenBy(fmt::format("{}/glow", kTrial))) << "the Hall Trial row shows its start";
  // Gate 8 is the last and has no next gate, so the loop stops at 7.
  for (int n = 1; n < 8; ++n) {
    const Vec3 on = Level(GateAt(n + 1) - GateAt(n));
    const Vec3 pointing = Level(Find(fmt::format("{}/gate {}/arrow", kTrial, n))->Forward());
    // Both directions have length 1, so the dot product is the cosine of the angle between them;
    // 0.999 allows about 2.6 degrees.
    EXPECT_GT(Dot(on, pointing), 0.999f) << "gate " << n << "'s arrow points on to the next";
  }

  // On foot the start offers nothing.
  const Vec3 start = Find(kTrial)->Position();
  ASSERT_TRUE(GoTo(start, 0.6f, 30));
  RunSeconds(0.5);
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
  // Leaves time for a late alert to appear, so that its absence means something.
  RunSeconds(0.5);
  EXPECT_FALSE(Sees("Time trial")) << "no trial on foot";
  Press(*pad, Control::Start);
  RunSeconds(0.5);
  ASSERT_FALSE(PhoneOpen());

  // In the trial's car, driven forward into the start, the phone offers the trial.
  const auto parked = Find("challenges/hall/trial car");
  ASSERT_TRUE(parked);
  const auto door = parked->Find("left door handle");
  ASSERT_TRUE(door);
  const Vec3 outside = door->Position() + Level(door->Position() - parked->Position()) * 1.0f;
  ASSERT_TRUE(GoTo(outside + Vec3(0, 0, 4), 0.8f, 30)) << "round the front of the car";
  ASSERT_TRUE(GoTo(outside, 0.4f, 20)) << "at the door";
  TurnTo(parked->Position());
  Press(*pad, Control::Action4);
  RunSeconds(1.5);
  ASSERT_TRUE(frog->IsLocked()) << "in the driver's seat";
  Ref<zvVehicleDefinition> car;
  for (const auto& each : FindAllInScenes<zvVehicleDefinition>())
    if (each->IsDriven()) car = each;
  ASSERT_TRUE(car) << "a car driven";
  EXPECT_EQ(car->category, "derazuveve");
  const auto body = car->Owner()->GetInChildren<RigidBody>();
  pad->Set(Control::RightTrigger, 0.6f);
  // The answer is kept and asserted only after the car has been braked, so the triggers are let go
  // whether or not it reached the start.
  const bool in = RunUntil([&] { return Across(body->Position(), start) < 1.2f; }, 5);
  pad->Set(Control::RightTrigger, 0);
  // Braking for a second holds the car inside the start, where the alert is offered.
  pad->Set(Control::LeftTrigger, 1);
  RunSeconds(1);
  pad->Set(Control::LeftTrigger, 0);
  ASSERT_TRUE(in) << "driven into the start, at " << fmt::format("{}", body->Position());
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
  ASSERT_TRUE(WaitForText("Time trial")) << "the trial's alert, in its car";
  Picture("challenges_trial_alert");
  Press(*pad, Control::Action1);  // Start
  RunSeconds(0.5);
  EXPECT_TRUE(Shows("challenge"));
  EXPECT_TRUE(Sees("Hall Trial"));
  EXPECT_TRUE(Sees("0/8"));
}

// The van beside the trial's car is of another category: driven into the start, it is offered no trial.
TEST_F(OlderFrogHallTrial, AVanOfAnotherCategoryIsOfferedNoTrial) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  ASSERT_NO_FATAL_FAILURE(PickRow(2));
  ASSERT_FALSE(PhoneOpen());
  const auto van = DriveOff("challenges/hall/van", {-52.5f, 0, -12.5f});
  ASSERT_TRUE(van) << "in the van's driver's seat, the frog at " << fmt::format("{}", Where());
  EXPECT_NE(van->category, "derazuveve");
  const auto body = van->Owner()->GetInChildren<RigidBody>();
  ASSERT_TRUE(body);
  // Steered by the stick toward the start, its glow.
  const Vec3 start = Find(kTrial)->Position();
  pad->Set(Control::RightTrigger, 0.5f);
  const bool in = RunUntil(
      [&] {
        // The signed angle from the van's heading to the start is worked out anew at each step.
        // Divided by 30 it sets the stick: 15 degrees off gives half lock, and 30 or more gives
        // full lock.
        const float turn = SignedAngle(Level(body->Owner()->Forward()), Level(start - body->Position()), kUp);
        pad->PushLeftStick({std::clamp(turn / 30, -1.0f, 1.0f), 0});
        return Across(body->Position(), start) < 1.5f;
      },
      8);
  pad->PushLeftStick({0, 0});
  pad->Set(Control::RightTrigger, 0);
  pad->Set(Control::LeftTrigger, 1);
  RunSeconds(1);
  pad->Set(Control::LeftTrigger, 0);
  // Without this, a van that never arrived would also be offered no trial and the test would pass
  // for the wrong reason.
  ASSERT_TRUE(in) << "driven into the start, at " << fmt::format("{}", body->Position());
  ASSERT_NO_FATAL_FAILURE(OpenPhone());
  RunSeconds(0.5);
  EXPECT_FALSE(Sees("Time trial")) << "no trial in a van";
  Picture("challenges_van_at_the_start");
}

}  // namespace
}  // namespace game
