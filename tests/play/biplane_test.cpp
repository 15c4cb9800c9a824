#include "engine/audio/audio_source.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/airplane/airplane_controller.h"
#include "game/vehicles/airplane/airplane_input.h"
#include "game/vehicles/airplane/airplane_instruments.h"
#include "game/vehicles/airplane/airplane_parts.h"
#include "game/vehicles/airplane/airplane_track.h"
#include "game/vehicles/seats/airplane_pilot_avatar_controller.h"
#include "game/weapons/damage/breakable_kinds.h"
#include "play/flight_school.h"
#include "play/opposed_keys.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys whose green frog starts on the grass beside the biplane at the runway's west end.
class Biplane : public FlightSchoolVisit {
 protected:
  void SetUp() override { Arrive(); }
  /// Loads the flight school and picks the frog beside the plane.
  void Arrive() {
    StartAtTheSchool({-76.6f, 0.05f, -44}, 180);
    plane = Find("biplane");
    ASSERT_TRUE(plane);
    seat = plane->GetInChildren<zvAirplanePilotAvatarController>();
    input = plane->Get<PM_BaseAirplane_Input>();
    flight = plane->Get<PM_Airplane_Controller>();
  }

  bool Seated() const { return Sits(seat); }
  /// Walks by the keys into the trigger over the left wing's root, until the frog sits at the stick.
  bool Board() { return FlightSchoolVisit::Board(seat, plane->PointToWorld({-1.3f, 0, -0.6f})); }
  std::string Shown(std::string_view path) const { return Find("flight canvas")->Find(path)->Get<Text>()->GetText(); }
  /// The z angle of a needle on the flight canvas, -180 to 180.
  float Needle(std::string_view path) const {
    const Quat turn = Find("flight canvas")->Find(path)->LocalRotation();
    return DeltaAngle(0, Degrees(2 * std::atan2(turn.z, turn.w)));
  }
  float Height() const { return flight->currentAGL / PM_Airplane_Controller::kMetersToFeet; }
  /// Degrees that the nose stands above the horizon.
  float NoseUp() const { return Degrees(std::asin(Clamp(plane->Forward().y, -1, 1))); }
  /// Flies toward `height` metres above the ground by W and S, as a pilot watching the altimeter and the horizon
  /// does, for `seconds` or until `done`.
  bool HoldHeight(float height, double seconds, const std::function<bool()>& done) {
    return HoldLevel([&] { return height - Height(); }, seconds, done);
  }
  /// As `HoldHeight`, with the nose `y` metres up.
  bool HoldTheNoseAt(float y, double seconds, const std::function<bool()>& done) {
    return HoldLevel([&] { return y - Nose().y; }, seconds, done);
  }
  /// Flies level by W and S, `below` answering how far under where it should be the plane is.
  bool HoldLevel(const std::function<float()>& below, double seconds, const std::function<bool()>& done) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      if (done()) return ReleasePitch(true);
      const float wanted = Clamp(below() * 1.5f - flight->rb->Velocity().y * 1.5f, -15, 10);
      HoldOpposedKeys(Key::S, Key::W, wanted - NoseUp(), 1.5f, _pitch);
      RunFrames(1);
    }
    return ReleasePitch(done());
  }
  bool ReleasePitch(bool result) {
    HoldOpposedKeys(Key::S, Key::W, 0, 1, _pitch);
    return result;
  }
  /// Degrees that the right wing hangs below the horizon.
  float BankRight() const { return Degrees(std::asin(Clamp(-plane->Right().y, -1, 1))); }
  Vec3 Nose() const { return plane->Find("nose")->Position(); }
  /// For a point near a way to fly seen from above, the heading to hold (degrees from north) and the turn of the way
  /// there (degrees a second at the plane's speed, negative to the left).
  using Way = std::function<std::pair<float, float>(const Vec3&)>;
  /// Flies the race's round, as a pilot holding to it does: A and D bank the plane along it, and W and S keep the nose
  /// on a straight line from `from` to `point`, for `seconds` or until `done`.
  bool FlyAt(const Vec3& from, const Vec3& point, double seconds, const std::function<bool()>& done) {
    return FlyAt(from, point, seconds, done, [this](const Vec3& at) { return AlongTheRound(at); });
  }
  /// As the other, along `way`.
  bool FlyAt(const Vec3& from, const Vec3& point, double seconds, const std::function<bool()>& done, const Way& way) {
    constexpr float kBankPerTurn = 4.2f;  // degrees of bank that turn it about a degree a second
    constexpr float kFacingSeconds = 3;   // how soon it should face the way the round wants
    const float leg = std::max(Length((point - from) * Vec3(1, 0, 1)), 1.0f);
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      if (done()) return Level(true);
      const Vec3 nose = Nose();
      const float left = Length((point - nose) * Vec3(1, 0, 1));
      const float onTheLine = point.y + (from.y - point.y) * Clamp01(left / leg);
      const float slope = Degrees(std::atan2(point.y - from.y, leg));
      const float climb = flight->rb->Velocity().y - Speed() * std::sin(Radians(slope));
      const float wanted = Clamp(slope + (onTheLine - nose.y) * 1.5f - climb * 1.2f, -8, 10);
      HoldOpposedKeys(Key::S, Key::W, wanted - NoseUp(), 1, _pitch);
      // Rolled into a turn of the round a second before it, and out of it a second before its end.
      const Vec3 velocity = flight->rb->Velocity();
      const float heading = way(nose).first, turning = way(nose + velocity).second;
      const float off = DeltaAngle(Degrees(std::atan2(velocity.x, velocity.z)), heading);
      const float bank = Clamp((turning + off / kFacingSeconds) * kBankPerTurn, -55, 55);
      HoldOpposedKeys(Key::D, Key::A, bank - BankRight(), 3, _roll);
      RunFrames(1);
    }
    return Level(done());
  }
  /// Seen from above, the straight line through `a` and `b`, flown toward `b`; from either side of it the heading bends
  /// back to it as on the round.
  /// `closeIn` is how far off the line, in metres, the plane heads 45 degrees back to it.
  static std::pair<float, float> AlongTheLine(const Vec3& a, const Vec3& b, const Vec3& at, float closeIn = 40) {
    const Vec3 along = Normalized((b - a) * Vec3(1, 0, 1));
    const Vec3 right{along.z, 0, -along.x};
    const float offToTheRight = Dot(at - a, right);
    return {Degrees(std::atan2(along.x, along.z)) - Degrees(std::atan(offToTheRight / closeIn)), 0.0f};
  }
  /// Takes off and flies the first hoop's middle along `direction` (seen from above), until `done` or well past it: out
  /// 40 m up on a leg the other way, a turn's breadth to the left of the line through the hoop, then round to the
  /// left onto that line, and down it at the hoop's height.
  bool ThroughTheFirstHoopAlong(const Vec3& direction, const std::function<bool()>& done) {
    constexpr float kRunUp = 650;        // m of the line to settle on before the hoop
    constexpr float kTurnBreadth = 300;  // m that the plane moves across in a turn about, banked as far as it is
    KeyDown(Key::Space);
    if (!RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20)) return false;
    const Vec3 middle = Find("hoops")->Find("hoop 1")->Position();
    const Vec3 along = Normalized(direction * Vec3(1, 0, 1));
    const Vec3 left{-along.z, 0, along.x};
    const Vec3 outFrom = middle + left * kTurnBreadth + Vec3(0, 40 - middle.y, 0);
    const Vec3 outTo = outFrom - along * (kRunUp + 200);
    const bool out = FlyAt(
        outFrom, outTo, 90, [&] { return Dot(Nose() - outTo, -along) > 0; },
        [&](const Vec3& at) { return AlongTheLine(outFrom, outTo, at); });
    // Gently onto the line, then for the last 500 m held tightly to it, steering by where the plane will be in two
    // seconds as a pilot leads a turn; aimed 2 m under the middle, since at full throttle the plane rides some 3 m
    // over where its pilot holds it.
    constexpr float kLead = 2;  // s
    const Vec3 aim = middle - Vec3(0, 2, 0), start = aim - along * kRunUp, past = middle + along * 200.0f;
    const auto onTheLine = [&](const Vec3& at) {
      if (Dot(middle - at, along) > 500) return AlongTheLine(start, past, at, 150);
      return AlongTheLine(start, past, at + flight->rb->Velocity() * kLead);
    };
    const auto beyond = [&] { return done() || Dot(Nose() - middle, along) > 5; };
    const bool through = out && FlyAt(start, aim, 120, beyond, onTheLine);
    KeyUp(Key::Space);
    return through && done();
  }
  /// The race's round seen from above: east along the runway's line z = -50, anticlockwise round a turn of 350 m about
  /// (200, 300), west along z = 650 and round a turn about (-200, 300) back onto the runway's line. For a point near
  /// it, the heading to hold (degrees from north, bending toward the round from either side) and the turn of the
  /// round there (degrees a second at the plane's speed, negative to the left).
  std::pair<float, float> AlongTheRound(const Vec3& at) const {
    constexpr float kRadius = 350, kEast = 200, kSouth = -50, kNorth = 650;
    constexpr float kCloseIn = 40;  // m: how far off the round the plane heads 45 degrees back to it
    const auto heading = [](float x, float z) { return Degrees(std::atan2(x, z)); };
    const auto back = [&](float offToTheRight) { return Degrees(std::atan(offToTheRight / kCloseIn)); };
    if (std::abs(at.x) <= kEast) {
      return at.z < (kSouth + kNorth) / 2 ? std::pair(heading(1, 0) - back(kSouth - at.z), 0.0f)
                                          : std::pair(heading(-1, 0) - back(at.z - kNorth), 0.0f);
    }
    const Vec3 centre{at.x > 0 ? kEast : -kEast, 0, (kSouth + kNorth) / 2};
    const Vec3 out = (at - centre) * Vec3(1, 0, 1);
    const float turning = -Degrees(Speed() / kRadius);
    return {heading(-out.z, out.x) - back(Length(out) - kRadius), turning};
  }
  bool Level(bool result) {
    HoldOpposedKeys(Key::D, Key::A, 0, 1, _roll);
    return ReleasePitch(result);
  }
  float Speed() const { return Length(flight->rb->Velocity()); }
  /// Takes off by the keys from the runway and flies the eight hoops in turn, from the first at 15 m to the last.
  bool FlyTheRace(const Ref<PM_Track>& race) {
    KeyDown(Key::Space);
    if (!RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20)) return false;
    Vec3 from = Nose();
    for (int hoop = 1; hoop <= 8; ++hoop) {
      const Vec3 middle = Find("hoops")->Find(fmt::format("hoop {}", hoop))->Position();
      if (!FlyAt(from, middle, 40, [&] { return race->currentGateID == hoop; })) {
        ADD_FAILURE() << "missed hoop " << hoop << " by " << Distance(Nose(), middle) << " m";
        return false;
      }
      from = middle;
    }
    return true;
  }
  /// Comes round from the last hoop onto the runway, closes the throttle, lets it down and rolls out by its drag.
  bool Land() {
    // The throttle closes at a tenth a second: from the last hoop on, so that it comes in slowly.
    KeyUp(Key::Space);
    KeyDown(Key::LeftShift);
    const Vec3 last = Nose();
    const Vec3 lineUp{-200, 8, -50}, threshold{-80, 1.5f, -50}, touchDown{300, 0.6f, -50};
    const bool down = FlyAt(last, lineUp, 30, [&] { return Nose().z < 0 && Nose().x > lineUp.x; }) &&
                      FlyAt(lineUp, threshold, 30, [&] { return Nose().x > threshold.x; }) &&
                      FlyAt(threshold, touchDown, 30, [&] { return flight->IsGrounded() || Nose().x > touchDown.x; });
    KeyUp(Key::LeftShift);
    return down && flight->IsGrounded();
  }

  Ref<SceneObject> plane;
  Ref<zvAirplanePilotAvatarController> seat;
  Ref<PM_BaseAirplane_Input> input;
  Ref<PM_Airplane_Controller> flight;

 private:
  int _pitch = 0;  // 1 while the nose is being raised, -1 while lowered
  int _roll = 0;   // 1 while banking right, -1 left
};

TEST_F(Biplane, ItStartsIdlesOpensAtATenthASecondLiftsOffAndCountsItsFirstHoop) {
  PictureFrom("biplane_parked", plane->PointToWorld({-8, 3, 8}), plane->Position());
  EXPECT_FALSE(Find("flight canvas")->Find("hud")->IsActiveSelf()) << "no instruments before anyone sits";
  ASSERT_TRUE(Board()) << Controller();
  RunSeconds(1);
  const auto idle = plane->Find("sounds/idle")->Get<AudioSource>();
  EXPECT_TRUE(idle->IsPlaying()) << "the engine starts and idles";
  EXPECT_TRUE(Find("flight canvas")->Find("hud")->IsActiveSelf());
  EXPECT_EQ(Shown("hud/gates"), "Gates: 0/8");
  EXPECT_EQ(Shown("hud/score"), "Score: 0000");
  EXPECT_EQ(input->brake, 0) << "the pilot's seat lets the brake off";
  Picture("biplane_cockpit");

  Hold(Key::Space, 2);
  EXPECT_NEAR(input->stickyThrottle, 0.2f, 0.02f) << "the throttle opens at a tenth a second";
  RunSeconds(1);
  const auto lever = Find("flight canvas")->Find("hud/throttle/handle")->Get<Rectangle>();
  EXPECT_NEAR(lever->AnchoredPosition().y, 160 * input->stickyThrottle, 4) << "the lever follows";
  EXPECT_LT(Needle("hud/tachometer/needle"), -10) << "and the rev counter";

  for (const int flaps : {1, 2, 2}) {
    Press(Key::K);
    RunFrames(2);
    EXPECT_EQ(input->flaps, flaps) << "a step a press, at most 2";
  }
  Press(Key::I);
  Press(Key::I);
  RunFrames(2);
  EXPECT_EQ(input->flaps, 0);

  KeyDown(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20)) << plane->Position().x;
  EXPECT_LT(plane->Position().x, 81) << "it lifts off before the runway ends";
  const float knots = plane->Get<PM_Airplane_Characteristics>()->mph * PM_Airplane_Airspeed::kMphToKnots;
  EXPECT_NEAR(DeltaAngle(Needle("hud/airspeed/needle"), -360 * knots / 160), 0, 3) << "a turn at 160 knots";
  PictureFrom("biplane_lifting_off", plane->PointToWorld({-10, 2, -14}), plane->Position());

  const Ref<PM_Track> race = Find("hoops")->Get<PM_Track>();
  EXPECT_TRUE(HoldHeight(15, 20, [&] { return race->currentGateID == 1; })) << "through the first hoop, 15 m up";
  RunFrames(2);
  EXPECT_EQ(Shown("hud/gates"), "Gates: 1/8");
  EXPECT_NE(Shown("hud/score"), "Score: 0000");
  EXPECT_NE(Shown("hud/time"), "00:00");
  const float feet = flight->currentMSL;
  EXPECT_NEAR(DeltaAngle(Needle("hud/altimeter/hundreds"), -360 * std::fmod(feet, 1000) / 1000), 0, 5)
      << "the altimeter's long needle turns once per 1000 ft";
  Picture("biplane_through_a_hoop");
  KeyUp(Key::Space);
}

TEST_F(Biplane, ThroughTheFirstHoopHalfItsScaleOffTheMiddleItScoresAboutFifty) {
  ASSERT_TRUE(Board());
  const Ref<PM_Track> race = Find("hoops")->Get<PM_Track>();
  const Ref<SceneObject> hoop = Find("hoops")->Find("hoop 1");
  const float half = hoop->LocalScale().x / 2;  // 2 m: the score counts the distance from the middle in scales
  KeyDown(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20));
  // The nose held half a scale from the hoop's middle, 15 m up, as the hoop measures it when the nose first reaches
  // into it, a little short of its middle. Still climbing off the runway there, the plane rides a little over where
  // its pilot holds it.
  Vec3 apart;
  constexpr float kShort = 1.1f;          // m before the hoop's middle where the nose first reaches into it
  constexpr float kStillClimbing = 0.8f;  // m
  const float over = std::sqrt(half * half - kShort * kShort) - kStillClimbing;
  (void)HoldTheNoseAt(hoop->Position().y + over, 20, [&] {
    apart = Nose() - hoop->Position();
    return race->currentGateID == 1 || apart.x > 5;
  });
  KeyUp(Key::Space);
  ASSERT_EQ(race->currentGateID, 1) << "through the first hoop, not " << fmt::to_string(apart) << " off its middle";
  EXPECT_NEAR(Length(apart), half, 0.6f) << "half a scale off the middle: " << fmt::to_string(apart);
  RunFrames(2);
  EXPECT_NEAR(race->currentScore, 50, 12) << "about half the points of a pass through the middle";
  EXPECT_EQ(Shown("hud/score"), fmt::format("Score: {:04}", race->currentScore));
  EXPECT_EQ(Shown("hud/gates"), "Gates: 1/8");
}

TEST_F(Biplane, FlownBackwardsOrOverSeventyFiveDegreesOffThroughAHoopItFailsAndTheHoopStaysOpen) {
  // The first hoop faces east: west through it is backwards, and a course 10 degrees east of north crosses it 80
  // degrees off.
  const struct {
    const char* way;
    Vec3 direction;
  } cases[] = {{"backwards", -kRight}, {"80 degrees off", {std::sin(Radians(10.0f)), 0, std::cos(Radians(10.0f))}}};
  for (const auto& pass : cases) {
    SCOPED_TRACE(pass.way);
    if (&pass != cases) {
      ASSERT_NO_FATAL_FAILURE(Arrive());  // the world loaded again
    }
    ASSERT_TRUE(Board());
    const Ref<PM_Track> race = Find("hoops")->Get<PM_Track>();
    const Ref<SceneObject> hoop = Find("hoops")->Find("hoop 1");
    const Ref<PM_Gate> gate = race->gates[0];
    int failed = 0;
    gate->OnFailedGate.Add([&] { ++failed; });
    const bool through = ThroughTheFirstHoopAlong(pass.direction, [&] { return failed > 0; });
    ASSERT_TRUE(through && failed == 1) << "missed the hoop by " << fmt::to_string(Nose() - hoop->Position());
    RunFrames(2);
    EXPECT_EQ(race->currentGateID, 0) << "no pass";
    EXPECT_TRUE(gate->isActive) << "the hoop stays open for another try";
    EXPECT_TRUE(hoop->Find("arrow")->IsActive()) << "and its arrow still shows";
    EXPECT_EQ(Shown("hud/gates"), "Gates: 0/8");
    EXPECT_EQ(Shown("hud/score"), "Score: 0000");
    Picture(fmt::format("biplane_through_a_hoop_{}", &pass == cases ? "backwards" : "80_degrees_off"));
  }
}

TEST_F(Biplane, FlownThroughAllEightHoopsAndLandedTheRaceIsCompleteAndASlowerRunAfterAReloadKeepsTheBest) {
  ASSERT_TRUE(Board());
  const Ref<PM_Track> race = Find("hoops")->Get<PM_Track>();
  const Ref<PM_Track_Data> results = race->trackData;
  ASSERT_TRUE(FlyTheRace(race)) << "gates " << Shown("hud/gates");
  EXPECT_EQ(Shown("hud/gates"), "Gates: 8/8");
  EXPECT_EQ(CountLogged("Completed Race!"), 0) << "not before it has landed";
  ASSERT_TRUE(Land()) << "at " << plane->Position().x << ", " << plane->Position().z;
  ASSERT_TRUE(RunUntil([&] { return CountLogged("Completed Race!") == 1; }, 40)) << "rolled out to rest";
  EXPECT_LT(Speed(), 1);
  EXPECT_TRUE(race->isComplete);
  EXPECT_GT(race->currentScore, 0);
  EXPECT_EQ(Shown("hud/score"), fmt::format("Score: {:04}", race->currentScore));
  EXPECT_EQ(results->lastTrackTime, race->currentTime);
  EXPECT_EQ(results->bestTrackTime, race->currentTime) << "the first run is the best so far";
  const float best = results->bestTrackTime;
  Picture("biplane_race_landed");
  EXPECT_EQ(Shown("hud/gates"), "Gates: 8/8");

  // The world loaded again, a run that waits on the runway first.
  Arrive();
  ASSERT_TRUE(Board());
  const Ref<PM_Track> again = Find("hoops")->Get<PM_Track>();
  EXPECT_EQ(again->currentGateID, 0);
  EXPECT_EQ(Shown("hud/gates"), "Gates: 0/8");
  RunSeconds(best * 0.2 + 10);
  ASSERT_TRUE(FlyTheRace(again));
  ASSERT_TRUE(Land());
  ASSERT_TRUE(RunUntil([&] { return CountLogged("Completed Race!") == 2; }, 40));
  EXPECT_GT(again->trackData->lastTrackTime, best) << "the slower run";
  EXPECT_EQ(again->trackData->bestTrackTime, best) << "keeps the best";
}

TEST_F(Biplane, NoseFirstIntoTheGroundThePropellerBreaksIntoItsPiecesAndThePlaneTwoSecondsLater) {
  ASSERT_TRUE(Board());
  const auto propeller = plane->Find("propeller")->Get<PM_Airplane_Propeller>();
  const auto breakable = plane->Get<zvBiplaneBreakableObject>();
  KeyDown(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20));
  EXPECT_TRUE(HoldHeight(12, 10, [&] { return Height() > 10; }));
  KeyDown(Key::W);  // the stick full forward: nose down into the grass
  ASSERT_TRUE(RunUntil([&] { return propeller->broken(); }, 10)) << "the propeller strikes the ground";
  KeyUp(Key::W);
  KeyUp(Key::Space);
  const float broke = Clock::Now();
  const auto piece = Find("propeller debris 1");
  ASSERT_TRUE(piece) << "its pieces fly off";
  EXPECT_FALSE(piece->IsWithin(plane)) << "free of the plane";
  EXPECT_FALSE(propeller->mainProp->IsActiveSelf());
  EXPECT_FALSE(propeller->blurredProp->IsActiveSelf());
  PictureFrom("biplane_nosed_over", plane->PointToWorld({-6, 2, 6}), plane->Position());
  ASSERT_TRUE(RunUntil([&] { return breakable->broken; }, 4));
  EXPECT_NEAR(Clock::Now() - broke, 2, 0.3f) << "the plane breaks 2 s later";
}

TEST_F(Biplane, PushedOverOnTheRunwayItsPropellerBreaksOnTheGroundAndThePlaneTwoSecondsLater) {
  ASSERT_TRUE(Board());
  const auto propeller = plane->Find("propeller")->Get<PM_Airplane_Propeller>();
  const auto breakable = plane->Get<zvBiplaneBreakableObject>();
  // Rolling fast along the runway with the throttle open, the stick full forward.
  KeyDown(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Speed() > 16; }, 20));
  KeyDown(Key::W);
  const bool broke =
      RunUntil([&] { return propeller->broken() || plane->Position().y > 4; }, 12);  // nosed over, or off the ground
  KeyUp(Key::W);
  KeyUp(Key::Space);
  ASSERT_TRUE(broke && propeller->broken()) << "nosed over, the propeller strikes the runway";
  const float broken = Clock::Now();
  EXPECT_LT(plane->Find("propeller hub")->Position().y, 1.05f) << "the hub within a blade of the ground";
  const auto piece = Find("propeller debris 1");
  ASSERT_TRUE(piece) << "its pieces fly off";
  EXPECT_FALSE(piece->IsWithin(plane)) << "free of the plane";
  EXPECT_FALSE(propeller->mainProp->IsActiveSelf());
  EXPECT_FALSE(propeller->blurredProp->IsActiveSelf());
  PictureFrom("biplane_nosed_over_on_the_runway", plane->PointToWorld({-6, 2, 6}), plane->Position());
  ASSERT_TRUE(RunUntil([&] { return breakable->broken; }, 4));
  EXPECT_NEAR(Clock::Now() - broken, 2, 0.3f) << "the plane breaks 2 s later";
}

TEST_F(Biplane, LeavingShutsTheThrottleAndSetsTheBrakeSoTheEmptyPlaneStandsStill) {
  ASSERT_TRUE(Board());
  Hold(Key::Space, 4);
  ASSERT_GT(input->stickyThrottle, 0.3f);
  RunSeconds(2);
  ASSERT_GT(Length(flight->rb->Velocity()), 1) << "rolling";
  RunSeconds(1);  // past the least stay
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return !Seated(); }, 2));
  RunFrames(2);
  EXPECT_EQ(input->stickyThrottle, 0) << "the lever is closed, not only its rate";
  EXPECT_EQ(input->brake, 1);
  EXPECT_TRUE(RunUntil([&] { return Length(flight->rb->Velocity()) < 0.2f; }, 15)) << "it stands";
  RunSeconds(2);  // the frog's fall beside it may nudge it
  for (int second = 0; second < 4; ++second) {
    RunSeconds(1);
    EXPECT_LT(Length(flight->rb->Velocity()), 0.05f) << "and stays";
  }
  EXPECT_FALSE(Find("flight canvas")->Find("hud")->IsActiveSelf());
}

TEST_F(Biplane, FlownOffTheEndOfTheFieldsAndDownItsPilotDiesBelowTheWorldAndComesBackAtHome) {
  const Vec3 home = Find("green frog's home")->Position();
  ASSERT_TRUE(Board());
  KeyDown(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20));
  // East along the runway's line, 20 m up, past the end of the fields 800 m out.
  const bool past = HoldHeight(20, 40, [&] { return plane->Position().x > 840; });
  KeyUp(Key::Space);
  ASSERT_TRUE(past) << "at " << fmt::to_string(plane->Position());
  KeyDown(Key::W);  // the stick full forward: down past the edge
  const bool died = RunUntil([&] { return frog->isDead(); }, 20);
  KeyUp(Key::W);
  ASSERT_TRUE(died) << "still " << Controller() << " at " << fmt::to_string(Where());
  EXPECT_LT(plane->Position().y, -2) << "it died below the world, with the plane";
  PictureFrom("biplane_below_the_world", plane->PointToWorld({-8, 4, -12}), plane->Position());
  EXPECT_GT(TakenAway(), -40) << "it lay on the floor below until it was taken away";
  ASSERT_TRUE(BackOnItsFeet()) << "as " << Controller() << " at " << fmt::to_string(Where());
  EXPECT_LT(Distance(Where(), home), 2) << "back at its home, at " << fmt::to_string(Where());
}

}  // namespace
}  // namespace game
