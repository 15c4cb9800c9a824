/*
 * Checks small services against exact numbers: easing curves, stop watches, seasons, saved
 * settings, quality, resolution, zones, the event bus and number text. The tests drive simulated
 * time, dates and frames through EngineTest. Several depend on the order of their calls, because
 * settings, quality and resolution are changed through static functions and each step starts from
 * what the last one left.
 */
#include "engine/render/quality.h"
#include "engine/storage/preferences.h"
#include "game/core/events/memo_system.h"
#include "game/core/platform/device_settings.h"
#include "game/core/platform/quality_manager.h"
#include "game/core/season_settings.h"
#include "game/core/stop_watch.h"
#include "game/core/texts.h"
#include "game/core/tween.h"
#include "game/core/zone_detection.h"
#include "game/save/save_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Utilities = EngineTest;

TEST_F(Utilities, EveryEasingCurveRunsFromZeroToOne) {
  for (const Enumerator& each : EnumeratorsOf(zvTweenMode{})) {
    const auto mode = static_cast<zvTweenMode>(each.value);
    EXPECT_NEAR(zvTween::Float(0, mode), 0, 1e-6) << each.name;
    // Punch swings out and comes back, so it is the one mode that ends at 0.
    EXPECT_NEAR(zvTween::Float(1, mode), mode == zvTweenMode::Punch ? 0 : 1, 1e-6) << each.name;
  }
  EXPECT_FLOAT_EQ(zvTween::Float(0.5f, zvTweenMode::OutCubic), 0.875f);
  // A value outside the enum falls back to a straight line and gives its input back.
  EXPECT_FLOAT_EQ(zvTween::Float(0.3f, static_cast<zvTweenMode>(99)), 0.3f);
  // OutBack overshoots its end on the way: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877.
  EXPECT_FLOAT_EQ(zvTween::OutBack(0.5f, 0, 1), 1.0876975f);
  EXPECT_FLOAT_EQ(zvTween::EaseOutBounce(0, 1, 0.5f), 0.765625f);
  // The two read their third argument differently: InSine takes it as the end and lands on 20,
  // while InCubic adds it to the start, 10 + 20 = 30.
  EXPECT_FLOAT_EQ(zvTween::InSine(1, 10, 20), 20);
  EXPECT_FLOAT_EQ(zvTween::InCubic(1, 10, 20), 30);
}

TEST_F(Utilities, AStopWatchIgnoresAPauseAndALazyOneWaitsToBeUsed) {
  const zvStopWatch watch;
  const zvLazyStopWatch lazy;
  // At scale 0 the scaled game time stands still, so the 65 s read below must come from time that
  // ignores the scale.
  Clock::SetScale(0);
  RunSeconds(65);
  EXPECT_EQ(watch.GetTimeElapsedString(), "1:05");
  // The lazy watch starts at its first use, which is this very call, so the seconds already run do
  // not count.
  EXPECT_EQ(lazy->Seconds(), 0);
}

TEST_F(Utilities, SeasonsIncludeTheirFirstAndLastDays) {
  struct Case {
    bool (*isActive)();
    DateTime inside;
    DateTime outside;
  };
  // Dates sit at the edges of the seasons, where an off-by-one shows. Xmas crosses the new year:
  // 20 December and 5 January are in, 19 December and 6 January are out, so a plain first-to-last
  // comparison within one year would not do.
  const Case cases[] = {
      {zvSeasonSettings::IsXmas, {2025, 12, 20}, {2025, 12, 19}},
      {zvSeasonSettings::IsXmas, {2026, 1, 5}, {2026, 1, 6}},
      {zvSeasonSettings::IsHalloween, {2026, 11, 5}, {2026, 10, 12}},
      {zvSeasonSettings::IsValentines, {2026, 2, 7}, {2026, 2, 22}},
      {zvSeasonSettings::IsEaster, {2026, 4, 27}, {2026, 3, 14}},
      {zvSeasonSettings::HasFacemask, {2022, 8, 31}, {2023, 3, 1}},
  };
  for (const Case& each : cases) {
    Clock::SetDate(each.inside);
    EXPECT_TRUE(each.isActive()) << each.inside.month;
    Clock::SetDate(each.outside);
    EXPECT_FALSE(each.isActive()) << each.outside.month;
  }
}

TEST_F(Utilities, SettingsAreClampedAndTakeTheirDefaultsOnlyOnce) {
  constexpr auto kVolume = zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME;
  // The fallback is clamped from 150 to 100 but not stored; a stored value would keep the defaults
  // from setting 80 below.
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(kVolume, 150), 100);
  zvSaveSystem::SetPlatformDefaults();
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(kVolume, 0), 80);

  // The -1 is stored as 0. After the restart the defaults must leave it alone, and reading 0
  // rather than the fallback 50 shows that the value was really saved.
  zvSaveSystem::SetSettingInteger(kVolume, -1);
  Restart();
  zvSaveSystem::SetPlatformDefaults();
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(kVolume, 50), 0);
}

TEST_F(Utilities, AChangeOfQualityIsAnnouncedOnceWhoeverMadeIt) {
  List<zvQualityName> heard;
  zvQualityManager::Instance()->OnChangeQuality.Add([&](zvQualityName name) { heard.Add(name); });

  zvQualityManager::SetQualityByName("uLtRoN");
  // Frames run between the changes so that each can be announced by itself; without them the last
  // change could hide the ones before it.
  RunFrames(2);
  zvQualityManager::SetQualityByName("Medium");
  RunFrames(2);
  zvDeviceSettings::SetAndroidLowQuality();
  RunFrames(2);
  // The name is matched whatever its case, "Medium" brings no announcement, and the change made
  // through the device settings is heard like one made through the manager.
  EXPECT_TRUE((heard == List{zvQualityName::Ultron, zvQualityName::Potato}));
}

TEST_F(Utilities, ResolutionsAreFractionsOfTheFirstOne) {
  const int width = Screen::CurrentResolution().width;
  zvDeviceSettings::SetLowRes();
  // Low comes first on purpose: the medium width must be two thirds of the width read at the
  // start, not of the already lowered one.
  zvDeviceSettings::SetMediumRes();
  EXPECT_EQ(Screen::Width(), width * 2 / 3);
  EXPECT_EQ(zvDeviceSettings::Device(), "A9");
}

TEST_F(Utilities, AZoneGoesByHeightBeforeItsShapes) {
  const auto zone = Spawn(R"({"position": [0, 10, 0], "rotation": [0, 90, 0], "components": {"zvZoneDetection":
      {"radius": 2, "checkBox": true, "w": 20, "h": 1, "d": 1}}})")
                        ->Get<zvZoneDetection>();
  // With the height checks on, height alone decides: a point 1000 m away passes at the zone's own
  // level, and one just 0.01 m lower fails.
  EXPECT_TRUE(zone->IsValid({1000, 10, 0}));
  EXPECT_FALSE(zone->IsValid({0, 9.99f, 0}));

  zone->checkAbove = zone->checkBelow = false;
  EXPECT_TRUE(zone->IsValid(zone->GetRandomPosition()));
  // Two metres out is not less than the radius of 2, and the box reaches only 0.5 m along z, so
  // neither shape takes the point.
  EXPECT_FALSE(zone->IsValid({0, 10, 2}));
  EXPECT_TRUE(zone->IsValid({9, 10, 0}));
  // Until now the box ignored the zone's rotation and its 20 m width lay along world x. With
  // keepTransform it turns by the 90 degrees, so the long side lies along z.
  zone->keepTransform = true;
  EXPECT_FALSE(zone->IsValid({9, 10, 0}));
  EXPECT_TRUE(zone->IsValid({0, 10, 9}));
}

TEST_F(Utilities, TheEventBusRoutesByKindNotByClass) {
  zvMEMOSystem bus;
  std::string heard;
  bus.OnPickup.Add([&](const zvMEMOActionEvent& e) { heard += e.As<zvMEMOPropEvent>() ? e.name : "?"; });
  bus.OnEmotion.Add([&] { heard += " emotion"; });
  bus.OnFart.Add([&] { heard += " fart"; });

  zvMEMOPropEvent prop;
  bus.DispatchActionMEMO(prop);
  // The object is still a prop event, but as HOLSTER it no longer reaches OnPickup, so nothing is
  // added to the text.
  prop.eType = zvMEMOActionEventType::HOLSTER;
  bus.DispatchActionMEMO(prop);
  zvMEMOPhysiologyEvent love;
  love.eType = zvMEMOActionEventType::EMOTION;
  bus.DispatchActionMEMO(love);
  EXPECT_EQ(heard, "PICKUP emotion");
}

TEST_F(Utilities, ThousandsAreSetApartButNeverTheSign) {
  const std::pair<int64_t, const char*> cases[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1,000"},
                                                   {-999, "-999"},
                                                   {-100000, "-100,000"},
                                                   {1234567, "1,234,567"},
                                                   {INT64_MIN, "-9,223,372,036,854,775,808"}};
  // Six digits show the sign's edge case: -100000 must not become "-,100,000". INT64_MIN has no
  // positive counterpart in int64_t, so simply negating the number would overflow.
  for (const auto& [number, text] : cases) EXPECT_EQ(FormatThousands(number), text) << number;
}

}  // namespace
}  // namespace game
