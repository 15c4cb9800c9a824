/*
 * Compares the device's local date with fixed spans of month and day, and hides an object at start
 * when the face-mask span does not hold.
 */
#include "game/core/season_settings.h"

namespace game {

namespace {

using MonthAndDay = std::pair<int, int>;

/// Both ends count, and the span may run over the new year.
bool IsTodayWithin(MonthAndDay first, MonthAndDay last) {
  const DateTime date = Clock::LocalDate();
  const MonthAndDay today{date.month, date.day};
  // Pairs compare by month, then day. For 20 December to 5 January the first end is the greater,
  // so either half is enough: 25 December passes the first test, 3 January the second, and 1 June
  // neither.
  return first <= last ? first <= today && today <= last : first <= today || today <= last;
}

}  // namespace

bool zvSeasonSettings::IsSeasonActive(zvSeasonDefinition season) {
  switch (season) {
    case zvSeasonDefinition::XMAS: return IsXmas();
    case zvSeasonDefinition::HALLOWEEN: return IsHalloween();
    case zvSeasonDefinition::VALENTINES: return IsValentines();
    case zvSeasonDefinition::EASTER: return IsEaster();
    default: return false;
  }
}

bool zvSeasonSettings::IsXmas() { return IsTodayWithin({12, 20}, {1, 5}); }
bool zvSeasonSettings::IsHalloween() { return IsTodayWithin({10, 13}, {11, 5}); }
bool zvSeasonSettings::IsValentines() { return IsTodayWithin({2, 7}, {2, 21}); }
bool zvSeasonSettings::IsEaster() { return IsTodayWithin({3, 15}, {4, 27}); }
// The year limit ends this for good after 31 August 2022.
bool zvSeasonSettings::HasFacemask() { return Clock::LocalDate().year < 2023 && IsTodayWithin({3, 1}, {8, 31}); }

ZV_DESCRIBE(zvCheckSeason, "zvSeason") { ZV_FIELDS(targetGo); }

void zvCheckSeason::Started() {
  if (!targetGo) targetGo = Owner();
  // Tested once, so an object already showing stays when the span ends during play.
  if (!zvSeasonSettings::HasFacemask()) targetGo->SetActive(false);
}

}  // namespace game
