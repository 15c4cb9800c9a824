#pragma once

#include "game/prelude.h"

namespace game {

struct zvBallisticImpact;

/// A shot that changes what an NPC frog is rather than wounding it.
ZV_ENUM(zvBulletSpecial, NONE, JOKE, YOUTUBE, PONDRAK, ZOMBIE, QRV, MELBO, TARVY, SANTA, PLINDO);

/// What a shot tells the body that it hits.
struct zvBulletMessage {
  Vec3 hitPoint = kZero;
  int killPower = 0;
  zvBulletSpecial special = zvBulletSpecial::NONE;
};

/// The named message of a round's hit, which carries a boxed `zvBulletMessage`.
inline constexpr std::string_view kHitByBullet = "HitByBullet";

/// What a round's hit tells what it hit: the hit point and a kill power of the round's damage times the impact's
/// multiplier, rounded. Nothing for a hit of anything but a round in flight (a swing, a bite, a thrown prop).
std::optional<zvBulletMessage> BulletMessageOf(const zvBallisticImpact& impact, float impactMultiplier);

/// Sends a round's hit as the named message "HitByBullet" to the object of the collider hit; when nothing there
/// answers it, to the object of the body that collider belongs to. Answers whether anything heard it.
bool SendBulletMessage(const zvBallisticImpact& impact, float impactMultiplier);
/// How many round hits have been told to something that heard them since the game started.
int BulletMessagesSent();

}  // namespace game
