/*
 * Launches the phone's applications, shows alerts over them and carries out the actions that pages
 * and alerts send. A launch turns an id into a JSON page and then into an object under gBuffer;
 * its profile stays in activeApplications, so a later launch wakes it instead of building it
 * again. activeApp names the page in front, and SleepActiveApp changes it while putting the
 * previous page to sleep. StartUp must come first, because the control and view updates do nothing
 * until it sets osRunning. An alert found during StartUp waits in _alertAfterLaunch for the next
 * launch or UpdateView.
 */
#include "game/phone/v_os.h"

#include "engine/app/screen.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/sprite.h"
#include "game/activities/challenges/challenge_manager.h"
#include "game/activities/town/voza_roza.h"
#include "game/core/platform/device_settings.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/mechanics/doors/floor_pad_switch.h"
#include "game/mechanics/spawn_points.h"
#include "game/phone/home_screen.h"
#include "game/phone/notification_center.h"
#include "game/phone/os_notification.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_receiver.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/save_system.h"
#include "game/ui/ui_display.h"

namespace game {

namespace {

// The template that stands in when an alert has none of its own; the wanted text then becomes its
// message.
constexpr std::string_view kSystemAlert = "systemok";
constexpr float kWideScreen = 16.0f / 9.0f;

}  // namespace

ZV_DESCRIBE(zvUIvAppDefinition, "zvDereruz.vPhone") {
  ZV_FIELDS(name, id, isNotification, achievementRequired, achievement, newStyle, allowOnMobile, hideOnHomeScreen,
            icon);
}

ZV_DESCRIBE(zvAppTemplate, "zvDereruz.vPhone") { ZV_FIELDS(id, prefab); }

// The run-time state, such as hasApp, activeApp, osRunning and activeApplications, is left out of
// the field list.
ZV_DESCRIBE(zvvOS, "zvDereruz.vPhone") {
  ZV_FIELDS(apps, page, templates, defaultTemplate, homePage, gBuffer, statusBar, vNotification, applicationsFolder,
            messagesFolder, osDisplay, OSWidth, OSHeight, useNotifications);
  ZV_OPERATIONS(CloseNotification);
}

// Application profiles.

void zvvOSAppProfile::SetRendererFrozen(bool frozen) {
  // appObject is used without a test here, so callers check it first. An object with neither kind
  // of renderer is left as it is.
  if (const auto home = appObject->Get<zvOSAppPageRenderer>()) {
    home->SetFrozen(frozen);
  } else if (const auto page = appObject->Get<zvOSPageRenderer>()) {
    page->SetFrozen(frozen);
  }
}

void zvvOSAppProfile::Freeze() {
  // Set before the object is checked, so a profile without an object still counts as frozen.
  frozen = true;
  if (!appObject) return LogInfo("no er... appObject");
  // Collected afresh, inactive children included, because rendering can change which receivers the
  // page has.
  receivers = appObject->GetAllInChildren<zvTouchReceiver>(Inactive::Include);
  for (const auto& receiver : receivers) receiver->Freeze();
  SetRendererFrozen(true);
}

void zvvOSAppProfile::UnFreeze() {
  if (!appObject) return LogInfo("no er... appObject");
  // The list from Freeze may be out of date by now: Wake renders the page just before it comes
  // here, so the receivers are looked up again.
  receivers = appObject->GetAllInChildren<zvTouchReceiver>(Inactive::Include);
  for (const auto& receiver : receivers) receiver->UnFreeze();
  frozen = false;
  LogInfo("UnFreezeApp looking for  ... {}  appObject name {}", id, appObject->Name());
  SetRendererFrozen(false);
}

// Freezes the receivers and the renderer while the object is still active, then hides it. Wake
// undoes both steps in the opposite order.
void zvvOSAppProfile::Sleep() {
  Freeze();
  LogError("sleep was called ");
  if (appObject) appObject->SetActive(false);
}

void zvvOSAppProfile::Wake() {
  LogError("wake was called ");
  if (!appObject) return LogInfo("no er... appObject");
  appObject->SetActive(true);
  // The renderer gets the phone and the parsed page together. This happens at each wake, so a page
  // that comes back to the front is rendered again from appProfile.
  const Value data = Value::MakeTable({{"OS", OS}, {"appProfile", appProfile}});
  if (const auto home = appObject->Get<zvOSAppPageRenderer>()) {
    home->RenderApp(data);
  } else if (const auto web = appObject->Get<zvOSWebPagePageRenderer>()) {
    web->RenderApp(data);
  }
  // Comes after rendering so that touch receivers made by RenderApp are released too.
  UnFreeze();
}

// Starting and stopping.

void zvvOS::StartUp(const Ref<zvPlayer>& player) {
  SetPlayer(player);
  osRunning = true;
  if (!activeApplications) activeApplications.emplace();
  if (!iconCollectionProfiles) iconCollectionProfiles.emplace();
  if (vNotification) vNotification->Hide();
  // Must run before _startingUp is set. A launch ends in ShowAlertAfterLaunch, which would use up
  // the flag here, before the opener's own launch.
  if (!hasApp) LaunchApplication(homePage);
  _startingUp = true;
  ResolveNotifications();
}

void zvvOS::ShutDown() {
  // The flag and the waiting alert are cleared before the home page is launched; otherwise that
  // launch would show the alert on a phone that is closing.
  _startingUp = false;
  _alertAfterLaunch.reset();
  LaunchApplication(homePage);
  // Follows the launch because a home page that fails to load can itself raise an alert.
  if (useNotifications && vNotification) vNotification->Close();
  osRunning = false;
}

void zvvOS::ResolveApplications() {
  if (!hasApp) LaunchApplication(homePage);
}

// Picks at most one pending message for this player and stores its template and id. It shows
// nothing itself; ShowAlertAfterLaunch does that.
void zvvOS::ResolveNotifications() {
  if (!useNotifications) return;
  const auto centre = zvOSNotificationCenter::GetInstance();
  const int waiting = centre->GetMessageWaitingCount(playerNum);
  LogInfo("RESOLVENOTIFICTONS {}  {}", playerNum, waiting);
  if (waiting < 1) return;
  const auto message = centre->GetNextPendingMessage(playerNum);
  if (!message) return;
  LogInfo("MESSAGE {}", message->id);
  // The opener launches its application next, and a launch closes alerts: this one waits until that is done.
  _alertAfterLaunch.emplace(message->alertTemplate, message->id);
}

// Launching.

std::shared_ptr<zvvOSAppProfile> zvvOS::FindProfile(std::string_view id) const {
  // The list does not exist until StartUp or the first built page creates it, so a missing list
  // means that no profile matches.
  if (!activeApplications) return nullptr;
  for (const auto& profile : *activeApplications) {
    if (profile->id == id) return profile;
  }
  return nullptr;
}

// Tries three sources in order: a page already made, a definition in apps or page, and last a text
// under applicationsFolder. If none of them has the id, the system alert shows "404".
void zvvOS::LaunchApplication(const std::string& appPath) {
  CloseNotification();
  // The moon's map is made under its own id, and must be found under it too.
  const bool moonMap = appPath == "vmaps" && zvSceneNavigator::IsMoonWorld();
  const std::string id = moonMap ? "vmaps_moon" : appPath;
  // A page made earlier is reused. The status bar is set from its stored profile, and Wake renders
  // it again and lets it take touches.
  if (const auto profile = FindProfile(id)) {
    SleepActiveApp(id);
    ResolveStatusBar(*profile);
    profile->Wake();
  } else {
    const zvUIvAppDefinition* definition = nullptr;
    // The loop runs to the end, so of two entries with the same id the later one wins. The page
    // list is searched only when apps has no match.
    for (const auto& entry : apps) {
      if (entry.id == appPath) definition = &entry;
    }
    if (!definition) {
      for (const auto& entry : page) {
        if (entry.id == appPath) definition = &entry;
      }
    }
    if (definition) {
      LogInfo("LAunch application ::{}", definition->name);
      LaunchApplication(*definition);
    } else {
      LogInfo("LAunch text asset ::{}{}", applicationsFolder, appPath);
      // The id becomes part of a path, so it has to pass IsSafeCode first. A refused id gives a
      // null value, just as a missing text does, and both lead to the "404" alert.
      const Value resource = zvOSNotification::IsSafeCode(appPath) ? LoadText(applicationsFolder + appPath) : Value();
      if (resource.IsNull()) {
        LaunchNotification(std::string(kSystemAlert), "404");
      } else {
        LaunchApplication(resource.ToJson(), appPath);
      }
    }
  }
  // Reached by each route above, so a waiting alert opens on top of whatever was launched, after
  // CloseNotification has already run.
  ShowAlertAfterLaunch();
}

void zvvOS::ShowAlertAfterLaunch() {
  // Taking the flag and the alert with exchange makes this a one-time step: later launches and
  // frames find the flag false and return.
  if (!std::exchange(_startingUp, false)) return;
  if (const auto alert = std::exchange(_alertAfterLaunch, std::nullopt)) {
    // A message without a template of its own goes to the overload that looks for a template named
    // after the message id.
    if (alert->first.empty()) {
      LaunchNotification(alert->second);
    } else {
      LaunchNotification(alert->first, alert->second);
    }
  }
}

// Launches from a definition. An alert entry opens an alert instead of a page, and "stuck" becomes
// "stuck_deactivated" in the blood world. In the moon world "vmaps" loads the text "vmaps_moon"
// and is stored under that id, which is where the launch by path looks for it.
void zvvOS::LaunchApplication(const zvUIvAppDefinition& definition) {
  if (definition.isNotification) {
    const bool blood = definition.id == "stuck" && zvSceneNavigator::IsBloodWorld();
    return LaunchNotification(blood ? "stuck_deactivated" : definition.id);
  }
  if (definition.newStyle) return;
  const std::string id = definition.id == "vmaps" && zvSceneNavigator::IsMoonWorld() ? "vmaps_moon" : definition.id;
  const Value resource = LoadText(applicationsFolder + id);
  if (!resource.IsNull()) LaunchApplication(resource.ToJson(), id);
}

void zvvOS::LaunchApplication(const std::string& resource, const std::string& appId) {
  // Does nothing to the page in front if it has this same id; otherwise that page sleeps before
  // the new one is made.
  SleepActiveApp(appId);
  LogDebug("LAUNCH APP :{}", resource);  // A whole page: only a verbose log has room for it.
  const std::optional<Value> table = Value::ParseJson(resource);
  // A page must be a JSON table with a "renderer" key, since that key picks the template to
  // instantiate.
  if (!table || !table->IsTable() || !table->Has("renderer")) {
    LogError("The application {} is not a page", appId);
    return LaunchNotification(std::string(kSystemAlert), "404");
  }
  const Ref<SceneObject> original = GetTemplatePrefab((*table)["renderer"].ToText());
  if (!original || !gBuffer) return LogError("No template for the application {}", appId);
  const Ref<SceneObject> made = Instantiate(original, gBuffer);
  made->SetLocalPose({}, {});
  made->SetLocalScale(Vec3(1));
  const Ref<Rectangle> rect = Rectangle::Of(made);
  // Anchors from 0 to 1 with a zero size delta stretch the page over the whole of gBuffer,
  // whatever its size.
  rect->SetAnchors({{0, 0}, {1, 1}});
  rect->SetSizeDelta({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({0, 0});
  // Set only once a page object exists. Until then StartUp and ResolveApplications keep trying to
  // launch the home page.
  hasApp = true;

  auto profile = std::make_shared<zvvOSAppProfile>();
  profile->id = appId;
  profile->appProfile = *table;
  // OS, appProfile and appObject must be filled in before Wake, which passes the first two to the
  // renderer and activates the third.
  profile->OS = this;
  profile->appObject = made;
  if (!activeApplications) activeApplications.emplace();
  activeApplications->Add(profile);
  ResolveStatusBar(*profile);
  profile->Wake();
}

// Starts from defaultTemplate, so an unknown id still gives a page. With duplicate ids the last
// entry wins, and a matching entry with an empty prefab gives null, which the caller tests for.
Ref<SceneObject> zvvOS::GetTemplatePrefab(std::string_view templateId) const {
  Ref<SceneObject> chosen = defaultTemplate;
  for (const auto& entry : templates) {
    if (entry.id == templateId) chosen = entry.prefab;
  }
  return chosen;
}

// With "vmaps" in front, launching "homepage" puts the vmaps profile to sleep and sets activeApp
// to "homepage". Launching "vmaps" again puts nothing to sleep.
void zvvOS::SleepActiveApp(const std::string& appPath) {
  if (activeApp != appPath && activeApplications) {
    for (const auto& profile : *activeApplications) {
      if (profile->id == activeApp) profile->Sleep();
    }
  }
  activeApp = appPath;
}

void zvvOS::ResolveStatusBar(const zvvOSAppProfile& profile) {
  if (!statusBar) return;
  const Value& shown = profile.appProfile["showstatusbar"];
  // A page that does not mention the bar gets it; it takes an explicit false value to hide it.
  if (shown.IsNull()) return statusBar->ShowBar();
  if (shown.AsBool()) {
    statusBar->OS = this;
    statusBar->ShowBar();
  } else {
    statusBar->HideBar();
  }
}

// Alerts.

void zvvOS::LaunchNotification(const std::string& alertType, const std::string& message) {
  // The template is looked up by alertType, while message is passed on to be rendered. If "guns"
  // has no template, the call becomes "systemok" with the message "guns".
  const Value text = zvOSNotification::IsSafeCode(alertType) ? LoadText(messagesFolder + alertType) : Value();
  if (!text.IsNull()) return DisplayNotification(text.ToJson(), message);
  // Without the system's own template there is nothing left to fall back on.
  if (alertType == kSystemAlert) return LogError("The alert template {} is missing", kSystemAlert);
  // Calls itself at most once more, because the test above stops a second fallback.
  LaunchNotification(std::string(kSystemAlert), message);
}

void zvvOS::LaunchNotification(const std::string& alertType) {
  const bool safe = zvOSNotification::IsSafeCode(alertType);
  const Value text = safe ? LoadText(messagesFolder + alertType) : Value();
  LogError("messagesFolder + alert {}{}", messagesFolder, alertType);
  if (!text.IsNull()) return DisplayNotification(text.ToJson(), "");
  // Without a template, the name may still belong to a content text. If so, the system alert gets
  // that name as its message; if not, it gets "404".
  const std::string folder = vNotification ? vNotification->contentFolder : "vPhone/messages/content/";
  const bool hasContent = safe && !LoadText(folder + alertType).IsNull();
  LaunchNotification(std::string(kSystemAlert), hasContent ? alertType : "404");
}

void zvvOS::DisplayNotification(const std::string& templateText, const std::string& message) {
  // Freezes the pages so that they do not react while an alert lies over them.
  FreezeApp();
  LogDebug("txt {}", templateText);
  const std::optional<Value> parsed = Value::ParseJson(templateText);
  if (!parsed || !parsed->IsTable()) return LogError("An alert template that is not a table");
  if (!vNotification) return;
  vNotification->RenderNotification(Value::MakeTable({{"OS", Ref<zvvOS>(this)}, {"notificationProfile", *parsed}}),
                                    message);
}

void zvvOS::CloseNotification() {
  if (vNotification && vNotification->IsActive()) vNotification->Close();
}

void zvvOS::FreezeApp() {
  if (!activeApplications) return;
  // Freezes sleeping pages as well, which changes nothing for them, as Sleep has frozen them
  // already.
  for (const auto& profile : *activeApplications) profile->Freeze();
}

void zvvOS::UnFreezeApp() {
  if (!activeApplications) return LogInfo("no active applications on unfreeze ...");
  for (const auto& profile : *activeApplications) {
    // Pages behind the active one stay frozen; Wake releases them when they are launched again.
    if (profile->id != activeApp) continue;
    profile->UnFreeze();
    profile->Wake();
  }
}

// Each frame.

void zvvOS::UpdateControls() {
  if (activePlayer) UpdateControls(activePlayer);
}

// Listeners of onUpdateControls are called only while the phone runs and with a player that is not
// null.
void zvvOS::UpdateControls(const Ref<zvPlayer>& player) {
  if (!osRunning) return;
  if (!player) return LogInfo("warning player not found ");
  onUpdateControls(player);
}

void zvvOS::UpdateView() {
  if (osRunning) ShowAlertAfterLaunch();  // An opener that launched nothing still gets its alert.
  if (activePlayer) UpdateView(activePlayer);
}

void zvvOS::UpdateView(const Ref<zvPlayer>& player) {
  if (!osRunning) return;
  if (player) onUpdateView(player);
}

// Services.

Ref<zvSpriteCollection> zvvOS::GetIconCollection(const std::string& id) {
  if (!iconCollectionProfiles) iconCollectionProfiles.emplace();
  for (const auto& profile : *iconCollectionProfiles) {
    // Returns the stored result even when it is null, so a missing collection is not searched for
    // again under the same id.
    if (profile.id == id) return profile.iconCollection;
  }
  // The entry is added before CollectIcons runs, and the reference lets the call fill the stored
  // entry rather than a copy.
  zvvOSIconCollectionProfile& profile = iconCollectionProfiles->Add({.id = id});
  profile.CollectIcons();
  return profile.iconCollection;
}

// The display's real size takes precedence; the fixed OSWidth and OSHeight serve while no display
// is set.
float zvvOS::GetScreenWidth() const { return osDisplay ? osDisplay->Width() : OSWidth; }

float zvvOS::GetScreenHeight() const { return osDisplay ? osDisplay->Height() : OSHeight; }

// Screen height relative to width, scaled so that 16:9 gives 1. For 1920 by 1080 it is 0.5625 *
// 1.778 = 1, and for 1024 by 768 it is 0.75 * 1.778 = 1.33. A zero width would divide by zero, so
// it yields the value of a square screen.
float zvvOS::ScreenHeightFactor() {
  const Vec2 size = Screen::Size();
  return size.x > 0 ? size.y / size.x * kWideScreen : kWideScreen;
}

// Number 0 and numbers without a player both give the universal player.
Ref<zvPlayer> zvvOS::CheckPlayer(int number) {
  const Ref<zvPlayer> player = number != 0 ? zvPlayerManagement::GetPlayerById(number) : nullptr;
  return player ? player : zvPlayerManagement::GetUniversalPlayer();
}

// Actions.

void zvvOS::ProcessAction(const std::string& actionType, const std::string& actionData) {
  // Wraps the text under the key that the table overload reads, so both forms take the same path.
  ProcessAction(actionType, Value::MakeTable({{"actionData", actionData}}));
}

void zvvOS::ClosePhone() {
  CloseNotification();
  zvUIDisplay::ClosePlayerUI(activePlayer, "phone");
}

void zvvOS::LaunchControls(const Ref<zvPlayer>& checked) {
  // Without a player, the controller page is chosen.
  const bool keyboard = checked && (checked->IsKeyboard() || zvPlayerManagement::IsKeyboardPlayer(checked));
  LaunchApplication(keyboard ? "controls_keyboard" : "controls_controller");
}

void zvvOS::ProcessAction(const std::string& actionType, const Value& actionTable) {
  const std::string data = actionTable["actionData"].ToText();
  const Ref<zvPlayer> checked = CheckPlayer(playerNum);
  LogInfo("phone action {}:{}", actionType, data);
  if (actionType == "select") {
    if (data != "frog" || !activePlayer) return;
    // Holds the player in a local so that the call after ClosePhone does not depend on
    // activePlayer still being set. The other actions that close the phone first do the same.
    const Ref<zvPlayer> player = activePlayer;
    ClosePhone();
    player->CharacterSelect();
  } else if (actionType == "nav") {
    Travel(data);
  } else if (actionType == "app") {
    if (data == "controls_display") return LaunchControls(checked);
    LaunchApplication(data);
  } else if (actionType == "applink") {
    // Unlike "app", a link closes the alert before anything else, including the choice of a
    // controls page.
    CloseNotification();
    if (data == "controls_display") return LaunchControls(checked);
    LogInfo("{}", data);
    LaunchApplication(data);
  } else if (actionType == "os") {
    ChangeSetting(data, checked);
  } else if (actionType == "spawnpoint") {
    if (!activePlayer) return;
    const Ref<zvPlayer> player = activePlayer;
    ClosePhone();
    // If the spawn point cannot be activated, the player respawns instead, so the action still
    // moves them.
    if (!zvSpawnPointManager::ActivateSpawnPoint(player, data)) player->Respawn();
  } else if (actionType == "join") {
    if (data == "single") zvPlayerManagement::CreateTouchControlPlayer();
  } else if (actionType == "transport") {
    if (data != "sofa" || !activePlayer) return;
    const Ref<zvPlayer> player = activePlayer;
    ClosePhone();
    player->Respawn();
  } else if (actionType == "stuck") {
    Unstick(data);
  } else if (actionType == "vozaroza") {
    if (data == "collect") return zvVozaRozaRewardActivity::CollectReward(this);
    zvVozaRozaRewardActivity::PurchaseProduct(this, data);
  } else if (actionType == "notification") {
    if (data == "spaceworld") return LaunchNotification("navigator", "spaceworld");
    if (data == "guns") return LaunchNotification("guns", "guns");
    if (data == "close") return CloseNotification();
    if (data == "home") {
      CloseNotification();
      return LogInfo(" home request ");
    }
    // Any other data becomes the message of the system alert.
    LaunchNotification(std::string(kSystemAlert), data);
  } else if (actionType == "challengezone") {
    ClosePhone();
    zvChallengeManager::GetInstance()->RequestActivateZone(data, playerNum);
  } else if (actionType == "challenge") {
    AnswerChallenge(data);
  }
}

void zvvOS::AnswerChallenge(const std::string& data) {
  const Ref<zvChallengeManager> manager = zvChallengeManager::GetInstance();
  // Read before the phone closes, like the manager. The phone closes for any answer, also for one
  // that matches none of the three below.
  const int player = playerNum;
  ClosePhone();
  if (data == "accept") {
    manager->AcceptChallengeRequest(player);
  } else if (data == "cancel") {
    manager->RequestCancelChallenge(player);
  } else if (data == "exit") {
    manager->ExitChallenge(player);
  }
}

void zvvOS::Unstick(const std::string& data) {
  const Ref<zvPlayer> player = activePlayer;
  // Unknown data is turned away before ClosePhone, so it leaves the phone open.
  if (data != "frogball" && data != "suicide" && data != "respawn" && data != "reset") return;
  ClosePhone();
  if (!player) return;
  if (data == "frogball") {
    player->UnStuck();
  } else if (data == "suicide") {
    player->Suicide(false);
  } else {
    player->Respawn();
  }
}

void zvvOS::Travel(const std::string& data) {
  using Trip = void (*)(zvvOS&);
  // Split screen is set before the scene change is asked for. Being static, the lambda can be used
  // by the trips below without a capture, which they need to convert to plain function pointers.
  static constexpr auto toTown = [](bool splitScreen) {
    zvPlayerManagement::SetAllowSpltscreen(splitScreen);
    zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz());
  };
  // The phone arrives as an argument because the table is built once and shared by all phones. The
  // empty trips matter: without an entry, their names would be taken for scene names.
  static const std::map<std::string, Trip, std::less<>> kTrips{
      // Trips that this build does not make.
      {"fartgym", [](zvvOS&) {}},
      {"hideouttest", [](zvvOS&) {}},
      {"spacesimulator", [](zvvOS&) {}},
      {"Zubrel_VoverizShire_pocket", [](zvvOS&) {}},
      {"navigation", [](zvvOS&) { zvSceneNavigator::GoToScene("ZQ_Title_Screen"); }},
      {"quit", [](zvvOS&) { zvSceneNavigator::GoToScene("LastScene"); }},
      {"hideout_multiplayerIOS",
       [](zvvOS&) {
         LogInfo("set to split screen hideout_multiplayerIOS");
         toTown(true);
       }},
      {"hideout_multiplayerIOS_full",
       [](zvvOS&) {
         LogInfo("set to split screen hideout_multiplayerIOS");
         toTown(true);
       }},
      {"hideout", [](zvvOS& phone) { phone.TravelHome(); }},
      {"hideout_touch",
       [](zvvOS&) {
         zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_USE_POCKET_MODE, false);
         toTown(false);
       }},
      {"hideoutpocket",
       [](zvvOS& phone) {
         LogError("HIDEOUT cALLED for player {}", phone.playerNum);
         zvUIDisplay::ClosePlayerUI(phone.activePlayer, "phone");
       }},
      {"voverizshire", [](zvvOS&) { zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz()); }},
      {"sewer", [](zvvOS&) { zvSceneNavigator::GoToScene("Sewer_Core"); }},
      {"restart", [](zvvOS&) { zvSceneNavigator::GoToScene(zvSceneNavigator::ActiveSceneName()); }},
      {"bail",
       [](zvvOS& phone) {
         const Ref<zvPlayer> player = phone.activePlayer;
         phone.ClosePhone();
         if (player) player->Suicide(false);
       }},
  };
  const auto trip = kTrips.find(data);
  // A name that is not in the table is used as the scene's own name.
  if (trip == kTrips.end()) return zvSceneNavigator::GoToScene(data);
  trip->second(*this);
}

void zvvOS::TravelHome() {
  // Outside the town this loads the town's scene with split screen off. Inside it, no scene is
  // loaded: the phone closes and the player respawns.
  if (!zvSceneNavigator::IsVoverizShire()) {
    zvPlayerManagement::SetAllowSpltscreen(false);
    return zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz());
  }
  if (!activePlayer) return;
  const Ref<zvPlayer> player = activePlayer;
  ClosePhone();
  player->Respawn();
}

void zvvOS::ChangeSetting(const std::string& data, const Ref<zvPlayer>& checked) {
  using D = zvDeviceSettings;
  static const std::map<std::string, void (*)(), std::less<>> kQuality{
      {"lowQuality", &D::SetAndroidLowQuality},
      {"mediumQuality", &D::SetAndroidMediumQuality},
      {"highQuality", &D::SetAndroidHighQuality},
      {"sHighQuality", &D::SetAndroidSuperHighQuality}};
  // Several names share a setting: "highres" and "twres" both call SetMediumRes, and "medres" and
  // "halfres" both call SetLowRes.
  static const std::map<std::string, void (*)(), std::less<>> kOthers{
      {"lowQualityContent", &D::SetContentLowQuality},
      {"mediumQualityContent", &D::SetContentMediumQuality},
      {"highQualityContent", &D::SetContentHighQuality},
      {"sHighQualityContent", &D::SetContentSuperHighQuality},
      {"fullres", &D::SetFullRes},
      {"highres", &D::SetMediumRes},
      {"twres", &D::SetMediumRes},
      {"medres", &D::SetLowRes},
      {"halfres", &D::SetLowRes},
      {"lowres", &D::SetVLowRes}};
  if (const auto quality = kQuality.find(data); quality != kQuality.end()) {
    quality->second();
    // The quality settings reopen their menu page, which wakes and renders it again; the settings
    // in kOthers leave the current page alone.
    return LaunchApplication("mainmenuANDROID");
  }
  if (const auto other = kOthers.find(data); other != kOthers.end()) return other->second();
  if (data == "closephone") return zvUIDisplay::ClosePlayerUI(activePlayer, "phone");
  if (data == "guns") {
    // Switches on the gun pads in the scenes, leaving other floor pads untouched, then closes the
    // alert and the phone of the checked player.
    for (const auto& pad : FindAllInScenes<zvFloorPadSwitch>()) {
      if (pad->isGunSwitch) pad->SetOn();
    }
    CloseNotification();
    return zvUIDisplay::ClosePlayerUI(checked, "phone");
  }
  if (data == "restorescp") return LaunchNotification("afterreclaimscp");
  if (data == "restoretrophies") return LaunchNotification("afterreclaimtrophies");
  if (data == "restorecostumes") return LaunchNotification("afterreclaimcostume");
}

}  // namespace game
