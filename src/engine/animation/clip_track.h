#pragma once

#include <string>
#include <vector>

#include "engine/math/rotation.h"

namespace engine {

class Reader;
class Value;

/// One thing that clips can animate.
struct ClipChannel {
  enum class Kind { Position, Rotation, Scale, Active, BlendShape, Field, Parameter };

  Kind kind = Kind::Position;
  std::string path;       ///< Of the object, from the animator's.
  std::string component;  ///< For a field: "Type" or "Type#2".
  std::string name;       ///< Of the field, the blend shape or the parameter.

  bool operator==(const ClipChannel&) const = default;
};

/// The values of one channel over time. Whatever their kind, they are held as four numbers.
struct ClipTrack {
  ClipChannel channel;
  std::vector<float> times;  ///< Seconds, in order. Never empty.
  std::vector<Vec4> values;  ///< One for each time. A rotation lies the short way from the one before.
  bool stepped = false;

  void AddKey(float time, Vec4 value);
  /// Level outside the keys. A rotation is not normalised.
  Vec4 Sample(float time) const;
};

inline Vec4 PackRotation(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat UnpackRotation(Vec4 value) { return Normalized(Quat(value.w, value.x, value.y, value.z)); }

void ReadValue(Reader& reader, const Value& from, ClipTrack& to);

}  // namespace engine
