/*
 * Fans the avatar's passes out to the registered behaviours. A pass goes through IfActive, which
 * checks hasActiveBehaviours, to a BehavioursProcess method, and from there to Each, which calls
 * the matching method on the behaviours that are not destroyed. Destroyed ones are only noted in
 * refresh during a loop; ProcessLateUpdate then removes them through RefreshList. DropHeldItems
 * and DropAllItems take a shorter way, without the flag or the note.
 */
#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

/// Hands each of the avatar's passes to the behaviours of what it wears, in the order in which they registered.
class zvWRAPSAssetBehaviourManager : public zvAvatarManager {
  ZV_TYPE(zvWRAPSAssetBehaviourManager, zvAvatarManager);
  using Behaviour = zvWRAPSAssetBehaviour;

 public:
  List<Ref<Behaviour>> WRAPSAssetBehaviours;  ///< In the order in which they registered.
  // Raised by AddBehaviour and worked out afresh by RefreshList, so it can stay true while the
  // list holds only destroyed behaviours.
  bool hasActiveBehaviours = false;
  bool refresh = false;  ///< A destroyed behaviour was met; once raised, it stays raised.

  void AddBehaviour(const Ref<Behaviour>& behaviour);
  /// Forgets those that have been destroyed.
  void RefreshList();

  // Each pass is skipped while nothing is registered.

  void ProcessUpdate(const Ref<zvAvatar>& wearer) { IfActive(&Self::BehavioursProcessUpdate, wearer); }
  void ProcessPhysics(const Ref<zvAvatar>& wearer) { IfActive(&Self::BehavioursProcessPhysics, wearer); }
  void ProcessBot(const Ref<zvBot>& bot) { IfActive(&Self::BehavioursProcessBot, bot); }
  void ProcessInput(const Ref<zvPlayer>& player) { IfActive(&Self::BehavioursProcessInput, player); }
  void ProcessLateUpdate(const Ref<zvAvatar>& wearer);
  void ProcessPostIKUpdate(const Ref<zvAvatar>& wearer) { IfActive(&Self::BehavioursProcessPostIKUpdate, wearer); }
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& wearer) {
    IfActive(&Self::BehavioursProcessPostTransitionUpdate, wearer);
  }

  // Sitting down pacifies collisions and getting up undoes it. A behaviour that overrides neither
  // method is unaffected, since the base versions are empty.
  void EnterSeatedLocation() {
    if (hasActiveBehaviours) Each(&Behaviour::PacifyCollision);
  }
  void ExitSeatedLocation() {
    if (hasActiveBehaviours) Each(&Behaviour::UnPacifyCollision);
  }
  void ResetCollision() {
    if (hasActiveBehaviours) Each(&Behaviour::ResetCollision);
  }
  // Neither drop checks hasActiveBehaviours; an empty list simply gives the loop nothing to do.
  void DropHeldItems() { EachLiving(&Behaviour::DropHeldItems); }
  void DropAllItems() { EachLiving(&Behaviour::DropAllItems); }
  List<Ref<Collider>> GetIgnoreColliders();

  // These can be called directly, past the hasActiveBehaviours check, and still skip destroyed
  // behaviours.
  void BehavioursProcessUpdate(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessUpdate, wearer); }
  void BehavioursProcessPhysics(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessPhysics, wearer); }
  void BehavioursProcessBot(const Ref<zvBot>& bot) { Each(&Behaviour::ProcessBot, bot); }
  void BehavioursProcessInput(const Ref<zvPlayer>& player) { Each(&Behaviour::ProcessInput, player); }
  void BehavioursProcessLateUpdate(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessLateUpdate, wearer); }
  void BehavioursProcessPostIKUpdate(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessPostIKUpdate, wearer); }
  void BehavioursProcessPostTransitionUpdate(const Ref<zvAvatar>& wearer) {
    Each(&Behaviour::ProcessPostTransitionUpdate, wearer);
  }

 protected:
  void Initialize() override { WRAPSAssetBehaviours.Clear(); }

 private:
  template <class Method, class Argument>
  void IfActive(Method method, const Argument& argument) {
    // The method is one of this class's own, such as BehavioursProcessUpdate, not a method of a
    // behaviour.
    if (hasActiveBehaviours) (this->*method)(argument);
  }
  /// Skips, and remembers, those that have been destroyed.
  template <class Method, class... Arguments>
  void Each(Method method, const Arguments&... arguments) {
    // Each entry is copied before its call, so the call does not work through a reference into the
    // list.
    for (const Ref<Behaviour> behaviour : WRAPSAssetBehaviours) {
      if (!behaviour || behaviour->isDestroyed) {
        refresh = true;
        continue;
      }
      ((*behaviour).*method)(arguments...);
    }
  }
  template <class Method>
  void EachLiving(Method method) {
    for (const Ref<Behaviour> behaviour : WRAPSAssetBehaviours) {
      if (behaviour && !behaviour->isDestroyed) ((*behaviour).*method)();
    }
  }
};

}  // namespace game
