#pragma once

#include <vector>

#include "engine/animation/clip_track.h"
#include "engine/animation/root_motion.h"
#include "engine/content/value.h"
#include "engine/object/object.h"

namespace engine {

/// A named message that a clip sends to its animator's object.
struct ClipEvent {
  ZV_STRUCT(ClipEvent);

  float time = 0;  ///< Seconds into the clip.
  std::string name;
  Value argument;
};

/// A piece of animation: a part of a model, a file in `clips/`, or written in place.
///
/// A "phase" counts passes through the clip: 0.5 is the middle of the first, and 2.5 that of the third.
class AnimationClip : public Asset {
  ZV_TYPE(AnimationClip, Asset);

 public:
  float length = 0;  ///< Seconds. Content may leave it to the last key.
  bool loop = false;
  List<ClipTrack> tracks;
  List<ClipEvent> events;
  ClipTrack rootPath;  ///< The root's position, and its yaw in degrees. Without keys the clip stays in place.

  /// Lengthens the clip to hold all of its keys and events.
  void FitLength();
  /// Seconds into the clip.
  float TimeAt(double phase) const;
  RootTravel TravelBetween(double fromPhase, double toPhase) const;
  /// Adds the events from `fromPhase` up to, but not at, `toPhase`.
  void CollectEvents(double fromPhase, double toPhase, std::vector<ClipEvent>& passed) const;

  void Loaded(Reader& reader) override;

 private:
  RootTravel RootAt(float time) const;
};

}  // namespace engine
