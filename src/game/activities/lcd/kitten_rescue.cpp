/*
 * Runs a rescue game in which kittens move along a row of positions, each driven by its own timed
 * coroutine loop. UpdateGame launches a kitten, with a marker that lasts until its first step. At
 * a danger location Step asks the game's Save whether the trampoline is there: if so the kitten
 * goes on, and if not a fading mark appears, a life is lost and the kitten ends. ProcessController
 * collects the valid kittens' positions to show, and these also decide whether the catcher is on.
 */
#include "game/activities/lcd/kitten_rescue.h"

#include "game/activities/lcd/lcd_element.h"
#include "game/core/dispatcher.h"

namespace game::zvArcade::LCD {

void zvKittenLogic::StartKitten(const std::shared_ptr<zvKittenLogic>& kitten, int start) {
  // The kitten has no position until its first wait is over, when Step takes the start from
  // startPosition. Until then the pending start keeps IsValid true.
  kitten->kittenStep = -1;
  kitten->startPosition = start;
  LogError("START KITTEN {}", kitten->kittenStep);
  if (!kitten->isTicking) StartLoop(kitten);
}

void zvKittenLogic::ResumeKitten(const std::shared_ptr<zvKittenLogic>& kitten) {
  // Picks up kittens whose loop left without their being ended, as after a deactivation. An ended
  // kitten has isTicking false and stays ended.
  if (kitten->isTicking && !kitten->_looping) StartLoop(kitten);
}

void zvKittenLogic::StartLoop(const std::shared_ptr<zvKittenLogic>& kitten) {
  // The new run number makes an older loop of the same kitten return after its wait, so it is not
  // stepped twice.
  zvDispatcher::Invoke(StartTask(*kitten->kitten, StepLoop(kitten, ++kitten->_run)));
}

void zvKittenLogic::EndKitten() {
  isTicking = false;
  kittenStep = -1;
}

bool zvKittenLogic::IsValid() const {
  if (!isTicking || !kitten) return false;
  if (!kitten->activated()) {
    LogError("Kitten was not activated ");
    return false;
  }
  // kittenMax is the number of elements, so with 20 of them positions 0 to 19 are valid and
  // reaching 20 ends the kitten.
  return (kittenStep >= 0 || startPosition >= 0) && kittenStep < kittenMax;
}

Routine zvKittenLogic::StepLoop(std::shared_ptr<zvKittenLogic> self, int run) {
  self->isTicking = true;
  self->_looping = true;
  while (self->IsValid()) {
    co_await Milliseconds(self->speed);
    // A displaced loop returns without clearing _looping, which its successor has set.
    if (self->_run != run) co_return;
    if (!self->isTicking) break;
    LogInfo("UPDATE KITTEN ... {}", self->kittenStep);
    self->Step();
  }
  self->_looping = false;
}

void zvKittenLogic::Step() {
  const Ref<zvLCDGame>& game = kitten->game;
  if (kittenStep < 0) {
    kittenStep = std::exchange(startPosition, -1);
    if (launchKittens) {
      // The kitten now has a position of its own, so the launch marker goes. UpdateGame launches
      // no other while a marker is up.
      launchKittens->activeAvatars.Clear();
      launchKittens->IsDirty();
    }
  } else if (const int danger = kitten->dangerLocations.IndexOf(kittenStep); danger >= 0) {
    if (game && game->Save(danger)) {
      game->PlayMovementSound();
      ++kittenStep;
    } else {
      // Save has already counted the miss, and may have reset the avatar and emptied its list. The
      // loop's shared pointer keeps this kitten alive until it returns.
      EndKitten();
    }
  } else {
    if (game) game->PlayMovementSound();
    ++kittenStep;
  }
  if (kittenStep >= kittenMax) EndKitten();
  kitten->IsDirty();
}

ZV_DESCRIBE(zvLCDKittensAvatar, "zvArcade.LCD") { ZV_FIELDS(dangerLocations, launchKittens, game); }

void zvLCDKittensAvatar::Initialize() {
  Base::Initialize();
  kittenLogics.Clear();
}

void zvLCDKittensAvatar::UpdateState() {
  if (!activated()) return;
  for (const auto& kitten : List(kittenLogics)) zvKittenLogic::ResumeKitten(kitten);
}

void zvLCDKittensAvatar::AddKitten(const zvLCDGameSettings& settings, bool top) {
  // The step time is handed over at launch and the number of elements becomes the end of the run,
  // so later speed-ups reach later kittens alone.
  const auto kitten = kittenLogics.Add(std::make_shared<zvKittenLogic>(this, launchKittens ? &*launchKittens : nullptr,
                                                                       settings.speed, elements.Count()));
  if (launchKittens) {
    if (top) {
      launchKittens->TopKitten(settings.launched);
    } else {
      launchKittens->BottomKitten(settings.launched);
    }
  }
  // A top kitten starts at position 0 and a bottom one enters a step further on, at 1.
  zvKittenLogic::StartKitten(kitten, top ? 0 : 1);
  IsDirty();
}

void zvLCDKittensAvatar::ProcessController() {
  activeAvatars.Clear();
  // Walks a copy, since kittens that are no longer valid are removed from the list on the way.
  for (const auto& kitten : List(kittenLogics)) {
    if (kitten->IsValid()) {
      if (kitten->kittenStep >= 0) activeAvatars.Add(kitten->kittenStep);
    } else {
      LogError("End Kitten ");
      kitten->EndKitten();
      kittenLogics.Remove(kitten);
    }
  }
  Base::ProcessController();
}

// Reads the positions gathered by the last ProcessController, so a kitten in its first wait does
// not count.
bool zvLCDKittensAvatar::HomeStretch() const {
  return activeAvatars.IndexWhere([](int position) { return position >= kHomeStretch; }) >= 0;
}

void zvLCDKittensAvatar::Reset() {
  Base::Reset();
  // Ended before the list is cleared: the loops share ownership of the kittens and would otherwise
  // keep stepping them.
  for (const auto& kitten : kittenLogics) kitten->EndKitten();
  kittenLogics.Clear();
  activeAvatars.Clear();
}

ZV_DESCRIBE(zvLCDLaunchKittensAvatar, "zvArcade.LCD") {}

void zvLCDLaunchKittensAvatar::TopKitten(int /*number*/) {
  activeAvatars.Add(0);
  IsDirty();
}

void zvLCDLaunchKittensAvatar::BottomKitten(int /*number*/) {
  activeAvatars.Add(1);
  IsDirty();
}

void zvLCDLaunchKittensAvatar::Reset() {
  Base::Reset();
  activeAvatars.Clear();
  IsDirty();
}

void zvLCDFadeOutLogic::StartFade() {
  // A fade runs once. _started covers the time before the coroutine has set isTicking and after it
  // has cleared it, so a new mark needs a new object.
  if (isTicking || _started) return;
  _started = true;
  zvDispatcher::Invoke(StartTask(*avatar, Fade(shared_from_this())));
}

Routine zvLCDFadeOutLogic::Fade(std::shared_ptr<zvLCDFadeOutLogic> self) {
  self->isTicking = true;
  co_await Milliseconds(self->delay);
  // A fade ended during the wait leaves the marker alone, because a newer fade for the same place
  // may now be in charge of it.
  if (!self->isTicking) co_return;
  // Takes out every marker with this id, so the same place must not be added twice; FailKitten
  // sees to that.
  self->avatar->activeAvatars.RemoveWhere([&](int marker) { return marker == self->id; });
  self->avatar->IsDirty();
  self->isTicking = false;
}

ZV_DESCRIBE(zvLCDFailKittens, "zvArcade.LCD") {}

void zvLCDFailKittens::FailKitten(int dangerIndex) {
  const auto fade = std::make_shared<zvLCDFadeOutLogic>(this, dangerIndex);
  bool shown = false;
  for (const auto& other : List(logics)) {
    if (!other->IsValid()) {
      // Fades that are no longer valid are dropped here, at the next miss, while the walk goes
      // over a copy.
      logics.Remove(other);
    } else if (other->id == dangerIndex) {
      // A second miss at a place still marked replaces its fade. The marker is kept and not added
      // again, and it stays for the full delay from the newer miss.
      other->EndFade();
      logics.Remove(other);
      shown = true;
    }
  }
  logics.Add(fade);
  fade->StartFade();
  if (!shown) {
    activeAvatars.Add(dangerIndex);
    IsDirty();
  }
}

void zvLCDFailKittens::Reset() {
  Base::Reset();
  for (const auto& fade : logics) fade->EndFade();
  logics.Clear();
  activeAvatars.Clear();
  IsDirty();
}

ZV_DESCRIBE(zvLCDGameKittenRescue, "zvArcade.LCD") {
  ZV_FIELDS(kittens, launchKittens, failKittens, trampolineAvatar, van, catcher);
}

void zvLCDGameKittenRescue::NewGame(int speed) {
  // Makes a zvKittenGame, the type whose kittens limit UpdateGame works with, so a game must be
  // made before updates run.
  auto settings = std::make_shared<zvKittenGame>();
  settings->kittens = 1;
  settings->livesUsed = 0;
  settings->speed = speed;
  settings->score = 0;
  game = std::move(settings);
}

void zvLCDGameKittenRescue::InitializeGameA() {
  NewGame(1000);
  state = zvGameAndClockState::GAME;
  ResetGame();
}

void zvLCDGameKittenRescue::InitializeGameB() {
  NewGame(500);
  state = zvGameAndClockState::GAME;
  ResetGame();
}

// Makes the settings alone, with the step time of game A; state and figures are not touched.
void zvLCDGameKittenRescue::StartTimeGame() { NewGame(1000); }

void zvLCDGameKittenRescue::ResetGame() {
  if (trampolineAvatar) {
    trampolineAvatar->Activate();
    trampolineAvatar->ListenToPlayer();
    trampolineAvatar->Move(1);
  }
  if (kittens) kittens->Reset();
  if (launchKittens) launchKittens->Reset();
  if (van) van->SetOn();
  if (catcher) catcher->SetOff();
  if (kittens) kittens->IsDirty();
  PlayMovementSound(true);
}

void zvLCDGameKittenRescue::UpdateGame() {
  zvKittenGame& s = settings();
  // Waits until the launch marker is gone, so one kitten at a time stands ready to jump.
  if (kittens && (!launchKittens || launchKittens->activeAvatars.IsEmpty())) {
    const bool due =
        s.launched == 0 || launchBotTime->Milliseconds() > static_cast<float>(s.minimumLaunchInterval + randomInterval);
    if (due && kittens->activeKittens() < s.kittens) {
      launchBotTime->Restart();
      ++s.launched;
      // The limit grows with the launches: 1 kitten up to the 3rd, 2 from the 4th and 3 from the
      // 11th.
      if (s.launched >= 11) {
        s.kittens = 3;
      } else if (s.launched >= 4) {
        s.kittens = 2;
      }
      // The first three start at the top, then the two starts take turns: the 4th is at the
      // bottom, the 5th at the top.
      const bool top = s.launched <= 3 || !wasTop;
      wasTop = top;
      randomInterval = Draw(100, 299);
      // Each launch shortens the step by 5 ms, down to kSlowestStep. A game begun at 1000 gives
      // its first kitten 995.
      s.speed = std::max(kSlowestStep, s.speed - 5);
      kittens->AddKitten(s, top);
    }
  }
  if (catcher) {
    // Set on every update, so the catcher goes off again once no kitten is near the end.
    if (kittens && kittens->HomeStretch()) {
      catcher->SetOn();
    } else {
      catcher->SetOff();
    }
  }
}

bool zvLCDGameKittenRescue::Save(int dangerIndex) {
  // A missing trampoline, or one with no position, counts as a miss.
  if (trampolineAvatar && !trampolineAvatar->activeAvatars.IsEmpty() &&
      trampolineAvatar->activeAvatars[0] == dangerIndex) {
    PlayActionSound();
    ++game->score;
    return true;
  }
  if (failKittens) failKittens->FailKitten(dangerIndex);
  // The life is lost here, inside the question, so a caller that gets false must not call Fail
  // again.
  Fail();
  return false;
}

void zvLCDGameKittenRescue::Fail() {
  PlayFailSound();
  ++game->livesUsed;
  // With misses left, the other kittens simply go on. At the last one they are ended along with
  // the game.
  if (game->livesUsed < kMissesPerGame) return;
  state = zvGameAndClockState::GAMEOVER;
  if (trampolineAvatar) trampolineAvatar->StopListeningToPlayer();
  if (kittens) kittens->Reset();
}

void zvLCDGameKittenRescue::ProcessReset() {
  if (trampolineAvatar) trampolineAvatar->StopListeningToPlayer();
}

void zvLCDGameKittenRescue::ProcessGameOver() {
  if (van) van->SetOff();
  if (catcher) catcher->SetOff();
  Base::ProcessGameOver();
}

void zvLCDGameKittenRescue::InitializeTimeScreen() {
  if (trampolineAvatar) {
    trampolineAvatar->StopListeningToPlayer();
    trampolineAvatar->MoveTo(1);
  }
  if (kittens) kittens->Reset();
  if (van) van->SetOn();
  if (catcher) catcher->SetOn();
  if (kittens) kittens->IsDirty();
}

void zvLCDGameKittenRescue::PerformReset() {
  if (trampolineAvatar) trampolineAvatar->StopListeningToPlayer();
  if (van) van->SetOn();
  if (catcher) catcher->SetOn();
}

}  // namespace game::zvArcade::LCD
