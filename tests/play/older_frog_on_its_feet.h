#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "engine/physics/joint.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {

/// The frog of the Balance Room, out of its bed and on its feet, with its ragdoll at hand to watch.
class OlderFrogOnItsFeet : public OlderFrogPlay {
 protected:
  static constexpr float kWaterLevel = -0.3f;
  /// Open floor west of the beds, off the way to the bench.
  static constexpr Vec3 kClear{40, 0, 20};
  /// The way west along the north side, clear of the bench and the teleporter pad, to the north-west of the pool.
  static List<Vec3> ToTheWest() { return {kClear, {20, 0, 21}, {-5, 0, 24}, {-25, 0, 22}}; }
  /// From there round the tower's foot and up its first flight.
  static List<Vec3> UpToTheSixMetreLanding() { return {{-26, 0, -14}, {-30, 0, -12}, {-30, 6, 9}}; }
  /// From there on to the top of the 3.5 m ledge, up the 30 degree bank.
  static List<Vec3> UpTheLedge() { return {{-25, 0, -20}, {-38, 0, -34}, {-52, 3.5f, -34}}; }
  static List<Vec3> Then(List<Vec3> first, const List<Vec3>& second) {
    for (const Vec3& point : second) first.Add(point);
    return first;
  }

  OlderFrogOnItsFeet() { pad.emplace(); }

  void SetUp() override {
    OlderFrogPlay::SetUp();
    ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
    ragdoll = frog->ragdollController();
    ASSERT_TRUE(ragdoll);
  }

  Vec3 Hips() const { return ragdoll->rootLimb->GetPosition(); }

  /// Walks through the points in turn, on its feet all the way.
  [[nodiscard]] bool WalkThrough(const List<Vec3>& points) {
    for (const Vec3& point : points) {
      if (!WalkTo(point, 0.8f) || Limp()) {
        ADD_FAILURE() << "on the way to " << point.x << " " << point.y << " " << point.z << ", at " << Location().x
                      << " " << Location().y << " " << Location().z << (Limp() ? ", limp" : "") << ", " << Clock::Now()
                      << " s";
        return false;
      }
    }
    return true;
  }

  /// The most that two joined limbs lie apart at their joint, in metres.
  float WorstTear() const {
    float worst = 0;
    for (const auto& limb : ragdoll->limbUnits) {
      if (!limb || !limb->cj || !limb->cj->ConnectedBody()) continue;
      const Vec3 mine = limb->Owner()->PointToWorld(limb->cj->anchor);
      const Vec3 theirs = limb->cj->ConnectedBody()->Owner()->PointToWorld(limb->cj->ConnectedAnchor());
      worst = std::max(worst, Distance(mine, theirs));
    }
    return worst;
  }

  static bool ImpactHeard() {
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip->Name().starts_with("impact_")) return true;
    }
    return false;
  }
  static bool ImpactShown() { return static_cast<bool>(Find("zvFrogSoundPlayer_impact")); }

  /// Steers for `target` at `strength` of the stick until the frog lies limp, and answers whether it did within
  /// `mostSeconds`; the stick is let go either way.
  [[nodiscard]] bool HeadFor(const Vec3& target, double mostSeconds, float strength = 1) {
    const double until = Clock::Now() + mostSeconds;
    while (!Limp() && Clock::Now() < until) {
      pad->PushLeftStick(StickFor(target - Location(), strength));
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    return Limp();
  }

  /// Steers for `target` for as long as `going` holds, at most `mostSeconds`; answers whether it stopped holding.
  template <class Going>
  [[nodiscard]] bool SteerWhile(const Vec3& target, Going going, double mostSeconds, float strength = 1) {
    const double until = Clock::Now() + mostSeconds;
    while (going() && Clock::Now() < until) {
      pad->PushLeftStick(StickFor(target - Location(), strength));
      RunFrames(1);
    }
    return !going();
  }

  /// Runs until the frog lies limp, and answers whether it did within `mostSeconds`.
  [[nodiscard]] bool UntilLimp(double mostSeconds) {
    return RunUntil([&] { return Limp(); }, mostSeconds);
  }

  Ref<zvCharacterV2::zvRagdollController> ragdoll;
};

/// The Balance Room's frog, falling. Its cases lie in more than one file, which all share this fixture.
class OlderFrogFalls : public OlderFrogOnItsFeet {};

}  // namespace game
