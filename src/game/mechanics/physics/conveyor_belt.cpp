/*
 * Pushes touching bodies by contact forces and scrolls the belt texture. Started fixes the scroll
 * rate, may copy the push settings and enters the material in the shared list; the belt that
 * enters it runs Scroll until Disabled clears isTurning.
 */
#include "game/mechanics/physics/conveyor_belt.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"

namespace game {

ZV_DESCRIBE(zvConveyorBelt, "zvPhysics") {
  ZV_FIELDS(displaceFactor, useCustomDirection, direction, myMaterial, speed, fromSurface, useMassFactor,
            cloneSettings);
  ZV_OPERATIONS(StartConveyorBelt);
}

void zvConveyorBelt::Created() { materialList->Clear(); }

void zvConveyorBelt::Disabled() {
  materialList->Clear();
  isTurning = false;
}

void zvConveyorBelt::Started() {
  // With the defaults this is 0.05 * 5 = 0.25 texture lengths a second.
  _displace.y = displaceFactor * speed;
  if (myMaterial) _offset = myMaterial->textureOffset;
  // The texture keeps this belt's own speed; the push takes the controller's.
  if (cloneSettings) {
    const Ref<SceneObject> controller = World::Get().FindByName("conveyorBeltController");
    if (const auto settings = controller ? controller->Get<zvConveyorBelt>() : nullptr) {
      speed = settings->speed;
      fromSurface = settings->fromSurface;
      useMassFactor = settings->useMassFactor;
    }
  }
  if (myMaterial && !materialList->Contains(myMaterial)) {
    materialList->Add(myMaterial);
    StartConveyorBelt();
  }
}

void zvConveyorBelt::StartConveyorBelt() {
  // A second routine would add its own step each frame and double the scroll rate.
  if (isTurning || !myMaterial) return;
  isTurning = true;
  Start(Scroll());
}

Routine zvConveyorBelt::Scroll() {
  while (isTurning && myMaterial) {
    co_await EndOfFrame();
    // Checked again because the belt may have been disabled, or lost its material, during the
    // wait.
    if (!isTurning || !myMaterial) break;
    _offset += _displace * Clock::Delta();
    myMaterial->textureOffset = _offset;
  }
}

void zvConveyorBelt::Push(const Collision& collision) {
  if (!collision.body) return;
  const Vec3 along = useCustomDirection ? direction : Owner()->Forward();
  const float mass = useMassFactor ? collision.body->Mass() : 1;
  // Speed 5 along a unit direction gives 50 N, or 1000 N for a 20 kg body with the mass factor.
  // The custom direction is not normalised, so its length scales the push.
  const Vec3 force = along * speed * kForcePerSpeed * mass;
  // Once for each point of contact, as it always has: a body on four points is pushed four times as hard.
  for (const ContactPoint& contact : collision.contacts) {
    if (fromSurface) {
      // Force at the contact point can also turn the body.
      collision.body->AddForceAtPosition(force, contact.point, ForceMode::Force);
    } else {
      collision.body->AddForce(force, ForceMode::Force);
    }
  }
}

}  // namespace game
