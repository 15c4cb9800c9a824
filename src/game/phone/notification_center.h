#pragma once

#include "game/prelude.h"

namespace game {

/// One phone message: the code of its content and the template of its alert.
struct zvOSMessage {
  std::string code;
  std::string subject;
  std::string body;
  std::string id;  ///< The content that the alert shows.
  std::string alertTemplate = "systemok";
};

/// The whole game's phone messages: each player's saved inbox of codes, and the alerts waiting to be shown.
class zvOSNotificationCenter : public Component {
  ZV_TYPE(zvOSNotificationCenter, Component);

 public:
  bool isInited = false;
  OrderedMap<std::string, List<zvOSMessage>> pending;  ///< Lost when the game ends.
  OrderedMap<std::string, Value> messages;             ///< The inboxes as they were at start.

  static Ref<zvOSNotificationCenter> GetInstance();
  void init();
  void CollectSavedData();

  /// Adds the code to the player's inbox, at most once. It never raises an alert.
  void TriggerNotification(const std::string& code, int pNum) { TriggerNotification(code, "systemok", pNum); }
  void TriggerNotification(const std::string& code, const std::string& alertTemplate, int pNum);
  void TriggerNotification(zvOSMessage message, int pNum);
  /// Queues an alert for the player's phone to show the next time it opens.
  void SetMessagePending(const zvOSMessage& message, int pNum);
  int GetMessageWaitingCount(int pNum) const;
  std::optional<zvOSMessage> GetNextPendingMessage(int pNum);

  static std::string GetSaveKey(int pNum);
  static List<std::string> GetSavedMessages(int pNum);
  static List<std::string> CollectSavedPublicMessages() { return GetSavedMessages(0); }
  static bool GetPlayerHasApp(std::string_view code, int pNum);

  void AddNotification(zvOSMessage& message, int pNum);
  void AddNotification(const std::string& code, int pNum);
  void AddNotification(const std::string& code, const std::string& alertTemplate, int pNum);
  void AddNotification(const Value& table, int pNum);

  Value GetSystemVars() const { return Value::MakeTable(); }
  Value CollectSavedMessages(std::string_view /*key*/) const { return Value::MakeArray(); }
  void SaveMessages(std::string_view /*key*/) {}
};

}  // namespace game
