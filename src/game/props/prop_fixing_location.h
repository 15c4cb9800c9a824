#pragma once

#include "game/prelude.h"

namespace game {

/// A place on the body where a prop can ride. The values are single bits, but are only ever compared whole.
enum class zvPropFixingLocation {
  Default = 0,
  Left_Hand = 1,
  Right_Hand = 2,
  Left_Hip = 4,
  Right_Hip = 8,
  Head = 16,
  Right_Back = 32,
  Left_Back = 64,
  Lower_Back = 128,
  Right_Shoulder = 256,
  Lower_Jaw = 512,
  Upper_Jaw = 1024,
};
ZV_ENUM(zvPropFixingLocation, Default, Left_Hand, Right_Hand, Left_Hip, Right_Hip, Head, Right_Back, Left_Back,
        Lower_Back, Right_Shoulder, Lower_Jaw, Upper_Jaw);

}  // namespace game
