#include "game/mechanics/physics/flow_zone.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/sound/music_source.h"

namespace game {

ZV_DESCRIBE(zvFlowZone, "zvPhysics") {
  ZV_FIELDS(startActive, pitchTarget, power);
  ZV_OPERATIONS(ActivateFan, DeActivateFan);
}

ZV_DESCRIBE(zvVariableFanControls, "zvPhysics") {
  ZV_FIELDS(minPower, maxPower, variablePowerValue, maxBladeSpeed, minBladeSpeed, fanWindDisplay);
}

ZV_DESCRIBE(zvFanController, "zvPhysics") {
  ZV_FIELDS(blades, bladeSpeedFactor, bladesDirection, audioSource, useVariable, fanControls);
  ZV_OPERATIONS(SetVariableFanPower);
}

namespace {

// How hard the stream spins and pushes, for each unit of power over a second.
constexpr float kSpin = 200;        ///< Newton metres a kilogram.
constexpr float kPush = 100;        ///< Newtons.
constexpr float kPitchRise = 0.5f;  ///< A second, for each collider in the stream.

}  // namespace

void zvFlowZone::Started() {
  if (!startActive) _fanActive = false;
  capsule = Get<CapsuleCollider>();
}

void zvFlowZone::TriggerStayed(const Ref<Collider>& other) {
  if (!_fanActive || !Owner()->IsActive() || !other) return;
  if (const Ref<zvObject> object = zvObject::ScanUpwardForzvObject(other->Owner()); object && object->IsCreature())
    object->ForceLimp();
  if (const Ref<RigidBody> body = other->AttachedBody()) PushBody(body);
}

void zvFlowZone::PushBody(const Ref<RigidBody>& body) {
  const float step = Clock::Delta();
  const Vec3 forward = Owner()->Forward();
  if (body->Mass() < kMostSpunMass) body->AddTorque(forward * power * step * kSpin * body->Mass(), ForceMode::Force);
  pitchTarget = std::min(pitchTarget + step * kPitchRise, kMostPitch);
  body->AddForce(forward * power * step * kPush, ForceMode::Force);
}

// The fan.

void zvFanController::Started() {
  zvFlowZone::Started();
  // A fan's hum is heard through the music channel of its source's name.
  const Ref<zvMusicChannelManager> manager = audioSource ? zvMusicChannelManager::Instance() : nullptr;
  if (!manager) return;
  const int channel = manager->GetChannelByName(audioSource->channelName);
  if (manager->musicChannels.HasIndex(channel)) manager->musicChannels[channel].musicSources.AddUnique(audioSource);
}

void zvFanController::SetVariableFanPower(float value) {
  fanControls.variablePowerValue = std::clamp(value, -1.0f, 1.0f);
}

void zvFanController::Frame() {
  if (useVariable) {
    VariableUpdate();
  } else {
    ConstantUpdate();
  }
}

void zvFanController::ConstantUpdate() {
  constexpr float kBladeTurn = -4;  ///< Degrees a second for each unit of power.
  if (blades) blades->Rotate({0, 0, bladesDirection * (Clock::Delta() * power * kBladeTurn)});
  PitchUpdate();
}

void zvFanController::VariableUpdate() {
  // Power runs from -120 at full back through 20 at rest to 160 at full ahead.
  constexpr float kPowerRange = 700;
  constexpr float kPowerBase = 100;
  constexpr float kPowerDivisor = 5;
  constexpr float kShowsWind = 0.3f;  ///< Below this much either way, no stream is shown.
  constexpr float kWindLength = 0.6f;
  constexpr float kBackCentre = -2.4f;  ///< Metres along the fan's axis of the stream's middle, blowing back.
  constexpr float kAheadCentre = 4.5f;
  const float value = fanControls.variablePowerValue;
  power = (value * kPowerRange + kPowerBase) / kPowerDivisor;
  if (blades) blades->Rotate({0, 0, Clock::Delta() * power * bladeSpeedFactor * bladesDirection});
  const Ref<SceneObject>& display = fanControls.fanWindDisplay;
  const Ref<Renderer> look = display ? display->Get<Renderer>() : nullptr;
  const bool shown = std::abs(value) > kShowsWind;
  float length = 0;
  if (shown) {
    const bool back = power < 0;
    length = back ? value - kWindLength : value + kWindLength;
    if (capsule) {
      Vec3 centre = capsule->Center();
      centre.z = back ? kBackCentre : kAheadCentre;
      capsule->SetCenter(centre);
    }
  }
  if (display) {
    const Vec3 scale = display->LocalScale();
    display->SetLocalScale({scale.x, scale.y, length});
  }
  if (look) look->SetEnabled(shown);
  if (audioSource) audioSource->sourceVolume = std::abs(value);
  PitchUpdate();
}

void zvFanController::PitchUpdate() {
  constexpr float kRelaxing = 1.01f;  ///< Above this the pitch eases back toward 1.
  constexpr float kRelaxRate = 5;     ///< Of the gap, a second.
  if (!audioSource) return;
  if (pitchTarget > kRelaxing) {
    pitchTarget += (1 - pitchTarget) * std::clamp(kRelaxRate * Clock::Delta(), 0.0f, 1.0f);
  } else {
    pitchTarget = 1;
  }
  if (pitchTarget == lastPitch) return;
  audioSource->RequestPitch(pitchTarget);
  lastPitch = pitchTarget;
}

}  // namespace game
