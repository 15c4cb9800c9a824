#pragma once

#include "game/prelude.h"

namespace game {

/// Only the files of anatomy, garments and accessories are ever worn.
ZV_ENUM(zvWRAPSFileType, System, Anatomy, Garment, Accessory, Item, Fixing, Physiology);

ZV_ENUM(zvAnatomyType, FLESH, BONE, EYE, ORGAN, HAIR);

ZV_ENUM(zvGarmentType, suit, top, jacket, socks, shoes, gloves, mask, legacy);

ZV_ENUM(zvAccessoryType, any, glasses, hat, hips, lefthand, righthand, leftwrist, rightwrist, back, face, mask,
        shoulder);

/// What a garment does to the rest of the outfit.
ZV_ENUM(zvGarmentParameters, Default = 0, FullBody = 1, HideAnatomy = 2, HideTop = 4, HideSocks = 8, Legacy = 16,
        HideMask = 32, HideHats = 64, HideAccessories = 128);
ZV_FLAGS(zvGarmentParameters);

/// Authored with a piece of the body; nothing reads them.
ZV_ENUM(zvAnatomyParameters, Default = 0, internalAnatomy = 1, HideAnatomy = 2, HideTop = 4, HideSocks = 8, Legacy = 16,
        HideMask = 32);
ZV_FLAGS(zvAnatomyParameters);

/// Authored with an accessory; nothing reads them.
ZV_ENUM(zvAccessoryParameters, Default = 0, Legacy = 1);
ZV_FLAGS(zvAccessoryParameters);

ZV_ENUM(zvPhysiologyType, Default = 0, Vision = 1, Anus = 2, Mouth = 4, Contrail = 8, Impact = 16, Saddle = 32,
        Emotion = 64);
ZV_FLAGS(zvPhysiologyType);

}  // namespace game
