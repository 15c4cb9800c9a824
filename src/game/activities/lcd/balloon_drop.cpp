/*
 * Runs a catching game in which coroutine loops advance the figures after timed waits, and
 * ProcessController turns their state into the positions to show. UpdateGame launches frogs; each
 * loop calls Step, which at the bottom asks Save whether the boat is in place. A miss pauses the
 * frogs and gives the path id to the shark's victims, and the end of the shark's attack calls
 * Fail, which resumes play or ends the game. On path 0 a frog can pass to the hanging avatar and
 * rejoin lower down. A run number lets a new loop displace an older one.
 */
#include "game/activities/lcd/balloon_drop.h"

#include "game/activities/lcd/lcd_element.h"
#include "game/core/dispatcher.h"

namespace game::zvArcade::LCD {

namespace {

void SwitchOff(const Ref<zvLCDElement>& element) {
  if (element) element->SetOff();
}

}  // namespace

ZV_DESCRIBE(zvLCDBalloonPath, "zvArcade.LCD") { ZV_FIELDS(pathId, maxStep, pathref); }

void zvBalloonDropLogic::StartFrog(const std::shared_ptr<zvBalloonDropLogic>& frog) {
  // The frog stays unseen for one wait: currentStep is -1 until the first Step moves startPosition
  // into it. IsValid accepts that state because startPosition is set.
  frog->currentStep = -1;
  frog->startPosition = frog->path.pathref;
  if (!frog->isTicking) StartLoop(frog);
}

void zvBalloonDropLogic::StartFrogAt(const std::shared_ptr<zvBalloonDropLogic>& frog, int step) {
  // Here the frog shows at once, with no start position pending. The step counts from the path's
  // first position: with pathref 5, step 3 is position 8.
  frog->currentStep = frog->path.pathref + step;
  frog->startPosition = -1;
  if (frog->frogs->game) frog->frogs->game->PlayMovementSound();
  frog->frogs->IsDirty();
  if (!frog->isTicking) StartLoop(frog);
}

void zvBalloonDropLogic::ResumeFrog(const std::shared_ptr<zvBalloonDropLogic>& frog) {
  // Ticking without looping means that StepLoop left because IsValid failed while the frog had not
  // been ended, as when its figure was deactivated. A frog that was ended has isTicking false and
  // is not revived.
  if (frog->isTicking && !frog->_looping) StartLoop(frog);
}

void zvBalloonDropLogic::StartLoop(const std::shared_ptr<zvBalloonDropLogic>& frog) {
  // The raised number makes any older loop of this frog return after its wait, so two loops cannot
  // both step it.
  zvDispatcher::Invoke(StartTask(*frog->frogs, StepLoop(frog, ++frog->_run)));
}

void zvBalloonDropLogic::EndBalloonFrog() {
  isTicking = false;
  currentStep = -1;
}

bool zvBalloonDropLogic::IsValid() const {
  if (!isTicking || !frogs) return false;
  if (!frogs->activated()) {
    LogError("Kitten was not activated ");
    return false;
  }
  // A frog needs a position or a pending start, and may stand on the last position itself. With
  // pathref 5 and maxStep 4, positions 5 to 9 are valid.
  return (currentStep >= 0 || startPosition >= 0) && currentStep <= path.pathref + path.maxStep;
}

Routine zvBalloonDropLogic::StepLoop(std::shared_ptr<zvBalloonDropLogic> self, int run) {
  self->isTicking = true;
  self->_looping = true;
  while (self->IsValid()) {
    co_await Milliseconds(self->speed);
    // Checked before anything else after the wait. A displaced loop leaves without touching
    // _looping, which now belongs to its successor.
    if (self->_run != run) co_return;
    if (!self->isTicking) break;
    // A paused frog keeps its loop and position and just waits again, so after UnPause it moves at
    // the end of the wait then running.
    if (self->isPaused) continue;
    self->Step();
  }
  self->_looping = false;
}

void zvBalloonDropLogic::Step() {
  const Ref<zvLCDGame>& game = frogs->game;
  if (currentStep < 0) {
    // The exchange empties startPosition, so the start is used once.
    currentStep = std::exchange(startPosition, -1);
  } else {
    // Steps taken along this path, whatever its place among the shared positions: position 7 with
    // pathref 5 gives 2.
    const int r = currentStep - path.pathref;
    const Ref<zvLCDHangingFrogAvatar>& hanging = frogs->hangingFrogAvatar;
    // Two steps down path 0 is the snag. It holds one frog; while it is taken, others fall past
    // through the next branch.
    if (path.pathId == 0 && r == 2 && hanging && !hanging->isHanging) {
      EndBalloonFrog();
      hanging->StartHanging();
    } else if (r < path.maxStep) {
      if (game) game->PlayMovementSound();
      ++currentStep;
    } else {
      // The bottom position has been shown for a full wait by now, so the boat has that long to
      // arrive. With maxStep 4, the frog is judged at the step after r reached 4.
      if (game && game->Save(path.pathId)) {
        game->PlayActionSound();
        LogError("FROG WAS SAVED");
      } else {
        LogError("Frog NOT SAVED");
        // Play stands still while the shark comes; Fail, at the end of the attack, lifts the pause
        // or ends the game. This frog is still valid here, and is ended just below.
        frogs->Pause();
        frogs->NewVictim(path.pathId);
      }
      EndBalloonFrog();
    }
  }
  frogs->IsDirty();
}

ZV_DESCRIBE(zvLCDBalloonFrogsAvatar, "zvArcade.LCD") { ZV_FIELDS(paths, hangingFrogAvatar, sharkVictim, game); }

void zvLCDBalloonFrogsAvatar::Initialize() { balloonDropLogics.Clear(); }

void zvLCDBalloonFrogsAvatar::UpdateState() {
  if (!activated()) return;
  // Goes through a copy of the list, so the list itself may change meanwhile.
  for (const auto& frog : List(balloonDropLogics)) zvBalloonDropLogic::ResumeFrog(frog);
}

void zvLCDBalloonFrogsAvatar::AddBallonFrog(const zvLCDGameSettings& settings) {
  if (isPaused || paths.IsEmpty()) return;
  const zvLCDBalloonPath& path = paths[_chance.Range(0, paths.Count())];
  // The frog takes the step time of its launch, so later speed-ups do not touch frogs already
  // falling.
  const auto frog = balloonDropLogics.Add(std::make_shared<zvBalloonDropLogic>(this, path, settings.speed));
  zvBalloonDropLogic::StartFrog(frog);
  IsDirty();
}

// Puts a frog part way down a path, as when the hanging one drops. It ignores the pause, and does
// nothing for a path index outside the list.
void zvLCDBalloonFrogsAvatar::AddBalloonFrogAt(int pathIndex, int step) {
  if (!paths.HasIndex(pathIndex)) return;
  const int speed = game ? game->game->speed : zvLCDGameSettings{}.speed;
  const auto frog = balloonDropLogics.Add(std::make_shared<zvBalloonDropLogic>(this, paths[pathIndex], speed));
  zvBalloonDropLogic::StartFrogAt(frog, step);
  IsDirty();
}

template <class Visit>
void zvLCDBalloonFrogsAvatar::VisitFrogs(Visit visit) {
  // The copy allows invalid frogs to be removed from the real list during the walk.
  for (const auto& frog : List(balloonDropLogics)) {
    if (frog->IsValid()) {
      visit(*frog);
    } else {
      frog->EndBalloonFrog();
      balloonDropLogics.Remove(frog);
    }
  }
}

void zvLCDBalloonFrogsAvatar::ProcessController() {
  // The shown positions are rebuilt from the frogs each time. A frog in its first wait is valid
  // but has no position, so it is kept and not shown.
  activeAvatars.Clear();
  for (const auto& frog : List(balloonDropLogics)) {
    if (frog->IsValid()) {
      if (frog->currentStep >= 0) activeAvatars.Add(frog->currentStep);
    } else {
      LogError("Balloon Frog Not Valid ");
      frog->EndBalloonFrog();
      balloonDropLogics.Remove(frog);
    }
  }
  Base::ProcessController();
}

void zvLCDBalloonFrogsAvatar::Pause() {
  // The flag on the avatar stops new launches; the flags on the frogs hold those already falling.
  isPaused = true;
  VisitFrogs([](zvBalloonDropLogic& frog) { frog.isPaused = true; });
}

void zvLCDBalloonFrogsAvatar::UnPause() {
  isPaused = false;
  VisitFrogs([](zvBalloonDropLogic& frog) { frog.isPaused = false; });
}

void zvLCDBalloonFrogsAvatar::NewVictim(int pathId) {
  if (sharkVictim) sharkVictim->AddVictim(pathId);
}

bool zvLCDBalloonFrogsAvatar::CheckClear() const {
  for (const auto& frog : balloonDropLogics) {
    // Two steps down is the snag, so with pathref 0 a frog at position 1 leaves the way clear and
    // one at 2 blocks it.
    if (frog->IsValid() && frog->path.pathId == 0 && frog->currentStep - frog->path.pathref >= 2) return false;
  }
  return true;
}

void zvLCDBalloonFrogsAvatar::Reset() {
  isPaused = false;
  // Each frog is ended before the list is cleared, because its loop holds its own shared pointer
  // and would otherwise go on stepping.
  for (const auto& frog : balloonDropLogics) frog->EndBalloonFrog();
  balloonDropLogics.Clear();
  activeAvatars.Clear();
  if (hangingFrogAvatar) hangingFrogAvatar->Reset();
  if (sharkVictim) sharkVictim->Reset();
  IsDirty();
}

ZV_DESCRIBE(zvLCDGameBalloonDrop, "zvArcade.LCD") { ZV_FIELDS(balloonFrogs, boatAvatar); }

// Paths 0 to 2 are numbered opposite to the boat's positions; another id is returned unchanged.
int zvLCDGameBalloonDrop::BoatPositionFor(int pathId) {
  switch (pathId) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 0;
    default: return pathId;
  }
}

// Makes a zvBalloonGame, which the cast in settings() depends on, so this must run before
// UpdateGame.
void zvLCDGameBalloonDrop::NewGame(int launchInterval, int speed) {
  auto settings = std::make_shared<zvBalloonGame>();
  settings->frogs = 2;
  settings->livesUsed = 0;
  settings->minimumLaunchInterval = launchInterval;
  settings->speed = speed;
  settings->score = 0;
  game = std::move(settings);
}

void zvLCDGameBalloonDrop::InitializeGameA() {
  NewGame(2200, 1000);
  state = zvGameAndClockState::GAME;
  ResetGame();
}

void zvLCDGameBalloonDrop::InitializeGameB() {
  NewGame(1200, 500);
  state = zvGameAndClockState::GAME;
  ResetGame();
}

// Makes the settings alone; the state and the figures are left as they are.
void zvLCDGameBalloonDrop::StartTimeGame() { NewGame(2200, 1000); }

void zvLCDGameBalloonDrop::ResetGame() {
  if (boatAvatar) {
    boatAvatar->Activate();
    boatAvatar->ListenToPlayer();
    boatAvatar->Move(1);
  }
  if (balloonFrogs) {
    balloonFrogs->Reset();
    balloonFrogs->IsDirty();
  }
  PlayMovementSound(true);
}

void zvLCDGameBalloonDrop::UpdateGame() {
  zvBalloonGame& s = settings();
  if (!balloonFrogs) return;
  const bool due =
      s.launched == 0 || launchBotTime->Milliseconds() > static_cast<float>(s.minimumLaunchInterval + randomInterval);
  if (!due || balloonFrogs->activeBalloonFrogs() >= s.frogs || balloonFrogs->isPaused) return;
  launchBotTime->Restart();
  ++s.launched;
  // Raises the limit with the launches: 2 frogs up to the 4th, 3 from the 5th and 4 from the 11th.
  if (s.launched >= 11) {
    s.frogs = 4;
  } else if (s.launched >= 5) {
    s.frogs = 3;
  } else if (s.launched >= 3) {
    s.frogs = 2;
  }
  randomInterval = Draw(100, 299);
  // Each launch takes 5 ms off the step, down to 250 ms, and the interval follows at twice the
  // step. A game begun at 1000 gives its first frog 995 ms a step and an interval of 1990 ms, and
  // reaches 250 at the 150th launch.
  s.speed = std::max(kSlowestStep, s.speed - 5);
  s.minimumLaunchInterval = 2 * s.speed;
  balloonFrogs->AddBallonFrog(s);
}

bool zvLCDGameBalloonDrop::Save(int pathId) {
  // For path 0 the boat must be at position 2. A missing boat, or one with no position, saves
  // nothing. A miss costs no life here; that comes through the shark.
  if (!boatAvatar || boatAvatar->activeAvatars.IsEmpty() || boatAvatar->activeAvatars[0] != BoatPositionFor(pathId)) {
    return false;
  }
  PlayActionSound();
  ++game->score;
  return true;
}

void zvLCDGameBalloonDrop::Fail() {
  PlayFailSound();
  ++game->livesUsed;
  // With misses left, the frogs held since the miss go on. Otherwise the Reset below ends them,
  // clears the pause and also resets the hanging frog and the victims.
  if (game->livesUsed < kMissesPerGame) {
    if (balloonFrogs) balloonFrogs->UnPause();
    return;
  }
  state = zvGameAndClockState::GAMEOVER;
  if (boatAvatar) boatAvatar->StopListeningToPlayer();
  if (balloonFrogs) balloonFrogs->Reset();
}

void zvLCDGameBalloonDrop::ProcessReset() {
  if (boatAvatar) boatAvatar->StopListeningToPlayer();
}

void zvLCDGameBalloonDrop::InitializeTimeScreen() {
  if (boatAvatar) {
    boatAvatar->StopListeningToPlayer();
    boatAvatar->MoveTo(1);
  }
  if (balloonFrogs) {
    balloonFrogs->Reset();
    balloonFrogs->IsDirty();
  }
}

void zvLCDGameBalloonDrop::PerformReset() {
  if (boatAvatar) boatAvatar->StopListeningToPlayer();
}

void zvLCDHanging::StartHanging() {
  stopRequested = false;
  if (!isAlternating) zvDispatcher::Invoke(StartTask(*p, HangLoop(shared_from_this(), ++_run)));
}

void zvLCDHanging::ResumeHanging() {
  // Alternating without looping means the loop left because its avatar was no longer live, not
  // because the swing was ended.
  if (isAlternating && !_looping) zvDispatcher::Invoke(StartTask(*p, HangLoop(shared_from_this(), ++_run)));
}

void zvLCDHanging::EndHanging() {
  if (p->elementPositions.HasIndex(currentAnimatorPosition)) SwitchOff(p->elementPositions[currentAnimatorPosition]);
  isAlternating = false;
}

// Swings through the frames, one a wait, until a requested stop is granted. The run number works
// as in the falling frogs' loop.
Routine zvLCDHanging::HangLoop(std::shared_ptr<zvLCDHanging> self, int run) {
  self->isAlternating = true;
  self->_looping = true;
  auto& frames = self->p->elementPositions;
  if (frames.HasIndex(self->currentAnimatorPosition)) SwitchOff(frames[self->currentAnimatorPosition]);
  while (self->isAlternating && IsLive(self->p)) {
    co_await Milliseconds(self->delay);
    if (self->_run != run) co_return;
    if (!self->isAlternating) break;
    if (frames.HasIndex(self->currentAnimatorPosition)) SwitchOff(frames[self->currentAnimatorPosition]);
    // The order matters: CanStopHanging puts a frog back on the path when it answers true, so it
    // is asked only after a request, and a true answer must be followed by the stop.
    if (self->stopRequested && self->p->CanStopHanging()) {
      self->p->StopHanging();
      self->EndHanging();
    } else {
      // Wraps round: with 3 frames the positions run 0, 1, 2, 0. An empty list stays at 0.
      self->currentAnimatorPosition = frames.IsEmpty() ? 0 : (self->currentAnimatorPosition + 1) % frames.Count();
      if (frames.HasIndex(self->currentAnimatorPosition)) frames[self->currentAnimatorPosition]->SetOn();
    }
    self->p->IsDirty();
  }
  self->_looping = false;
}

ZV_DESCRIBE(zvLCDHangingFrogAvatar, "zvArcade.LCD") { ZV_FIELDS(elementPositions, balloons, balloonAvatars); }

void zvLCDHangingFrogAvatar::Initialize() {
  Base::Initialize();
  LogError("INITIALIZE HANGING ");
  isHanging = false;
  SwitchOff(balloons);
  for (const Ref<zvLCDElement>& frame : elementPositions) SwitchOff(frame);
  hang = std::make_shared<zvLCDHanging>(this, kSwingMilliseconds);
  IsDirty();
}

void zvLCDHangingFrogAvatar::UpdateState() {
  if (activated() && hang) hang->ResumeHanging();
}

void zvLCDHangingFrogAvatar::StartHanging() {
  if (isHanging || !hang) return;
  hangTime->Restart();
  if (balloons) balloons->SetOn();
  hang->StartHanging();
  isHanging = true;
  // Drawn anew for each catch. When it has passed, ProcessController merely requests the stop; the
  // swing loop then drops the frog once path 0 is clear.
  hanginteval = _chance.Range(1.0f, 9.0f);
}

void zvLCDHangingFrogAvatar::ProcessController() {
  // No stop is requested during a pause, so a frog whose time runs out then is let go after it.
  if (isHanging && hang && balloonAvatars && !balloonAvatars->isPaused && hangTime->Seconds() > hanginteval) {
    hang->RequestStop();
  }
}

bool zvLCDHangingFrogAvatar::CanStopHanging() {
  // While a frog is at the snag or below on path 0, the answer is no and the swing goes on; the
  // loop asks again after its next wait.
  if (!balloonAvatars || !balloonAvatars->CheckClear()) return false;
  balloonAvatars->AddBalloonFrogAt(0, kDropStep);
  return true;
}

void zvLCDHangingFrogAvatar::StopHanging() {
  if (!isHanging) return;
  SwitchOff(balloons);
  if (hang) hang->EndHanging();
  isHanging = false;
  IsDirty();
}

void zvLCDHangingFrogAvatar::Reset() {
  isHanging = false;
  if (hang) hang->EndHanging();
  SwitchOff(balloons);
  for (const Ref<zvLCDElement>& frame : elementPositions) SwitchOff(frame);
  IsDirty();
}

void zvSharkLogic::SharkStartSwim(int start) {
  startPosition = start;
  speed = swimSpeed;
  currentStep = -1;
  limit = 4;
  // A swim shows positions 0 to 3 and ends on reaching 4: five waits of 1000 ms.
  if (!isTicking) StartLoop();
}

void zvSharkLogic::SharkStartAttack(int start) {
  startPosition = start;
  isAttacking = true;
  speed = attackSpeed;
  currentStep = -1;
  limit = 6;
  // An attack may interrupt a swim. The running loop then takes up the new start, speed and limit
  // after its current wait, so no second loop is needed. From rest it shows 0 to 5 and ends at 6,
  // after seven waits of 300 ms.
  if (!isTicking) StartLoop();
}

void zvSharkLogic::EndShark() {
  isTicking = false;
  isAttacking = false;
  currentStep = -1;
}

void zvSharkLogic::StartLoop() { zvDispatcher::Invoke(StartTask(*shark, RunLoop(shared_from_this(), ++_run))); }

Routine zvSharkLogic::RunLoop(std::shared_ptr<zvSharkLogic> self, int run) {
  self->isTicking = true;
  while (self->isTicking) {
    co_await Milliseconds(self->speed);
    // Leaves if the run was ended during the wait, or if it was ended and another loop has started
    // since, which would have set isTicking again.
    if (!self->isTicking || self->_run != run) co_return;
    if (self->currentStep < 0) {
      self->currentStep = std::exchange(self->startPosition, -1);
    } else {
      ++self->currentStep;
    }
    const Ref<zvLCDGame>& game = self->shark->game;
    if (self->currentStep >= self->limit) {
      // Clearing the flag here makes the attack cost one life and also skips the block below,
      // which would otherwise pass on the position -1.
      if (std::exchange(self->isAttacking, false) && game) {
        game->PlayFailSound();
        game->Fail();
      }
      self->currentStep = -1;
      self->isTicking = false;
    }
    if (self->isAttacking) {
      if (self->shark->victim) self->shark->victim->UpdateLocation(self->currentStep);
      if (game) game->PlayFailSound();
    }
    self->shark->IsDirty();
  }
}

ZV_DESCRIBE(zvLCDSharkAvatar, "zvArcade.LCD") { ZV_FIELDS(victim, game); }

void zvLCDSharkAvatar::Initialize() {
  Base::Initialize();
  if (!victim) victim = Owner()->Get<zvLCDSharkVictimAvatar>();
  logic = std::make_shared<zvSharkLogic>(this);
  swimTime->Restart();
}

void zvLCDSharkAvatar::ProcessController() {
  activeAvatars.Clear();
  if (logic && logic->IsValid()) {
    if (logic->currentStep >= 0) activeAvatars.Add(logic->currentStep);
  } else if (logic && swimTime->Seconds() > randomInterval) {
    logic->SharkStartSwim(0);
    randomInterval = _chance.Range(5.0f, 8.0f);
    swimTime->Restart();
  }
  Base::ProcessController();
}

void zvLCDSharkAvatar::ScheduleMeal() {
  if (logic) logic->SharkStartAttack(0);
  // Puts off the next idle swim, counting its quiet time from this attack.
  swimTime->Restart();
  IsDirty();
}

void zvLCDSharkAvatar::Reset() {
  Base::Reset();
  if (logic) logic->EndShark();
  activeAvatars.Clear();
  IsDirty();
}

ZV_DESCRIBE(zvLCDSharkVictimAvatar, "zvArcade.LCD") { ZV_FIELDS(shark, game); }

void zvLCDSharkVictimAvatar::Initialize() {
  Base::Initialize();
  victims.Clear();
  if (!shark) shark = Owner()->Get<zvLCDSharkAvatar>();
}

void zvLCDSharkVictimAvatar::AddVictim(int pathId) {
  // The path id serves as the victim's first position, so a frog lost on path 2 starts at 2.
  victims.Add(pathId);
  if (shark) shark->ScheduleMeal();
}

void zvLCDSharkVictimAvatar::UpdateLocation(int sharkPosition) {
  // A victim waits until the shark is next to it and is then pushed one place ahead. One at 2
  // stays there for shark positions 0 and 1 and moves to 3 when the shark is at 2. Taking the
  // larger value keeps earlier victims from being drawn back.
  for (int& victimAt : victims) victimAt = std::max(victimAt, sharkPosition + 1);
}

void zvLCDSharkVictimAvatar::ProcessController() {
  activeAvatars.Clear();
  for (const int victimAt : victims) {
    // Victims pushed past the last element stay in the list but are not shown.
    if (victimAt >= 0 && victimAt < elements.Count()) activeAvatars.Add(victimAt);
  }
  IsDirty();
  Base::ProcessController();
}

void zvLCDSharkVictimAvatar::Reset() {
  Base::Reset();
  activeAvatars.Clear();
  victims.Clear();
  IsDirty();
}

}  // namespace game::zvArcade::LCD
