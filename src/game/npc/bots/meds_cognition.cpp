/*
 * Runs a bot's mind as a list of thoughts with the newest in front. Each Think lets the motivation
 * add or forget a hunting thought, drops finished thoughts, lets the place of a finished one
 * inspire the next, falls back on a default place after an idle spell, and fixes the destination
 * of the current thought. Arrival is reported through DestinationReached, and the next Think acts
 * on it. zvAISystem stands apart: it merely switches at random between waiting and navigating.
 */
#include "game/npc/bots/meds_cognition.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_manager.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/location_provider.h"
#include "game/npc/bots/location_provider_manager.h"
#include "game/npc/bots/meds_inspiration.h"
#include "game/wraps/creature_type.h"

namespace game {

ZV_DESCRIBE(zvMEDSThought, "zvMEDS") {}
ZV_DESCRIBE(zvMEDSMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvPredatorMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvSharkPredatorMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvAlligatorPredatorMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvZombiePredatorMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvPurgePredatorMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvLovePredatorMotivation, "zvMEDS") {}
ZV_DESCRIBE(zvInspirationProbability, "zvMEDS") {}
ZV_DESCRIBE(zvMEDSInspiration, "zvMEDS") {}
ZV_DESCRIBE(zvMEDSCognition, "zvMEDS") {}
ZV_DESCRIBE(zvMEDSLocationInspiration, "zvMEDS") {}
ZV_DESCRIBE(zvMEDSFocus, "zvMEDS") {}
ZV_DESCRIBE(zvAISystem, "zvMEDS") { ZV_FIELDS(OnNewThought, processInterval); }

namespace {

using MutationType = zvIPACSAvatarMutationType;

std::optional<MutationType> MutationOf(const zvAvatarEntity& entity) {
  const auto mutation = entity.activeMutation();
  return mutation ? std::optional(mutation->mutationType) : std::nullopt;
}

/// The avatar whose body the world object is.
Ref<zvAvatar> AvatarOf(const Ref<zvObject>& object) { return object ? object->GetInParents<zvAvatar>() : nullptr; }

}  // namespace

// Thoughts.

void zvMEDSThought::Init() {
  // The number must not change later, because ThoughtInMind tells thoughts apart by it.
  if (std::exchange(inited, true)) return;
  thoughtId = nextId();
}

void zvMEDSThought::ConceiveThought() {
  // The duration counts from the moment the thought is first processed, not from its creation, so
  // time spent behind other thoughts is free.
  _thoughtTime->Restart();
  conceived = true;
}

bool zvMEDSThought::complete() {
  // Completion sticks: once seen as complete, a thought stays so even if destinationReached is
  // cleared afterwards.
  if (_complete) return true;
  if (hasDuration() && _thoughtTime->Seconds() > duration) _complete = true;
  if (hasLocation() && destinationReached) _complete = true;
  return _complete;
}

zvMEDSInspiration* zvMEDSThought::inspiration() {
  if (!hasLocation()) return nullptr;
  // The provider adds an inspiration component if it has none, so a thought with a location yields
  // a non-null pointer, which points into that component and not into the thought.
  return &locationProvider->inspiration()->inspiration();
}

// Motivations.

std::shared_ptr<zvMEDSMotivation> zvMEDSMotivation::CreateMotivation(const Ref<zvAvatarEntity>& entity) {
  if (entity && !entity->IsDead() && entity->IsPredator()) {
    // The species is decided before the mutation, so a shark with the PURGE mutation still hunts
    // as a shark.
    switch (entity->creatureType()) {
      case zvCreatureType::SHARK:
      case zvCreatureType::OLD_SHARK: return std::make_shared<zvSharkPredatorMotivation>(entity);
      case zvCreatureType::ALLIGATOR: return std::make_shared<zvAlligatorPredatorMotivation>(entity);
      default: break;
    }
    switch (MutationOf(*entity).value_or(MutationType::ZOMBIE)) {
      case MutationType::ZOMBIE: return std::make_shared<zvZombiePredatorMotivation>(entity);
      case MutationType::PURGE: return std::make_shared<zvPurgePredatorMotivation>(entity);
      case MutationType::LOVE: return std::make_shared<zvLovePredatorMotivation>(entity);
    }
  }
  return std::make_shared<zvMEDSMotivation>(entity);
}

bool zvMEDSMotivation::IsValid() {
  if (!avatarEntity) return true;
  // CreateMotivation gives the dead this plain motivation, so it must count as valid for them;
  // otherwise each Think would wipe the mind and make it anew.
  if (avatarEntity->IsDead()) return true;
  return !avatarEntity->IsPredator() && !avatarEntity->hasMutation();
}

std::shared_ptr<zvMEDSThought> zvMEDSMotivation::GetThought() {
  return thought ? thought : std::make_shared<zvMEDSThought>();
}

zvPredatorMotivation::~zvPredatorMotivation() {
  // The object was created by preyLocation() for this motivation alone, so it goes when the
  // motivation does.
  if (_preyLocation) Destroy(_preyLocation->Owner());
}

bool zvPredatorMotivation::IsValid() { return avatarEntity && !avatarEntity->IsDead() && avatarEntity->IsPredator(); }

Ref<zvLocationPrey> zvPredatorMotivation::preyLocation() {
  if (!_preyLocation) _preyLocation = SceneObject::Create("preyLocation")->Add<zvLocationPrey>();
  return _preyLocation;
}

Vec3 zvPredatorMotivation::location() const {
  const Ref<zvAvatar> avatar = avatarEntity ? avatarEntity->avatar() : nullptr;
  // Without an avatar, distances to prey are measured from the world's origin.
  return avatar ? avatar->location() : Vec3(0);
}

void zvPredatorMotivation::CheckMotivation() {
  FindPrey();
  if (currentPrey) {
    // One thought serves the whole hunt. If the nearest prey changes from one creature to another,
    // FindPrey has already moved the shared location to it, and the thought stays the same.
    if (thoughtId >= 0) return;
    thought = std::make_shared<zvMEDSThought>();
    thought->locationProvider = preyLocation();
    thoughtId = thought->thoughtId;
    return;
  }
  // Forgetting, unlike completing, makes CollectThoughts drop the thought without following its
  // inspiration. Resetting the id lets the next prey start a new thought.
  if (thoughtId >= 0 && thought) thought->forgotton = true;
  thoughtId = -1;
}

void zvPredatorMotivation::FindPrey() {
  List<Ref<zvObject>> prey = zvObjectManager::GetObjectsByType(zvObjectType::Creature);
  const Ref<zvAvatar> own = avatarEntity ? avatarEntity->avatar() : nullptr;
  const Ref<zvObject> self = own ? own->obj() : nullptr;
  prey.RemoveWhere([&self](const Ref<zvObject>& object) { return self && object == self; });
  // The virtual call lets each kind of hunter strike out its own exclusions before the base sorts
  // by distance, so the first entry left is the nearest.
  FilterPrey(prey);
  currentPrey = prey.IsEmpty() ? nullptr : prey[0];
  // Null is passed on too, so that the location does not go on following the former prey.
  preyLocation()->SetPrey(currentPrey);
}

void zvPredatorMotivation::FilterPrey(List<Ref<zvObject>>& prey) {
  // Null entries have to go before the sort, whose comparison reads both objects unchecked.
  prey.RemoveWhere([](const Ref<zvObject>& object) { return !object || !object->isValidPrey(); });
  if (prey.IsEmpty()) return;
  const Vec3 from = location();
  // Squared distances give the same order as real ones, and the stable sort keeps equally distant
  // prey in the order they came.
  std::stable_sort(prey.begin(), prey.end(), [&from](const Ref<zvObject>& a, const Ref<zvObject>& b) {
    return LengthSquared(a->GetCenterPosition() - from) < LengthSquared(b->GetCenterPosition() - from);
  });
}

void zvPredatorMotivation::DropMutated(List<Ref<zvObject>>& prey, MutationType mutation, float height,
                                       float reach) const {
  const Vec3 from = location();
  prey.RemoveWhere([&](const Ref<zvObject>& object) {
    // Returning false keeps the object: whatever is not a creature with physics, null included, is
    // left for the base filter to judge.
    if (!object || !object->physicsSystem() || !object->IsCreature()) return false;
    if (object->isDead()) return true;
    const Ref<zvAvatar> avatar = AvatarOf(object);
    const Ref<zvAvatarControllerManager> controllers = avatar ? avatar->controllerManager() : nullptr;
    // A creature without an avatar's controllers has no core position or mutation to test, so it
    // stays whatever its distance.
    if (!controllers) return false;
    const Ref<zvAvatarEntity> entity = avatar->avatarEntity();
    if (entity && (entity->IsHidden() || MutationOf(*entity) == mutation)) return true;
    const Vec3 core = controllers->GetCorePosition();
    // Height and reach are separate limits: with height 2 and reach 10, a core 3 above is dropped
    // although it is near, and one level with the hunter but 11 away is dropped as well.
    return std::abs(core.y - from.y) > height || LengthSquared(core - from) > reach * reach;
  });
}

void zvSharkPredatorMotivation::FilterPrey(List<Ref<zvObject>>& prey) {
  prey.RemoveWhere([](const Ref<zvObject>& object) { return object && object->isShark(); });
  zvPredatorMotivation::FilterPrey(prey);
}

void zvAlligatorPredatorMotivation::FilterPrey(List<Ref<zvObject>>& prey) {
  prey.RemoveWhere([](const Ref<zvObject>& object) { return object && object->isAlligator(); });
  zvPredatorMotivation::FilterPrey(prey);
}

bool zvZombiePredatorMotivation::IsValid() {
  // The base test comes first because it also rules out a null entity, which the mutation test
  // dereferences.
  return zvPredatorMotivation::IsValid() && MutationOf(*avatarEntity) == MutationType::ZOMBIE;
}

void zvZombiePredatorMotivation::FilterPrey(List<Ref<zvObject>>& prey) {
  DropMutated(prey, MutationType::ZOMBIE, kMostHeight, kMostReach);
  zvPredatorMotivation::FilterPrey(prey);
}

bool zvPurgePredatorMotivation::IsValid() {
  if (!avatarEntity) return false;
  // The mutation is not looked at while the entity is hidden: being a predator is enough then. For
  // a dead one the base test answers false.
  if (avatarEntity->IsHidden() || avatarEntity->IsDead()) return zvPredatorMotivation::IsValid();
  return MutationOf(*avatarEntity) == MutationType::PURGE;
}

void zvPurgePredatorMotivation::FilterPrey(List<Ref<zvObject>>& prey) {
  // Infinite limits switch the height and distance tests off, since no finite value exceeds them;
  // the mutation, hidden and dead tests still apply.
  DropMutated(prey, MutationType::PURGE, kInfinity, kInfinity);
  zvPredatorMotivation::FilterPrey(prey);
}

// Replaces the search through all creatures: the candidates are the entity's attractions, taken
// without the prey filters and without a distance limit, and the nearest is followed.
void zvLovePredatorMotivation::FindPrey() {
  currentPrey = nullptr;
  if (avatarEntity && avatarEntity->hasAttraction()) {
    List<Ref<zvObject>> loved;
    for (const std::string& id : avatarEntity->currentAttractions()) {
      const Ref<zvAvatarEntity> entity = zvAvatarEntityManager::EntityByAvatarId(id);
      const Ref<zvAvatar> avatar = entity ? entity->avatar() : nullptr;
      // An attraction whose entity, avatar or object cannot be found is passed over.
      if (const Ref<zvObject> object = avatar ? avatar->obj() : nullptr) loved.Add(object);
    }
    const Vec3 from = location();
    std::stable_sort(loved.begin(), loved.end(), [&from](const Ref<zvObject>& a, const Ref<zvObject>& b) {
      return LengthSquared(a->GetCenterPosition() - from) < LengthSquared(b->GetCenterPosition() - from);
    });
    if (!loved.IsEmpty()) currentPrey = loved[0];
  }
  preyLocation()->SetPrey(currentPrey);
}

// Inspirations.

void zvMEDSInspiration::SetZoneProbability(float probability) {
  if (!zoneProbability) zoneProbability.emplace();
  zoneProbability->probability = probability;
}

void zvMEDSInspiration::AddPocketZone(const Ref<zvLocationPocketZone>& newZone, bool replace) {
  if (!zone || replace) zone = newZone;
}

// Without a probability of its own an inspiration always passes.
bool zvMEDSInspiration::ZonePasses() { return zoneProbability ? zoneProbability->Validate() : true; }

Ref<zvLocationPocketZone> zvMEDSInspiration::GetZoneLocationProviderByDistrictId(std::string_view districtId) {
  const List<Ref<zvLocationPocketZone>> zones = zvLocationProviderManager::GetTargetZonesByDistrictId(districtId);
  if (zones.IsEmpty()) return nullptr;
  return zones.Count() == 1 ? zones[0] : zones[RandomRange(0, zones.Count())];
}

void zvMEDSInspiration::PopulateThought(zvMEDSThought& thought, const Ref<zvAvatar>& avatar) {
  if (!avatar) return LogError("NO AVATAR ON POPULTE THOUGHT ... do i neeed one?");
  thought.duration = -1;
  // Only an inspiration without a zone tests its probability here, and only one with a zone does
  // so below, so one call tests it at most once. A failed test leads to the general choice by the
  // avatar's position.
  if (!hasZone() && !targetDistrict.empty() && ZonePasses()) {
    if (const Ref<zvLocationPocketZone> found = GetZoneLocationProviderByDistrictId(targetDistrict)) {
      // The zone is remembered, so the next thought from this inspiration takes the branch for a
      // known zone.
      zone = found;
      thought.locationProvider = found->ChooseLocationProvider(avatar);
      return;
    }
  } else if (hasZone() && ZonePasses()) {
    thought.locationProvider = zone->ChooseLocationProvider(avatar);
  } else {
    thought.locationProvider =
        zvLocationProviderManager::GetLocationProvider(avatar->location(), avatar->avatarEntity());
  }
  // Reached without a location when no zone was found or no place suited the avatar. The target
  // district then gets another try, this time without the probability: one of its zones, or else
  // its providers.
  if (thought.hasLocation() || targetDistrict.empty()) return;
  if (const Ref<zvLocationPocketZone> found = GetZoneLocationProviderByDistrictId(targetDistrict)) {
    thought.locationProvider = found->ChooseLocationProvider(avatar);
  } else {
    thought.locationProvider = zvLocationProviderManager::ChooseRandomLocationProvider(
        zvLocationProviderManager::GetLocationProviderByDistrictId(targetDistrict), avatar->avatarEntity());
  }
}

zvMEDSInspiration& zvMEDSLocationInspiration::inspiration() {
  // Made on first use and kept inside the component, so callers may change it through the
  // reference.
  if (!_inspiration) _inspiration.emplace();
  return *_inspiration;
}

// The mind.

void zvMEDSCognition::Init() {
  if (std::exchange(inited, true)) return;
  zvStopWatch::StartWatch(_noThoughtTime);
  // Thoughts injected before the mind is started are dropped here.
  thoughts.Clear();
}

void zvMEDSCognition::Think(const Ref<zvBot>& bot) {
  if (!bot) return;
  // Has to precede the steps below, which use the stopwatch that it starts.
  Init();
  const bool dead = bot->hasAvatar() && bot->avatar->isDead();
  // Motivation goes first so that a thought it forgets is removed in the same run, and a new hunt
  // is in place before an inspiration or a default could fill the gap.
  ProcessMotivation(bot);
  CollectThoughts(bot);
  // Death only holds back the default thought; thoughts already held are still collected and
  // processed.
  if (!dead && !hasActiveThought() && hasMotivation() && _noThoughtTime->Seconds() > noThoughtLimit) {
    CreateDefaultThought(bot);
  }
  if (hasActiveThought()) ProcessThought(currentThought());
}

void zvMEDSCognition::ProcessMotivation(const Ref<zvBot>& bot) {
  const Ref<zvAvatarEntity> entity = bot->avatarEntity();
  if (!entity) return;
  if (!_activeMotivation) _activeMotivation = zvMEDSMotivation::CreateMotivation(entity);
  if (!_activeMotivation->IsValid()) {
    // The thoughts go before the motivation is replaced, because a predator's destructor destroys
    // the object that its hunting thought points to.
    Wipe();
    _activeMotivation = zvMEDSMotivation::CreateMotivation(entity);
  }
  _activeMotivation->CheckMotivation();
  // The same thought is offered on every run; InjectThought ignores it while its id is held.
  if (_activeMotivation->HasThought()) AddThought(_activeMotivation.get());
}

void zvMEDSCognition::CollectThoughts(const Ref<zvBot>& bot) {
  zvMEDSInspiration* inspired = nullptr;
  const int count = thoughts.Count();
  int index = 0;
  // The index moves on only past a kept thought, since a removal shifts the next one into its
  // slot. With A, B, C and B finished, index 1 is visited twice, for B and then for C, and three
  // visits cover the list.
  for (int visited = 0; visited < count && index < thoughts.Count(); ++visited) {
    zvMEDSThought& thought = *thoughts[index];
    const bool forgotten = thought.forgotton;
    if (!forgotten && !thought.complete()) {
      ++index;
      continue;
    }
    // Read before the removal, which may free the thought. Only the first finished thought that
    // has a location and was not forgotten inspires a new one.
    if (!forgotten && !inspired) inspired = thought.inspiration();
    thoughts.RemoveAt(index);
    // The idle time that Think compares with noThoughtLimit starts when the last thought leaves.
    if (thoughts.IsEmpty()) _noThoughtTime->Restart();
  }
  if (inspired && !hasActiveThought()) AddThought(inspired, bot);
}

void zvMEDSCognition::Wipe() {
  thoughts.Clear();
  zvStopWatch::StartWatch(_noThoughtTime);
}

void zvMEDSCognition::WipeCurrentThought() {
  if (thoughts.IsEmpty()) return;
  thoughts.RemoveAt(0);
  if (thoughts.IsEmpty()) zvStopWatch::StartWatch(_noThoughtTime);
}

void zvMEDSCognition::ResetThoughts(const Ref<zvBot>& bot) {
  WipeCurrentThought();
  // Picks a new place at once instead of waiting for noThoughtLimit. If no place suits, nothing is
  // added and any older thought moves up.
  CreateDefaultThought(bot);
}

void zvMEDSCognition::CreateDefaultThought(const Ref<zvBot>& bot) {
  if (!bot || !bot->hasAvatar()) return LogInfo("TRIED TO CREATE THOUGHT BUT DIDNT FIND AN AVATAR WHAAA?");
  const Ref<zvAvatarEntity> entity = bot->avatarEntity();
  if (!entity) return LogInfo("TRIED TO CREATE THOUGHT BUT DIDNT FIND AN AVATAR ENTITY WHAAA?");
  AddThought(zvLocationProviderManager::GetLocationProvider(bot->location(), entity));
}

bool zvMEDSCognition::ThoughtInMind(const zvMEDSThought& thought) const {
  for (const auto& held : thoughts) {
    if (held->thoughtId == thought.thoughtId) return true;
  }
  return false;
}

void zvMEDSCognition::InjectThought(std::shared_ptr<zvMEDSThought> thought) {
  // A thought already held is not moved to the front either; it keeps its place.
  if (!thought || ThoughtInMind(*thought)) return;
  // The newcomer takes the front, and the thoughts behind it wait until it is removed.
  thoughts.Insert(0, std::move(thought));
}

void zvMEDSCognition::AddThought(zvMEDSMotivation* motivation) {
  if (!motivation) return LogInfo("NO MOTIVATION ");
  if (!motivation->HasThought()) return LogInfo("NO MOTIVATION tID");
  InjectThought(motivation->GetThought());
}

void zvMEDSCognition::AddThought(const Ref<zvLocationProvider>& provider) {
  if (!provider) return;
  auto thought = std::make_shared<zvMEDSThought>();
  thought->locationProvider = provider;
  InjectThought(std::move(thought));
}

void zvMEDSCognition::AddThought(zvMEDSInspiration* inspiration, const Ref<zvBot>& bot) {
  if (!inspiration) return;
  auto thought = std::make_shared<zvMEDSThought>();
  inspiration->PopulateThought(*thought, bot ? bot->avatar : nullptr);
  InjectThought(std::move(thought));
}

void zvMEDSCognition::ConceiveThought(zvMEDSThought& thought) {
  thought.ConceiveThought();
  // The point is drawn once and kept, because an area would answer with a different one each time
  // and the bot would never settle on a goal.
  if (thought.hasLocation()) _currentDestination = thought.locationProvider->GetPosition();
}

void zvMEDSCognition::ProcessThought(zvMEDSThought* thought) {
  if (!thought) return LogInfo("THOUGHT DOESNT EXIST ");
  if (!thought->conceived) ConceiveThought(*thought);
  RefreshDestination();
}

void zvMEDSCognition::RefreshDestination() {
  const zvMEDSThought* thought = currentThought();
  // Only dynamic places, such as prey, are asked again after the first draw.
  if (thought && thought->hasLocation() && thought->locationProvider->isDynamic()) {
    _currentDestination = thought->locationProvider->GetPosition();
  }
}

Ref<zvLocationProvider> zvMEDSCognition::locationProvider() {
  const zvMEDSThought* thought = currentThought();
  return thought ? thought->locationProvider : nullptr;
}

Vec3 zvMEDSCognition::currentDestination() {
  // Refreshing on each read keeps the answer up to date between two runs of Think.
  RefreshDestination();
  return _currentDestination;
}

bool zvMEDSCognition::IsNavigating() {
  zvMEDSThought* thought = currentThought();
  return thought && thought->hasLocation() && !thought->complete();
}

bool zvMEDSCognition::hasActiveTarget() {
  const Ref<zvLocationProvider> provider = locationProvider();
  return provider && provider->isDynamic();
}

void zvMEDSCognition::DestinationReached(const Vec3& position, bool forceCompletion) {
  zvMEDSThought* thought = currentThought();
  if (!thought) return;
  if (!thought->hasLocation() || forceCompletion) {
    thought->destinationReached = true;
  } else {
    // Measured against the point drawn earlier, not a new one. The flag may turn false again if
    // the bot moves off before complete() has seen it.
    thought->destinationReached = thought->locationProvider->IsComplete(position, _currentDestination);
  }
}

// The small mind.

void zvAISystem::Init() {
  if (std::exchange(inited, true)) return;
  GenerateThought();
}

void zvAISystem::GenerateThought() {
  // The clock and state are renewed before OnNewThought fires, so its listeners see the new state.
  _thinkTime.Restart();
  const int draw = RandomRange(0, kChoices);
  // A draw equal to kMostWaitingChoice still means waiting.
  thoughtState = draw > kMostWaitingChoice ? zvAIThoughtState::NAVIGATING : zvAIThoughtState::WAITING;
  OnNewThought(thoughtState);
}

void zvAISystem::UpdateThoughtStatus() {
  if (thoughtState == zvAIThoughtState::NAVIGATING) {
    ProcessNavigation();
  } else {
    ProcessWaiting();
  }
}

void zvAISystem::ProcessNavigation() {
  // With no destination there is nothing to reach, so the state runs out after processInterval, as
  // waiting does.
  if (!hasDestination) ProcessWaiting();
  if (destinationReached) GenerateThought();
}

void zvAISystem::ProcessWaiting() {
  if (_thinkTime.Seconds() > processInterval) GenerateThought();
}

}  // namespace game
