/*
 * Plays a reload as one timed routine: the barrel swings open, the cartridges vanish as the spent
 * shells are released, and after a hold fresh ones appear and the barrel swings shut. The gun
 * system's OnReload event, hooked up in Initialize, starts it. Both swings follow the clock and
 * not a count of ticks, so a late tick does not lengthen them.
 */
#include "game/weapons/guns/shotgun_reload.h"

#include "game/core/dispatcher.h"

namespace game {

ZV_DESCRIBE(zvShotgunReload, "zvWeapons") { ZV_FIELDS(barrel, cartridgeVisuals); }

namespace {

constexpr float kOpenAngle = 25;  ///< Degrees the barrel tilts.
constexpr float kSwingRate = 4;   ///< Swings per second: open or shut in a quarter second.
constexpr int kSwingTickMs = 25;  ///< Milliseconds between turns of the swing.
constexpr int kOpenHoldMs = 500;  ///< Milliseconds the breech stays open.
constexpr float kMostCartridgeRoll = 180;

}  // namespace

void zvShotgunReload::Initialize() {
  if (gunSystem) gunSystem->OnReload.AddOnce(this, &zvShotgunReload::OnReload);
}

void zvShotgunReload::OnReload() { zvDispatcher::Invoke(StartTask(*this, ReloadProcess())); }

void zvShotgunReload::TiltBarrel(float degrees) {
  if (!barrel) return;
  const Vec3 euler = barrel->LocalEuler();
  barrel->SetLocalEuler({degrees, euler.y, euler.z});
}

Routine zvShotgunReload::ReloadProcess() {
  float start = Clock::Now();
  for (;;) {
    // Capped at 1 so that the last turn lands exactly on the open angle; 0.1 s in, the share is
    // 0.4 and the tilt 10 degrees.
    const float share = std::min((Clock::Now() - start) * kSwingRate, 1.0f);
    TiltBarrel(share * kOpenAngle);
    if (share >= 1) break;
    co_await Milliseconds(kSwingTickMs);
  }
  for (const Ref<SceneObject>& cartridge : cartridgeVisuals) {
    if (cartridge) cartridge->SetActive(false);
  }
  if (gunSystem) gunSystem->ReleaseAllShells();
  co_await Milliseconds(kOpenHoldMs);
  for (const Ref<SceneObject>& cartridge : cartridgeVisuals) {
    if (!cartridge) continue;
    const Vec3 euler = cartridge->LocalEuler();
    // Rolled while still hidden, so the turn is not seen.
    cartridge->SetLocalEuler({euler.x, euler.y, RandomRange(-kMostCartridgeRoll, kMostCartridgeRoll)});
    cartridge->SetActive(true);
  }
  start = Clock::Now();
  for (;;) {
    const float share = (Clock::Now() - start) * kSwingRate;
    // The share has no cap here, so the end is set to exactly 0; 0.1 s in, the tilt is 0.6 * 25 =
    // 15 degrees.
    TiltBarrel(share >= 1 ? 0 : (1 - share) * kOpenAngle);
    if (share >= 1) break;
    co_await Milliseconds(kSwingTickMs);
  }
}

}  // namespace game
