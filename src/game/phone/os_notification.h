#pragma once

#include "game/phone/page_renderer.h"

namespace game {

/// Draws a phone alert over whatever the phone shows, from a template and the content of one message.
class zvOSNotification : public zvOSPageRenderer {
  ZV_TYPE(zvOSNotification, zvOSPageRenderer);

 public:
  Ref<Rectangle> notificationHolder;
  Ref<Image> bgScreen;
  std::string contentFolder = "vPhone/messages/content/";
  bool isActive = false;
  Value currentNotification;
  Value systemVars = Value::MakeTable();
  bool appIsListening = false;

  /// Whether a message code may name a content file: a plain name, which stays inside the content folder.
  static bool IsSafeCode(std::string_view code);

  void RenderNotification(const Value& data, const std::string& message);
  void Close();
  void Hide();
  bool IsActive() const { return isActive; }
  void UpdateView(Ref<zvPlayer> player) override;
  void UpdateControls(Ref<zvPlayer> player) override;
  void StartInteractivity();
  void EndInteractivity();
};

}  // namespace game
