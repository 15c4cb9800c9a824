/*
 * Looks for ground under each foot, shifts and tilts the pelvis to suit, then bends the legs so
 * that the feet meet that ground. Solve keeps to this order: Probe for every foot, then MoveBody,
 * then Plant. The rise and normal of each leg and the rise of the body last from frame to frame
 * and are eased by the time passed.
 */
#include "engine/animation/ground_fitter.h"

#include "engine/animation/two_bone_limb.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"

namespace engine {
namespace {

/// The share of the gap that tilts and the body close in a second, as a rate.
constexpr float kEaseRate = 14;

// Independent of the frame rate: two short steps leave as much of a gap to a fixed goal as one
// step of their total length. At 1/60 s the share is about 0.21.
float Ease(float seconds) { return 1 - std::exp(-kEaseRate * seconds); }

// Infinite for an empty list, so callers check for legs first.
float LowestRise(const List<FittedLeg>& legs) {
  float lowest = kInfinity;
  for (const FittedLeg& leg : legs) lowest = std::min(lowest, leg.rise);
  return lowest;
}

Vec3 MeanPosition(const List<FittedLeg>& legs) {
  Vec3 sum;
  for (const FittedLeg& leg : legs) sum += leg.foot->Position();
  return sum / static_cast<float>(legs.Count());
}

}  // namespace

ZV_DESCRIBE(GroundFitter, "engine") {
  ZV_FIELDS(OnSolved, layers, feet, forefeet, pelvis);
  ZV_FIELDS_IN(kLengths, maxStep, ankleHeight, footLength);
  ZV_FIELDS_IN(kRates, footSpeed);
  ZV_FIELDS_IN(kOpenings, maxFootTilt);
  describe.Order(-60);
}

// The next Solve finds the legs anew. Having no last position, they then take on the ground's
// height at once instead of easing from an old one.
void GroundFitter::Disabled() {
  _legs.Clear();
  _forelegs.Clear();
  _bodyRise = 0;
}

// Writes the skeleton's bones into the public `feet` and `pelvis` when those are unset, so they
// remain as settings afterwards.
void GroundFitter::FindLegs() {
  if (feet.IsEmpty()) feet = {GetSkeleton().Bone(HumanBone::LeftFoot), GetSkeleton().Bone(HumanBone::RightFoot)};
  if (!pelvis) pelvis = GetSkeleton().Bone(HumanBone::Hips);
  _forelegs.Clear();
  for (const Ref<SceneObject>& foot : feet) _legs.Add({foot});
  for (const Ref<SceneObject>& foot : forefeet) _forelegs.Add({foot});

  _groundLayers = LayerMask::Only(0);
  Reader reader = Reader("project.json").At("ground");
  if (const Value& named = Content::Get().Project()["ground"]; !named.IsNull()) ReadValue(reader, named, _groundLayers);
}

void GroundFitter::SolveOnceThisFrame() {
  if (_solvedFrame != Clock::FrameCount()) Solve();
}

void GroundFitter::Solve() {
  if (_legs.IsEmpty()) FindLegs();
  const auto isBroken = [](const FittedLeg& leg) { return !TwoBoneLimb::EndingAt(leg.foot).IsWhole(); };
  _legs.RemoveWhere(isBroken);
  _forelegs.RemoveWhere(isBroken);
  if (_legs.IsEmpty() || !pelvis) return;
  // `exchange` returns the frame of the previous solve. A second solve in the same frame gets 0
  // seconds, so no easing advances twice.
  const float seconds = std::exchange(_solvedFrame, Clock::FrameCount()) == Clock::FrameCount() ? 0 : Clock::Delta();

  struct Planting {
    const FittedLeg* leg;
    Vec3 position;
    Quat rotation;
  };
  // Holds each foot's pose from before MoveBody, which carries the feet along with the pelvis. The
  // goals in Plant start from these poses.
  std::vector<Planting> plantings;
  for (List<FittedLeg>* legs : {&_legs, &_forelegs}) {
    for (FittedLeg& leg : *legs) {
      Probe(leg, seconds);
      plantings.push_back({&leg, leg.foot->Position(), leg.foot->Rotation()});
    }
  }
  // Probing comes before this check so that velocities and last positions stay current at a weight
  // of 0.
  if (weight <= 0) return;
  MoveBody(seconds);
  for (const auto& [leg, position, rotation] : plantings) Plant(*leg, position, rotation);
  OnSolved();
}

std::optional<RayHit> GroundFitter::FindGround(Vec3 point) const {
  const SceneObject& root = *Owner();
  const Vec3 up = root.Up();
  const float step = maxStep * root.WorldScale().y;
  // Swaps the point's own height for one step above the root's level. With a step of 0.46, an
  // ankle at 0.1 is raised by 0.36, and the ray covers 0.46 down to -0.46.
  const Vec3 origin = point + up * (step - Dot(point - root.Position(), up));
  return CastRay(origin, -up, 2 * step, layers.value_or(_groundLayers), QueryTriggers::Ignore);
}

void GroundFitter::Probe(FittedLeg& leg, float seconds) const {
  const SceneObject& root = *Owner();
  const Vec3 up = root.Up();
  const float scale = root.WorldScale().y;
  const Vec3 ankle = leg.foot->Position();
  const auto heightOf = [&](Vec3 point) { return Dot(point - root.Position(), up); };

  const std::optional<RayHit> hit = weight > 0 ? FindGround(ankle) : std::nullopt;
  leg.isGrounded = hit.has_value();
  leg.hit = hit.value_or(RayHit{.point = ankle, .normal = up});
  float ground = hit ? heightOf(hit->point) : 0;
  // Toes over a step carry the foot. On a slope they lie in the plane of the heel, and the tilt sees to them.
  if (const auto toes = hit ? FindGround(ankle + root.Forward() * footLength * scale) : std::nullopt) {
    // Normals within about 8 degrees count as the same. A parallel step 0.2 higher adds 0.2, while
    // toes on the heel's own slope add 0.
    const bool sameSlope = Dot(toes->normal, hit->normal) > 0.99f;
    if (sameSlope) ground += std::max(0.0f, Dot(toes->point - hit->point, hit->normal));
  }

  const bool isFirst = !leg.lastPosition;
  const float clearance = std::max(0.0f, heightOf(ankle) - ankleHeight * scale);
  // The rise follows the ground at `footSpeed`, but never so slowly that the sole sinks in. With
  // ground at 0.3 and a sole that the clip lifts by 0.1, it is at least 0.2 at once.
  leg.rise =
      isFirst ? ground : std::max(MoveTowards(leg.rise, ground, footSpeed * scale * seconds), ground - clearance);
  const Vec3 normal = RotateTowards(up, leg.hit.normal, Radians(maxFootTilt));
  leg.groundNormal = Slerp(leg.groundNormal, normal, isFirst ? 1 : Ease(seconds));
  leg.hit.distance = hit ? maxStep + clearance / scale : kInfinity;

  // With no time passed, the old velocity stands and nothing is divided by zero.
  if (seconds > 0) leg.velocity = (ankle - leg.lastPosition.value_or(ankle)) / seconds;
  leg.lastPosition = ankle;
}

void GroundFitter::MoveBody(float seconds) {
  const Vec3 up = Owner()->Up();
  const float strength = Clamp01(weight);
  // The body follows the lowest foot: for rises of 0 and -0.2 it eases towards -0.2, and the leg
  // on the higher ground bends.
  _bodyRise = Lerp(_bodyRise, LowestRise(_legs), Ease(seconds));
  if (!_forelegs.IsEmpty()) {
    const Vec3 toFront = MeanPosition(_forelegs) - MeanPosition(_legs);
    // Pitches the line from hind to front feet by their difference in rise. Forefeet 1 m ahead and
    // 0.1 higher tilt the body by about 6 degrees.
    const Quat tilt = FromToRotation(toFront, toFront + up * (LowestRise(_forelegs) - _bodyRise) * strength);
    GetSkeleton().TurnBone(*pelvis, tilt * pelvis->Rotation());
  }
  GetSkeleton().MoveBone(*pelvis, pelvis->Position() + up * _bodyRise * strength);
}

void GroundFitter::Plant(const FittedLeg& leg, Vec3 position, Quat rotation) {
  const Vec3 up = Owner()->Up();
  const float strength = Clamp01(weight);
  const Vec3 goal = position + up * leg.rise * strength;
  // The tilt goes on top of the clip's rotation, so the foot keeps its animated pose relative to
  // the ground.
  const Quat tilted = Slerp(kIdentity, FromToRotation(up, leg.groundNormal), strength) * rotation;
  // On a level floor there is nothing to do.
  constexpr float kCloseEnough = 1e-3f;
  if (NearlyEqual(leg.foot->Position(), goal, kCloseEnough) && NearlyEqual(leg.foot->Rotation(), tilted, 0.1f)) return;
  TwoBoneLimb::EndingAt(leg.foot).Reach(GetSkeleton(), goal, {.whenStraight = Owner()->Forward()});
  // Comes after Reach, because bending the leg turns the foot with it.
  GetSkeleton().TurnBone(*leg.foot, tilted);
}

}  // namespace engine
