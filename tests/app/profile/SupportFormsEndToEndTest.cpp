// The complaint and support forms against the sandbox, as the app runs them: a missing field is
// marked and nothing is sent, a photo complaint hides the player at once, a failed send can be
// tried again, a sent one goes back after two seconds, and a subject that asks for the log sends
// the zipped log folder, or fails when there is none to pack.
#include <filesystem>
#include <fstream>

#include "analytics/LogHandler.h"
#include "analytics/ChannelUtils.h"
#include "app/Game.h"
#include "engine/device/DeviceInfo.h"
#include "app/startup/StartupTestSupport.h"
#include "data/player/SocialStores.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/services/ComplainScreen.h"
#include "social/profile/services/FeedbackScreen.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {
namespace {

using namespace Vorl;

class SupportFormsEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, world.player);
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  void ToLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    // The server's black list (77) has replaced the one of start-up, so a form's local hide stays.
    ASSERT_TRUE(StepUntil([&] { return playerStats->blackList().IsPlayerInBlackList(77); }, 900)) << "no black list";
  }
  void Open(const std::string& screen, std::any parameter) {
    UI::VorlUI::instance()->ShowScreenNamed(screen, std::move(parameter));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == screen && !LoadingVisible() && uiManager->currentScreen()->view(); }, 900));
  }
  engine::SceneObject* Part(const std::string& name) const {
    auto* screen = uiManager->currentScreen();
    return screen && screen->view() ? screen->view()->sceneObject()->FindChild(name) : nullptr;
  }
  template <class T>
  T* Handle(const std::string& name) const {
    auto* part = Part(name);
    return part ? part->FindComponent<T>() : nullptr;
  }
  bool Red(const std::string& frame) const {
    auto* graphic = Handle<engine::Graphic>(frame);
    return graphic && graphic->color().a > 0.5f;
  }
  void Send() { Handle<engine::Button>("_sendButton")->Click(); }
  // What the form's bar at its foot reads to the player.
  std::string BarText() const {
    auto* text = Handle<engine::Text>("_errorText");
    return text ? text->text() : "no bar";
  }
  bool SendEnabled() const { return Handle<engine::Button>("_sendButton")->interactable(); }

  sandbox::ProfileWorld profiles;
};

TEST_F(SupportFormsEndToEndTest, AComplaintNeedsBothFieldsAndAPhotoComplaintHidesThePlayerAtOnce) {
  ToLobby();
  auto card = std::make_shared<ShortProfile>();
  card->userId = 612;
  Open("ComplainScreen", card);
  ASSERT_EQ(Handle<engine::Dropdown>("_dropdownSubject")->options().size(), 8u);

  // Neither field: both frames red, nothing sent; a reason alone: only the comment's frame.
  Send();
  EXPECT_TRUE(Red("_dropdownImg"));
  EXPECT_TRUE(Red("_commentsImg"));
  EXPECT_EQ(BarText(), "Please fill in all fields before sending");
  Handle<engine::Dropdown>("_dropdownSubject")->SetValue(2);
  Send();
  EXPECT_FALSE(Red("_dropdownImg"));
  EXPECT_TRUE(Red("_commentsImg"));
  Step(30);
  EXPECT_TRUE(profiles.complaints.empty());

  // A failed send: the player hidden before the answer shows again, and the form can send again.
  profiles.failing = {"api/user/complain"};
  Handle<engine::InputField>("_fieldReason")->SetText("Not a real photo");
  Send();
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(612)) << "hidden before the answer";
  EXPECT_FALSE(SendEnabled()) << "one send at a time";
  ASSERT_TRUE(StepUntil([&] { return SendEnabled(); }, 900));
  EXPECT_EQ(CurrentScreen(), "ComplainScreen");
  EXPECT_FALSE(playerStats->blackList().IsPlayerInBlackList(612)) << "the complaint did not reach the server";

  profiles.failing.clear();
  Send();
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(612));
  ASSERT_TRUE(StepUntil([&] { return profiles.complaints.size() == 1; }, 900));
  EXPECT_EQ(profiles.complaints[0]["userId"], 612u);
  EXPECT_EQ(profiles.complaints[0]["reason"], "2");
  EXPECT_EQ(profiles.complaints[0]["comment"], "Not a real photo");
  ASSERT_TRUE(StepUntil([&] { return BarText() == "Thank you! Your message has been sent."; }, 300)) << BarText();
  // Two seconds of engine time after the thanks, the screen goes back.
  Step(60);
  EXPECT_EQ(CurrentScreen(), "ComplainScreen");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen"; }, 600));
}

// A complaint the server answers but does not take is no complaint sent: the player shows again
// and the form stays to send once more.
TEST_F(SupportFormsEndToEndTest, ARefusedPhotoComplaintIsAFailureAndShowsThePlayerAgain) {
  ToLobby();
  profiles.complaintsRefusedAbout = {612};
  Open("ComplainScreen", uint64_t{612});
  Handle<engine::Dropdown>("_dropdownSubject")->SetValue(2);
  Handle<engine::InputField>("_fieldReason")->SetText("Not a real photo");
  Send();
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(612)) << "hidden before the answer";
  ASSERT_TRUE(StepUntil([&] { return SendEnabled(); }, 900)) << "the form takes another press";
  EXPECT_FALSE(playerStats->blackList().IsPlayerInBlackList(612)) << "the server did not take it";
  Step(120);
  EXPECT_EQ(CurrentScreen(), "ComplainScreen") << "no thanks, no way back as after a complaint sent";
  EXPECT_TRUE(profiles.complaints.empty());

  profiles.complaintsRefusedAbout.clear();
  Send();
  ASSERT_TRUE(StepUntil([&] { return profiles.complaints.size() == 1; }, 900));
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(612));
}

TEST_F(SupportFormsEndToEndTest, OnlyAnotherReasonLeavesThePlayerVisible) {
  ToLobby();
  Open("ComplainScreen", uint64_t{610});
  Handle<engine::Dropdown>("_dropdownSubject")->SetValue(3);
  Handle<engine::InputField>("_fieldReason")->SetText("Rude in the room");
  Send();
  ASSERT_TRUE(StepUntil([&] { return profiles.complaints.size() == 1; }, 900));
  EXPECT_EQ(profiles.complaints[0]["userId"], 610u) << "a bare id names the player";
  EXPECT_FALSE(playerStats->blackList().IsPlayerInBlackList(610));
}

TEST_F(SupportFormsEndToEndTest, AFailedPhotoComplaintKeepsAPlayerWhoWasBlockedBefore) {
  ToLobby();
  profiles.failing = {"api/user/complain"};
  Open("ComplainScreen", uint64_t{77});
  Handle<engine::Dropdown>("_dropdownSubject")->SetValue(2);
  Handle<engine::InputField>("_fieldReason")->SetText("Not a real photo");
  Send();
  ASSERT_TRUE(StepUntil([&] { return SendEnabled(); }, 900));
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(77)) << "only what the complaint hid is shown again";
}

TEST_F(SupportFormsEndToEndTest, AFailedPhotoComplaintShowsAgainThePlayerItHidEvenWhenTheScreenMovedOn) {
  ToLobby();
  profiles.failing = {"api/user/complain"};
  server.HoldAnswers("api/user/complain");
  Open("ComplainScreen", uint64_t{612});
  Handle<engine::Dropdown>("_dropdownSubject")->SetValue(2);
  Handle<engine::InputField>("_fieldReason")->SetText("Not a real photo");
  Send();
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/user/complain") == 1; }, 900));
  // The screen is opened for another player, already hidden by the player, before the refusal.
  ASSERT_TRUE(playerStats->blackList().IsPlayerInBlackList(77));
  Open("ComplainScreen", uint64_t{77});
  server.StopHolding("api/user/complain");
  ASSERT_TRUE(StepUntil([&] { return !playerStats->blackList().IsPlayerInBlackList(612); }, 900))
      << "the complained-of player stays hidden";
  EXPECT_TRUE(playerStats->blackList().IsPlayerInBlackList(77)) << "the undo reached the player on screen now";
}

TEST_F(SupportFormsEndToEndTest, TwoReasonsThatReadTheSameSendTheRowThePlayerChose) {
  // A translation that words "Abuse" and "Swearing" alike: the row chosen still names its reason.
  world.translations["complain_abuse"] = "Insults";
  world.translations["ostrel_ban_reason_mat"] = "Insults";
  ToLobby();
  for (int row : {3, 4}) {
    Open("ComplainScreen", uint64_t{611});
    auto* dropdown = Handle<engine::Dropdown>("_dropdownSubject");
    ASSERT_EQ(dropdown->options()[3], "Insults");
    ASSERT_EQ(dropdown->options()[4], "Insults");
    dropdown->SetValue(row);
    Handle<engine::InputField>("_fieldReason")->SetText("Swore at me");
    const size_t before = profiles.complaints.size();
    Send();
    ASSERT_TRUE(StepUntil([&] { return profiles.complaints.size() == before + 1; }, 900)) << "row " << row;
    EXPECT_EQ(profiles.complaints.back()["reason"], std::to_string(row)) << "row " << row;
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen"; }, 600));
  }
}

TEST_F(SupportFormsEndToEndTest, ATicketIsCheckedAndASubjectThatAsksForTheLogSendsTheZippedFolder) {
  auto* logHandler = engine::SceneObject::Create("Analytics")->MakeComponent<LogHandler>();
  ToLobby();
  Open("FeedbackScreen", std::string("Order id: GPA.1234"));
  EXPECT_EQ(Handle<engine::InputField>("_fieldComments")->text(), "Order id: GPA.1234");
  EXPECT_EQ(Handle<engine::InputField>("_fieldName")->text(), playerStats->profile().firstName);
  auto* subjects = Handle<engine::Dropdown>("_dropdownSubject");
  ASSERT_EQ(subjects->options().size(), 9u) << "the placeholder and the options' subjects";

  // No subject: marked, nothing sent. A malformed address: marked, nothing sent.
  Handle<engine::InputField>("_fieldEmail")->SetText("me@mail.example.com!!");
  Send();
  EXPECT_TRUE(Red("_dropdownImg"));
  EXPECT_FALSE(Red("_fieldEmailImg"));
  subjects->SetValue(1);  // the first subject asks for the log
  Send();
  EXPECT_FALSE(Red("_dropdownImg"));
  EXPECT_TRUE(Red("_fieldEmailImg"));
  Step(30);
  EXPECT_TRUE(profiles.tickets.empty());

  // Without a log folder to pack the ticket fails, and it can be sent again.
  std::filesystem::remove_all(LogHandler::logDirectoryPath());
  Handle<engine::InputField>("_fieldEmail")->SetText("me@mail.example.com");
  Send();
  ASSERT_TRUE(StepUntil([&] { return SendEnabled(); }, 900));
  EXPECT_TRUE(profiles.tickets.empty());
  EXPECT_TRUE(logHandler->isWriting()) << "the log writes again after a packing that failed";

  std::filesystem::create_directories(LogHandler::logDirectoryPath());
  std::ofstream(std::filesystem::path(LogHandler::logDirectoryPath()) / "log.txt") << "a line\n";
  Send();
  ASSERT_TRUE(StepUntil([&] { return profiles.tickets.size() == 1; }, 900));
  EXPECT_EQ(profiles.tickets[0]["subjectId"], "1");
  EXPECT_EQ(profiles.tickets[0]["comment"], "Order id: GPA.1234");
  ASSERT_TRUE(StepUntil([&] { return BarText() == "Thank you! Your message has been sent."; }, 300)) << BarText();
  const std::string info = profiles.tickets[0].value("device_info", "");
  EXPECT_NE(info.find("INFO_DEVICE_MODEL: "), std::string::npos);
  for (const std::string& secret : {engine::DeviceInfo::deviceName(), Vorl::ChannelUtils::deviceUid()}) {
    if (!secret.empty()) { EXPECT_EQ(info.find(secret), std::string::npos) << "the device's name and id stay home: " << info; }
  }
  ASSERT_EQ(profiles.ticketLogs.size(), 1u) << "the log travels as a file part";
  EXPECT_TRUE(logHandler->isWriting()) << "the log writer closed for the packing is open again";
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen"; }, 900)) << "back after the thanks";

  // A subject without the log sends no file part.
  Open("FeedbackScreen", {});
  EXPECT_EQ(Handle<engine::InputField>("_fieldComments")->text(), "") << "a plain show starts empty";
  Handle<engine::Dropdown>("_dropdownSubject")->SetValue(2);
  Handle<engine::InputField>("_fieldEmail")->SetText("me@mail.example.com");
  Handle<engine::InputField>("_fieldComments")->SetText("The gift did not arrive");
  Send();
  ASSERT_TRUE(StepUntil([&] { return profiles.tickets.size() == 2; }, 900));
  EXPECT_EQ(profiles.tickets[1]["subjectId"], "2");
  EXPECT_EQ(profiles.ticketLogs.size(), 1u);
}

}  // namespace
}  // namespace startup_test
