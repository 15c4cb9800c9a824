/*
 * Turns the time of day, scores and miss counts into lit segments. DisplayDigits only hands a
 * character to each digit; the segments are switched later, when that digit's ProcessController
 * sees that its character has changed. The clock writes to the same digits from a looping
 * coroutine, so showing a score has to stop the clock first. Deactivating the clock system ends
 * that loop but keeps the ticking flag, which lets the next activation start it again.
 */
#include "game/activities/lcd/lcd_controllers.h"

#include "game/activities/lcd/lcd_element.h"
#include "game/core/dispatcher.h"
#include "game/environment/lighting/environment_manager.h"

namespace game::zvArcade::LCD {

ZV_DESCRIBE(zvLCDController, "zvArcade.LCD") {}

void zvLCDController::Init() {
  if (std::exchange(inited, true)) return;
  Initialize();
}

void zvLCDController::SetActivated(bool value) {
  if (std::exchange(_activated, value) != value) UpdateState();
}

ZV_DESCRIBE(zvLCDNumeralElement, "zvArcade.LCD") { ZV_FIELDS(part, element); }
ZV_DESCRIBE(zvLCDNumeralDefinition, "zvArcade.LCD") { ZV_FIELDS(name, parts); }

ZV_DESCRIBE(zvLCDNumeral, "zvArcade.LCD") { ZV_FIELDS(elements, definitions, currentDisplayDigit); }

void zvLCDNumeral::Initialize() {
  defininitionsByName.clear();
  for (const zvLCDNumeralDefinition& definition : definitions)
    defininitionsByName.try_emplace(definition.name, definition);
  Base::Initialize();
}

void zvLCDNumeral::ProcessController() {
  // Segments switched from elsewhere, as when the device lights the whole screen, stay that way
  // until the character changes.
  if (displayDigit == currentDisplayDigit) return;
  displayDigit = currentDisplayDigit;
  DrawNumber();
}

const zvLCDNumeralDefinition* zvLCDNumeral::FindDefinition(std::string_view name) const {
  // The map is filled by Initialize, so before Init the list itself is searched. Both ways return
  // the first definition of a name.
  if (inited) {
    const auto found = defininitionsByName.find(name);
    return found == defininitionsByName.end() ? nullptr : &found->second;
  }
  const int at = definitions.IndexWhere([&](const zvLCDNumeralDefinition& d) { return d.name == name; });
  return at < 0 ? nullptr : &definitions[at];
}

void zvLCDNumeral::DrawNumber() {
  const zvLCDNumeralDefinition* definition = FindDefinition(currentDisplayDigit);
  for (const zvLCDNumeralElement& segment : elements) {
    if (!segment.element) continue;
    if (definition && definition->parts.Contains(segment.part)) {
      segment.element->SetOn();
    } else {
      segment.element->SetOff();
    }
  }
}

ZV_DESCRIBE(zvLCDDigits, "zvArcade.LCD") { ZV_FIELDS(numbers); }

void zvLCDDigits::DisplayDigits(std::string_view text, bool numeric) {
  bool leading = true;
  for (int i = 0; i < numbers.Count() && i < static_cast<int>(text.size()); ++i) {
    if (!numbers[i]) continue;
    const std::string character(1, text[i]);
    if (character != "0") leading = false;
    // Score 50 arrives as "0050": two zeros are blanked, the 5 ends the leading run and the last 0
    // shows. Exempting index 3 leaves one 0 for a score of 0.
    numbers[i]->currentDisplayDigit = numeric && leading && i != 3 ? "" : character;
  }
}

void zvLCDClock::UpdateTime() {
  float hours = zvEnvironmentManager::GetTimeOfDay() * 24;
  hours = std::clamp(hours - 24 * std::floor(hours / 24), 0.0f, 24.0f);
  const int whole = static_cast<int>(std::floor(hours));
  // A time of day of 0.52 gives 12.48 hours, so 12 whole hours and 28 minutes: "1228".
  const int minutes = static_cast<int>(std::floor((hours - static_cast<float>(whole)) * 60));
  timeString = fmt::format("{:02}{:02}", whole, minutes);
}

void zvLCDClock::StartTicking() {
  if (isTicking) return;
  isTicking = true;
  zvDispatcher::Invoke(StartTask(*clockSystem, TickLoop(shared_from_this(), ++_run)));
}

void zvLCDClock::ResumeTicking() {
  // A loop still asleep from before a short deactivation simply carries on, so a second one is not
  // started.
  if (!isTicking || _looping) return;
  zvDispatcher::Invoke(StartTask(*clockSystem, TickLoop(shared_from_this(), ++_run)));
}

void zvLCDClock::EndTicking() {
  isTicking = false;
  if (clockSystem->colon) clockSystem->colon->SetOff();
}

Routine zvLCDClock::TickLoop(std::shared_ptr<zvLCDClock> self, int run) {
  self->isTicking = true;
  self->_looping = true;
  while (self->isTicking && self->clockSystem->activated()) {
    co_await Milliseconds(kTickMilliseconds);
    // The clock may have been stopped and started again during the wait. The flag is then set once
    // more, but the newer loop has raised _run, so this older one leaves without drawing.
    if (!self->isTicking || self->_run != run) break;
    if (self->clockSystem->colon) self->clockSystem->colon->Toggle();
    self->UpdateTime();
    self->clockSystem->DisplayDigits(self->timeString, false);
  }
  // An outdated loop must not clear the flag, which by now describes its successor.
  if (self->_run == run) self->_looping = false;
}

ZV_DESCRIBE(zvLCDClockSystem, "zvArcade.LCD") { ZV_FIELDS(colon); }

void zvLCDClockSystem::Initialize() {
  clock = std::make_shared<zvLCDClock>(this);
  clock->UpdateTime();
}

void zvLCDClockSystem::UpdateState() {
  if (activated() && clock) clock->ResumeTicking();
}

void zvLCDClockSystem::Reset() {
  DisplayDigits("8888", false);
  if (colon) colon->SetOn();
}

void zvLCDClockSystem::DisplayTime() {
  // Activation comes first because the tick loop ends at once when its owner is not activated.
  Activate();
  if (!clock) return;
  clock->UpdateTime();
  clock->StartTicking();
}

void zvLCDClockSystem::DisplayScore(int score) {
  Activate();
  if (clock) clock->EndTicking();
  DisplayDigits(fmt::format("{:04}", score % 10000), true);
}

ZV_DESCRIBE(zvLCDLives, "zvArcade.LCD") { ZV_FIELDS(lives); }

void zvLCDLives::DisplayLivesUsed(int used) {
  for (int i = 0; i < lives.Count(); ++i) {
    if (!lives[i]) continue;
    if (i < used) {
      lives[i]->SetOn();
    } else {
      lives[i]->SetOff();
    }
  }
}

// With three markers and one life left, two count as used, so the first two are lit.
void zvLCDLives::DisplayLivesLeft(int left) { DisplayLivesUsed(lives.Count() - left); }

void zvLCDLives::Reset() {
  DisplayLivesLeft(0);
  Base::Reset();
}

}  // namespace game::zvArcade::LCD
