/*
 * Runs a snowball from rolling to its end, along with the things stuck to it and the scene's
 * record. The collider's radius is the source of size: growth, merging and splitting set it, then
 * UpdateSize derives the rest and reports the volume to the manager. A collision merges two balls,
 * or else adds stress, after which this ball breaks or tries to pick the other body up. The
 * removed and absorbed flags let a ball end only once, and its catch is let go before it is
 * deactivated.
 */
#include "game/weapons/damage/snowball_core.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/text.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/play_clip_proxy.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {

ZV_DESCRIBE(zvSnowFixingCore, "zvDamage") {
  ZV_FIELDS(rb, fixRadius, id, ballJoint, fixPoint, lastTag, lastMass, attached, lastParent);
}

ZV_DESCRIBE(zvSnowballManagerCore, "zvDamage") {
  ZV_FIELDS(snowballPrefab, biggestBall, allowSnow, largest, requestedSnowman, snowmantarget, minimumSticky);
}

namespace {

constexpr float kClipVolume = 0.5f;
constexpr float kLowestPitch = 0.9f;
constexpr float kHighestPitch = 1.1f;
constexpr float kBreakForcePerKilogram = 10;     ///< Newtons of the joint that holds a thing, per kg of it.
constexpr float kBreakTorquePerKilogram = 1000;  ///< Newton metres, per kg.
constexpr int kAncestorsToClimb = 3;             ///< A thing let go without a parent goes under its great-grandparent.

}  // namespace

// Sizes.

float zvSnowBallSizes::CalculateVolume(float radius) {
  return 4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius;
}

float zvSnowBallSizes::CalcRadiusFromVolume(float volume) {
  // Inverts the volume formula and turns centimetres into metres: 4,188,790 cm³ gives 100 cm, so
  // 1. A negative volume counts as zero and gives radius 0.
  return std::cbrt(3 * std::max(volume, 0.0f) / (4 * std::numbers::pi_v<float>)) / kCentimetresPerMetre;
}

int zvSnowBallSizes::DetailLevel(float radius, int current, bool everyDetailLevel) {
  // The wild's ball tests each bound in turn and keeps the last match, which is the highest.
  if (!everyDetailLevel) return radius < 900 ? 3 : current;
  // Each bound belongs to the level above it: 199 cm is level 0 and 200 cm is level 1. From 900 cm
  // on the level stays as it was.
  if (radius < 200) return 0;
  if (radius < 400) return 1;
  if (radius < 600) return 2;
  if (radius < 900) return 3;
  return current;
}

// The fixing.

void zvSnowFixingCore::AttachToBall(const Ref<SceneObject>& ball) {
  if (attached || !ball) return;
  rb = Owner()->Get<RigidBody>();
  if (!rb) return;
  attached = true;
  lastParent = Owner()->Parent();
  // Stopped where it is on the ball: it goes on as the ball goes, so that the joint, which holds only ten times its
  // weight in kilograms, does not have to snatch it up to the ball's speed in one step and break.
  const Ref<RigidBody> ballBody = ball->Get<RigidBody>();
  const Vec3 at = rb->Owner()->Position();
  rb->SetVelocity(ballBody ? ballBody->PointVelocity(at) : kZero);
  rb->SetAngularVelocity(ballBody ? ballBody->AngularVelocity() : kZero);
  const Ref<FixedJoint> joint = ball->Add<FixedJoint>();
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedBody(rb);
  joint->SetConnectedAnchor(kZero);
  // The joint's two ends are the same point, the thing's origin, once in the ball's space and once
  // in its own, so the joint starts with no gap to pull shut.
  joint->anchor = ball->PointToLocal(at);
  // A thing of 2 kg comes loose above 20 N or 2000 N m.
  joint->breakForce = rb->Mass() * kBreakForcePerKilogram;
  joint->breakTorque = rb->Mass() * kBreakTorquePerKilogram;
  ballJoint = joint;
  // The tag is saved before it is overwritten; the other way round, ResetObject would give back
  // "FocusBody".
  lastTag = Owner()->Tag();
  Owner()->SetTag("FocusBody");
  lastMass = rb->Mass();
}

void zvSnowFixingCore::ResetObject() {
  attached = false;
  if (rb) rb->SetMass(lastMass);
  Owner()->SetTag(lastTag);
  if (lastParent) {
    Owner()->SetParent(lastParent);
    return;
  }
  Ref<SceneObject> above = Owner()->Parent();
  // The climb starts at the parent and goes up at most twice more. If the ancestors run out first,
  // the thing stays where it is.
  for (int climbed = 1; above && climbed < kAncestorsToClimb; ++climbed) above = above->Parent();
  if (above) Owner()->SetParent(above);
}

void zvSnowFixingCore::Release() {
  if (!attached) return;
  Destroy(ballJoint);
  ballJoint = nullptr;
  ResetObject();
}

void zvSnowFixingCore::LateFrame() {
  // Being attached with no joint left means that the joint went without Release, as when it breaks
  // under load, so the mass, tag and parent are given back here.
  if (attached && !ballJoint) ResetObject();
}

// The manager.

void zvSnowballManagerCore::SetSnowBallSize(float volume) {
  // Only a strictly bigger ball goes further, so the text is not rebuilt for a ball that shrinks
  // or stays under the record.
  if (volume <= largest) return;
  largest = volume;
  if (biggestBall) biggestBall->SetText(GetBiggestBallString());
  if (largest > snowmantarget) requestedSnowman = true;
}

std::string zvSnowballManagerCore::GetBiggestBallString() const {
  return fmt::format("{}cm³", static_cast<int64_t>(std::floor(largest)));
}

Ref<SceneObject> zvSnowballManagerCore::MakeBallObject(float /*radius*/, const Vec3& position, const Quat& rotation) {
  if (!snowballPrefab) {
    LogError("NO DEFAULT SNOW BALL");
    return nullptr;
  }
  // The radius is not applied here: CreateSnowBall sizes the ball through UpdateWithRadius once it
  // has found the ball component.
  return Instantiate(snowballPrefab, position, rotation);
}

// The ball.

template <class BallBase>
float zvSnowBallCore<BallBase>::GetRadius() const {
  return sphereCol ? sphereCol->Radius() * zvSnowBallSizes::kCentimetresPerMetre : 0;
}

template <class BallBase>
void zvSnowBallCore<BallBase>::UpdateWithRadius(float radius) {
  if (sphereCol) sphereCol->SetRadius(radius);
  UpdateSize();
}

template <class BallBase>
void zvSnowBallCore<BallBase>::UpdateSize() {
  // Without a body nothing is derived, and volume, limit and record keep their old values.
  if (!rb) return;
  const float radius = GetRadius();
  if (_rules.layerBySize) {
    const int layer = LayerByName(radius > zvSnowBallSizes::kLargeAbove ? "MovableLarge" : "MovableMedium");
    this->Owner()->SetLayer(layer);
    if (sphereCol) sphereCol->Owner()->SetLayer(layer);
  }
  // The obstacle keeps to the radius however it changed, growth included, so that walkers steer round a ball that
  // has grown big by rolling as round one made big.
  if (obsticle && sphereCol) {
    // A ball of 2 m gets an obstacle of 2.5 m; one of exactly 1.5 m has its obstacle off.
    obsticle->radius = sphereCol->Radius() * zvSnowBallSizes::kObstacleFromRadius;
    obsticle->SetEnabled(sphereCol->Radius() > zvSnowBallSizes::kObstacleAbove);
  }
  volume = CalculateVolume(radius);
  // A radius of 100 cm gives about 83.8 kg. One of 20 cm would come to 0.67 kg and is raised to 1
  // kg.
  rb->SetMass(std::max(volume / zvSnowBallSizes::kVolumePerKilogram, 1.0f));
  if (snowScaler) snowScaler->SetLocalScale(Vec3(radius / scaleRatio));
  // A 100 cm ball takes about 598 m/s of summed hits, a 20 cm ball only about 4.8.
  breakLimit = volume / zvSnowBallSizes::kVolumePerBreakLimit;
  NewSnowBallSize(volume);
  isSticky = volume >= StickyVolume();
  SetQuality(radius);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::IncreaseVolume(float amount) {
  // The sum has to reach the collider before UpdateSize, which works the volume out again from the
  // radius and would otherwise drop the added snow.
  volume += amount;
  if (sphereCol) sphereCol->SetRadius(CalcRadiusFromVolume(volume));
  UpdateSize();
}

template <class BallBase>
void zvSnowBallCore<BallBase>::SetQuality(float radius) {
  renderQuality = zvSnowBallSizes::DetailLevel(radius, renderQuality, _rules.everyDetailLevel);
  for (const Ref<Renderer>& visual : visuals) {
    if (visual) visual->SetEnabled(false);
  }
  // A level with no entry in the list leaves every visual off, since all were disabled above.
  if (renderQuality >= 0 && renderQuality < visuals.Count() && visuals[renderQuality])
    visuals[renderQuality]->SetEnabled(true);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::Started() {
  BallBase::Started();
  _chance = Random(std::hash<std::string>{}(this->Owner()->Label()) ^ this->Serial());
  // Off first, because UpdateSize turns it on only for a big enough ball that has both a body and
  // a collider.
  if (obsticle) obsticle->SetEnabled(false);
  snowFixings.clear();
  // A new ball starts inside the immunity second, so the pieces of a split cannot merge straight
  // back or break again at once.
  lastBreak = Clock::Now();
  UpdateSize();
}

template <class BallBase>
void zvSnowBallCore<BallBase>::Frame() {
  BallBase::Frame();
  if (absorbed) return;
  // Stress under the limit loses 1% a frame, so 10 falls to about 5.5 after 60 frames without a
  // hit. The rate follows frames, not seconds.
  if (breakAccumulation < breakLimit) breakAccumulation *= kFade;
  if (!rb || !sphereCol || !CanGrow()) return;
  const float speed = Length(rb->Velocity());
  if (speed <= kRollingSpeed) return;
  const float radius = sphereCol->Radius();
  // Snow that it rests a little way into counts as much as snow that it just touches.
  const bool onSnow = !CastSphereAll(this->Owner()->Position(), radius, kDown, radius, snowSurfaceLayer,
                                     QueryTriggers::Ignore, {.body = rb})
                           .IsEmpty();
  // The radius is in metres here: a 1 m ball rolling at 3 m/s gains 3000 cm³ this frame.
  if (onSnow) IncreaseVolume(radius * speed * kGrowth);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::CollisionBegan(const Collision& collision) {
  BallBase::CollisionBegan(collision);
  // Ground without a body and kinematic bodies neither stress the ball nor stick to it. The flags
  // also stop a ball that was merged away earlier in the same contact.
  if (removed || absorbed || !collision.body || collision.body->IsKinematic()) return;
  if (CanMerge()) {
    zvSnowBallCore* other = OtherBall(*collision.body->Owner());
    if (other && other != this && other->CanMerge()) {
      const Vec3 own = this->Owner()->Position();
      const Vec3 point = collision.contacts.Count() > 0 ? collision.contacts[0].point
                                                        : own + GetRadius() / zvSnowBallSizes::kCentimetresPerMetre *
                                                                    Normalized(other->Owner()->Position() - own);
      // The bigger ball survives whichever of the two handles the contact; on equal radii it is
      // the one handling it.
      if (other->GetRadius() > GetRadius()) {
        other->Absorb(*this, point);
      } else {
        Absorb(*other, point);
      }
      return;
    }
  }
  breakAccumulation += Length(collision.relativeVelocity);
  // The hit that breaks the ball never picks its body up, even when BreakBall turns back because
  // of the immunity.
  if (breakAccumulation > breakLimit) return BreakBall();
  CollectObject(collision.body);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::Absorb(zvSnowBallCore& other, const Vec3& point) {
  // Volumes are added, not radii: two balls of 1 m make one of about 1.26 m.
  UpdateWithRadius(CalcRadiusFromVolume(volume + other.volume));
  other.SetAbsorbed(point);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::SetAbsorbed(const Vec3& point) {
  if (std::exchange(absorbed, true)) return;
  // A ball that has already splatted is marked merged but is not put away a second time.
  if (std::exchange(removed, true)) return;
  if (snowJoin) Instantiate(snowJoin, point, rb ? rb->Owner()->Rotation() : this->Owner()->Rotation());
  PlayClip(mergeSnowBallClip);
  PutAway();
}

template <class BallBase>
bool zvSnowBallCore<BallBase>::CanMerge() const {
  return Clock::Now() - lastBreak >= kImmunity && !absorbed && !removed;
}

template <class BallBase>
void zvSnowBallCore<BallBase>::BreakBall() {
  if (removed || absorbed || Clock::Now() - lastBreak < kImmunity) return;
  PlayClip(popSnowBallClip);
  lastBreak = Clock::Now();
  if (GetRadius() < kSplatBelow) return RemoveBall();
  // Worked out before the resize below, which overwrites the volume. A 1 m ball leaves three of
  // about 0.69 m.
  const float third = CalcRadiusFromVolume(volume / 3);
  UpdateWithRadius(third);
  const Quat turn = AngleAxis(static_cast<float>(_chance.Range(0, 360)), kRight) *
                    AngleAxis(static_cast<float>(_chance.Range(0, 360)), kForward);
  // The new balls go to opposite sides along a random line. At 2.1 radii between centres, the
  // three equal spheres stand clear of each other by a tenth of a radius.
  const Vec3 offset = turn * kUp * third * kSpread;
  const Vec3 position = this->Owner()->Position();
  const Quat rotation = this->Owner()->Rotation();
  MakeSnowBall(third, position + offset, rotation);
  MakeSnowBall(third, position - offset, rotation);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::RemoveBall() {
  if (std::exchange(removed, true)) return;
  if (snowSplat && rb) Instantiate(snowSplat, rb->Owner()->Position(), rb->Owner()->Rotation());
  PutAway();
}

template <class BallBase>
void zvSnowBallCore<BallBase>::CollectObject(const Ref<RigidBody>& body) {
  if (!body || !rb || body->Owner()->Get<FixedJoint>()) return;
  // The body may weigh at most a third of the ball, so a 1 kg ball takes nothing above 0.33 kg.
  if (body->Mass() > rb->Mass() / 3) return;
  if (!validLayers.Contains(body->Owner()->Layer())) return;
  const Bounds bounds = GetBounds(body);
  // Extents of 0.1 m on each axis have a length of 0.173 m and need a ball of at least 0.346 m.
  if (!sphereCol || sphereCol->Radius() < 2 * Length(bounds.extents)) return;
  const Ref<zvSnowFixingCore> fixing = FixingOf(*body->Owner(), collectedId);
  if (!fixing || fixing->attached) return;
  fixing->AttachToBall(this->Owner());
  // The map key is this ball's own counter. A fixing that was already on the thing keeps its
  // earlier id, so the two can differ.
  snowFixings[collectedId] = fixing;
  ++collectedId;
}

template <class BallBase>
Bounds zvSnowBallCore<BallBase>::GetBounds(const Ref<RigidBody>& body) const {
  // The box starts as a point at the body's position, so a body without colliders has zero extents
  // and passes the size test.
  Bounds bounds{body ? body->Owner()->Position() : kZero, kZero};
  if (!body) return bounds;
  for (const Ref<Collider>& collider : body->Owner()->GetAllInChildren<Collider>()) {
    if (collider) bounds.Encapsulate(collider->WorldBounds());
  }
  return bounds;
}

template <class BallBase>
void zvSnowBallCore<BallBase>::PlayClip(const Ref<AudioClip>& clip) {
  if (!clip) return;
  const float pitch = _chance.Range(kLowestPitch, kHighestPitch);
  const Vec3 position = this->Owner()->Position();
  if (!_rules.soundThroughProxy) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, kClipVolume, pitch);
    return;
  }
  // The flag is set even when no proxy is found, so the lookup is not repeated and the ball stays
  // silent.
  if (!std::exchange(_lookedForProxy, true)) playClipProxy = this->Owner()->template Get<zvPlayClipProxy>();
  if (playClipProxy) playClipProxy->PlayAudioClip(clip, position, kClipVolume, pitch);
}

template <class BallBase>
void zvSnowBallCore<BallBase>::ReleaseFixings() {
  for (const auto& [key, fixing] : snowFixings) {
    // Things that already came loose are still in the map; Release passes over those that are not
    // attached.
    if (fixing) fixing->Release();
  }
}

template <class BallBase>
void zvSnowBallCore<BallBase>::PutAway() {
  // What it held would otherwise stay held, and tagged as held, on a ball that is gone.
  ReleaseFixings();
  this->Owner()->SetActive(false);
  if (_rules.destroyWhenGone) Destroy(this->Owner());
}

// The template bodies live in this source file, so each base needs its instantiation here; a ball
// on another base would not link without one.
template class zvSnowBallCore<Component>;
template class zvSnowBallCore<zvBreakableComponent>;

}  // namespace game
