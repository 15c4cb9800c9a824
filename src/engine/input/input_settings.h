#pragma once

#include "engine/object/type.h"

namespace engine {

/// How raw movement becomes the value of a control.
struct InputSettings {
  ZV_STRUCT(InputSettings);

  float stickDeadZone = 0.2f;
  float triggerDeadZone = 0.1f;
  float fullTravel = 0.9f;      ///< Where a stick or a trigger reads as 1.
  float mouseFullSpeed = 1000;  ///< The pixels a second that count as much as a stick pushed all the way.
};

}  // namespace engine
