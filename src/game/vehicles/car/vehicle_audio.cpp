/*
 * Feeds the shared sound model from the car's controller. Enabled switches on the contact and tyre
 * data that the sounds need and subscribes to impacts; Read then gathers a fresh reading whenever
 * the model asks.
 */
#include "game/vehicles/car/vehicle_audio.h"

#include "engine/physics/rigid_body.h"
#include "game/vehicles/car/vehicle_controller.h"

namespace game {

ZV_DESCRIBE(VehicleAudio, "QVX") {}

void VehicleAudio::Enabled() {
  Base::Enabled();
  m_vehicle = Get<VehicleController>();
  if (!m_vehicle) return;
  m_vehicle->processContacts = true;
  m_vehicle->computeExtendedTireData = true;
  m_vehicle->onImpact.Add(this, &Self::ImpactSound);
}

void VehicleAudio::ImpactSound() {
  // Has to read the impact during the event, since VehicleController::HandleImpacts clears its
  // sums as soon as the listeners return.
  PlayImpact(m_vehicle->localImpactPosition(), m_vehicle->localImpactVelocity(), m_vehicle->isHardImpact());
}

VehicleSoundReading VehicleAudio::Read() const {
  VehicleSoundReading reading;
  // Without a vehicle the model gets a default reading.
  if (!m_vehicle) return reading;
  // Points into the controller's own list, so the reading must not outlive it.
  reading.wheels = &m_vehicle->wheelData();
  for (const WheelData& wheel : m_vehicle->wheelData()) {
    if (wheel.wheel.drive) reading.driveWheelSpins.Add(wheel.angularVelocity);
  }
  reading.throttle = m_vehicle->throttleInput;
  if (const auto body = m_vehicle->cachedRigidbody()) reading.bodyVelocity = body->Velocity();
  reading.localDragVelocity = m_vehicle->localDragVelocity();
  reading.localDragPosition = m_vehicle->localDragPosition();
  reading.isHardDrag = m_vehicle->isHardDrag();
  reading.paused = m_vehicle->paused();
  return reading;
}

}  // namespace game
