#pragma once

#include "game/core/objects/lod.h"
#include "game/prelude.h"

namespace game {

class zvTrainBody;

/// Marks one node of a track: its up is the track's normal there, and its -x the way the train runs.
class zvTrackSegmentDefinition : public Component {
  ZV_TYPE(zvTrackSegmentDefinition, Component);
};

/// One segment of a track's ring, from its node to the next.
class zvTrackSegment : public Record {
  ZV_TYPE(zvTrackSegment, Record);

 public:
  Ref<zvTrackSegment> next;
  Ref<zvTrackSegment> prev;
  Ref<zvTrackSegmentDefinition> def;
  Ref<SceneObject> pTransform;  ///< The node, cached on first use.
  float fullDistance = 0;       ///< Metres along the track at which this segment begins.
  float trackLength = 0;        ///< Metres.
  Vec3 segmentVector;           ///< From this node to the next.

  Vec3 position();
  Vec3 normal();
  Vec3 forward();

 private:
  Ref<SceneObject> Node();
};

/// Where a travelled distance lies on a track.
struct zvTrackPlacement {
  Ref<zvTrackSegment> segment;
  float displace = 0;  ///< Metres past the segment's start.
};

/// A closed track, laid out in the scene as a chain of nodes and collected once into a ring of segments.
class zvTrainTrack : public Component {
  ZV_TYPE(zvTrainTrack, Component);

 public:
  Ref<SceneObject> trackParent;                ///< Holds the nodes as descendants, in order.
  Ref<zvTrackSegmentDefinition> firstSegment;  ///< The node the ring starts from.
  int segments = 1;                            ///< The ring takes this many nodes and one more.
  float trackDistance = 0;                     ///< Metres round the ring.
  bool revereseCollection = false;             ///< Runs the ring the other way.
  List<std::shared_ptr<zvTrackSegment>> trackSegments;

  void Init();
  void CollectTrack();
  /// `dist` is wrapped into one lap. Empty without segments.
  zvTrackPlacement GetPlacementAt(float dist);
  /// The index is clamped; empty, with an error, when the track has no segments.
  Ref<zvTrackSegment> GetSegment(int segId);

 protected:
  bool inited = false;

  float averageLength() const;

 private:
  static constexpr float kNoSegmentsLength = 20;
};

/// One carriage or wheel set of a train.
struct zvUnderCarriage {
  ZV_STRUCT(zvUnderCarriage);

  Ref<SceneObject> pTransform;
  float height = 1;      ///< Metres above the track, along its normal.
  float forward = 1.5f;  ///< Metres ahead of the train's travelled distance.
  Vec3 normalTarget = kUp;
  Vec3 forwardTarget = kForward;
};

/// Runs a train round its track for ever: places its carriages along the track and steers its body between the first
/// two. Near a camera the body is steered in the physics step; farther away it is kinematic and placed each frame.
class zvTrainController : public zvLOD {
  ZV_TYPE(zvTrainController, zvLOD);

 public:
  List<zvUnderCarriage> wheels;  ///< At least two: the first two carry the body.
  Ref<zvTrainTrack> targetTrack;
  int currentSegement = 0;          ///< The segment tested at initialisation.
  float heightFromCarriage = 1.5f;  ///< Metres of the body above its carriages.
  Ref<zvTrainBody> trainBody;
  float distanceTraveled = 0;  ///< Metres: where it starts, then where it has got to.
  float speedtarget = 10;      ///< Metres per second.
  float tDelta = 0.03f;        ///< Seconds: the last step used.

  void Init() override;
  void PlaceTrain(float distanceTraveled);
  void PositionWheels();
  void PositionTrainBody(bool immediate = false);
  /// One move by a step of `step` seconds.
  void Move(float step);

  float speed() const { return _speed; }

 protected:
  float _speed = 0;
  Vec3 normalTarget = kUp;
  Vec3 normal = kUp;

  void ProcessLODChange(int newLODLevel) override;
  void PhysicsStep() override;
  void Frame() override;

 private:
  static constexpr float kSpeedUp = 0.1f;    ///< Of the speed's shortfall, each second.
  static constexpr float kTurnBlend = 0.1f;  ///< Of the way to the track's orientation, each move.

  bool BodyIsKinematic() const;

  bool _controllerInited = false;
};

}  // namespace game
