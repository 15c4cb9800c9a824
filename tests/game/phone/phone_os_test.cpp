#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/phone/notification_center.h"
#include "game/phone/os_notification.h"
#include "game/phone/v_os.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A phone by itself, as the phone layer carries it, with no player.
class PhoneOS : public EngineTest {
 protected:
  void SetUp() override {
    phone = Spawn(R"({"template": "ui/layers/phone"})")->Get<zvvOS>();
    phone->StartUp(nullptr);
    RunFrames(1);
  }

  /// The texts that the alert shows now, in order.
  List<std::string> AlertTexts() const {
    List<std::string> texts;
    for (const auto& text : phone->vNotification->notificationHolder->Owner()->GetAllInChildren<Text>()) {
      if (!text->Owner()->IsDoomed()) texts.Add(text->GetText());
    }
    return texts;
  }

  Ref<zvvOS> phone;
};

TEST_F(PhoneOS, AnUnknownApplicationShowsTheNotFoundAlertOverTheHomePage) {
  phone->LaunchApplication("no_such_application");
  RunFrames(1);
  EXPECT_TRUE(phone->vNotification->IsActive());
  EXPECT_TRUE(AlertTexts().Contains("That application is not on this phone."));
  EXPECT_EQ(phone->activeApplications->Count(), 1) << "only the home page was made";
}

TEST_F(PhoneOS, NamesFromOutsideNeverLeaveTheirFolders) {
  for (const std::string_view name : {"../applications/homepage", "/etc/passwd", "", "..", "a/b", "home page"}) {
    EXPECT_FALSE(zvOSNotification::IsSafeCode(name)) << name;
  }
  EXPECT_TRUE(zvOSNotification::IsSafeCode("stuck_tip"));
  phone->LaunchApplication("../messages/systemok");
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("That application is not on this phone."));
}

TEST_F(PhoneOS, AMalformedPageGivesTheNotFoundAlert) {
  WriteContent("text/vPhone/applications/broken.json", R"({"body": {"elements": []}})");
  expectContentProblems = true;
  phone->LaunchApplication("broken");
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("That application is not on this phone."));
  EXPECT_EQ(CountLogged("is not a page"), 1);
}

TEST_F(PhoneOS, AnApplicationIsMadeOnceAndWokenAfter) {
  phone->LaunchApplication("mainmenu");
  phone->LaunchApplication("homepage");
  phone->LaunchApplication("mainmenu");
  RunFrames(1);
  EXPECT_EQ(phone->activeApplications->Count(), 2);
  EXPECT_EQ(CountLogged("LAUNCH APP :{\"renderer\":\"web\""), 1);
}

TEST_F(PhoneOS, WithoutTheSystemTemplateAnUnknownAlertShowsNothing) {
  phone->messagesFolder = "vPhone/nowhere/";
  phone->LaunchNotification("no_such_alert", "404");
  phone->LaunchNotification("no_such_alert");
  RunFrames(1);
  EXPECT_FALSE(phone->vNotification->IsActive());
  EXPECT_EQ(CountLogged("The alert template systemok is missing"), 2) << "once for each request, with no loop";
}

TEST_F(PhoneOS, AnAlertWhoseContentIsMissingKeepsNothingOfThePreviousOne) {
  phone->LaunchNotification("systemok", "welcome");
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("Welcome to town"));
  phone->LaunchNotification("systemok", "no_such_message");
  RunFrames(1);
  const List<std::string> texts = AlertTexts();
  EXPECT_FALSE(texts.Contains("Welcome to town"));
  EXPECT_TRUE(texts.Contains("OS#subject")) << "an unfilled placeholder stays as it is written";
  EXPECT_EQ(texts.Count(), 3) << "the earlier alert's elements were wiped first";
}

TEST_F(PhoneOS, PendingMessagesComeOnePerStartUp) {
  const auto centre = zvOSNotificationCenter::GetInstance();
  centre->SetMessagePending({.id = "welcome"}, 0);
  centre->SetMessagePending({.id = "stuck_tip"}, 0);
  phone->ShutDown();
  phone->StartUp(nullptr);
  phone->LaunchApplication("mainmenu");  // What the phone's opener asks for.
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("Welcome to town")) << "the opener's launch does not close it unseen";
  phone->LaunchApplication("homepage");
  EXPECT_FALSE(phone->vNotification->IsActive()) << "any other launch closes it";
  phone->ShutDown();
  phone->StartUp(nullptr);
  phone->UpdateView();  // An opener that launches nothing: the alert comes with the first view.
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("Stuck?"));
  EXPECT_EQ(centre->GetMessageWaitingCount(0), 0);
}

TEST_F(PhoneOS, TheInboxTakesEachCodeOnce) {
  zvSaveDataManager::GetInstance()->ActivateSaveData();
  const auto centre = zvOSNotificationCenter::GetInstance();
  centre->TriggerNotification("welcome", 1);
  centre->TriggerNotification("welcome", 1);
  centre->TriggerNotification("spaceworld", 1);
  centre->TriggerNotification("spaceworld", 1);
  EXPECT_EQ(zvOSNotificationCenter::GetSavedMessages(1), (List<std::string>{"welcome", "spaceworld"}));
  EXPECT_EQ(CountLogged("MESSAGE canceled welcome"), 1);
  EXPECT_EQ(CountLogged("MESSAGE canceled spaceworld"), 0);
  EXPECT_EQ(centre->GetMessageWaitingCount(1), 0) << "the inbox raises no alert";
}

}  // namespace
}  // namespace game
