/*
 * Keeps phone messages in two separate stores: inboxes of message codes, written through the save
 * manager, and queues of alerts that stay in memory until a phone takes them. GetInstance finds or
 * creates the one center and has it load the inboxes once. Triggering a message writes to an
 * inbox, while SetMessagePending fills a queue, and neither does the other's work. A player number
 * below 1 means the public inbox or queue.
 */
#include "game/phone/notification_center.h"

#include "game/core/singleton.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

namespace {

constexpr std::string_view kPublic = "publicmessages";
constexpr std::string_view kInbox = "messages";
constexpr int kSavedPlayers = 4;

}  // namespace

ZV_DESCRIBE(zvOSNotificationCenter, "zvDereruz.vPhone") { ZV_FIELDS(isInited); }

Ref<zvOSNotificationCenter> zvOSNotificationCenter::GetInstance() {
  constexpr std::string_view kObjectName = "zvOSNotificationCenter";
  const auto center = FindManager<zvOSNotificationCenter>({.byName = kObjectName, .create = kObjectName, .keep = true});
  center->init();
  return center;
}

void zvOSNotificationCenter::init() {
  // The flag is raised before the load, so the repeated calls from GetInstance return here at
  // once.
  if (std::exchange(isInited, true)) return;
  CollectSavedData();
}

void zvOSNotificationCenter::CollectSavedData() {
  messages.Set(std::string(kPublic), zvSaveDataManager::GetArrayList(zvSaveDataManager::MESSAGES, kInbox, 0));
  // Players count from 1, because 0 is the public inbox read just above.
  for (int n = 1; n <= kSavedPlayers; ++n) {
    messages.Set(GetSaveKey(n), zvSaveDataManager::GetArrayList(zvSaveDataManager::MESSAGES, kInbox, n));
  }
}

void zvOSNotificationCenter::TriggerNotification(const std::string& code, const std::string& alertTemplate, int pNum) {
  TriggerNotification(zvOSMessage{.code = code, .alertTemplate = alertTemplate}, pNum);
}

void zvOSNotificationCenter::TriggerNotification(zvOSMessage message, int pNum) {
  if (message.code.empty()) return LogError("NO MESSAGE CODE");
  // Has to come before the test below: a code already in the inbox is refused unless its template
  // is "navigator", so "spaceworld" passes each time.
  if (message.code == "spaceworld") message.alertTemplate = "navigator";
  if (GetPlayerHasApp(message.code, pNum) && message.alertTemplate != "navigator") {
    return LogInfo("MESSAGE canceled {}", message.code);
  }
  AddNotification(message, pNum);
  zvSaveDataManager::AddToArrayList(message.code, zvSaveDataManager::MESSAGES, kInbox, pNum);
}

void zvOSNotificationCenter::SetMessagePending(const zvOSMessage& message, int pNum) {
  pending[GetSaveKey(pNum)].Add(message);
  LogInfo("Set message penging message:{} template:{}", message.id, message.alertTemplate);
}

int zvOSNotificationCenter::GetMessageWaitingCount(int pNum) const {
  // A player's count covers that player's own queue and leaves out the public alerts.
  const List<zvOSMessage>* queue = pending.Find(pNum == 0 ? std::string(kPublic) : GetSaveKey(pNum));
  return queue ? queue->Count() : 0;
}

std::optional<zvOSMessage> zvOSNotificationCenter::GetNextPendingMessage(int pNum) {
  // The player's own alerts go first, oldest first, and then the public ones. An alert leaves its
  // queue as it is handed out, so a public one reaches just the first player who asks.
  List<zvOSMessage>* queue = &pending[GetSaveKey(pNum)];
  if (queue->IsEmpty()) queue = &pending[std::string(kPublic)];
  if (queue->IsEmpty()) return std::nullopt;
  // Copied before the removal, which would leave a reference to the first entry pointing at
  // something else.
  zvOSMessage next = (*queue)[0];
  queue->RemoveAt(0);
  return next;
}

std::string zvOSNotificationCenter::GetSaveKey(int pNum) {
  // Player 2 gives "p2messages"; 0 and negative numbers give the public key.
  return pNum < 1 ? std::string(kPublic) : fmt::format("p{}messages", pNum);
}

List<std::string> zvOSNotificationCenter::GetSavedMessages(int pNum) {
  List<std::string> codes;
  const Value saved = zvSaveDataManager::GetArrayList(zvSaveDataManager::MESSAGES, kInbox, pNum);
  for (const Value& code : saved.Items()) {
    if (code.IsText()) codes.Add(code.AsText());
  }
  return codes;
}

bool zvOSNotificationCenter::GetPlayerHasApp(std::string_view code, int pNum) {
  return zvSaveDataManager::ItemExistsInArray(code, zvSaveDataManager::MESSAGES, kInbox, pNum);
}

void zvOSNotificationCenter::AddNotification(zvOSMessage& message, int /*pNum*/) {
  // Changes the caller's message, and leaves the id as it was when the code or the template is
  // empty.
  if (!message.code.empty() && !message.alertTemplate.empty()) message.id = message.code;
}

void zvOSNotificationCenter::AddNotification(const std::string& code, int pNum) {
  AddNotification(code, "systemok", pNum);
}

void zvOSNotificationCenter::AddNotification(const std::string& code, const std::string& alertTemplate, int pNum) {
  zvOSMessage message{.code = code, .alertTemplate = alertTemplate};
  AddNotification(message, pNum);
}

void zvOSNotificationCenter::AddNotification(const Value& table, int /*pNum*/) {
  if (!table.Has("message")) return;
  zvOSMessage message{.id = table["message"].ToText()};
  if (table.Has("alertTemplate")) message.alertTemplate = table["alertTemplate"].ToText();
}

}  // namespace game
