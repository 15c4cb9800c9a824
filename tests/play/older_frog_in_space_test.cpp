/*
 * Plays a pad player's frog through a flight in the ship and through three stays on the Moon,
 * judging each by object state and engine time. The flight is one continuous run in which each
 * stage starts from where the last left off. The Moon cases each begin with WakeAt, which sets up
 * the pad and finds the frog that the later checks read, and then use DiesWithin to watch for
 * death.
 */
#include "engine/canvas/text_renderer.h"
#include "engine/storage/preferences.h"
#include "game/frog/player/frog_placement.h"
#include "game/legacy/space_ship.h"
#include "game/save/profiles/save_data_manager.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

using zvDepreciated::zvSpaceShipControl;
using zvDepreciated::zvSpaceShipController;

// The older frog in space: the training ship in its room, and the older frog's Moon.

/// A pad player's frog on its feet by its bed in the Space Ship Simulation.
class SpaceShipSimulation : public OlderFrogPlay {
 protected:
  std::string_view Room() const override { return "flightSimFrogNonOc"; }
};

TEST_F(SpaceShipSimulation, TheShipFliesOnTheFirstThrustWarnsBeyond7000EndsBeyond9500AndBreaksUp) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  // Held to the end, since the last wait tells from this handle that the ship object is gone.
  const auto game = Find("space ship");
  ASSERT_TRUE(game);
  const auto controller = game->Get<zvSpaceShipController>();
  const auto ship = controller->ship;
  const auto time = ship->Owner()->Find("time")->Get<TextRenderer>();
  const auto warning = ship->warning;
  // Taken before the frog boards, as the reference for both the waiting and the thrust checks.
  const Vec3 parked = ship->Owner()->Position();
  const auto volume = ship->Owner()->Find("seat/volume");
  ASSERT_TRUE(GoTo(*pad, frog, volume->Position(), 0.3f, 40, [&] { return frog->IsLocked(); })) << "into the cockpit";
  RunSeconds(1.5);
  ASSERT_TRUE(ship->inFlight) << "taking the seat starts the flight";
  EXPECT_EQ(time->GetText(), "1:58");
  EXPECT_EQ(ship->Owner()->Find("beta")->Get<TextRenderer>()->GetText(), "BETA DESTROYED : 0");
  EXPECT_LT(Distance(ship->Owner()->Position(), parked), 0.05f) << "it waits for the first thrust";
  Picture("space_ship_seated");

  // Held until the flight has ended: the same thrust carries the ship past both limits.
  pad->Down(Control::RightTrigger);
  RunSeconds(2);
  EXPECT_GT(Distance(ship->Owner()->Position(), parked), 100) << "thrust sends it off";
  EXPECT_TRUE(frog->IsLocked()) << "with its pilot";
  Picture("space_ship_flying");
  // Measured from the world's origin, not from the parking place; 7100 puts the ship clearly past
  // 7000 before the warning is awaited.
  ASSERT_TRUE(RunUntil([&] { return Length(ship->Owner()->Position()) > 7100; }, 40));
  ASSERT_TRUE(RunUntil([&] { return warning->GetText() == "ALTITUDE WARNING !!"; }, 4)) << "beyond 7000 it warns";
  ASSERT_TRUE(RunUntil([&] { return !ship->inFlight; }, 20));
  pad->Up(Control::RightTrigger);
  EXPECT_GT(Length(ship->Owner()->Position()), 9500);
  EXPECT_EQ(Preferences::Get().GetString("CauseOfDeath"), "You Flew Too High");
  // Both later times count from here: break-up between 0.65 and 0.95 s, removal between 1.6 and
  // 2.0 s.
  const float ended = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return controller->isExploded; }, 3));
  EXPECT_NEAR(Clock::Now() - ended, 0.8f, 0.15f) << "it breaks up 0.8 s after the end";
  EXPECT_FALSE(frog->IsLocked()) << "and lets its pilot go";
  Picture("space_ship_broken_up");
  ASSERT_TRUE(RunUntil([&] { return !game; }, 3));
  EXPECT_NEAR(Clock::Now() - ended, 1.8f, 0.2f) << "a second later the ship is gone";
}

/// A pad player's frog on the older frog's Moon, its beds inside the base unless a test stages them elsewhere.
class OlderFrogOnTheMoon : public OlderFrogPlay {
 protected:
  /// Joins a frog in beds at `beds`, dressed in `outfit`; unless `stayInBed`, it gets up and walks a step off them.
  void WakeAt(const Vec3& beds, std::string_view outfit = "", bool stayInBed = false) {
    pad.emplace();
    EnterScene("Zubrel_Moon_pocket");
    // The outfit is saved before the join press, so that it is already in place when the frog
    // joins.
    if (!outfit.empty()) zvSaveDataManager::SetString(outfit, zvSaveDataManager::COSTUME, "outfit", 1);
    Find("start")->SetPose(beds, AngleAxis(235, kUp));
    RunSeconds(1.5);
    Press(*pad, Control::Action1);  // joins
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
    if (stayInBed) return;
    Press(*pad, Control::Action1);  // out of bed
    RunSeconds(2);
    pad->PushLeftStick({0, 1});
    RunSeconds(1);
    pad->PushLeftStick({0, 0});
  }
  bool DiesWithin(double seconds) {
    // Returns at once on a death, but a survivor is watched for the whole of `seconds`.
    return RunUntil([&] { return frog->isKilled; }, seconds);
  }
};

TEST_F(OlderFrogOnTheMoon, InsideTheBaseItBreathes) {
  ASSERT_NO_FATAL_FAILURE(WakeAt({8, 0, -8}));
  EXPECT_FALSE(DiesWithin(8));
  EXPECT_FALSE(frog->outOfAir);
  Picture("older_frog_moon_in_the_base");
}

TEST_F(OlderFrogOnTheMoon, OutsideItSwellsAndDies) {
  ASSERT_NO_FATAL_FAILURE(WakeAt({10, 0, 40}, "", true));
  // Read after WakeAt's own wait of 1 s past the join press. The waits below could add up to 7.5
  // s, so the last check is the tighter limit.
  const float joined = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return frog->outOfAir; }, 1)) << "out in space, its head swells";
  RunSeconds(1.5);
  Picture("older_frog_moon_swelling");
  EXPECT_TRUE(DiesWithin(5));
  EXPECT_LT(Clock::Now() - joined, 5) << "within 5 s";
}

TEST_F(OlderFrogOnTheMoon, OutsideAHelmetedFrogLives) {
  // The same spot as in the swelling case, so the outfit is what must keep it alive.
  ASSERT_NO_FATAL_FAILURE(WakeAt({10, 0, 40}, "pim"));
  EXPECT_FALSE(DiesWithin(8));
  EXPECT_FALSE(frog->outOfAir);
  Picture("older_frog_moon_helmeted");
}

}  // namespace
}  // namespace game
