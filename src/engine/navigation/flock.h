#pragma once

#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/list.h"

namespace engine {

class FlockMember;

/// A flock of birds that roam the air above their object: each member flies from waypoint to waypoint, keeps apart
/// from the others and now and then lands on a perch. The flock calls its members' `Stand`, `Flap`, `Soar` and `Dive`
/// in its own rhythm, each again within `callInterval`. Members are its object's children, or made from
/// `memberTemplate`; one may be destroyed at any moment, in flight or on a perch.
class Flock : public Component {
  ZV_TYPE(Flock, Component);

 public:
  Ref<SceneObject> memberTemplate;  ///< Made `memberCount` times at the start, if set.
  int memberCount = 0;
  Vec3 roamingArea = {30, 6, 30};  ///< Metres, half sizes of the box about the flock's object where waypoints lie.
  float minSpeed = 6;              ///< Metres a second.
  float maxSpeed = 10;             ///< Metres a second.
  float turnRate = 180;            ///< Degrees a second at which a member turns towards its waypoint.
  float separation = 1.5f;         ///< Metres a member keeps from the others.
  float arrivalDistance = 2;       ///< Metres from a waypoint at which a member takes the next.
  float diveDepth = 6;             ///< Metres below its waypoint that a diving member aims.
  float callInterval = 20;         ///< Seconds: the longest a member goes without a call.
  float landChance = 0.25f;        ///< Of each call in flight, the share that sends a member to a perch.
  float perchTime = 20;            ///< Seconds a landed member stays at the least.
  List<Ref<SceneObject>> perches;  ///< Where members land; none lands without them.
  uint64_t seed = 0x666C6F63;      ///< Of the flock's own stream of chance.

  /// A point of the roaming area, drawn from the flock's own stream.
  Vec3 FindWaypoint();
  /// Those that still exist.
  List<Ref<FlockMember>> Members();
  void AddMember(const Ref<FlockMember>& member);
  Random& chance() { return _chance; }

 protected:
  void Started() override;
  void Frame() override;

 private:
  friend class FlockMember;

  void Call(FlockMember& member);
  void Steer(FlockMember& member, float seconds);
  void Land(FlockMember& member);
  Ref<SceneObject> FreePerch();

  List<Ref<FlockMember>> _members;
  Random _chance;
};

/// One bird of a flock. A game's bird overrides the calls to show itself flapping, gliding, diving or standing.
class FlockMember : public Component {
  ZV_TYPE(FlockMember, Component);

 public:
  Ref<Flock> flock;        ///< The nearest one above, unless set.
  bool move = true;        ///< Cleared while it sits on a perch.
  bool soaring = false;    ///< Gliding: it loses a little height and no speed.
  bool dived = false;      ///< Its waypoint lies `diveDepth` below a drawn one.
  bool landing = false;    ///< Flying to `perch`.
  Vec3 waypoint;           ///< Where it flies now.
  float speed = 8;         ///< Metres a second.
  Ref<SceneObject> perch;  ///< Where it sits or is going to sit.
  float nextCall = 0;      ///< Scene seconds of its next call.

  /// Draws a new waypoint from the flock; its own place without a flock.
  void FindWaypoint();

  /// Looks up what the bird's calls act on; the flock calls it once, when the member joins.
  virtual void LookUpComponents() {}
  /// Starts its animations at a frame of chance.
  virtual void RandomizeStartFrame() {}
  virtual void Stand() {}
  virtual void Flap();
  virtual void Soar();
  virtual void Dive();

 protected:
  void Started() override;
  void Destroyed() override;

 private:
  friend class Flock;

  bool _joined = false;
};

}  // namespace engine
