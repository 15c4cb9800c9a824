/*
 * Binds a reaction to the events of one collectable identity for as long as the component is
 * enabled. Enabling subscribes the three virtual handlers and disabling removes them, with the
 * listening flag keeping the two halves paired. A subclass reacts by overriding a handler, or
 * holds back entirely by overriding StartComponent.
 */
#include "game/save/collectables/collectable_component.h"

#include "game/save/collectables/collectable_identity.h"

namespace game {

ZV_DESCRIBE(zvCollectableComponent, "zvCollectables") { ZV_FIELDS(collectable); }

void zvCollectableComponent::Enabled() {
  if (!listening) StartComponent();
}

void zvCollectableComponent::Disabled() {
  if (listening) EndComponent();
}

void zvCollectableComponent::StartComponent() {
  // An assigned collectable wins; the lookup on the component's own object only fills an empty
  // reference.
  if (!collectable) collectable = Get<zvCollectableIdentity>();
  if (collectable) {
    collectable->OnCollect.AddOnce(this, &Self::OnCollectObject);
    collectable->OnResolve.AddOnce(this, &Self::OnResolveObject);
    collectable->OnPostCollect.AddOnce(this, &Self::OnPostCollectObject);
  }
  listening = true;
}

void zvCollectableComponent::EndComponent() {
  if (!collectable) collectable = Get<zvCollectableIdentity>();
  if (collectable) {
    collectable->OnCollect.Remove(this, &Self::OnCollectObject);
    collectable->OnResolve.Remove(this, &Self::OnResolveObject);
    collectable->OnPostCollect.Remove(this, &Self::OnPostCollectObject);
  }
  listening = false;
}

}  // namespace game
