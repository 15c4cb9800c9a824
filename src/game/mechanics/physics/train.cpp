/*
 * Runs a train round a closed track by the distance it has travelled. The track gathers its pieces
 * from the scene, links them into a ring and notes at what distance each begins, so that a
 * distance can be turned into a segment and an offset along it. In each step the controller eases
 * its speed, advances the distance, places every wheel set by its own offset, turns the wheels,
 * and lastly sets the body between the first two. That order matters, because each stage reads
 * what the one before it wrote.
 */
#include "game/mechanics/physics/train.h"

#include "game/core/scenes/scene_compiler.h"
#include "game/mechanics/physics/body_helper.h"

namespace game {

ZV_DESCRIBE(zvTrackSegmentDefinition, "zvPhysics") {}

ZV_DESCRIBE(zvTrackSegment, "zvPhysics") {
  ZV_FIELDS(next, prev, def, pTransform, fullDistance, trackLength, segmentVector);
}

ZV_DESCRIBE(zvTrainTrack, "zvPhysics") {
  ZV_FIELDS(trackParent, firstSegment, segments, trackDistance, revereseCollection);
  ZV_OPERATIONS(CollectTrack);
}

ZV_DESCRIBE(zvUnderCarriage, "zvPhysics") { ZV_FIELDS(pTransform, height, forward, normalTarget, forwardTarget); }

ZV_DESCRIBE(zvTrainController, "zvPhysics") {
  ZV_FIELDS(wheels, targetTrack, currentSegement, heightFromCarriage, trainBody, distanceTraveled, speedtarget, tDelta);
}

Ref<SceneObject> zvTrackSegment::Node() {
  if (!pTransform && def) pTransform = def->Owner();
  return pTransform;
}

Vec3 zvTrackSegment::position() { return Node() ? Node()->Position() : kZero; }

Vec3 zvTrackSegment::normal() { return Node() ? Node()->Up() : kUp; }

Vec3 zvTrackSegment::forward() { return Node() ? -Node()->Right() : -kRight; }

void zvTrainTrack::Init() {
  if (inited) return;
  CollectTrack();
}

void zvTrainTrack::CollectTrack() {
  // Set before anything is found, so that an empty track isn't searched for again at each
  // `GetPlacementAt`.
  inited = true;
  trackSegments.Clear();
  trackDistance = 0;
  const auto found =
      trackParent ? trackParent->GetAllInChildren<zvTrackSegmentDefinition>() : List<Ref<zvTrackSegmentDefinition>>{};
  List<Ref<zvTrackSegmentDefinition>> taken;
  bool started = false;
  for (const auto& definition : found) {
    // Pieces before the first one bearing the name of `firstSegment` are passed over, then up to
    // `segments` + 1 are taken. Without a `firstSegment` the track stays empty, and the controller
    // disables itself.
    if (!started) started = firstSegment && definition->Owner()->Name() == firstSegment->Owner()->Name();
    if (started && taken.Count() < segments + 1) taken.Add(definition);
  }
  LogInfo("tSegements {} collected {}", found.Count(), taken.Count());
  if (revereseCollection) std::reverse(taken.begin(), taken.end());

  for (const auto& definition : taken) {
    auto segment = std::make_shared<zvTrackSegment>();
    segment->def = definition;
    if (!trackSegments.IsEmpty()) {
      zvTrackSegment& previous = *trackSegments.Last();
      previous.next = segment.get();
      segment->prev = &previous;
      // A segment's length is known only once its successor is. Pieces at 0, 10 and 25 m on a line
      // begin at distances 0, 10 and 25, with lengths of 10 and 15.
      previous.segmentVector = segment->position() - previous.position();
      previous.trackLength = Length(previous.segmentVector);
      trackDistance += previous.trackLength;
    }
    segment->fullDistance = trackDistance;
    trackSegments.Add(std::move(segment));
  }
  if (trackSegments.IsEmpty()) return;

  zvTrackSegment& first = *trackSegments.First();
  zvTrackSegment& last = *trackSegments.Last();
  // The way back to the first piece counts as the last segment: 25 m in that example, for a lap of
  // 50. A single piece gets a lap of 0, for which `GetPlacementAt` answers an empty placement.
  last.next = &first;
  first.prev = &last;
  last.segmentVector = first.position() - last.position();
  last.trackLength = Length(last.segmentVector);
  trackDistance += last.trackLength;
  LogInfo("track calculated :: Av length {} segements :{}", trackDistance / static_cast<float>(trackSegments.Count()),
          trackSegments.Count());
}

float zvTrainTrack::averageLength() const {
  return trackSegments.IsEmpty() ? kNoSegmentsLength : trackDistance / static_cast<float>(trackSegments.Count());
}

zvTrackPlacement zvTrainTrack::GetPlacementAt(float dist) {
  if (!inited) CollectTrack();
  if (trackSegments.IsEmpty() || !(trackDistance > 0)) return {};
  // Wraps any distance into one lap, backwards too: with a lap of 50, 120 becomes 20 and -5
  // becomes 45. The clamp catches rounding at the edges.
  const float d = std::clamp(dist - trackDistance * std::floor(dist / trackDistance), 0.0f, trackDistance);

  // The average length gives a starting point near the right segment. With lengths 10, 15 and 25
  // the average is 16.7, so 12 m starts at segment 0, steps on to segment 1, which begins at 10,
  // and yields an offset of 2.
  const float guess = std::floor(d / averageLength());
  const int count = trackSegments.Count();
  Ref<zvTrackSegment> segment = trackSegments.First().get();
  if (std::isfinite(guess) && guess >= 0 && guess < static_cast<float>(count)) {
    segment = trackSegments[static_cast<int>(guess)].get();
  }
  // Steps as far as it takes, so that on an uneven track the segment found holds the distance. Once round the ring
  // is enough for any distance within the lap.
  for (int step = 0; step < count && segment; ++step) {
    if (d < segment->fullDistance && segment->prev) {
      segment = segment->prev;
    } else if (d > segment->fullDistance + segment->trackLength && segment->next) {
      segment = segment->next;
    } else {
      break;
    }
  }
  if (!segment) return {};
  return {segment, d - segment->fullDistance};
}

Ref<zvTrackSegment> zvTrainTrack::GetSegment(int segId) {
  if (trackSegments.IsEmpty()) {
    LogError("requested track segemnt but track has no segements registered");
    return nullptr;
  }
  return trackSegments[std::clamp(segId, 0, trackSegments.Count() - 1)].get();
}

void zvTrainController::Init() {
  Base::Init();
  if (std::exchange(_controllerInited, true)) return;
  if (targetTrack) targetTrack->Init();
  // The body hangs between the first two wheel sets, so fewer than two cannot carry it.
  if (!targetTrack || !targetTrack->GetSegment(currentSegement) || wheels.Count() < 2) {
    SetEnabled(false);
    return;
  }
  PlaceTrain(distanceTraveled);
  // Turned fully at once; `PositionWheels` would only blend toward the track over several steps.
  for (auto& wheel : wheels) {
    if (wheel.pTransform) wheel.pTransform->SetRotation(LookRotation(wheel.forwardTarget, wheel.normalTarget));
  }
  normal = normalTarget;
  PositionTrainBody(true);
  if (trainBody) trainBody->SetKinematic(false);
}

void zvTrainController::ProcessLODChange(int newLODLevel) {
  // This also decides who drives the train: `PhysicsStep` while the body is dynamic, `Frame` while
  // it is kinematic, never both.
  if (trainBody) trainBody->SetKinematic(newLODLevel > 0);
}

bool zvTrainController::BodyIsKinematic() const { return trainBody && trainBody->kinematic(); }

void zvTrainController::PhysicsStep() {
  if (!BodyIsKinematic()) Move(Clock::Delta());
}

void zvTrainController::Frame() {
  if (BodyIsKinematic()) Move(Clock::Delta());
}

void zvTrainController::Move(float step) {
  // It sets off once the world is loaded, with whatever was set on it settled in place.
  if (zvSceneCompiler::IsLoading()) return;
  tDelta = step;
  // The clamp keeps a long step from overshooting: at a share of 1 the speed lands exactly on
  // `speedtarget`.
  _speed += (speedtarget - _speed) * std::clamp(kSpeedUp * step, 0.0f, 1.0f);
  distanceTraveled += step * _speed;
  PlaceTrain(distanceTraveled);
  PositionWheels();
  PositionTrainBody();
}

void zvTrainController::PlaceTrain(float distance) {
  if (!targetTrack) return;
  for (auto& wheel : wheels) {
    // Each wheel set looks up its own place, so on a bend the two can stand on different segments.
    const zvTrackPlacement placement = targetTrack->GetPlacementAt(distance + wheel.forward);
    if (!placement.segment) continue;
    zvTrackSegment& segment = *placement.segment;
    if (wheel.pTransform) {
      wheel.pTransform->SetPosition(segment.position() + segment.normal() * wheel.height +
                                    segment.forward() * placement.displace);
    }
    wheel.normalTarget = segment.normal();
    wheel.forwardTarget = segment.forward();
  }
}

void zvTrainController::PositionWheels() {
  for (auto& wheel : wheels) {
    if (!wheel.pTransform) continue;
    const Quat target = LookRotation(wheel.forwardTarget, wheel.normalTarget);
    wheel.pTransform->SetRotation(Lerp(wheel.pTransform->Rotation(), target, kTurnBlend));
  }
}

void zvTrainController::PositionTrainBody(bool immediate) {
  if (wheels.Count() < 2 || !trainBody) return;
  const auto& c0 = wheels[0];
  const auto& c1 = wheels[1];
  if (!c0.pTransform || !c1.pTransform) return;
  normalTarget = (c0.pTransform->Up() + c1.pTransform->Up()) * 0.5f;
  normal = Lerp(normal, normalTarget, kTurnBlend);
  // Points from the second wheel set to the first, which makes the first the front. With them at
  // 10 and 0 m, the body sits at 5, raised along the second's up axis.
  const Vec3 span = c0.pTransform->Position() - c1.pTransform->Position();
  const Vec3 direction = Normalized(span);
  const Vec3 position =
      c1.pTransform->Position() + span * 0.5f + c1.pTransform->Up() * (c1.height + heightFromCarriage);
  trainBody->MoveTo(position, direction, normal, immediate);
}

}  // namespace game
