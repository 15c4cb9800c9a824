/*
 * Predicts where a shot will go and draws it as a line. Both path methods step the flight with the
 * same Heun integrator, collecting points until the preview time runs out or the path runs away;
 * zvFAPSProjectionPath also stops at the first floor it meets and reports that place. The angle
 * calculation is separate and closed-form.
 */
#include "game/weapons/ballistics/trajectory_paths.h"

#include "game/environment/effects/line_render_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/casting.h"

namespace game {

ZV_DESCRIBE(zvProjectileFlightPath, "zvBallistics") { ZV_FIELDS(lineReference); }
ZV_DESCRIBE(zvFAPSProjectionPath, "zvBallistics") { ZV_FIELDS(bulletData, lineReference, checkWater); }

namespace {

constexpr float kPreviewSeconds = 5;
constexpr float kLineWidth = 0.04f;
/// Previews bend lift downwards, the world's down.
constexpr Vec3 kPreviewLift{0, -1, 0};
constexpr float kLandingRadius = 0.5f;
constexpr float kLandingLift = 0.02f;  ///< Keeps the gizmo just above the floor.
// Used only by the closed-form angles; the stepped paths leave the forces to the integrator and
// its bullet data.
constexpr float kGravity = 9.81f;
constexpr float kDegreesPerRadian = 57.29578f;
/// Farther than any world: a path past it has run away under lift, and its points mean nothing.
constexpr float kFarthestPoint = 1e6f;

// Compares squares to spare a root. A NaN coordinate fails the comparison too, so a broken path
// also ends the loops.
bool IsSound(const Vec3& point) { return LengthSquared(point) < kFarthestPoint * kFarthestPoint; }

}  // namespace

// Rounds before the cast, because a quotient just under a whole number would otherwise lose a
// step: at 0.02 s a step, 249.99998 becomes 250, not 249.
int PreviewStepCount() { return static_cast<int>(std::nearbyint(kPreviewSeconds / Clock::kStep)); }

void zvProjectileFlightPath::DrawTrajectoryPath(float launchVelocity, const Vec3& launchVector,
                                                const Ref<SceneObject>& launchPoint) {
  if (!bulletData() || !launchPoint) return;
  Vec3 position = launchPoint->Position();
  Vec3 velocity = launchVector * launchVelocity;
  List<Vec3> points;
  const int steps = PreviewStepCount();
  for (int i = 0; i < steps && IsSound(position); ++i) {
    points.Add(position);
    IntegrationMethods::Heuns(Clock::kStep, position, velocity, kPreviewLift, *bulletData(), position, velocity);
  }
  zvLineRenderManager::DrawLine(points, lineReference, kLineWidth, "");
}

void zvProjectileFlightPath::Clear() {
  // A negative reference stands for no line, so there is nothing to clear.
  if (lineReference >= 0) zvLineRenderManager::ClearLine(lineReference);
}

void zvProjectileFlightPath::CalculateAngleToHitTarget(float launchVelocity, const Vec3& launchVector,
                                                       std::optional<float>& theta1, std::optional<float>& theta2) {
  const float u = launchVelocity;
  // The vector is read as the offset to the target: x is the distance along the ground, y the
  // height. Drag and lift are ignored.
  const float x = Length(Vec2(launchVector.x, launchVector.z));
  const float y = launchVector.y;
  const float d = u * u * u * u - kGravity * (kGravity * x * x + 2 * y * u * u);
  theta1.reset();
  theta2.reset();
  // Beyond reach there is no real root and both angles stay empty; the negated test catches NaN
  // too. At speed 10 on level ground, a target 20 away gives a negative d.
  if (!(d >= 0)) return;
  // The plus root is the high arc, the minus root the low one. At speed 10 with x 5 and y 0, d is
  // about 7594, giving about 75.3 and 14.7 degrees. With atan2, a target straight above needs no
  // division by zero.
  theta1 = std::atan2(u * u + std::sqrt(d), kGravity * x) * kDegreesPerRadian;
  theta2 = std::atan2(u * u - std::sqrt(d), kGravity * x) * kDegreesPerRadian;
}

void zvFAPSProjectionPath::DrawPath(const Vec3& launchVector, const Ref<SceneObject>& launchPoint,
                                    Vec3& destinationPosition, Vec3& destinationNormal) {
  if (!launchPoint) return;
  Vec3 position = launchPoint->Position();
  Vec3 velocity = launchVector * bulletData.muzzleVelocity;
  // Stays upright if no floor is found. Without a launch point neither output is written.
  destinationNormal = kUp;
  List<Vec3> points;
  const int steps = PreviewStepCount();
  for (int i = 0; i < steps && IsSound(position); ++i) {
    points.Add(position);
    Vec3 next;
    Vec3 nextVelocity;
    IntegrationMethods::Heuns(Clock::kStep, position, velocity, kPreviewLift, bulletData, next, nextVelocity);
    const Vec3 travelled = next - position;
    if (checkWater) {
      const float water = zvWaterManager::GetWaterLevelAtPosition(next);
      // Holds the path at the surface. The step travelled was measured before this, so the floor
      // cast below keeps the direction of the flight.
      if (next.y < water) next.y = water;
    }
    const float length = Length(travelled);
    // Casts a sphere twice the length of the step, so a floor just past its end is already found.
    if (const auto hit =
            zvCasting::GetFloorAtPositionSPH(position, Normalized(travelled), kLandingRadius, 2 * length)) {
      destinationPosition = hit->point + kLandingLift * hit->normal;
      destinationNormal = hit->normal;
      zvLineRenderManager::DrawLine(points, lineReference, kLineWidth, "");
      return;
    }
    position = next;
    velocity = nextVelocity;
  }
  // No floor was met, so the destination is the last point computed.
  destinationPosition = position;
  zvLineRenderManager::DrawLine(points, lineReference, kLineWidth, "");
}

}  // namespace game
