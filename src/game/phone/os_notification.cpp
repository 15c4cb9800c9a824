/*
 * Shows one alert over the phone's current app. RenderNotification loads the message's content,
 * fills the placeholders in the template's elements, freezes the app, listens for input and draws;
 * Close undoes this. Drawing and moving between rows come from the page renderer it derives from.
 * While open, the alert is driven by the operating system's control and view events.
 */
#include "game/phone/os_notification.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"

namespace game {

namespace {

// Names that a placeholder may carry; the next list holds the element fields searched for one. A
// field has to be the placeholder and nothing else: "#subject" takes the alert profile's subject,
// "OS#subject" that of the content file.
constexpr std::string_view kValueKeys[] = {"message", "subject", "icon", "iconkey", "action", "actiontitle"};
constexpr std::string_view kFilledFields[] = {"content", "icon", "iconkey", "title", "action"};

}  // namespace

ZV_DESCRIBE(zvOSNotification, "zvDereruz.vPhone") { ZV_FIELDS(notificationHolder, bgScreen, contentFolder); }

bool zvOSNotification::IsSafeCode(std::string_view code) {
  // Slashes fail the letter test and a leading dot is refused here, so "news_1.b" passes while
  // "../news" and an empty code do not.
  if (code.empty() || code.front() == '.') return false;
  return std::ranges::all_of(code, [](char letter) {
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold beyond ASCII.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-' || letter == '.';
  });
}

void zvOSNotification::RenderNotification(const Value& data, const std::string& message) {
  LogInfo("render notification {} {}", message, contentFolder);
  if (!message.empty()) {
    // A content file that is not there leaves no values behind; those of an earlier alert would be wrong here.
    const Value content = IsSafeCode(message) ? LoadText(contentFolder + message) : Value();
    if (content.IsTable()) {
      systemVars = content;
    } else {
      LogInfo("the file was not found {}{}", contentFolder, message);
      systemVars = Value::MakeTable();
    }
  }
  // Whatever was drawn before goes first, so that one alert never lies over another.
  if (notificationHolder) WipeDisplay(notificationHolder->Owner());
  if (notificationHolder) notificationHolder->Owner()->SetActive(true);
  if (bgScreen) bgScreen->Owner()->SetActive(true);

  OS = data["OS"].AsRef<zvvOS>();
  currentNotification = data["notificationProfile"];
  isActive = true;
  const Value elements = currentNotification["elements"];
  if (!elements.IsArray()) LogError("An alert without elements: {}", currentNotification.ToJson());
  for (const std::string_view key : kValueKeys) {
    const std::string own = fmt::format("#{}", key);
    const std::string fromContent = fmt::format("OS#{}", key);
    for (const Value& item : elements.Items()) {
      if (!item.IsTable()) continue;
      Value element = item;  // Shares the template's table, which is changed in place.
      for (const std::string_view field : kFilledFields) {
        if (!element.Has(field)) continue;
        if (currentNotification.Has(key) && element[field].AsText() == own) {
          element.Set(field, currentNotification[key]);
        }
        // Tested after the profile's value has gone in, so the two can chain: "#subject" becomes
        // the profile's "OS#subject", which this line then replaces with the content's subject.
        if (systemVars.Has(key) && element[field].AsText() == fromContent) element.Set(field, systemVars[key]);
      }
    }
  }
  if (OS) {
    OS->FreezeApp();
    StartInteractivity();
  }
  if (notificationHolder) DrawElements(elements, notificationHolder->Owner());
  // Comes last because it hands the operating system and player number to the widgets that
  // DrawElements has just made.
  SyncVariables();
}

void zvOSNotification::Close() {
  if (OS) OS->UnFreezeApp();
  EndInteractivity();
  if (notificationHolder) WipeDisplay(notificationHolder->Owner());
  isActive = false;
  Hide();
}

void zvOSNotification::Hide() {
  if (notificationHolder) {
    notificationHolder->Owner()->SetActive(false);
  } else {
    LogInfo("Notification holder has not been assigned");
  }
  if (bgScreen) {
    bgScreen->Owner()->SetActive(false);
  } else {
    LogInfo("bgScreen has not been assigned");
  }
}

void zvOSNotification::UpdateView(Ref<zvPlayer> /*player*/) {
  if (!notificationHolder || !OS) return;
  const float screen = OS->GetScreenHeight();
  const float own = notificationHolder->Height();
  // On a screen 1000 high a holder of 200 gets y = -400 - 200 = -600. That centres it when it is
  // anchored to the top of the screen with its pivot at its bottom edge.
  notificationHolder->SetAnchoredPosition({notificationHolder->AnchoredPosition().x, -((screen - own) * 0.5f) - own});
}

void zvOSNotification::UpdateControls(Ref<zvPlayer> player) {
  if (!player || !player->Actions) return;
  CheckSelectables(player);
  // The request goes through the operating system's action handling rather than straight to Close.
  if (player->Actions->Cancel.WasPressed() && OS) OS->ProcessAction("notification", "close");
}

void zvOSNotification::StartInteractivity() {
  // The exchange keeps the handlers from being added twice when a second alert is drawn while one
  // is open.
  if (std::exchange(appIsListening, true) || !OS) return;
  LogInfo("START NOTIFICATION LISTENING ");
  OS->onUpdateControls.Add(this, &zvOSNotification::UpdateControls);
  OS->onUpdateView.Add(this, &zvOSNotification::UpdateView);
}

void zvOSNotification::EndInteractivity() {
  if (!std::exchange(appIsListening, false) || !OS) return;
  LogInfo("END NOTIFICATION LISTENING ");
  OS->onUpdateControls.Remove(this, &zvOSNotification::UpdateControls);
  OS->onUpdateView.Remove(this, &zvOSNotification::UpdateView);
}

}  // namespace game
