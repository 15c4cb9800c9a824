/*
 * Runs a timed game of filling a skip with objects. Started lists and hides the objects, and
 * ActivateBySwitch shows them and starts the clock. The trigger callbacks keep tvsCollected and
 * set or clear skipFull, which only makes a win possible; Frame calls CheckTVs at intervals, and
 * that wins once all listed bodies are slow enough too. objectiveComplete then stops the clock,
 * the counting and the checks.
 */
#include "game/activities/town/skip_sensor.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/activities/trophy_manager.h"
#include "game/props/carried/collectable.h"

namespace game::zvActivities {

using zvInteraction::zvCollectable;
using zvInteraction::zvCollectableType;

ZV_DESCRIBE(zvSkipTriggerSensor, "zvActivities") {
  ZV_FIELDS(tvs, tvsCollected, totalTvs, skipFull, objectiveComplete, signA, signB, signC, endTitle, endDisplay,
            inGameDisplay, inGameAmount, dropName, revealObject, startTime, timeTaken, activated, myMessage);
  ZV_OPERATIONS(ActivateBySwitch, CheckTVs, DisplayTime, NotifyAll);
}

namespace {

bool IsSkipThing(const Ref<zvCollectable>& collectable) {
  return collectable && (collectable->collectableType == zvCollectableType::TV ||
                         collectable->collectableType == zvCollectableType::PRINCESS);
}

/// The collectable of a body tagged "Special" that the skip takes.
Ref<zvCollectable> SkipThingOf(const Ref<RigidBody>& body) {
  if (!body || body->Owner()->Tag() != "Special") return nullptr;
  const auto collectable = body->Get<zvCollectable>();
  return IsSkipThing(collectable) ? collectable : nullptr;
}

void Draw(const Ref<TextRenderer>& display, std::string_view text) {
  if (display) display->SetText(std::string(text));
}

void Switch(const Ref<Renderer>& sign, bool on) {
  if (sign) sign->SetEnabled(on);
}

}  // namespace

// Fractions are cut off, not rounded: 3725.9 seconds becomes 3725, which is 1 hour, 2 minutes and
// 5 seconds, written 1:02:05.
std::string zvSkipTriggerSensor::FormatTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int hours = whole / 3600;
  const int minutes = (whole % 3600) / 60;
  const int rest = whole % 60;
  return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
}

void zvSkipTriggerSensor::Started() {
  const Ref<SceneObject> parent = Owner()->Parent();
  const Ref<SceneObject> grandparent = parent ? parent->Parent() : nullptr;
  for (const Ref<SceneObject>& reward : revealObject) {
    if (!reward) continue;
    reward->SetParent(grandparent);
    reward->SetActive(false);
  }
  Draw(endTitle, "");
  Draw(inGameAmount, "");
  Draw(endDisplay, "");
  Draw(inGameDisplay, "");
  Switch(signA, false);
  Switch(signB, false);
  Switch(signC, false);
  if (dropName == "tv_PRE") Switch(signA, true);
  if (dropName == "princessFrog") Switch(signC, true);
  Draw(inGameAmount, "...");
  tvs.Clear();
  for (const Ref<zvCollectable>& collectable : FindAllInScenes<zvCollectable>(Inactive::Include)) {
    if (!collectable || collectable->Owner()->Tag() != "Special") continue;
    if (collectable->collectableType == zvCollectableType::TV) {
      tvs.AddUnique(collectable->Owner());
    } else if (collectable->collectableType == zvCollectableType::PRINCESS && collectable->Owner()->Parent()) {
      // The parent stands for a princess, so showing and hiding act on the whole parent; later
      // code therefore looks for the body with GetInChildren. Two princesses under one parent make
      // a single entry.
      tvs.AddUnique(collectable->Owner()->Parent());
    }
  }
  for (const Ref<SceneObject>& tv : tvs) tv->SetActive(false);
  totalTvs = tvs.Count();
}

void zvSkipTriggerSensor::ActivateBySwitch() {
  // A second press changes nothing, so the clock cannot be set back by it during a run.
  if (std::exchange(activated, true)) return;
  for (const Ref<SceneObject>& tv : tvs)
    if (tv) tv->SetActive(true);
  timeTaken = 0;
  DrawCount();
}

void zvSkipTriggerSensor::DrawCount() { Draw(inGameAmount, fmt::format("{} / {}", tvsCollected, totalTvs)); }

void zvSkipTriggerSensor::TriggerBegan(const Ref<Collider>& other) {
  if (objectiveComplete || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!SkipThingOf(body) || body->IsSleeping()) return;
  ++tvsCollected;
  // The recount by id replaces the running figure, so a body whose several colliders each enter
  // the trigger is still one object.
  tvsCollected = DoubleCheck(body);
  DrawCount();
  if (tvsCollected >= tvs.Count()) skipFull = true;
}

void zvSkipTriggerSensor::TriggerEnded(const Ref<Collider>& other) {
  if (objectiveComplete || !other) return;
  if (other->Owner()->Tag() != "Special" || !IsSkipThing(other->Owner()->Get<zvCollectable>())) return;
  // Raised to 0 before it is drawn, so that the board never shows a count below nothing.
  tvsCollected = std::max(0, tvsCollected - 1);
  DrawCount();
  // Only a new entry that brings the count up to the full number sets this again.
  skipFull = false;
}

int zvSkipTriggerSensor::DoubleCheck(const Ref<RigidBody>& entering) {
  // What has just come in is inside, though it may cross the edge of the box beyond the reach of either sphere.
  List<int> counted;
  if (const auto collectable = SkipThingOf(entering)) counted.Add(collectable->GetUniqueId());
  for (const Ref<SphereCollider>& sphere : Owner()->GetAllInChildren<SphereCollider>()) {
    // Spheres may overlap, so ids are added uniquely: an object inside two of them counts once.
    // Trigger colliders are left out of the query.
    for (const Ref<Collider>& overlap :
         OverlapSphere(sphere->Owner()->Position(), sphere->Radius(), kDefaultQueryLayers, QueryTriggers::Ignore)) {
      if (const auto collectable = SkipThingOf(overlap ? overlap->AttachedBody() : nullptr))
        counted.AddUnique(collectable->GetUniqueId());
    }
  }
  return counted.Count();
}

void zvSkipTriggerSensor::Frame() {
  if (!activated || objectiveComplete) return;
  for (const Ref<SceneObject>& tv : tvs) {
    const auto body = tv ? tv->GetInChildren<RigidBody>() : nullptr;
    // TriggerBegan turns sleeping bodies away, so the listed bodies are kept awake for as long as
    // the game runs.
    if (body && body->IsSleeping()) body->WakeUp();
  }
  timeTaken += Clock::Delta();
  if (Clock::FrameCount() % kCheckFrames != 0) return;
  CheckTVs();
  DisplayTime();
}

void zvSkipTriggerSensor::CheckTVs() {
  if (objectiveComplete || !skipFull) return;
  int resting = 0;
  for (const Ref<SceneObject>& tv : tvs) {
    const auto body = tv ? tv->GetInChildren<RigidBody>() : nullptr;
    // Speed alone is tested here; skipFull answers for the place. A listed entry that is gone or
    // has no body is not counted, so it holds the win back: with five listed and four resting, 4 <
    // 5 returns.
    if (body && Length(body->Velocity()) < kRestingSpeed) ++resting;
  }
  if (resting < tvs.Count()) return;
  Draw(endTitle, "Time Taken");
  Switch(signA, false);
  Switch(signB, false);
  Switch(signC, true);
  // Set before DisplayTime, which picks the final board by this flag; it also keeps the trophy and
  // rewards from being given twice.
  objectiveComplete = true;
  zvTrophyManager::CollectNewTrophy(myMessage);
  DisplayTime();
  Draw(inGameDisplay, "");
  for (const Ref<SceneObject>& reward : revealObject) {
    if (!reward) continue;
    reward->SetActive(true);
    if (const auto body = reward->Get<RigidBody>()) body->WakeUp();
  }
}

void zvSkipTriggerSensor::DisplayTime() {
  const std::string text = FormatTime(timeTaken);
  if (objectiveComplete) {
    Draw(endDisplay, text);
    Draw(inGameDisplay, "");
    Draw(inGameAmount, "");
  } else {
    Draw(inGameDisplay, text);
  }
}

}  // namespace game::zvActivities
