// Push messages and local notifications on the stepped clock: the schedule and its file, the
// firing of local notifications, taps and receipts with their statistics, and the token sent to
// the sandbox once per run.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsLauncher.h"
#include "analytics/FirebaseLauncher.h"
#include "analytics/Statistic.h"
#include "app/shell/PushNotifications.h"
#include "core/utils/common/MainThread.h"
#include "core/utils/text/DateTime.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "platform/LocalNotifications.h"
#include "platform/PushMessaging.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ShellRoutes.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::Notifications::PushNotifications;
using Vorl::Utils::DateTime;
using Vorl::Utils::DateTimeKind;

// Records each statistic as key|val|plc|reff and leaves out the integer argument. An empty part
// still keeps its bar, so a line may end in "||".
struct PushNotificationsStatisticLines : Vorl::IStatisticsChannel {
  std::vector<std::string> lines;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    lines.push_back(key + "|" + val + "|" + plc + "|" + reff);
  }
  // The whole line must match; a part of it is not enough.
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

// Runs the component on a clock the test owns: both the component and the platform's notifications
// read `now`, so assigning it moves time for both. The schedule file and the platform's state
// outlive a component, which lets a test imitate closing the app and starting it again.
class PushNotificationsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The file and the preferences are kept on disk or in shared storage, so what an earlier test
    // left must go before a component can read it.
    std::remove(PushNotifications::FilePath().c_str());
    engine::Preferences::DeleteKey("pushToken");
    engine::Preferences::DeleteKey("pushRepeatTime");
    now = DateTime::FromCivil(2026, 3, 10, 9, 0, 0, DateTimeKind::Local);
    PushNotifications::SetClockForTests([this] { return now; });
    platform::LocalNotifications::ResetForTests();
    // The platform counts in UTC seconds while the component works in local time, so the same
    // moment is converted here.
    platform::LocalNotifications::SetClockForTests([this] { return now.ToUniversalTime().ClockSeconds(); });
    platform::PushMessaging::ResetForTests();
    statistics = std::make_shared<PushNotificationsStatisticLines>();
    Vorl::Statistic::AddChannel(statistics);
    Vorl::Statistic::SetDebugStatisticsEnabled(true);
    MainThread::instance()->Init();
    // The push service is asked once the crash reporter's dependencies answered.
    Vorl::AnalyticsLauncher::ResetForTests();
    Vorl::AnalyticsLauncher::firebaseLauncher().OnDependencyStatus(true, 0);
  }
  void TearDown() override {
    Vorl::Statistic::ClearChannels();
    Vorl::AnalyticsLauncher::ResetForTests();
    // The clock set in SetUp captures this fixture, so it must not stay installed after the
    // fixture is gone.
    PushNotifications::SetClockForTests(nullptr);
    platform::LocalNotifications::ResetForTests();
    platform::PushMessaging::ResetForTests();
    if (server) server->Stop();
    std::remove(PushNotifications::FilePath().c_str());
    EngineTest::TearDown();
  }
  // Destroys the component and runs a frame before anything else happens. Pending platform
  // notifications and the file stay, as they would after the app is closed.
  void Stop() {
    if (push) engine::SceneObject::Destroy(push->sceneObject());
    push = nullptr;
    Step();
  }
  // A fresh component, as at every start of the app.
  PushNotifications* Start(Vorl::Network::BackendConnection* backend = nullptr) {
    // The previous component goes first, so two of them never share the file and the platform's
    // events.
    Stop();
    push = engine::SceneObject::Create("Push")->MakeComponent<PushNotifications>();
    push->SetupDependencies(backend);
    push->InitEvents();
    return push;
  }
  // Gives null when there is no file. Parsing is told not to throw, so broken text yields a
  // discarded value, which the is_array check in a test then reports.
  static nlohmann::json File() {
    std::string text;
    if (!engine::Folders::ReadFile(PushNotifications::FilePath(), text)) return nullptr;
    return nlohmann::json::parse(text, nullptr, false);
  }
  DateTime At(int hour, int minute, int second = 0) const {
    return DateTime::FromCivil(2026, 3, 10, hour, minute, second, DateTimeKind::Local);
  }
  DateTime now;
  PushNotifications* push = nullptr;
  std::shared_ptr<PushNotificationsStatisticLines> statistics;
  std::unique_ptr<sandbox::Sandbox> server;
};

TEST_F(PushNotificationsTest, EntriesOfOneIdWithin1200SecondsAreOne) {
  struct Case {
    const char* name;
    DateTime existing;
    size_t after;
  };
  // The new entry is for 10:00:00. One at 10:19:59 or 9:40:01 is 1199 seconds away and counts as
  // the same; one at 10:20:00 is exactly 1200 seconds away and stays separate.
  for (const Case& c : {Case{"19:59 later", At(10, 19, 59), 1u}, Case{"20:00 later", At(10, 20, 0), 2u},
                        Case{"19:59 earlier", At(9, 40, 1), 1u}}) {
    SCOPED_TRACE(c.name);
    Start();
    // Start reads back what the previous case wrote to the file, so the id is cleared to let each
    // case begin with no entry.
    push->UnScheduleAndDeleteNotificationByPrefix("league");
    push->ScheduleNotification("league", c.existing, "League", "Ends soon", "league");
    push->ScheduleNotification("league", At(10, 0), "League", "Ends soon", "league");
    EXPECT_EQ(push->scheduledNotifications().size(), c.after);
  }
}

TEST_F(PushNotificationsTest, TheFileKeepsTheScheduleAcrossStartsAndDropsWhatPassed) {
  Start();
  push->ScheduleNotification("newbie", At(10, 0), "Welcome back", "Your table waits", "newbie");
  push->ScheduleNotificationWithPrefix("pet_feed_1", At(11, 0), "Pet", "Hungry", "pet");
  push->ScheduleNotificationWithPrefix("pet_feed_12", At(11, 0), "Pet", "Hungry", "pet");
  // This replaces the 11:00 entry of the same id although they are an hour apart, and goes to the
  // end of the list. The file thus holds newbie, pet_feed_12 and pet_feed_1, in that order.
  push->ScheduleNotificationWithPrefix("pet_feed_1", At(12, 0), "Pet", "Hungry", "pet", "extra");
  // A time that is not in the future is refused and not recorded.
  push->ScheduleNotification("late", At(9, 0), "Late", "Too late", "late");

  const auto file = File();
  ASSERT_TRUE(file.is_array());
  ASSERT_EQ(file.size(), 3u);
  std::string text;
  ASSERT_TRUE(engine::Folders::ReadFile(PushNotifications::FilePath(), text));
  // Only the start of the text is compared, which fixes the order of the fields, the native id
  // written as a string and a local time without an offset.
  EXPECT_EQ(text.rfind(R"([{"id":"newbie","nativeId":"1","time":"2026-03-10T10:00:00","type":"newbie","extraData":""},)", 0), 0u)
      << text;
  EXPECT_EQ(file[2]["id"], "pet_feed_1");
  EXPECT_EQ(file[2]["time"], "2026-03-10T12:00:00");
  // The platform holds as many notifications as the file, so neither the replaced entry nor the
  // refused one is left pending there.
  EXPECT_EQ(platform::LocalNotifications::pending().size(), 3u);

  // Ids are compared whole: pet 1's notification goes, pet 12's stays.
  push->UnScheduleAndDeleteNotificationByPrefix("pet_feed_1");
  ASSERT_EQ(push->scheduledNotifications().size(), 2u);
  EXPECT_EQ(push->scheduledNotifications()[1].id, "pet_feed_12");
  EXPECT_EQ(platform::LocalNotifications::pending().size(), 2u);

  // The app is closed; it starts again at exactly 10:00: the newbie entry counts as past, is
  // reported and leaves the file; the retention statistic sees it first.
  Stop();
  // The reset drops the pending notifications and also the clock, which is why the clock is
  // installed again. With nothing pending, the receipt checked below must come from the entry read
  // from the file.
  platform::LocalNotifications::ResetForTests();
  platform::LocalNotifications::SetClockForTests([this] { return now.ToUniversalTime().ClockSeconds(); });
  // The time moves before Start, because InitEvents compares the file's entries with the clock.
  now = At(10, 0);
  Start();
  EXPECT_TRUE(statistics->Has("local_push_visit|18_hours_retention||"));
  // An entry found past at the start is reported with its own id in the third part; one that fires
  // while the app runs carries its native id there, such as "1".
  EXPECT_TRUE(statistics->Has("local_push_receive|newbie|newbie|"));
  ASSERT_EQ(push->scheduledNotifications().size(), 1u);
  EXPECT_EQ(File().size(), 1u);
  EXPECT_TRUE(push->is18HoursRetentionStatisticSended());
}

TEST_F(PushNotificationsTest, ALocalNotificationFiresAtItsTimeWhileTheAppRuns) {
  Start();
  std::vector<Vorl::Notifications::NotificationData> clicks;
  push->onPushClicked.Add([&](const auto& data) { clicks.push_back(data); });
  push->ScheduleNotification("energy", At(9, 30), "Energy", "Full again", "energy");
  // Frames alone fire nothing: the clock still stands at 9:00, half an hour before the
  // notification.
  Step(3);
  EXPECT_TRUE(platform::LocalNotifications::shown().empty());
  now = At(9, 30);
  Step();
  ASSERT_EQ(platform::LocalNotifications::shown().size(), 1u);
  EXPECT_EQ(platform::LocalNotifications::shown()[0], "Energy\nFull again");
  EXPECT_TRUE(statistics->Has("local_push_receive|energy|1|"));
  EXPECT_TRUE(push->scheduledNotifications().empty());
  // Showing a notification is a receipt and not a click, so the handler must not have been called.
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PushNotificationsTest, TapsRaiseTheClickAndTheirStatistics) {
  Start();
  push->ScheduleNotification("league", At(10, 0), "League", "Ends soon", "league");
  // A copy is taken because the notification is used again as the launch intent.
  const auto pendingNote = platform::LocalNotifications::pending().at(0);

  // The app started again by a tap on the local notification: reported with an empty native id.
  platform::LocalNotifications::SetLastIntentForTests(pendingNote);
  std::vector<Vorl::Notifications::NotificationData> clicks;
  Start();
  push->onPushClicked.Add([&](const auto& data) { clicks.push_back(data); });
  // Start has already called InitEvents before a handler could be added, so it is called once
  // more; exactly one click must reach the handler.
  push->InitEvents();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].at("type"), "league");
  EXPECT_EQ(clicks[0].at("is_offline"), "true");
  EXPECT_TRUE(statistics->Has("local_push_visit|league||"));
  // The tapped entry leaves the schedule although its time, 10:00, has not come.
  EXPECT_TRUE(push->scheduledNotifications().empty());

  // A tapped remote push: the click and "remote_push_visit"; the list is not touched.
  push->ScheduleNotification("league", At(10, 0), "League", "Ends soon", "league");
  push->InitializePush(true);
  Step(2);
  platform::PushMessaging::Deliver({"m-7", {{"type", "gift"}, {"user", "42"}}, true, true});
  Step(2);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1].at("user"), "42");
  EXPECT_TRUE(statistics->Has("remote_push_visit|gift|m-7|"));
  EXPECT_EQ(push->scheduledNotifications().size(), 1u);

  LogCapture log;
  // A message without data is logged and dropped, so the count of clicks below stays at 2.
  platform::PushMessaging::Deliver({"m-8", {}, false, false});
  Step(2);
  EXPECT_TRUE(log.Contains("[PushNotifications] Got null notification data"));
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PushNotificationsTest, TheTokenIsSentOncePerRunAfterTheConnectionIsUp) {
  server = std::make_unique<sandbox::Sandbox>();
  sandbox::InstallShellRoutes(*server);
  // The server must be running before its base URL goes into the settings below.
  ASSERT_TRUE(server->Start());
  auto* boot = engine::SceneObject::Create("Boot");
  auto* settings = boot->MakeComponent<Vorl::Network::BackendConnectionSettings>();
  std::string error;
  ASSERT_TRUE(settings->LoadSettingsJson(
      R"({"defaultServerName":"Sandbox","requestTimeoutSeconds":2,"serversSettings":[{"name":"Sandbox","serverUrl":")" +
          server->baseUrl() + R"(","socketUrl":"ws://127.0.0.1:1/"}]})",
      &error))
      << error;
  auto* playerStats = boot->MakeComponent<Vorl::PlayerStats>();
  auto* backend = boot->MakeComponent<Vorl::Network::BackendConnection>();
  backend->SetupDependencies(playerStats);
  Step();

  // The space and the slash make the escaping visible, both in the request and in the search of
  // the log.
  platform::PushMessaging::SetToken("tok en/1");
  LogCapture log;
  Start(backend);
  push->InitializePush(false);
  Step(5);
  EXPECT_EQ(engine::Preferences::GetString("pushToken"), "tok en/1");
  EXPECT_TRUE(statistics->Has("send_notification_token||available|"));
  // The token is already stored and reported as available, but no request may leave before the
  // connection is up.
  EXPECT_EQ(server->RequestCount("api/user/notificationToken"), 0);

  // The state is set before the event is raised, so a listener that looks at the connection finds
  // it connected.
  backend->SetCurrentState(Vorl::Network::BackendConnection::State::Connected);
  backend->onConnected.Invoke();
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server->RequestCount("api/user/notificationToken") == 1; }, 600));
  const auto request = server->LastRequest("api/user/notificationToken");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->Query("token").value_or(""), engine::WebRequest::EscapeURL("tok en/1"));

  // A refreshed token is kept for the next run, not sent again in this one.
  platform::PushMessaging::RefreshToken("second");
  Step(5);
  // A second connection after the refresh gives the component a chance to send again, and the 30
  // frames leave time for such a request to show up in the count.
  backend->onConnected.Invoke();
  Step(30);
  EXPECT_EQ(engine::Preferences::GetString("pushToken"), "second");
  EXPECT_EQ(server->RequestCount("api/user/notificationToken"), 1);
  // Tokens must stay out of the log: neither the first one, plain or escaped, nor the refreshed
  // one may appear in a line.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find("tok en/1"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok%20en"), std::string::npos) << line;
    EXPECT_EQ(line.find("second"), std::string::npos) << line;
  }
}

TEST_F(PushNotificationsTest, ThePopupRestLastsADayFromItsStart) {
  Start();
  EXPECT_FALSE(push->IsIOSPopupsCooldownActive());
  push->iOSPopupsCooldownStart();
  EXPECT_TRUE(push->IsIOSPopupsCooldownActive());
  // 24 * 60 * 60 + 1 is 86401 seconds, one second past the full day.
  now = now.AddSeconds(24 * 60 * 60 + 1);
  EXPECT_FALSE(push->IsIOSPopupsCooldownActive());
}

// A run may start the app on a device whose player switched its notifications off: the app asks
// for them (the server's ask and the messages' banner show) instead of counting them allowed.
TEST(NotificationsSwitch, ARunStartedWithNotificationsOffFindsThemOff) {
  setenv("VORL_NOTIFICATIONS_OFF", "1", 1);
  // The switch is read at the start: an earlier test of this process has started them already.
  platform::LocalNotifications::ResetForTests();
  EXPECT_FALSE(platform::LocalNotifications::AreNotificationsEnabled());
  EXPECT_FALSE(Vorl::Notifications::PushNotificationAvailability::ArePushNotificationsAvailable());
  // The variable is removed before the reset, since the reset makes the switch be read anew; later
  // tests then find notifications on.
  unsetenv("VORL_NOTIFICATIONS_OFF");
  platform::LocalNotifications::ResetForTests();
  EXPECT_TRUE(platform::LocalNotifications::AreNotificationsEnabled());
}

}  // namespace
}  // namespace vorltest
