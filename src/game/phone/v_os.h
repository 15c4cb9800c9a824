#pragma once

#include "game/phone/os_base.h"
#include "game/phone/sprite_collection.h"

namespace engine {
class Rectangle;
}  // namespace engine

namespace game {

class zvAchievementObject;
class zvOSNotification;
class zvOSStatusBar;
class zvvOS;

/// An application that the phone offers, and how the home screen shows it.
struct zvUIvAppDefinition {
  ZV_STRUCT(zvUIvAppDefinition);

  std::string name;
  std::string id;
  bool isNotification = false;  ///< The id names an alert, not an application.
  bool achievementRequired = false;
  Ref<zvAchievementObject> achievement;
  bool newStyle = false;  ///< Launching it does nothing.
  bool allowOnMobile = false;
  bool hideOnHomeScreen = false;
  Ref<Sprite> icon;
};

/// A page template by its id.
struct zvAppTemplate {
  ZV_STRUCT(zvAppTemplate);

  std::string id;
  Ref<SceneObject> prefab;
};

/// One application that the phone has made: its page and how it sleeps and wakes.
struct zvvOSAppProfile {
  std::string id = "homePage";
  Ref<SceneObject> appObject;
  Ref<zvvOS> OS;
  Value appProfile;
  List<Ref<class zvTouchReceiver>> receivers;
  bool frozen = false;

  void Freeze();
  void UnFreeze();
  void Sleep();
  void Wake();

 private:
  void SetRendererFrozen(bool frozen);
};

/// The phone's operating system: it runs the applications of one player's phone and hands their actions on.
class zvvOS : public zvOSSystem {
  ZV_TYPE(zvvOS, zvOSSystem);

 public:
  List<zvUIvAppDefinition> apps;  ///< Searched first; the home screen's dock.
  List<zvUIvAppDefinition> page;  ///< Searched second; the home screen's pages.
  List<zvAppTemplate> templates;
  Ref<SceneObject> defaultTemplate;
  Event<Ref<zvPlayer>> onUpdateControls;
  Event<Ref<zvPlayer>> onUpdateView;
  std::string homePage = "homepage";
  Ref<SceneObject> gBuffer;  ///< The parent of every application.
  Ref<zvOSStatusBar> statusBar;
  Ref<zvOSNotification> vNotification;
  std::string applicationsFolder = "vPhone/applications/";
  std::string messagesFolder = "vPhone/messages/";
  bool hasApp = false;
  std::string activeApp = "non";
  bool osRunning = false;
  std::optional<List<std::shared_ptr<zvvOSAppProfile>>> activeApplications;
  Ref<Rectangle> osDisplay;
  float OSWidth = 450;
  float OSHeight = 800;
  bool useNotifications = true;
  std::optional<List<zvvOSIconCollectionProfile>> iconCollectionProfiles;

  bool IsValid() override { return true; }
  void StartUp(const Ref<zvPlayer>& player) override;
  void ShutDown() override;
  void UpdateControls() override;
  void UpdateView() override;
  void UpdateControls(const Ref<zvPlayer>& player);
  void UpdateView(const Ref<zvPlayer>& player);
  void LaunchNotification(const std::string& alertType, const std::string& message) override;
  void LaunchNotification(const std::string& alertType) override;
  void LaunchApplication(const std::string& appPath) override;
  void LaunchApplication(const zvUIvAppDefinition& definition);
  void LaunchApplication(const std::string& resource, const std::string& appId);
  void CloseNotification() override;
  void ProcessAction(const std::string& actionType, const std::string& actionData) override;
  void ProcessAction(const char* actionType, const char* actionData) {
    ProcessAction(std::string(actionType), std::string(actionData));
  }
  /// Everything that pages, widgets, icons and alerts do beyond drawing.
  void ProcessAction(const std::string& actionType, const Value& actionData);
  /// "accept", "cancel" or "exit" of the player's challenge, from an alert's button.
  void AnswerChallenge(const std::string& data);

  void DisplayNotification(const std::string& templateText, const std::string& message);
  void FreezeApp();
  void UnFreezeApp();
  void SleepActiveApp(const std::string& appPath);
  void ResolveStatusBar(const zvvOSAppProfile& profile);
  Ref<SceneObject> GetTemplatePrefab(std::string_view templateId) const;
  void ResolveApplications();
  void ResolveNotifications();
  Ref<zvSpriteCollection> GetIconCollection(const std::string& id);
  float GetScreenWidth() const;
  float GetScreenHeight() const;
  static float ScreenHeightFactor();
  static Ref<zvPlayer> CheckPlayer(int number);

 private:
  std::shared_ptr<zvvOSAppProfile> FindProfile(std::string_view id) const;
  void ClosePhone();
  void Travel(const std::string& data);
  /// Back to the town, or, in the town, back to where the frog starts.
  void TravelHome();
  void ChangeSetting(const std::string& data, const Ref<zvPlayer>& checked);
  void Unstick(const std::string& data);
  void LaunchControls(const Ref<zvPlayer>& checked);
  void ShowAlertAfterLaunch();

  /// Alerts are shown once the opener's application is in front, so that its launch cannot close them unseen.
  bool _startingUp = false;
  std::optional<std::pair<std::string, std::string>> _alertAfterLaunch;
};

}  // namespace game
