#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The world's wind: a direction and strength that drift toward a new target every minute or so.
///
/// Nothing changes until it is first asked for. Strengths are plain factors; the turbines scale them.
class zvWindManager : public zvDynamicSingleton<zvWindManager> {
  ZV_TYPE(zvWindManager, zvDynamicSingleton<zvWindManager>);

 public:
  Vec3 windDirection = kRight;
  float windStrength = 1;
  Vec3 windDirectionTarget = kRight;
  float windStrengthTarget = 1;
  Vec3 windDirectionLast = kRight;  ///< Where the present change started.
  float windStrengthLast = 1;
  float windChangeInterval = 60;  ///< Seconds until the next change.
  float lastWindChange = 0;       ///< Game time of the last change, in seconds.
  bool inited = false;
  bool targetReached = false;
  float maxWindStrength = 0.75f;
  float minWindStrength = 0.3f;

  static std::string ObjectName() { return "zvWindManager"; }

  static float GetStrength() { return Instance()->_GetWindStrength(); }
  static Vec3 GetDirection() { return Instance()->_GetWindDirection(); }
  float _GetWindStrength() const { return windStrength; }
  Vec3 _GetWindDirection() const { return windDirection; }

  void SetNewWindTarget();

 protected:
  void Init() override;
  void Frame() override;

 private:
  static constexpr float kBlendSeconds = 20;  ///< How long a change takes.
  static constexpr float kMaxTurn = 40;       ///< Degrees a new target may turn either way.
  static constexpr float kMinInterval = 60;   ///< Seconds between changes.
  static constexpr float kMaxInterval = 90;
};

/// A PID controller on vectors, one gain for each of its three terms.
struct VectorPid {
  ZV_STRUCT(VectorPid);

  float pFactor = 0;
  float iFactor = 0;
  float dFactor = 0;
  Vec3 integral;
  Vec3 lastError;

  VectorPid() = default;
  VectorPid(float p, float i, float d) : pFactor(p), iFactor(i), dFactor(d) {}

  /// `dt` in seconds; it must be above 0.
  Vec3 Update(const Vec3& error, float dt);
};

}  // namespace game
