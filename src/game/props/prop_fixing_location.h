#pragma once

#include "game/prelude.h"

namespace game {

/// A place on the body where a prop can ride. The values are single bits, but are only ever compared whole.
ZV_ENUM(zvPropFixingLocation, Default = 0, Left_Hand = 1, Right_Hand = 2, Left_Hip = 4, Right_Hip = 8, Head = 16,
        Right_Back = 32, Left_Back = 64, Lower_Back = 128, Right_Shoulder = 256, Lower_Jaw = 512, Upper_Jaw = 1024);

/// Whether a fixing, or a prop's position on one, is for carrying or for putting away.
ZV_ENUM(zvFixingLocation, Carry = 1, Holster = 2);

/// How a held prop is presented; also the key of its IK goals and of the framework's placements.
ZV_ENUM(zvPropHoldStyle, HOLD, AIM, SPRINT, TAUNT, ATTACK, ATTACKTARGET, STAND, POUR, EXAMINE);

/// What one avatar's player asked of a prop, latched until the prop acts on it.
struct zvPropInput {
  virtual ~zvPropInput() = default;

  /// Clears the flags; the direction stays.
  virtual void Reset() { launch = drop = shoot = holster = aim = false; }

  bool launch = false;
  bool drop = false;
  bool shoot = false;
  bool holster = false;
  bool aim = false;
  Vec3 throwDirection{0};
};

}  // namespace game
