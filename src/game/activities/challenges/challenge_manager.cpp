/*
 * Carries a challenge from a player's request to its end, and looks after the tables of zones,
 * challenges and vehicles behind it. The first GetInstance loads the tables and indexes the zones
 * in the scenes. RequestChallenge lists an activator with a player and raises an alert; accepting
 * it starts the activator, and Frame then updates each listed request until it times out or
 * completes. Cancelling or exiting takes it off the list earlier. SubmitChallengeResult stands
 * apart from that list: it unlocks accessories and keeps each player's best times in the save
 * data.
 */
#include "game/activities/challenges/challenge_manager.h"

#include "game/activities/challenges/challenge_zone.h"
#include "game/core/singleton.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/phone/notification_center.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {
namespace {

constexpr std::string_view kManagerName = "zvChallengeManager";
constexpr std::string_view kTimesProfile = "zvSaveProfileTimes";

// Everything but a time trial maps to the gem table; knockdown never gets here from
// SubmitChallengeResult, which returns first.
std::string_view TableOf(ChallengeModeType mode) {
  return mode == ChallengeModeType::TIMETRIAL ? zvChallengeManager::kTimeTrialTimes : zvChallengeManager::kGemTimes;
}

std::string RequestAlertOf(ChallengeModeType mode) {
  switch (mode) {
    case ChallengeModeType::KNOCKDOWN: return "knockdownchallenge";
    case ChallengeModeType::TIMETRIAL: return "timetrialchallenge";
    default: return "gemchallenge";
  }
}

std::string CancelAlertOf(ChallengeModeType mode) {
  switch (mode) {
    case ChallengeModeType::KNOCKDOWN: return "cancelknockdown";
    case ChallengeModeType::TIMETRIAL: return "canceltimetrial";
    default: return "cancelgem";
  }
}

/// A stored time, whichever form the table gives it in.
std::optional<double> StoredSeconds(const Value& stored) {
  if (stored.IsNumber()) return stored.AsDouble();
  if (stored.IsText()) {
    try {
      return std::stod(stored.AsText());
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

ZV_DESCRIBE(zvChallengeManager, "zvActivities") {}

// The request.

void zvActiveChallenge::UpdateChallenge() const {
  // The player is passed on each call, so the activator is told whose challenge is meant. The same
  // null check guards the calls below.
  if (challengeActivator) challengeActivator->UpdateChallenge(activePlayer);
}
bool zvActiveChallenge::IsTimedOut() const {
  return challengeActivator && challengeActivator->IsTimedOut(activePlayer);
}
bool zvActiveChallenge::IsComplete() const {
  return challengeActivator && challengeActivator->IsChallengeCompleted(activePlayer);
}
void zvActiveChallenge::TimeOutChallenge() const {
  if (challengeActivator) challengeActivator->TimeOutChallenge(activePlayer);
}
void zvActiveChallenge::EndChallenge() const {
  if (challengeActivator) challengeActivator->EndChallenge(activePlayer);
}
void zvActiveChallenge::ExitChallenge() const {
  if (challengeActivator) challengeActivator->ExitChallenge(activePlayer);
}
ChallengeModeType zvActiveChallenge::GetChallengeType() const {
  // Without an activator the type falls back to gem, as it does in RequestCancelChallenge.
  return challengeActivator ? challengeActivator->challengeMode : ChallengeModeType::GEM;
}

// Set-up.

Ref<zvChallengeManager> zvChallengeManager::GetInstance() {
  const Ref<zvChallengeManager> manager =
      FindManager<zvChallengeManager>({.byName = kManagerName, .create = kManagerName});
  // Called on every lookup, whichever way the manager was found; init returns at once after the
  // first time.
  if (manager) manager->init();
  return manager;
}

void zvChallengeManager::init() {
  if (isInited) return;
  // Set first: gathering the zones makes their activators ask for the manager again.
  isInited = true;
  LoadChallengeData(kGemTable);
  LoadChallengeData(kTimeTrialTable);
  GatherZones();
}

void zvChallengeManager::GatherZones() {
  zonesById = {};
  // Reads the scenes as they are at this moment; RequestActivateZone can reach only the zones
  // gathered here.
  for (const Ref<zvChallengeZone>& zone : FindAllInScenes<zvChallengeZone>()) zonesById.Set(zone->zoneId, zone);
}

// The queries return references, so a failed lookup needs a lasting record to point at. These two
// serve for that, and are made on demand so that a query works before any table is loaded.
void zvChallengeManager::MakeNullRecords(zvChallengeManager& manager) {
  if (!manager.nullZone) manager.nullZone = zvZoneDataObject{.title = "Null Zone", .id = "null"};
  if (!manager.nullChallenge) manager.nullChallenge = zvChallengeDataObject{.title = "Null Challenge", .id = "null"};
}

void zvChallengeManager::LoadChallengeData(std::string_view path) {
  MakeNullRecords(*this);
  const Value root = LoadText(path);
  // Returns before anything is stored, so a table without zones changes neither the zones nor the
  // vehicles.
  if (!root.Has("zones")) {
    LogWarning("challenge table {} has no zones", path);
    return;
  }
  // The list is replaced, not merged: of the tables that carry vehicles, the one loaded last
  // counts.
  if (root.Has("vehicles")) vehicleData = root["vehicles"];
  if (!zoneChallengeDataList) zoneChallengeDataList.emplace();
  for (const Value& zoneTable : root["zones"].Items()) {
    zvZoneDataObject zone{.title = zoneTable["title"].ToText(),
                          .description = zoneTable["description"].ToText(),
                          .id = zoneTable["id"].ToText()};
    for (const Value& entry : zoneTable["challenges"].Items()) {
      zvChallengeDataObject challenge{.title = entry["title"].ToText(),
                                      .description = entry["description"].ToText(),
                                      .id = entry["id"].ToText(),
                                      .zone = zone.id};
      if (entry.Has("unit")) challenge.unit = entry["unit"].ToText();
      // Without an array the list stays unset, and IsValidVehicle then refuses every named
      // category.
      if (entry["valid"].IsArray()) {
        challenge.valid.emplace();
        for (const Value& category : entry["valid"].Items()) challenge.valid->Add(category.ToText());
      }
      if (!zone.challenges) zone.challenges.emplace();
      // The id is copied first because the record is moved into the map in the same call that
      // needs the key.
      const std::string id = challenge.id;
      // Of two challenges with one id in a zone, the first is kept.
      if (!zone.challenges->Contains(id)) zone.challenges->Set(id, std::move(challenge));
    }
    const std::string id = zone.id;
    // Zones that fail IsValid are dropped along with their challenges, so looking them up gives
    // the null zone.
    if (zone.IsValid()) zoneChallengeDataList->Set(id, std::move(zone));
  }
}

void zvChallengeManager::CollectTakedownData() {
  const Value root = LoadText(kTakedownTable);
  LogInfo("takedown table: {} zones", root["zones"].Count());
}

// Queries.

const zvZoneDataObject& zvChallengeManager::GetZoneDataObject(std::string_view zoneId) {
  MakeNullRecords(*this);
  if (zoneChallengeDataList) {
    if (const zvZoneDataObject* zone = zoneChallengeDataList->Find(zoneId)) return *zone;
  }
  return *nullZone;
}

const zvChallengeDataObject& zvChallengeManager::GetChallengeDataObject(std::string_view zoneId,
                                                                        std::string_view challengeId) {
  // Both null records must exist before the lookup, as an unknown zone and an unknown challenge
  // each end at one of them.
  MakeNullRecords(*this);
  const zvZoneDataObject& zone = GetZoneDataObject(zoneId);
  if (zone.challenges) {
    if (const zvChallengeDataObject* challenge = zone.challenges->Find(challengeId)) return *challenge;
  }
  return *nullChallenge;
}

std::string zvChallengeManager::GetChallengeName(std::string_view zoneId, std::string_view challengeId) {
  return GetChallengeDataObject(zoneId, challengeId).title;
}

bool zvChallengeManager::IsValidVehicle(std::string_view category, std::string_view zoneId,
                                        std::string_view challengeId) {
  // No category means no restriction, even for an unknown challenge. With a category, an unknown
  // challenge gives false, since the null record has no list of valid vehicles.
  if (category.empty()) return true;
  const zvChallengeDataObject& challenge = GetChallengeDataObject(zoneId, challengeId);
  return challenge.valid && challenge.valid->Contains(std::string(category));
}

std::string zvChallengeManager::GetVehicleName(std::string_view category) const {
  std::string name = "vName";
  // The loop runs to the end, so the last matching entry with a title wins; the name set above
  // remains when none matches.
  for (const Value& vehicle : vehicleData.Items()) {
    if (vehicle["id"].ToText() == category && vehicle.Has("title")) name = vehicle["title"].ToText();
  }
  return name;
}

std::string zvChallengeManager::GetVehicleDescription(std::string_view category) const {
  // Stays empty when no vehicle has this category.
  std::string description;
  for (const Value& vehicle : vehicleData.Items()) {
    if (vehicle["id"].ToText() == category) description = vehicle["description"].ToText();
  }
  return description;
}

// Cuts off rather than rounds: 83.456 s is 1 minute and 23.456 s, and gives "1:23.45". Negative
// times show as "0:00.00", and an hour as "60:00.00", because minutes are not split further.
std::string zvChallengeManager::GetTimeElapsedString(float seconds) {
  const double total = std::max(0.0, static_cast<double>(seconds));
  const auto minutes = static_cast<long long>(std::floor(total / 60));
  const double rest = total - 60.0 * static_cast<double>(minutes);
  const auto whole = static_cast<long long>(std::floor(rest));
  const auto hundredths = static_cast<long long>(std::floor((rest - static_cast<double>(whole)) * 100));
  return fmt::format("{}:{:02}.{:02}", minutes, whole, hundredths);
}

float zvChallengeManager::GetSavedChallengeTime(std::string_view zoneId, std::string_view challengeId,
                                                std::string_view tableName, int player) {
  const Value times = zvSaveDataManager::GetHashtable(kTimesProfile, tableName, player, Value::MakeTable());
  // Zone "a" and challenge "b" are looked up as "a_b".
  const std::string key = fmt::format("{}_{}", zoneId, challengeId);
  if (!times.Has(key)) return -1;
  LogInfo("saved time :{}", times[key].ToText());
  // Callers get -1 both for a missing entry and for one that cannot be read as a number.
  return static_cast<float>(StoredSeconds(times[key]).value_or(-1));
}

// Requests.

bool zvChallengeManager::RequestChallenge(const Ref<zvChallengeActivator>& activator, const Ref<zvFrogPlayer>& frog) {
  LogInfo("Activate challenge ");
  if (!frog || !activator) return false;
  const int player = frog->playerNum();
  // Keeps a player to one request at a time, whichever activator asks; the earlier one must end,
  // be cancelled or be exited first.
  if (IsChallengeActive(player)) {
    LogInfo("request already active");
    return false;
  }
  if (frog->PhoneIsOpen()) return false;
  // Listed before the player has answered, because AcceptChallengeRequest and
  // CancelChallengeRequest find the request through this list.
  activeChallenges.Add({activator, player});
  AddNotification(Value::MakeTable({{"message", RequestAlertOf(activator->challengeMode)}}), player);
  return true;
}

bool zvChallengeManager::IsChallengeActive(int player) const {
  return activeChallenges.IndexWhere([&](const zvActiveChallenge& c) { return c.activePlayer == player; }) >= 0;
}

Ref<zvChallengeActivator> zvChallengeManager::GetRequestedActivator(int player) const {
  // Searches from the newest request back, the same order in which CancelChallengeRequest removes.
  for (int index = activeChallenges.Count() - 1; index >= 0; --index) {
    if (activeChallenges[index].activePlayer == player) return activeChallenges[index].challengeActivator;
  }
  return nullptr;
}

void zvChallengeManager::AcceptChallengeRequest(int player) {
  // The request stays listed after the start, which is what lets Frame go on updating it and see
  // it end.
  if (const Ref<zvChallengeActivator> activator = GetRequestedActivator(player)) activator->StartChallenge(player);
}

void zvChallengeManager::CancelChallengeRequest(int player) {
  for (int index = activeChallenges.Count() - 1; index >= 0; --index) {
    if (activeChallenges[index].activePlayer == player) {
      // Only the list entry goes; unlike ExitChallenge, this does not call the activator.
      activeChallenges.RemoveAt(index);
      return;
    }
  }
}

// Only asks the player. The request stays listed and keeps running until a cancel or exit follows;
// false means there was nothing to cancel.
bool zvChallengeManager::RequestCancelChallenge(int player) {
  if (!IsChallengeActive(player)) return false;
  const Ref<zvChallengeActivator> activator = GetRequestedActivator(player);
  const ChallengeModeType mode = activator ? activator->challengeMode : ChallengeModeType::GEM;
  AddNotification(Value::MakeTable({{"message", CancelAlertOf(mode)}, {"alertTemplate", "cancelchallenge"}}), player);
  return true;
}

void zvChallengeManager::ExitChallenge(int player) {
  // Each exit may reach the manager again, so the list is taken first.
  List<zvActiveChallenge> leaving;
  activeChallenges.RemoveWhere([&](const zvActiveChallenge& request) {
    if (request.activePlayer != player) return false;
    leaving.Add(request);
    return true;
  });
  // By now the player's requests are off the list, so an activator that calls back finds
  // IsChallengeActive false, and a nested exit does not take the same request twice.
  for (const zvActiveChallenge& request : leaving) request.ExitChallenge();
}

void zvChallengeManager::RequestActivateZone(std::string_view zoneId, int player) {
  LogInfo("activate zone ? {}", zoneId);
  // Comes before the lookup, so a request for an unknown zone still leaves the player's earlier
  // zone switched off.
  DeactivateActiveZones(player);
  const Ref<zvChallengeZone>* zone = zonesById.Find(zoneId);
  if (!zone || !*zone) {
    LogInfo(" zone not found  {}", zoneId);
    AddNotification(Value::MakeTable({{"message", "zonenotavailable"}, {"alertTemplate", "systemok"}}), player);
    return;
  }
  LogInfo(" zone activate {} {}", zoneId, player);
  (*zone)->ActivateZone(player);
}

void zvChallengeManager::DeactivateActiveZones(int player) {
  // Tells every gathered zone, as the manager keeps no record of which one is active for a player.
  for (const auto& [id, zone] : zonesById) {
    if (zone) zone->DeactivateZone(player);
  }
}

// Alerts.

void zvChallengeManager::TriggerNotification(const Value& message, int player) {
  // AddNotification reads the message key without checking it, so values from outside are filtered
  // here.
  if (message.Has("message")) AddNotification(message, player);
}

void zvChallengeManager::AddNotification(const Value& message, int player) {
  zvOSMessage alert;
  alert.id = message["message"].ToText();
  // Without this key the alert keeps the template that zvOSMessage starts with.
  if (message.Has("alertTemplate")) alert.alertTemplate = message["alertTemplate"].ToText();
  // With no notification centre the alert is dropped silently.
  if (const Ref<zvOSNotificationCenter> centre = zvOSNotificationCenter::GetInstance()) {
    centre->SetMessagePending(alert, player);
  }
}

// Results.

void zvChallengeManager::SubmitChallengeResult(int player, ChallengeModeType mode, std::string_view challengeId,
                                               float seconds, std::string_view vehicleCategory) {
  // Knockdown results unlock nothing here and store no time.
  if (mode == ChallengeModeType::KNOCKDOWN) return;
  const Ref<zvOSNotificationCenter> centre = zvOSNotificationCenter::GetInstance();
  if (mode == ChallengeModeType::TIMETRIAL) {
    // The unlock is tried first and does not depend on the centre; only the message does. It also
    // comes before the comparison of times, so a result slower than the best still unlocks.
    if (zvCostumeManager::UnlockAccessory("captimetrials", player) && centre) {
      centre->TriggerNotification("timetrialsmessage", player);
    }
  } else if (mode == ChallengeModeType::GEM) {
    if (zvCostumeManager::UnlockAccessory("capgems", player) && centre)
      centre->TriggerNotification("gemsmessage", player);
  }
  const std::string_view table = TableOf(mode);
  Value times = zvSaveDataManager::GetHashtable(kTimesProfile, table, player, Value::MakeTable());
  // A stored value of the wrong kind is replaced by an empty table, so that the new time can be
  // set.
  if (!times.IsTable()) times = Value::MakeTable();
  // The category follows the challenge id directly, which gives each vehicle category its own best
  // time.
  const std::string key = fmt::format("{}{}", challengeId, vehicleCategory);
  if (times.Has(key)) {
    const std::optional<double> best = StoredSeconds(times[key]);
    // With 40 s stored, 40 or 42 changes nothing and 38 replaces it. An entry that cannot be read
    // has no best, so any new time overwrites it.
    if (best && static_cast<double>(seconds) >= *best) return;
  }
  times.Set(key, static_cast<double>(seconds));
  // The table read above is changed and then written back whole; without this the new time would
  // not be saved.
  zvSaveDataManager::SetHashtable(times, kTimesProfile, table, player);
}

// The per-frame pass.

void zvChallengeManager::Frame() {
  // Only the requests present at the start of the frame, each once.
  const List<zvActiveChallenge> visiting = activeChallenges;
  for (const zvActiveChallenge& request : visiting) {
    // Matches by player and activator, not by index, because the calls below can change the list
    // and shift its entries.
    const auto same = [&](const zvActiveChallenge& c) {
      return c.activePlayer == request.activePlayer && c.challengeActivator == request.challengeActivator;
    };
    // An earlier request's update may have taken this one off the list in the same frame; it must
    // not be updated after that.
    if (activeChallenges.IndexWhere(same) < 0) continue;
    request.UpdateChallenge();
    // Checked before completion, so a challenge that does both in one frame ends as timed out.
    if (request.IsTimedOut()) {
      request.TimeOutChallenge();
      activeChallenges.RemoveWhere(same);
    } else if (request.IsComplete()) {
      request.EndChallenge();
      // Removed after EndChallenge, so the request is still listed while the activator ends it; if
      // the activator has removed it already, nothing matches.
      activeChallenges.RemoveWhere(same);
    }
  }
}

}  // namespace game
