/*
 * Works the switches of the yard as a player would, by key, by stepping on one or by pushing a
 * crate into one, and checks the switch's state, its moving part and what it controls. Each test
 * first places the frog, then looks the switch up by a nearby point or by name, so the coordinates
 * must agree with the yard's layout. The beacon and the street lamps need no player and are only
 * watched.
 */
#include "engine/render/renderer.h"
#include "game/mechanics/doors/floor_pad_switch.h"
#include "game/mechanics/doors/switch_components.h"
#include "game/mechanics/doors/switch_kinds.h"
#include "play/yard_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using Switches = YardInTown;

TEST_F(Switches, ELightSwitchTipsItClicksAndTogglesTheDepotLamps) {
  StartAt({-15.5f, 0.05f, 141.2f}, 180);
  const auto light = Nearest<zvLightSwitch>({-15.5f, 1.3f, 140.2f});
  ASSERT_TRUE(light);
  const auto glows = light->Get<zvSwitchToggleObjects>()->objectsToActivate;
  ASSERT_EQ(glows.Count(), 4);
  ASSERT_TRUE(light->activated()) << "lit when the yard opens";
  EXPECT_NEAR(light->switchVisual->LocalEuler().x, 12, 1e-2f);
  Picture("switches_lamps_on");

  EXPECT_TRUE(PressAndHear(Key::E, "switch_click")) << "a click";
  // Euler angles are read from 0 to 360, so a tilt of -12 degrees shows as 348.
  EXPECT_NEAR(light->switchVisual->LocalEuler().x, 360 - 12, 1e-2f) << "tipped the other way";
  for (const auto& glow : glows) EXPECT_FALSE(glow->IsActive());
  Picture("switches_lamps_off");
  RunSeconds(0.5);
  PressCollect();
  EXPECT_NEAR(light->switchVisual->LocalEuler().x, 12, 1e-2f);
  for (const auto& glow : glows) EXPECT_TRUE(glow->IsActive());
}

TEST_F(Switches, TheMastButtonSinksAndIsBackAfterAQuarterSecond) {
  StartAt({22, 0.15f, 185}, 90);
  const auto button = Nearest<zvPushButtonSwitch>({23.2f, 1.2f, 184.8f});
  ASSERT_TRUE(button && button->buttonVisual);
  // The rest position is taken before the press, since both the depth of 0.02 and the return are
  // measured from it.
  const Vec3 out = button->buttonVisual->LocalPosition();
  int ons = 0, offs = 0;
  button->onSwitchOn.Add([&] { ++ons; });
  button->onSwitchOff.Add([&] { ++offs; });
  Press(Key::E);
  EXPECT_TRUE(button->activated());
  EXPECT_NEAR(Distance(button->buttonVisual->LocalPosition(), out), 0.02f, 1e-4f) << "sunk in";
  Press(Key::E);  // again within the quarter second
  // Runs past the 250 ms after which the button comes out, so the single off has been counted by
  // now. Had the second press counted as a new one, there would be two ons.
  RunSeconds(0.3);
  EXPECT_EQ(std::pair(ons, offs), std::pair(1, 1)) << "two presses within 250 ms: one on, one off";
  EXPECT_LT(Distance(button->buttonVisual->LocalPosition(), out), 1e-4f) << "back out";
}

TEST_F(Switches, TheFloorPadLightsRisesOpensTheShutterAndStaysOn) {
  StartAt({-25, 0.05f, 160}, 0);
  const auto pad = Nearest<zvFloorPadSwitch>({-25, 0, 163});
  ASSERT_TRUE(pad);
  ASSERT_FALSE(pad->activated());
  const auto blind = Find("shutter/blind");
  ASSERT_TRUE(blind);
  // Kept from before the pad is touched, because the shutter is judged by how far it has risen,
  // 2.6, and not by its absolute height.
  const float shutY = blind->LocalPosition().y;
  // The walk of 3 along z ends as soon as the pad reports itself on, so the rise and the material
  // are checked right after it is triggered.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-25, 0, 163}, [&] { return pad->activated(); }, 6))
      << "walked onto it";
  EXPECT_NEAR(pad->pad->LocalPosition().y, 0.1f, 1e-4f) << "risen";
  EXPECT_EQ(pad->padRenderer->SharedMaterial(), pad->onMaterial) << "lit";
  RunSeconds(3);
  EXPECT_NEAR(blind->LocalPosition().y - shutY, 2.6f, 0.01f) << "the shutter is up";
  Picture("switches_floor_pad");
  // Off it to the west: the belt line runs along its east side.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-28.5f, 0, 161}, [&] { return Where().x < -27; }, 4));
  // Two seconds off the pad give it and the shutter time to fall back if the pad worked only while
  // stood on.
  RunSeconds(2);
  EXPECT_TRUE(pad->activated()) << "it stays on";
  EXPECT_NEAR(blind->LocalPosition().y - shutY, 2.6f, 0.01f);
}

TEST_F(Switches, ACratePushedIntoTheTroughTogglesTheStone) {
  StartAt({-9.55f, 0.05f, 139.5f}, 180);
  const auto stone = Nearest<zvStoneSwitch>({-9, 0, 135});
  ASSERT_TRUE(stone);
  ASSERT_FALSE(stone->activated());
  const auto crate = Find("switches/crate");
  ASSERT_TRUE(crate);
  // The frog walks towards lower z with the crate ahead of it, and the walk ends when the stone
  // turns on. The message is built only on failure, so it gives the crate's place at the end of
  // the walk.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-9.55f, 0, 135}, [&] { return stone->activated(); }, 8))
      << "the crate, pushed ahead, fell in; it is at " << fmt::format("{}", crate->Position());
  Picture("switches_stone");
}

TEST_F(Switches, TheBeaconFlipsEveryFiveToTenSecondsAndTheStreetLampsAreOffAtNoon) {
  StartAt({-10, 0.05f, 131}, 0);
  const auto beacon = Find("switches/beacon");
  ASSERT_TRUE(beacon);
  const auto sw = beacon->Get<zvSwitch>();
  // Both handlers write to the same list, so neighbouring entries are successive flips, whichever
  // way they went.
  std::vector<float> flips;
  sw->onSwitchOn.Add([&] { flips.push_back(Clock::Now()); });
  sw->onSwitchOff.Add([&] { flips.push_back(Clock::Now()); });
  // With at most about 10 seconds between flips, 31 seconds hold at least three, for example at
  // 10, 20 and 30. Three flips give two gaps to measure.
  RunSeconds(31);
  ASSERT_GE(flips.size(), 3u);
  // Starts at the second flip, since the first has no earlier one to be measured from. The limits
  // leave a little room around 5 and 10 seconds because flips fall on frames.
  for (size_t i = 1; i < flips.size(); ++i) {
    EXPECT_GE(flips[i] - flips[i - 1], 4.9f);
    EXPECT_LE(flips[i] - flips[i - 1], 10.2f);
  }
  EXPECT_EQ(beacon->Find("lamp/glow")->IsActive(), sw->activated()) << "its lamp shows its state";

  const auto lamps = Find("street lamps");
  ASSERT_TRUE(lamps);
  EXPECT_FALSE(lamps->Get<zvSwitchDayNight>()->activated());
  EXPECT_FALSE(lamps->Find("lamp west/glow")->IsActive()) << "off at noon";
  EXPECT_FALSE(lamps->Find("lamp east/glow")->IsActive());
}

}  // namespace
}  // namespace game
