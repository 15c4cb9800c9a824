/*
 * Runs a timed grind from the moment something is collected. CollectObject stamps the time, and
 * Frame works each part's angle out from the time since then, on top of the angles that Started
 * stored.
 */
#include "game/environment/effects/grinder.h"

#include "engine/canvas/text.h"

namespace game {

ZV_DESCRIBE(zvGrinder, "") {
  ZV_FIELDS(topGrinder, bottomGrinder, spiner, grindTime, isGrinding, collectedDisplay, hasChecked);
  ZV_OPERATIONS(CollectObject);
}

void zvGrinder::CollectObject() {
  LogInfo("Collect Object");
  isGrinding = true;
  // Collecting again in mid-grind starts the two seconds over.
  grindTime = Clock::Now();
  AddVermin();
}

void zvGrinder::Started() {
  if (topGrinder) _topEuler = topGrinder->LocalEuler();
  if (bottomGrinder) _bottomEuler = bottomGrinder->LocalEuler();
  if (spiner) _spinerEuler = spiner->LocalEuler();
}

void zvGrinder::Frame() {
  if (!isGrinding) return;
  constexpr float kPerSecond = 0.5f;    // a grind lasts two seconds
  constexpr float kSpinnerTurn = 1440;  // degrees in a grind: four turns
  constexpr float kBladeTurn = 3880;    // degrees in a grind
  // Half a second in, t is 0.25: the spinner stands at 360 degrees and the blades at 970 and -970.
  const float t = (Clock::Now() - grindTime) * kPerSecond;
  const auto turn = [](const Ref<SceneObject>& part, Vec3 euler, int axis, float degrees) {
    if (!part) return;
    euler[axis] = degrees;
    part->SetLocalEuler(euler);
  };
  if (t > 1) {
    isGrinding = false;
    // The spinner ends at angle 0, while the blades stay where this last frame puts them.
    turn(spiner, _spinerEuler, 1, 0);
  } else {
    turn(spiner, _spinerEuler, 1, t * kSpinnerTurn);
  }
  turn(topGrinder, _topEuler, 0, t * kBladeTurn);
  turn(bottomGrinder, _bottomEuler, 0, -t * kBladeTurn);
}

}  // namespace game
