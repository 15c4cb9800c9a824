#pragma once

#include "engine/object/enum.h"

namespace engine {

/// The bones of an upright creature. Data stores these numbers.
ZV_ENUM(HumanBone, Hips, LeftThigh, RightThigh, LeftShin, RightShin, LeftFoot, RightFoot, Spine, Chest, Neck, Head,
        LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftForearm, RightForearm, LeftHand, RightHand,
        LeftEye, RightEye);

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightEye) + 1;

}  // namespace engine
