#pragma once

#include <map>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/simulation/contacts.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

/// Remembers which colliders touch or overlap, and tells their objects when that begins, goes on and ends.
class Touches {
 public:
  /// Around each run of the solver.
  void BeforeSolving(std::span<const Contact> contacts);
  void AfterSolving(std::span<const Contact> contacts);
  /// A wheel of `vehicle`'s body stands on `ground`: the ground is told that the vehicle meets it, as though its
  /// collider had landed there. The vehicle is not told: its wheels tell it what they stand on.
  void NoteWheel(Fixture& ground, Fixture& vehicle, const WheelHit& hit, float seconds);

  /// At the end of a step: looks at the triggers, and decides what there is to tell.
  void Review(Broadphase& broadphase);
  /// Runs the callbacks, which may do anything to the world.
  void Tell();

 private:
  enum class Stage { Began, Stayed, Ended, Asleep };

  /// A collider for as long as it stays listed.
  struct Side {
    Ref<Collider> collider;
    Ref<RigidBody> body;
    uint32_t listing = 0;

    static Side Of(Fixture& fixture);
    Fixture* Find() const;
  };

  struct Touch {
    Side a, b;
    bool isTrigger = false;
    bool isWheel = false;  ///< `a` is the ground, `b` the body that a wheel carries; only `a` is told.
    bool isNew = true;
    int seenAtStep = 0;
    Stage stage = Stage::Began;
    // As `a` sees it.
    Vec3 relativeVelocity;
    Vec3 impulse;
    std::vector<ContactPoint> points;
  };

  /// How a fixture moved before the solver acted.
  struct Motion {
    Vec3 center, velocity, spin;

    static Motion Of(const Fixture& fixture);
    Vec3 At(const Vec3& point) const { return velocity + Cross(spin, point - center); }
  };

  /// A contact that someone listens to.
  struct Watched {
    size_t contact;
    Motion a, b;
  };

  static uint64_t KeyOf(const Fixture& a, const Fixture& b);
  static Touch& Note(std::map<uint64_t, Touch>& touches, Fixture& a, Fixture& b);
  Touch& Note(Fixture& a, Fixture& b) { return Note(_touches, a, b); }
  static void ReviewAll(std::map<uint64_t, Touch>& touches);
  static void TellAll(std::map<uint64_t, Touch>& touches);
  void NoteTriggers(Broadphase& broadphase);
  static void TellSide(const Touch& touch, bool toA);
  static Collision Describe(const Touch& touch, bool forA);

  std::map<uint64_t, Touch> _touches;  ///< By the two listings, so that the order is the same in every run.
  std::map<uint64_t, Touch> _wheels;   ///< The ground under wheels, by the ground's and the vehicle's listings.
  std::vector<Watched> _watched;
};

}  // namespace engine
