#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvPlayClipProxy;
class zvSnowFixingCore;

/// What tells the weapons' snowball from the one of the wild: both roll, grow, pick up, merge and split alike.
struct zvSnowBallRules {
  bool layerBySize = false;        ///< "MovableLarge" above 100 cm of radius, else "MovableMedium".
  bool everyDetailLevel = false;   ///< Detail 0 to 3 by radius; else 3 for every radius below 900 cm.
  bool destroyWhenGone = false;    ///< Destroyed once merged or splatted, not just put away.
  bool soundThroughProxy = false;  ///< Through its object's clip proxy, and silent without one; else a sound in space.
};

/// The two sizes of a snowball: its collider's radius r in metres, and its radius R = 100 r in centimetres with the
/// volume 4/3 pi R^3 in cubic centimetres, which players are shown.
struct zvSnowBallSizes {
  static constexpr float kCentimetresPerMetre = 100;
  static constexpr float kVolumePerKilogram = 50000;   ///< cm^3 of snow in a kilogram; a ball weighs at least 1 kg.
  static constexpr float kVolumePerBreakLimit = 7000;  ///< cm^3 for each unit of collision speed that splits it.
  static constexpr float kObstacleFromRadius = 1.25f;  ///< The obstacle's radius per metre of ball.
  static constexpr float kObstacleAbove = 1.5f;        ///< Metres: smaller balls are no obstacle.
  static constexpr float kLargeAbove = 100;            ///< cm: larger balls are "MovableLarge".

  /// 4/3 pi r^3, in the unit of `radius` cubed.
  static float CalculateVolume(float radius);
  /// The collider radius in metres of a ball of `volume` cm^3.
  static float CalcRadiusFromVolume(float volume);
  /// The detail level 0-3 for a radius in cm, or `current` where the rules keep it.
  static int DetailLevel(float radius, int current, bool everyDetailLevel);
};

/// The picked-up side of a snowball's catch: a small thing held on a fixed joint of the ball until it breaks.
class zvSnowFixingCore : public Component {
  ZV_TYPE(zvSnowFixingCore, Component);

 public:
  Ref<RigidBody> rb;          ///< The object's own body.
  float fixRadius = 0;        ///< Metres. Not read.
  int id = 0;                 ///< The key that the first ball to take it gave it.
  Ref<FixedJoint> ballJoint;  ///< On the ball that holds it.
  Ref<RigidBody> fixPoint;    ///< Not read.
  std::string lastTag;        ///< Its own tag, given back when it is let go.
  float lastMass = 0;         ///< kg, given back when it is let go.
  bool attached = false;
  Ref<SceneObject> lastParent;  ///< Its parent when it was taken.

  /// Holds the object on a new fixed joint of `ball`, unless it is held already.
  void AttachToBall(const Ref<SceneObject>& ball);
  /// Lets the object go with its mass, tag and parent back.
  void ResetObject();
  /// Takes the joint away and lets the object go: for a ball that is gone.
  void Release();

 protected:
  void LateFrame() override;
};

/// The record of one scene's snowballs, and the maker of new ones.
class zvSnowballManagerCore : public Component {
  ZV_TYPE(zvSnowballManagerCore, Component);

 public:
  static constexpr float kSnowmanTarget = 4.5e8f;  ///< cm^3.
  static constexpr float kMinimumSticky = 8e6f;    ///< cm^3.

  Ref<SceneObject> snowballPrefab;       ///< The template of a ball.
  Ref<Text> biggestBall;                 ///< Shows the record, when set.
  bool allowSnow = false;                ///< Balls grow as they roll.
  float largest = 0;                     ///< cm^3: the biggest volume seen.
  bool requestedSnowman = false;         ///< Set once `largest` passes `snowmantarget`. Not read.
  float snowmantarget = kSnowmanTarget;  ///< cm^3.
  float minimumSticky = kMinimumSticky;  ///< cm^3.

  /// Counts a ball's volume in cm^3 toward the record.
  void SetSnowBallSize(float volume);
  /// The record rounded down, followed by "cm³".
  std::string GetBiggestBallString() const;

 protected:
  /// A ball of `radius` metres made from the template, or none after "NO DEFAULT SNOW BALL" without one.
  Ref<SceneObject> MakeBallObject(float radius, const Vec3& position, const Quat& rotation);
};

/// A ball of snow that grows as it rolls over snow, picks up small things, merges with another and splits in three.
/// `BallBase` is the component that it is: a plain one, or a reaction of its breakable.
template <class BallBase>
class zvSnowBallCore : public BallBase {
  ZV_GENERIC_TYPE(zvSnowBallCore, BallBase) {
    ZV_FIELDS(popSnowBallClip, mergeSnowBallClip, obsticle, sphereCol, snowScaler, visuals, rb, defaultBall,
              fixingParent, largestVolume, validLayers, renderQuality, volume, scaleRatio, snowSplat, snowJoin,
              lastBreak, breakAccumulation, snowSurfaceLayer, breakLimit, isSticky, collectedId, absorbed, removed);
  }

 public:
  Ref<AudioClip> popSnowBallClip;    ///< As it splits or splats.
  Ref<AudioClip> mergeSnowBallClip;  ///< As it takes another in.
  Ref<NavigationObstacle> obsticle;  ///< Radius 1.25 r, on only above r = 1.5 m.
  Ref<SphereCollider> sphereCol;     ///< Its radius r is the ball's size.
  Ref<SceneObject> snowScaler;       ///< Scaled to R / `scaleRatio`.
  List<Ref<Renderer>> visuals;       ///< One per detail level, of rising detail; one is shown.
  Ref<RigidBody> rb;
  Ref<SceneObject> defaultBall;   ///< Not read.
  Ref<SceneObject> fixingParent;  ///< Not read.
  float largestVolume = 0;        ///< Not read.
  LayerMask validLayers;          ///< Of what it may pick up.
  int renderQuality = 0;          ///< The shown one of `visuals`.
  float volume = 0;               ///< cm^3.
  float scaleRatio = 33;          ///< cm of radius per unit of the scaler's scale.
  Ref<SceneObject> snowSplat;     ///< Made where it splats.
  Ref<SceneObject> snowJoin;      ///< Made where another merges into it.
  float lastBreak = 0;            ///< Game seconds of the last split that got through, or of its start.
  float breakAccumulation = 0;    ///< Collision speeds in m/s, summed toward a split; it fades each frame.
  LayerMask snowSurfaceLayer;     ///< What counts as snow to roll on.
  float breakLimit = 10;          ///< m/s of summed collision speed that split it: V / 7000.
  bool isSticky = false;          ///< V at least the manager's sticky volume. Not read.
  int collectedId = 0;            ///< The next key for a thing picked up.
  std::map<int, Ref<zvSnowFixingCore>> snowFixings;  ///< What it picked up, by key.
  Ref<zvPlayClipProxy> playClipProxy;                ///< Of its object, looked up once.
  bool absorbed = false;                             ///< Merged into another.
  bool removed = false;                              ///< Gone.

  static constexpr float kImmunity = 1;      ///< Seconds after a split in which it neither splits nor merges.
  static constexpr float kFade = 0.99f;      ///< Of the collision stress, each frame.
  static constexpr float kRollingSpeed = 1;  ///< m/s above which it grows on snow.
  static constexpr float kGrowth = 1000;     ///< cm^3 for each metre of radius and m/s of speed, each frame.
  static constexpr float kSplatBelow = 20;   ///< cm of radius: smaller ones splat when they break.
  static constexpr float kSpread = 2.1f;     ///< Radii between a split ball and each new one.

  /// R, in cm.
  float GetRadius() const;
  /// V, in cm^3.
  float GetVolume() const { return volume; }
  static float CalculateVolume(float radius) { return zvSnowBallSizes::CalculateVolume(radius); }
  static float CalcRadiusFromVolume(float v) { return zvSnowBallSizes::CalcRadiusFromVolume(v); }
  /// Sizes the collider to `radius` metres, then all else.
  void UpdateWithRadius(float radius);
  /// Obstacle, layer, mass, scale, split limit, record and detail from the collider's radius.
  void UpdateSize();
  /// Adds `amount` cm^3.
  void IncreaseVolume(float amount);
  /// Shows the renderer of the detail level of `radius` cm.
  void SetQuality(float radius);
  /// Holds `body` on a joint, if it is small, light and on a layer that it takes.
  void CollectObject(const Ref<RigidBody>& body);
  /// The box round every collider of the body's object and its children.
  Bounds GetBounds(const Ref<RigidBody>& body) const;
  /// Splits it into three, or splats it when small; not within a second of the last.
  void BreakBall();
  /// Splats it.
  void RemoveBall();
  /// Marks it merged at `point` and puts it away.
  void SetAbsorbed(const Vec3& point);
  /// Takes `other` in at `point`.
  void Absorb(zvSnowBallCore& other, const Vec3& point);
  /// Not within a second of a split, and neither merged nor gone.
  bool CanMerge() const;

 protected:
  explicit zvSnowBallCore(const zvSnowBallRules& rules) : _rules(rules) {}

  void Started() override;
  void Frame() override;
  void CollisionBegan(const Collision& collision) override;

  // What each kind asks of its own manager and its own fixing.
  virtual float StickyVolume() const = 0;
  virtual bool CanGrow() const = 0;
  virtual void NewSnowBallSize(float v) = 0;
  virtual void MakeSnowBall(float radius, const Vec3& position, const Quat& rotation) = 0;
  virtual zvSnowBallCore* OtherBall(const SceneObject& object) const = 0;
  /// The fixing on `object`, added with `id` when it has none.
  virtual Ref<zvSnowFixingCore> FixingOf(SceneObject& object, int id) const = 0;

  /// Plays `clip` at the ball, at volume 0.5 and pitch 0.9-1.1.
  void PlayClip(const Ref<AudioClip>& clip);
  /// Lets go of all it picked up: it is gone.
  void ReleaseFixings();
  /// Deactivated, and destroyed where the rules say.
  void PutAway();

  Random _chance;

 private:
  zvSnowBallRules _rules;
  bool _lookedForProxy = false;
};

/// A kind of ball, which asks its own manager and adds its own fixing: `Ball` is the kind itself.
template <class BallBase, class Ball, class Fixing, class Manager>
class zvSnowBallOf : public zvSnowBallCore<BallBase> {
  ZV_GENERIC_TYPE(zvSnowBallOf, zvSnowBallCore<BallBase>) {}

 protected:
  explicit zvSnowBallOf(const zvSnowBallRules& rules) : zvSnowBallCore<BallBase>(rules) {}

  float StickyVolume() const override { return Manager::StickyVolume(); }
  bool CanGrow() const override { return Manager::CanGrow(); }
  void NewSnowBallSize(float v) override { Manager::NewSnowBallSize(v); }
  void MakeSnowBall(float radius, const Vec3& position, const Quat& rotation) override {
    Manager::MakeSnowBall(radius, position, rotation);
  }
  zvSnowBallCore<BallBase>* OtherBall(const SceneObject& object) const override {
    return object.template Get<Ball>().Get();
  }
  Ref<zvSnowFixingCore> FixingOf(SceneObject& object, int id) const override {
    if (const Ref<Fixing> present = object.template Get<Fixing>()) return present;
    const Ref<Fixing> added = object.template Add<Fixing>();
    added->id = id;
    return added;
  }
};

/// A kind of manager, which makes its own kind of ball: `Manager` is the kind itself.
template <class Manager, class Ball>
class zvSnowballManagerOf : public zvSnowballManagerCore {
  ZV_GENERIC_TYPE(zvSnowballManagerOf, zvSnowballManagerCore) {}

 public:
  /// The cached one, else the first in the scenes, else the one on the object "zvSnowballManager", made if need be.
  static Ref<Manager> instance() {
    return FindManager<Manager>({.byName = "zvSnowballManager", .create = "zvSnowballManager"});
  }
  static void NewSnowBallSize(float volume) { instance()->SetSnowBallSize(volume); }
  static float StickyVolume() { return instance()->minimumSticky; }
  static bool CanGrow() { return instance()->allowSnow; }
  /// A ball of `radius` metres; none without a template.
  static Ref<Ball> MakeSnowBall(float radius, const Vec3& position, const Quat& rotation) {
    return instance()->CreateSnowBall(radius, position, rotation);
  }

  Ref<Ball> CreateSnowBall(float radius, const Vec3& position, const Quat& rotation) {
    const Ref<SceneObject> made = MakeBallObject(radius, position, rotation);
    const Ref<Ball> ball = made ? made->template Get<Ball>() : nullptr;
    if (ball) ball->UpdateWithRadius(radius);
    return ball;
  }
};

}  // namespace game
