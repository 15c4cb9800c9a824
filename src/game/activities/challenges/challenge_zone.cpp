/*
 * Runs a zone's challenges from the touch that requests one to the card that closes it. A zone
 * gathers its activators once and shows or hides them for a player; an activator turns a touch
 * into a request to zvChallengeManager, and its StartChallenge, UpdateChallenge and EndChallenge
 * carry the run. Targets record who collected them, and UpdateChallenge reads that record to move
 * the player's status on. Activators and targets keep a separate status for each player, so one
 * player's progress does not count for another. Targets must be gathered by PopulateChallenge
 * before a run can advance, and a target ignores touches until its init.
 */
#include "game/activities/challenges/challenge_zone.h"

#include "engine/physics/collider.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/vehicles/placement/vehicle_definition.h"

namespace game {
namespace {

/// Who may set off an activator, and who collects a target, by the kind of challenge.
struct Triggers {
  bool activatorByFrog;
  bool activatorByCar;
  bool targetByTouch;
  bool targetByFrog;
  bool targetByCar;
};

// The values follow the order of the fields above. A mode outside the three gives nothing, and the
// callers then leave their flags as they were.
std::optional<Triggers> TriggersOf(ChallengeModeType mode) {
  switch (mode) {
    case ChallengeModeType::GEM: return Triggers{true, false, true, true, false};
    case ChallengeModeType::TIMETRIAL: return Triggers{false, true, true, false, true};
    case ChallengeModeType::KNOCKDOWN: return Triggers{true, false, false, false, false};
  }
  return std::nullopt;
}

// FIXED is what tells a driver from a frog on foot here: FrogOnFoot refuses it, while both car
// branches demand it. One player therefore cannot pass as both at once.
bool IsFixed(const Ref<zvFrogPlayer>& frog) { return frog->GetMovementState() == zvFrogMovementState::FIXED; }

/// The frog on foot whose body it is, if any.
Ref<zvFrogPlayer> FrogOnFoot(const Ref<RigidBody>& body) {
  if (!body || !zvLimbDetection::IsPlayerBody(body)) return nullptr;
  Ref<zvFrogPlayer> frog = zvLimbDetection::GetFrogPlayer(body);
  return frog && !IsFixed(frog) ? frog : nullptr;
}

}  // namespace

ZV_DESCRIBE(zvChallengeObject, "zvActivities") {}
ZV_DESCRIBE(zvChallengeTargetObject, "zvActivities") {}
ZV_DESCRIBE(zvChallengeZone, "zvActivities") { ZV_FIELDS(zoneId, challengeMode); }
ZV_DESCRIBE(zvChallengeActivator, "zvActivities") {
  ZV_FIELDS(id, isCoOp, challengeMode, isSequencial, numberVisible, parentSceneObject);
  ZV_FIELDS_IN(kDurations, maxTimeBetweenTargets);
}
ZV_DESCRIBE(zvChallengeTarget, "zvActivities") { ZV_FIELDS(order, pointer); }

// The zone.

void zvChallengeZone::CollectChallenges() {
  // Gathering happens once, on the first activation; a second pass would add the same activators
  // again. Activators added to the zone later are not picked up by this method.
  if (challengesCollected) return;
  for (const Ref<zvChallengeActivator>& activator : GetAllInChildren<zvChallengeActivator>(Inactive::Include)) {
    // The zone has to be known to the activator, because its name, its full id and its best times
    // are all looked up by zone id.
    activator->SetChallengeZone(Ref<Self>(this));
    AddChallenge(activator);
  }
  challengesCollected = true;
}

void zvChallengeZone::ActivateZone(int player) {
  CollectChallenges();
  for (const Ref<zvChallengeActivator>& activator : challenges) {
    if (activator) activator->ActivateChallenge(player);
  }
}

void zvChallengeZone::DeactivateZone(int player) {
  // Before the first activation there is no list to go through, and the activators have already
  // hidden themselves in Created.
  if (!challengesCollected) return;
  for (const Ref<zvChallengeActivator>& activator : challenges) {
    if (activator) activator->DeactivateChallenge(player);
  }
}

// Matches by id and not by object, so the activator of the running challenge keeps its state.
// EndChallenge undoes this by activating the whole zone again.
void zvChallengeZone::HideOtherChallenges(int player, std::string_view activatorId) {
  for (const Ref<zvChallengeActivator>& activator : challenges) {
    if (activator && activator->id != activatorId) activator->DeactivateChallenge(player);
  }
}

// The activator.

void zvChallengeActivator::Created() {
  if (const auto triggers = TriggersOf(challengeMode)) {
    activateByFrog = triggers->activatorByFrog;
    activateByCar = triggers->activatorByCar;
  }
  if (!parentSceneObject) parentSceneObject = Owner();
  for (const Ref<zvChallengeObject>& controller : GetAllInChildren<zvChallengeObject>()) {
    challengeControllers.Add(controller);
  }
  // The records must exist before the second loop, since DeactivateChallenge returns at once for a
  // player without one.
  for (int player = 1; player <= kPlayers; ++player) challengeStatus.Set(player, {});
  for (int player = 1; player <= kPlayers; ++player) DeactivateChallenge(player);
}

zvChallengeStatus* zvChallengeActivator::Status(int player) { return challengeStatus.Find(player); }

void zvChallengeActivator::SetChallengeZone(const Ref<zvChallengeZone>& zone) {
  parentZone = zone;
  if (const Ref<zvChallengeManager> manager = zvChallengeManager::GetInstance()) {
    challengeName = manager->GetChallengeName(zone ? zone->zoneId : "", id);
  }
}

// Zone "north" and challenge "loop" give "north_loop"; without a zone the id starts with the
// underscore.
std::string zvChallengeActivator::GetChallengeFullId() const {
  return fmt::format("{}_{}", parentZone ? parentZone->zoneId : "", id);
}

void zvChallengeActivator::PopulateChallenge() {
  // The targets are gathered once and shared by all players. Both ActivateChallenge and
  // StartChallenge come through here, so whichever is first does the work.
  if (targetsCollected) return;
  List<Ref<zvChallengeTarget>> targets;
  if (parentSceneObject) {
    for (const Ref<zvChallengeTarget>& target : parentSceneObject->GetAllInChildren<zvChallengeTarget>()) {
      // The kind decides who may collect the target, so it is handed over before any run can
      // begin.
      target->SetChallengeType(challengeMode);
      targets.Add(target);
    }
  }
  if (isSequencial) {
    targets.Sort([](const Ref<zvChallengeTarget>& a, const Ref<zvChallengeTarget>& b) {
      return a->GetOrderPosition() < b->GetOrderPosition();
    });
  }
  challengeTargetCount = targets.Count();
  if (challengeMode == ChallengeModeType::TIMETRIAL) {
    // Each gate points to the pointer of the one after it, which needs the sorted order from
    // above. With three gates, the first faces the second and the second the third, while the last
    // has no successor and keeps its direction.
    for (int index = 0; index + 1 < targets.Count(); ++index) {
      if (const Ref<SceneObject>& next = targets[index + 1]->pointer) targets[index]->SetDirection(next->Position());
    }
  }
  challengeTargets = std::move(targets);
  // Set last, as TriggerBegan, UpdateChallenge and IsChallengeCompleted take this flag to mean
  // that the list and its count are ready.
  targetsCollected = true;
}

void zvChallengeActivator::ActivateChallenge(int player) {
  PopulateChallenge();
  for (const Ref<zvChallengeObject>& controller : challengeControllers) {
    if (controller) controller->ActivateChallenge(player);
  }
  if (zvChallengeStatus* status = Status(player)) status->isActive = true;
}

void zvChallengeActivator::DeactivateChallenge(int player) {
  zvChallengeStatus* status = Status(player);
  // Lets a call through when the player has the activator active, or when firstTimeDeactivation is
  // still set. The flag is how Created can hide an activator that was never active; afterwards
  // repeated calls do nothing.
  if (!status || (!status->isActive && !status->firstTimeDeactivation)) return;
  for (const Ref<zvChallengeObject>& controller : challengeControllers) {
    if (controller) controller->DeactivateChallenge(player);
  }
  status->isActive = false;
  status->firstTimeDeactivation = false;
}

void zvChallengeActivator::TriggerBegan(const Ref<Collider>& other) {
  // An activator that was never activated has not gathered its targets and ignores every touch.
  if (!targetsCollected || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;
  const Ref<zvChallengeManager> manager = zvChallengeManager::GetInstance();
  if (!manager) return;
  // A player can make a request only while the activator is shown to that player and no run of
  // theirs is going on. This also keeps a touch during the run from requesting it again.
  const auto waiting = [&](int player) {
    const zvChallengeStatus* status = Status(player);
    return status && status->isActive && !status->isPlaying;
  };
  if (activateByFrog) {
    if (const Ref<zvFrogPlayer> frog = FrogOnFoot(body); frog && waiting(frog->playerNum())) {
      const bool made = manager->RequestChallenge(Ref<Self>(this), frog);
      // The frog is remembered only for a request that was made, because the clock and the cards
      // find their player through this entry.
      if (made) _players.Set(frog->playerNum(), frog);
      LogInfo("Valid Request ... {}", made ? "True" : "False");
    }
  }
  if (activateByCar) {
    const Ref<zvVehicleDefinition> vehicle = body->Owner()->Get<zvVehicleDefinition>();
    if (!vehicle || !manager->IsValidVehicle(vehicle->category, parentZone ? parentZone->zoneId : "", id) ||
        !vehicle->IsDriven()) {
      return;
    }
    const Ref<zvFrogPlayer> driver = vehicle->GetDriver();
    if (!driver || !IsFixed(driver) || !waiting(driver->playerNum())) return;
    zvChallengeStatus* status = Status(driver->playerNum());
    // Stored before the request, so the category is in place by the time the manager handles it.
    // EndChallenge later uses it to keep separate best times for each category.
    status->param = vehicle->category;
    status->paramName = manager->GetVehicleName(vehicle->category);
    if (manager->RequestChallenge(Ref<Self>(this), driver)) _players.Set(driver->playerNum(), driver);
  }
}

void zvChallengeActivator::StartChallenge(int player) {
  // Makes sure the list exists, since the loop below reads it without a test.
  PopulateChallenge();
  zvChallengeStatus* status = Status(player);
  if (!status) return;
  for (const Ref<zvChallengeObject>& controller : challengeControllers) {
    if (controller) controller->StartChallenge(player);
  }
  status->isPlaying = true;
  // Without an order all targets are opened at once. With one, none is opened here:
  // UpdateChallenge opens the first.
  if (!isSequencial) {
    for (const Ref<zvChallengeTarget>& target : *challengeTargets) {
      if (target) target->ActivateForPlayer(player);
    }
  }
  // No index equals -1, so the first UpdateChallenge sees a change and opens target 0. The current
  // target is not reset here but when a run is closed, in ResetTargetsAndControllers.
  status->lastTarget = -1;
  status->startTime = Clock::Now();
  // Counting from the start gives the player the same limit for the first target as for the later
  // ones.
  status->timeOfLastTarget = status->startTime;
  if (parentZone) parentZone->HideOtherChallenges(player, id);
  ShowClock(player);
}

void zvChallengeActivator::UpdateChallenge(int player) {
  zvChallengeStatus* status = Status(player);
  if (!targetsCollected || !status || !status->isPlaying) return;
  const List<Ref<zvChallengeTarget>>& targets = *challengeTargets;
  if (isSequencial) {
    // At most one target is passed in a call. The index may equal the count once the last is
    // collected, hence the range test before the list is read.
    if (status->currentTarget < targets.Count() && targets[status->currentTarget] &&
        targets[status->currentTarget]->IsCollected(player)) {
      status->timeOfLastTarget = Clock::Now();
      status->currentTarget += 1;
    }
    // The targets are touched only when the current one changes. With three targets, the first
    // call opens 0 and closes 1 and 2; once 0 is collected, the index becomes 1, target 1 opens
    // and 2 is closed again. After the last the index is 3, which opens nothing and lets
    // IsChallengeCompleted answer true.
    if (status->currentTarget != status->lastTarget) {
      status->lastTarget = status->currentTarget;
      for (int index = 0; index < targets.Count(); ++index) {
        const Ref<zvChallengeTarget>& target = targets[index];
        // A collected target is passed over, because activating it would clear its mark, and its
        // own routine hides it.
        if (!target || target->IsCollected(player)) continue;
        if (index == status->currentTarget) {
          target->ActivateForPlayer(player);
          for (const Ref<zvChallengeObject>& controller : challengeControllers) {
            if (controller) controller->SetNextTarget(player, target->Owner());
          }
        } else {
          target->DeactivateForPlayer(player);
        }
      }
    }
  } else {
    // Without an order every target counts as it is collected.
    int collected = 0;
    for (const Ref<zvChallengeTarget>& target : targets) collected += target && target->IsCollected(player) ? 1 : 0;
    // Only a higher count renews the time limit, so frames without a new target let it run on.
    if (collected > status->currentTarget) status->timeOfLastTarget = Clock::Now();
    status->currentTarget = collected;
  }
  ShowClock(player);
}

bool zvChallengeActivator::IsTimedOut(int player) {
  const zvChallengeStatus* status = Status(player);
  // The limit applies to the gap since the last collected target, or since the start, and not to
  // the whole run. Exactly maxTimeBetweenTargets is still in time.
  return status && status->isPlaying && Clock::Now() - status->timeOfLastTarget > maxTimeBetweenTargets;
}

bool zvChallengeActivator::IsChallengeCompleted(int player) {
  if (!targetsCollected) return false;
  const zvChallengeStatus* status = Status(player);
  // A challenge without targets has nothing to complete, and one without an order completes only once played with
  // all its targets in.
  if (!status || challengeTargetCount == 0) return false;
  if (!isSequencial && !status->isPlaying) return false;
  return status->currentTarget >= challengeTargetCount;
}

// The common end of every run, whether completed, timed out or left. It clears progress but not
// the start time or the vehicle category.
void zvChallengeActivator::ResetTargetsAndControllers(int player) {
  zvChallengeStatus* status = Status(player);
  if (!status) return;
  if (challengeTargets) {
    for (const Ref<zvChallengeTarget>& target : *challengeTargets) {
      if (target) target->EndChallenge(player);
    }
  }
  status->currentTarget = 0;
  status->lastTarget = -1;
  status->isPlaying = false;
  for (const Ref<zvChallengeObject>& controller : challengeControllers) {
    if (controller) controller->EndChallenge(player);
  }
  HideClock(player);
}

void zvChallengeActivator::EndChallenge(int player) {
  zvChallengeStatus* status = Status(player);
  if (!status) return;
  // The time, the category and the earlier best are read before anything is reset or submitted.
  // Read after the submission, the best could already be this run's own time.
  const float seconds = Clock::Now() - status->startTime;
  const std::string category = status->param;
  const Ref<zvChallengeManager> manager = zvChallengeManager::GetInstance();
  const float best =
      manager ? manager->GetSavedChallengeTime(parentZone ? parentZone->zoneId : "", id + category, TableName(), player)
              : -1;
  ResetTargetsAndControllers(player);
  // Shows the zone's other challenges again, which StartChallenge had hidden from this player.
  if (parentZone) parentZone->ActivateZone(player);
  if (manager) manager->SubmitChallengeResult(player, challengeMode, GetChallengeFullId(), seconds, category);
  if (challengeMode == ChallengeModeType::KNOCKDOWN) return;
  // A negative best means that no time is stored, so a first completion counts as the best.
  // Against a stored 80 seconds, 75.45 earns "challenge_best", while exactly 80 gets
  // "challenge_complete".
  ShowCard(player, best < 0 || seconds < best ? "challenge_best" : "challenge_complete");
}

void zvChallengeActivator::TimeOutChallenge(int player) {
  ResetTargetsAndControllers(player);
  ShowCard(player, "challenge_timeout");
}

// Leaving a run submits no time and shows no card.
void zvChallengeActivator::ExitChallenge(int player) { ResetTargetsAndControllers(player); }

// Counts from the player's last StartChallenge, whether or not that run is still going on.
float zvChallengeActivator::GetChallengeSecondsPassed(int player) {
  const zvChallengeStatus* status = Status(player);
  return status ? Clock::Now() - status->startTime : 0;
}

int zvChallengeActivator::GetItemsCollected(int player) {
  const zvChallengeStatus* status = Status(player);
  return status ? status->currentTarget : 0;
}

// What the player sees of the run.

std::string_view zvChallengeActivator::TableName() const {
  // KNOCKDOWN also lands on the gem table, but EndChallenge returns before it compares that kind's
  // best time.
  return challengeMode == ChallengeModeType::TIMETRIAL ? zvChallengeManager::kTimeTrialTimes
                                                       : zvChallengeManager::kGemTimes;
}

Ref<zvFrogPlayer> zvChallengeActivator::PlayingFrog(int player) const {
  const Ref<zvFrogPlayer> frog = _players.Get(player);
  // The entry dates from the request. If the frog has since taken another player number, it no
  // longer stands for this player, and neither clock nor card is shown.
  return frog && frog->playerNum() == player ? frog : nullptr;
}

void zvChallengeActivator::ShowClock(int player) {
  const zvChallengeStatus* status = Status(player);
  const Ref<zvFrogPlayer> frog = PlayingFrog(player);
  if (!status || !frog) return;
  // Made on first use and refilled by later calls, so a running clock does not allocate every
  // time.
  if (!timeData) timeData = std::make_shared<zvUITimeLayerData>();
  timeData->timeElapsed = Clock::Now() - status->startTime;
  timeData->units =
      zvChallengeManager::GetInstance()->GetChallengeDataObject(parentZone ? parentZone->zoneId : "", id).unit;
  timeData->title = challengeName;
  timeData->collected = status->currentTarget;
  timeData->total = challengeTargetCount;
  frog->UpdateChallengeUI(timeData);
}

void zvChallengeActivator::HideClock(int player) {
  if (const Ref<zvFrogPlayer> frog = PlayingFrog(player)) frog->HideChallengeUI();
}

void zvChallengeActivator::ShowCard(int player, std::string_view card) {
  const Ref<zvFrogPlayer> frog = PlayingFrog(player);
  const Ref<zvUICamera> camera = frog ? zvUICameraManager::PlayerUICamera(frog->GetPlayer()) : nullptr;
  // Also covers a player without a frog, for whom no camera was looked up.
  if (!camera) return;
  auto data = std::make_shared<zvUILayerData>();
  data->player = frog->GetPlayer();
  data->timed = true;
  data->duration = kCardSeconds;
  camera->UpdateUILayer(card, std::move(data));
}

// The target.

void zvChallengeTarget::SetChallengeType(ChallengeModeType mode) {
  challengeMode = mode;
  if (const auto triggers = TriggersOf(mode)) {
    triggerActivated = triggers->targetByTouch;
    activateByFrog = triggers->targetByFrog;
    activateByCar = triggers->targetByCar;
  }
}

void zvChallengeTarget::init() {
  // Every entry point that changes a target calls this first, so the elements are gathered once
  // and existing statuses are not overwritten.
  if (isInited) return;
  isInited = true;
  interfaceElements = GetAllInChildren<zvChallengeTargetObject>();
  for (int player = 1; player <= zvChallengeActivator::kPlayers; ++player) playerTargetStatus.Set(player, {});
}

// Null before init as well as for an unknown player. Callers that get a status may therefore read
// interfaceElements without a test.
zvTargetStatus* zvChallengeTarget::Status(int player) { return isInited ? playerTargetStatus.Find(player) : nullptr; }

void zvChallengeTarget::ActivateForPlayer(int player) {
  init();
  zvTargetStatus* status = Status(player);
  if (!status) return;
  status->isVisible = true;
  // Opening a target also clears the player's mark, so it can be collected afresh in a new run.
  status->isCollected = false;
  for (const Ref<zvChallengeTargetObject>& element : *interfaceElements) {
    if (element) element->MakeVisibleToPlayer(player);
  }
}

// Hides the target but keeps its collected mark; only ActivateForPlayer and EndChallenge clear
// that.
void zvChallengeTarget::DeactivateForPlayer(int player) {
  init();
  zvTargetStatus* status = Status(player);
  if (!status) return;
  status->isVisible = false;
  for (const Ref<zvChallengeTargetObject>& element : *interfaceElements) {
    if (element) element->MakeInvisibleToPlayer(player);
  }
}

void zvChallengeTarget::EndChallenge(int player) {
  // A target that no activation reached is made ready here.
  init();
  zvTargetStatus* status = Status(player);
  if (!status) return;
  status->isVisible = false;
  status->isCollected = false;
  for (const Ref<zvChallengeTargetObject>& element : *interfaceElements) {
    if (element) element->MakeInvisibleToPlayer(player);
  }
}

bool zvChallengeTarget::IsCollected(int player) {
  // Targets that are not collected by touch, as in KNOCKDOWN, answer false whatever their status
  // says.
  if (!isInited || !triggerActivated) return false;
  const zvTargetStatus* status = Status(player);
  return status && status->isCollected;
}

void zvChallengeTarget::CollectTarget(int player) {
  zvTargetStatus* status = Status(player);
  // Only a target open to this player counts, so in an ordered run a later gem cannot be taken
  // early. The collected test keeps a second touch from playing the effects again.
  if (!status || !status->isVisible || status->isCollected) return;
  for (const Ref<zvChallengeTargetObject>& element : *interfaceElements) {
    if (element) element->SetCollected(player);
  }
  status->isCollected = true;
  Start(HideAfterTwoFrames(player));
}

// Leaves the elements shown until the second frame end, so the effects begun by SetCollected can
// start from a visible target.
Routine zvChallengeTarget::HideAfterTwoFrames(int player) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  for (const Ref<zvChallengeTargetObject>& element : *interfaceElements) {
    if (element) element->MakeInvisibleToPlayer(player);
  }
}

void zvChallengeTarget::SetDirection(const Vec3& point) {
  if (!pointer) return;
  const Vec3 towards = point - pointer->Position();
  // At distance zero there is no direction to look in, so the pointer keeps its rotation.
  if (Length(towards) > 0) pointer->SetRotation(LookRotation(towards, Owner()->Up()));
}

// Turns the pointer towards the target's own position instead of a next gate, with the world's up
// in place of the target's.
void zvChallengeTarget::SetAsFinish() {
  if (!pointer) return;
  const Vec3 towards = Owner()->Position() - pointer->Position();
  if (Length(towards) > 0) pointer->SetRotation(LookRotation(towards, kUp));
}

void zvChallengeTarget::TriggerBegan(const Ref<Collider>& other) {
  // Until a run has first opened or closed this target, init has not run and touches are ignored.
  if (!isInited || !triggerActivated || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;
  if (activateByFrog) {
    if (const Ref<zvFrogPlayer> frog = FrogOnFoot(body)) CollectTarget(frog->playerNum());
  }
  if (activateByCar) {
    const Ref<zvVehicleDefinition> vehicle = body->Owner()->Get<zvVehicleDefinition>();
    // Any driven CAR will do here; the category was already checked by the activator when the
    // challenge was requested.
    if (!vehicle || vehicle->vehicleType != zvVehicleType::CAR || !vehicle->IsDriven()) return;
    if (const Ref<zvFrogPlayer> driver = vehicle->GetDriver(); driver && IsFixed(driver)) {
      CollectTarget(driver->playerNum());
    }
  }
}

}  // namespace game
