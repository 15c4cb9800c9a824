/*
 * Draws the figures of a handheld device by switching segments on and off. The avatars change
 * their positions first and mark themselves dirty, so the segments change later, in
 * ProcessController. The alternating decoration and the frog instead run timed loops, started and
 * ended from UpdateState as activated() changes. Each loop belongs to a shared helper object whose
 * flag says whether to go on and whose run number says which loop may do so.
 */
#include "game/activities/lcd/lcd_figures.h"

#include "game/activities/lcd/lcd_element.h"
#include "game/core/dispatcher.h"
#include "game/props/controllers/physical_input_prop_controllers.h"

namespace game::zvArcade::LCD {

bool IsLive(const zvLCDController* owner) { return owner && owner->activated(); }

namespace {

// A null element is passed over, so a list of positions may have gaps.
void Switch(const Ref<zvLCDElement>& element, bool on) {
  if (!element) return;
  if (on) {
    element->SetOn();
  } else {
    element->SetOff();
  }
}

// An index outside the list does nothing, which lets the loops below keep index 0 even when their
// list is empty.
void SwitchAt(const List<Ref<zvLCDElement>>& elements, int index, bool on) {
  if (elements.HasIndex(index)) Switch(elements[index], on);
}

}  // namespace

ZV_DESCRIBE(zvLCDAvatar, "zvArcade.LCD") { ZV_FIELDS(elements, activeAvatars); }

void zvLCDAvatar::ProcessController() {
  // The flag is cleared as it is read, so several moves between two calls cost a single redraw.
  if (!std::exchange(avatarsUpdated, false)) return;
  Redraw();
}

void zvLCDAvatar::Redraw() {
  for (int i = 0; i < elements.Count(); ++i) Switch(elements[i], activeAvatars.Contains(i));
}

ZV_DESCRIBE(zvLCDTrampolineAvatar, "zvArcade.LCD") { ZV_FIELDS(LButton, RButton); }

void zvLCDTrampolineAvatar::Initialize() {
  Base::Initialize();
  Activate();
}

void zvLCDTrampolineAvatar::ListenToPlayer() {
  // Keeps a second call from adding the same handlers again; the flag also tells
  // StopListeningToPlayer whether there is anything to remove.
  if (listeningToPlayer) return;
  if (LButton) LButton->OnPress.Add(this, &zvLCDTrampolineAvatar::MoveLeft);
  if (RButton) RButton->OnPress.Add(this, &zvLCDTrampolineAvatar::MoveRight);
  listeningToPlayer = true;
}

void zvLCDTrampolineAvatar::StopListeningToPlayer() {
  if (!listeningToPlayer) return;
  if (LButton) LButton->OnPress.Remove(this, &zvLCDTrampolineAvatar::MoveLeft);
  if (RButton) RButton->OnPress.Remove(this, &zvLCDTrampolineAvatar::MoveRight);
  listeningToPlayer = false;
}

void zvLCDTrampolineAvatar::Move(int step) {
  // With 5 elements last is 4, so a step of 1 from 4 stays at 4. With none, Count() - 1 would be
  // -1 and std::clamp would get an upper bound below its lower one, hence the max with 0.
  const int last = std::max(elements.Count() - 1, 0);
  for (int& position : activeAvatars) position = std::clamp(position + step, 0, last);
  IsDirty();
}

void zvLCDTrampolineAvatar::MoveTo(int position) {
  const int last = std::max(elements.Count() - 1, 0);
  // Every entry gets the same position, whereas Move keeps the distance between entries until one
  // meets an end.
  for (int& entry : activeAvatars) entry = std::clamp(position, 0, last);
  IsDirty();
}

void zvLCDTrampolineAvatar::Reset() {
  Base::Reset();
  StopListeningToPlayer();
}

void zvLCDAlternator::StartAlternating() {
  if (isAlternating) return;
  // The loop holds a shared pointer to this object, so the object outlives a wait even if its
  // owner lets go of it. shared_from_this needs an existing shared owner, which Initialize
  // provides through make_shared.
  zvDispatcher::Invoke(StartTask(*p, AlternateLoop(shared_from_this(), ++_run)));
}

void zvLCDAlternator::EndAlternating() {
  // The position is darkened but its index is kept, so the next start goes on from there.
  SwitchAt(p->elementPositions, currentAnimatorPosition, false);
  isAlternating = false;
}

Routine zvLCDAlternator::AlternateLoop(std::shared_ptr<zvLCDAlternator> self, int run) {
  self->isAlternating = true;
  const auto& positions = self->p->elementPositions;
  SwitchAt(positions, self->currentAnimatorPosition, false);
  while (self->isAlternating && IsLive(self->p)) {
    co_await Milliseconds(self->delay);
    // Ending and restarting within one delay leaves the old loop still waiting. Say it has run 1
    // and the new one run 2: it wakes to find isAlternating true again, and only the run number
    // makes it stop, so that two loops never step the same positions.
    if (!self->isAlternating || self->_run != run) co_return;
    SwitchAt(positions, self->currentAnimatorPosition, false);
    // With 3 positions the index goes 0, 1, 2, 0. An empty list stays at 0, as a remainder by zero
    // is undefined. The step comes before the lighting, so a first start lights position 1 before
    // position 0.
    self->currentAnimatorPosition = positions.IsEmpty() ? 0 : (self->currentAnimatorPosition + 1) % positions.Count();
    SwitchAt(positions, self->currentAnimatorPosition, true);
  }
}

ZV_DESCRIBE(zvLCDAlternatingElement, "zvArcade.LCD") { ZV_FIELDS(elementPositions, alternateDelay); }

void zvLCDAlternatingElement::Initialize() {
  for (const Ref<zvLCDElement>& position : elementPositions) Switch(position, false);
  alternator = std::make_shared<zvLCDAlternator>(this);
  // The delay is copied once, so a later change to alternateDelay does not reach this alternator.
  alternator->delay = alternateDelay;
}

void zvLCDAlternatingElement::UpdateState() {
  if (!alternator) return;
  if (activated()) {
    alternator->StartAlternating();
  } else {
    alternator->EndAlternating();
  }
}

void zvLCDAnimateArms::StartWaving() {
  if (isWaving) return;
  zvDispatcher::Invoke(StartTask(*frog, WaveLoop(shared_from_this(), ++_run)));
}

void zvLCDAnimateArms::EndWaving() {
  Switch(frog->body, false);
  SwitchAt(frog->armPositions, currentArmPosition, false);
  isWaving = false;
}

Routine zvLCDAnimateArms::WaveLoop(std::shared_ptr<zvLCDAnimateArms> self, int run) {
  self->isWaving = true;
  const auto& arms = self->frog->armPositions;
  // The body stays lit for the whole wave while the arms step; EndWaving darkens both.
  Switch(self->frog->body, true);
  SwitchAt(arms, self->currentArmPosition, false);
  while (self->isWaving && IsLive(self->frog)) {
    co_await Milliseconds(kWaveMilliseconds);
    // The same test as in AlternateLoop: a loop left over from before a restart gives up here.
    if (!self->isWaving || self->_run != run) co_return;
    SwitchAt(arms, self->currentArmPosition, false);
    self->currentArmPosition = arms.IsEmpty() ? 0 : (self->currentArmPosition + 1) % arms.Count();
    SwitchAt(arms, self->currentArmPosition, true);
  }
}

ZV_DESCRIBE(zvLCDWarningFrog, "zvArcade.LCD") { ZV_FIELDS(body, armPositions); }

void zvLCDWarningFrog::Initialize() {
  Base::Initialize();
  Switch(body, false);
  for (const Ref<zvLCDElement>& arm : armPositions) Switch(arm, false);
  arms = std::make_shared<zvLCDAnimateArms>(this);
}

void zvLCDWarningFrog::UpdateState() {
  if (arms) {
    if (activated()) {
      arms->StartWaving();
    } else {
      arms->EndWaving();
    }
  }
  Base::UpdateState();
}

}  // namespace game::zvArcade::LCD
