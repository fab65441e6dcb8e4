// The local notification catalogue in a pinned time zone (Europe/Berlin, where the clocks go
// forward on 2026-03-29 at 02:00): the fire-time rules, which notifications the start-up check
// schedules, their texts, the 1,200 s rule against doubles and the replacing forms.
#include <gtest/gtest.h>

#include "app/shell/LocalizationData.h"
#include "app/shell/PushNotifications.h"
#include "app/shell/VorlNotifications.h"
#include "core/utils/text/DateTime.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/EventContestConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModulesConfig.h"
#include "net/records/NoviceBonusRecords.h"
#include "net/records/PetRecords.h"
#include "net/records/SaveTheGirlRecords.h"
#include "data/player/ContestStats.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Folders.h"
#include "engine/device/LocalTimeZone.h"
#include "net/backend/ServerTime.h"
#include "platform/LocalNotifications.h"
#include "support/TestSupport.h"

namespace vorltest {
namespace {

using Vorl::VorlNotifications;
using Vorl::Notifications::PushNotifications;
using Vorl::Utils::DateTime;
using Vorl::Utils::DateTimeKind;

DateTime Local(int month, int day, int hour, int minute, int second = 0) {
  return DateTime::FromCivil(2026, month, day, hour, minute, second, DateTimeKind::Local);
}

std::string Text(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d", t.month(), t.day(), t.hour(), t.minute(), t.second());
  return text;
}

class VorlNotificationsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::LocalTimeZone::SetForTests("Europe/Berlin");
    std::remove(PushNotifications::FilePath().c_str());
    SetNow(Local(3, 10, 12, 0));
    // The server's clock agrees with the device's unless a test says otherwise.
    Vorl::Network::ServerTime::Initialize(static_cast<uint64_t>(UnixNow()));
    PushNotifications::SetClockForTests([this] { return now; });
    platform::LocalNotifications::ResetForTests();
    platform::LocalNotifications::SetClockForTests([this] { return now.ToUniversalTime().ClockSeconds(); });
    Vorl::Config::ModulesConfig::instance().Setup();
    Vorl::Config::ModulesConfig::instance().Reset();
    VorlNotifications::enableOfflineNotifications = true;
    VorlNotifications::SetRandomMinutesForTests(nullptr);
    auto* boot = engine::SceneObject::Create("Boot");
    player = boot->MakeComponent<Vorl::PlayerStats>();
    config = boot->MakeComponent<Vorl::GameConfig>();
    push = boot->MakeComponent<PushNotifications>();
    push->verboseLogging = false;
    push->SetupDependencies(nullptr);
    push->InitEvents();
  }
  void TearDown() override {
    VorlNotifications::enableOfflineNotifications = true;
    VorlNotifications::SetRandomMinutesForTests(nullptr);
    Vorl::Config::ModulesConfig::instance().Reset();
    Vorl::Shell::LocalizationData::ResetForTests();
    PushNotifications::SetClockForTests(nullptr);
    platform::LocalNotifications::ResetForTests();
    std::remove(PushNotifications::FilePath().c_str());
    EngineTest::TearDown();
    engine::LocalTimeZone::SetForTests("");
  }
  void SetNow(const DateTime& local) { now = local; }
  int64_t UnixNow() const { return now.ToUniversalTime().ClockSeconds(); }

  // The scheduled entry of an id, as "MM-DD hh:mm:ss", or "none".
  std::string At(const std::string& id) const {
    for (const auto& n : push->scheduledNotifications())
      if (n.id == id) return Text(n.time);
    return "none";
  }
  size_t Count(const std::string& id) const {
    size_t count = 0;
    for (const auto& n : push->scheduledNotifications()) count += n.id == id;
    return count;
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& n : push->scheduledNotifications()) ids.push_back(n.id);
    return ids;
  }
  const platform::LocalNotifications::Notification* Shown(const std::string& id) const {
    static platform::LocalNotifications::Notification found;
    for (const auto& n : platform::LocalNotifications::pending()) {
      if (n.intentData.find("\"___Id\":\"" + id + "\"") == std::string::npos) continue;
      found = n;
      return &found;
    }
    return nullptr;
  }
  template <class T>
  void Module(std::shared_ptr<T> record, bool enabled = true) {
    auto* module = Vorl::Config::ModulesConfig::instance().GetModule<T>();
    ASSERT_TRUE(module);
    module->Setup(std::move(record), enabled);
  }
  void ActiveLeague(double expire) {
    player->league()._intStatus = static_cast<int32_t>(Vorl::LeagueStatus::active);
    player->league().expire = expire;
  }

  DateTime now;
  Vorl::PlayerStats* player = nullptr;
  Vorl::GameConfig* config = nullptr;
  PushNotifications* push = nullptr;
};

TEST_F(VorlNotificationsTest, MorningRuleOnTheLocalClockAcrossTheSpringChange) {
  struct Case {
    const char* name;
    DateTime now;
    int64_t delay;
    const char* expected;
  };
  const Case cases[] = {
      {"03:00 moves to 10:00", Local(3, 10, 2, 0), 3600, "03-10 10:00:00"},
      {"09:59 moves to 10:00", Local(3, 10, 9, 0), 59 * 60, "03-10 10:00:00"},
      {"10:00 stays", Local(3, 10, 9, 0), 3600, "03-10 10:00:00"},
      {"afternoon stays", Local(3, 10, 12, 0), 3 * 3600, "03-10 15:00:00"},
      {"past morning time moves to a later 10:00", Local(3, 10, 9, 30), -8 * 3600, "03-10 10:00:00"},
      // 18 real hours from 20:00 CET cross the change: 15:00 CEST, not 14:00.
      {"18 h across the change", Local(3, 28, 20, 0), 64800, "03-29 15:00:00"},
      // 18 h from noon CET is 07:00 CEST, moved to 10:00 of that day.
      {"18 h into the changed morning", Local(3, 28, 12, 0), 64800, "03-29 10:00:00"},
      // The autumn change: 26 h from 20:00 CEST on 24 October is 21:00 CET on the 25th.
      {"26 h across the autumn change", Local(10, 24, 20, 0), 26 * 3600, "10-25 21:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.now);
    EXPECT_EQ(Text(VorlNotifications::MorningRule(c.delay)), c.expected);
  }
}

TEST_F(VorlNotificationsTest, DayWindowAndRandomMorningRules) {
  struct Case {
    DateTime in;
    const char* expected;
  };
  for (const Case& c : {Case{Local(3, 10, 7, 30), "03-10 10:30:00"}, Case{Local(3, 10, 9, 0), "03-10 10:00:00"},
                        Case{Local(3, 10, 10, 0), "03-10 10:00:00"}, Case{Local(3, 10, 21, 59), "03-10 21:59:00"},
                        Case{Local(3, 10, 22, 15), "03-11 10:15:00"}, Case{Local(3, 10, 23, 59), "03-11 11:59:00"},
                        // Wall-clock hours, also over the night the clocks go forward.
                        Case{Local(3, 28, 23, 0), "03-29 11:00:00"}}) {
    SCOPED_TRACE(Text(c.in));
    EXPECT_EQ(Text(VorlNotifications::DayWindowRule(c.in)), c.expected);
  }

  // A pet fed by 06:00 waits to a time from 10:00 to 13:00; a later time is kept.
  SetNow(Local(3, 10, 1, 0));
  EXPECT_EQ(Text(VorlNotifications::RandomMorningRule(5 * 3600, 0)), "03-10 10:00:00");
  EXPECT_EQ(Text(VorlNotifications::RandomMorningRule(5 * 3600, 180)), "03-10 13:00:00");
  EXPECT_EQ(Text(VorlNotifications::RandomMorningRule(11 * 3600, 180)), "03-10 12:00:00");
  Vorl::Config::Pet pet;
  pet.subtype = 7;
  pet.type = 3;
  pet.name = "Mia";
  Module(std::make_shared<Vorl::Config::PetsConfig>());
  for (int i = 0; i < 20; ++i) {
    VorlNotifications::CheckPetFeedNotification(pet, 5 * 3600);
    const auto fire = push->scheduledNotifications().back().time;
    EXPECT_GE(fire, Local(3, 10, 10, 0));
    EXPECT_LE(fire, Local(3, 10, 13, 0));
  }
  // The replacing form leaves one entry per pet.
  EXPECT_EQ(Count("pet_feed_notification_7"), 1u);
}

TEST_F(VorlNotificationsTest, StartupScheduleByStateAndSwitch) {
  player->isNewPlayer = true;
  ActiveLeague(1800);  // less than an hour: "league" lies in the past and is refused
  auto contest = std::make_shared<Vorl::Contest>();
  contest->finishTime = static_cast<uint64_t>(UnixNow() + 5 * 3600);
  player->contestStats().contest = contest;
  player->leftTimeForFreeSpin = static_cast<uint64_t>(UnixNow() + 2 * 3600);
  config->freeNoviceBonusEnabled = true;
  config->freeNoviceBonusConfig = std::make_shared<Vorl::Config::FreeNoviceBonusConfig>();
  config->freeNoviceBonusConfig->pushTime = Local(3, 10, 23, 10).ToUniversalTime().ClockSeconds();
  auto event = std::make_shared<Vorl::EventContestConfig>();
  event->name = "Spring Ball";
  event->endTime = static_cast<uint64_t>(UnixNow() + 60 * 3600);
  event->x2PushTime = static_cast<uint64_t>(UnixNow() + 4 * 3600);
  event->helix = std::make_shared<Vorl::Config::HelixConfig>();
  event->helix->nextTryFree = 1800;
  Module(event);

  // Offline notifications off: the newbie notification only.
  VorlNotifications::enableOfflineNotifications = false;
  VorlNotifications::CheckStartupNotificationsSchedule();
  EXPECT_EQ(Ids(), std::vector<std::string>{"newbie"});

  VorlNotifications::enableOfflineNotifications = true;
  VorlNotifications::CheckStartupNotificationsSchedule();
  struct Row {
    const char* id;
    const char* at;
  };
  for (const Row& row : {Row{"newbie", "03-11 10:00:00"}, Row{"free_novice_coins", "03-11 11:10:00"},
                         Row{"league", "none"}, Row{"league_prizes", "03-10 13:30:00"}, Row{"contest", "03-10 16:00:00"},
                         Row{"contest_prizes", "03-10 18:00:00"}, Row{"free_wheel_spin", "03-10 14:00:00"},
                         Row{"event_contest", "03-10 22:00:00"}, Row{"event_contest_x2_active", "03-10 16:00:00"},
                         Row{"helix_free_try_notification", "03-10 12:30:00"}}) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(At(row.id), row.at);
  }
  const auto* newbie = Shown("newbie");
  ASSERT_TRUE(newbie);
  EXPECT_EQ(newbie->text, "You received a gift!");
  EXPECT_NE(newbie->intentData.find("\"type\":\"newbie_gift\""), std::string::npos);
  const auto* eventShown = Shown("event_contest");
  ASSERT_TRUE(eventShown);
  EXPECT_EQ(eventShown->text, "The \"Spring Ball\" will end soon. Have time to collect all the awards.");
  const auto* wheel = Shown("free_wheel_spin");
  ASSERT_TRUE(wheel);
  EXPECT_NE(wheel->intentData.find("\"type\":\"wheel_fortune\""), std::string::npos);

  // An event ending within 50 hours gets no end notification; a passed x2 time none either.
  push->UnScheduleAndDeleteNotificationByPrefix("event_contest");
  push->UnScheduleAndDeleteNotificationByPrefix("event_contest_x2_active");
  event->endTime = static_cast<uint64_t>(UnixNow() + 49 * 3600);
  event->x2PushTime = static_cast<uint64_t>(UnixNow());
  VorlNotifications::CheckEventContestFinishNotification();
  VorlNotifications::CheckEventContestX2Notification();
  EXPECT_EQ(At("event_contest"), "none");
  EXPECT_EQ(At("event_contest_x2_active"), "none");
}

// The server's times are read on the server's clock, which here stands three years behind the
// device's: the reminders fall as far after the device's now as the times lie after the server's;
// a time already passed schedules nothing, and a full-energy reminder it replaces goes.
TEST_F(VorlNotificationsTest, ServerTimesAreReadOnTheServersClockAndNothingIsScheduledInThePast) {
  const int64_t server = UnixNow() - 3 * 365 * 86400;
  Vorl::Network::ServerTime::Initialize(static_cast<uint64_t>(server));
  Module(std::make_shared<Vorl::Config::SaveTheGirlConfig>());
  auto contest = std::make_shared<Vorl::Contest>();
  contest->finishTime = static_cast<uint64_t>(server + 5 * 3600);
  player->contestStats().contest = contest;
  auto event = std::make_shared<Vorl::EventContestConfig>();
  event->endTime = static_cast<uint64_t>(server + 60 * 3600);
  event->x2PushTime = static_cast<uint64_t>(server + 4 * 3600);
  Module(event);
  VorlNotifications::CheckEnergyNotification(server + 1800);
  VorlNotifications::CheckStartupNotificationsSchedule();
  struct Row {
    const char* id;
    const char* at;
  };
  for (const Row& row : {Row{VorlNotifications::energyMaxNotificationId, "03-10 12:30:00"}, Row{"contest", "03-10 16:00:00"},
                         Row{"contest_prizes", "03-10 18:00:00"}, Row{"event_contest", "03-10 22:00:00"},
                         Row{"event_contest_x2_active", "03-10 16:00:00"}, Row{"free_wheel_spin", "none"}}) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(At(row.id), row.at);
  }
  VorlNotifications::CheckEnergyNotification(server - 60);
  EXPECT_EQ(At(VorlNotifications::energyMaxNotificationId), "none") << "a full energy that has come already";
  for (const auto& n : platform::LocalNotifications::pending()) EXPECT_GT(n.fireTime, UnixNow()) << n.title;
}

TEST_F(VorlNotificationsTest, ARepeatedPushInitialisationDoublesNothing) {
  // As the start-up chain wires it: the whole schedule runs at every push initialisation.
  push->onInitialized.Add([] { VorlNotifications::CheckStartupNotificationsSchedule(); });
  SetNow(Local(3, 10, 17, 0));
  player->isNewPlayer = true;
  ActiveLeague(6 * 3600);
  push->InitializePush(true);
  ASSERT_EQ(At("newbie"), "03-11 11:00:00");
  ASSERT_EQ(At("league"), "03-10 22:00:00");

  // The push permission is granted 19 min 59 s and then 40 minutes later: the league's fixed end
  // keeps one entry (its remaining time is counted from each arrival), and the newbie reminder,
  // whose 18 hours would now end 40 minutes later, stays the one of the first check.
  struct Later {
    int minutes;
    int seconds;
    double expire;
  };
  for (const Later& s : {Later{19, 59, 6 * 3600 - 1199}, Later{40, 0, 6 * 3600 - 2400}}) {
    SetNow(Local(3, 10, 17, s.minutes, s.seconds));
    player->league().expire = s.expire;
    push->InitializePush(true);
  }
  EXPECT_EQ(Count("newbie"), 1u);
  EXPECT_EQ(At("newbie"), "03-11 11:00:00");
  EXPECT_EQ(Count("league"), 1u);
  EXPECT_EQ(Count("league_prizes"), 1u);

  // A league end that moved by 1,200 s is a new entry beside the old one.
  player->league().expire = 6 * 3600 - 2400 + 1200;
  VorlNotifications::CheckLeagueFinishNotification();
  EXPECT_EQ(Count("league"), 2u);
}

TEST_F(VorlNotificationsTest, TextsFollowSexAndDatingAudience) {
  Vorl::Shell::LocalizationData::instance().LoadStrings({{"notification_league_tour_finishing_female", "F"},
                                                         {"notification_league_tour_finishing_male", "M"},
                                                         {"ostrel_notification_dating_sim_gift_title", "G"},
                                                         {"ostrel_notification_dating_sim_gift_title_for_woman", "W"}});
  ActiveLeague(6 * 3600);
  struct Case {
    Vorl::Gender gender;
    const char* title;
  };
  for (const Case& c : {Case{Vorl::Gender::Male, "M"}, Case{Vorl::Gender::Female, "F"}, Case{Vorl::Gender::Unknown, "F"}}) {
    Vorl::PlayerStats::OwnProfile()->gender = c.gender;
    push->UnScheduleAndDeleteNotificationByPrefix("league");
    VorlNotifications::CheckLeagueFinishNotification();
    const auto* league = Shown("league");
    ASSERT_TRUE(league);
    EXPECT_EQ(league->title, c.title);
  }
  push->UnScheduleAndDeleteNotificationByPrefix("league");

  auto dating = std::make_shared<Vorl::Config::DatingRoutesConfig>();
  Module(dating);
  VorlNotifications::CheckDatingSimGiftNotification();
  ASSERT_TRUE(Shown(VorlNotifications::datingSimGiftNotificationId));
  EXPECT_EQ(Shown(VorlNotifications::datingSimGiftNotificationId)->title, "G");
  dating->isForWoman = true;
  VorlNotifications::CheckDatingSimGiftNotification();
  ASSERT_TRUE(Shown(VorlNotifications::datingSimGiftNotificationId));
  EXPECT_EQ(Shown(VorlNotifications::datingSimGiftNotificationId)->title, "W");
  VorlNotifications::CheckDatingSimVorlNotification(12);
  VorlNotifications::CheckDatingSimVorlNotification(15);
  VorlNotifications::CheckDatingSimLeagueNotification();
  EXPECT_EQ(Count(VorlNotifications::datingSimGiftNotificationId), 1u);
  EXPECT_EQ(Count(VorlNotifications::datingSimVorlNotificationId), 1u);
  const auto* vorl = Shown(VorlNotifications::datingSimVorlNotificationId);
  ASSERT_TRUE(vorl);
  EXPECT_EQ(vorl->text, "Do not forget to complete the task and vorl the 15 girls to receive a gift from Mira - her photo");
  EXPECT_EQ(At(VorlNotifications::datingSimGiftNotificationId), "03-10 15:00:00");
  EXPECT_EQ(At(VorlNotifications::datingSimLeagueNotificationId), "03-10 16:00:00");
  VorlNotifications::ClearDatingSimNotifications();
  EXPECT_TRUE(Ids().empty());

  // Dating routes switched off: nothing is scheduled.
  Module(dating, false);
  VorlNotifications::CheckDatingSimGiftNotification();
  EXPECT_TRUE(Ids().empty());
}

TEST_F(VorlNotificationsTest, EnergyAtItsUnixTimeAndHelixRefresh) {
  // Without the story module nothing is scheduled.
  const int64_t full = Local(3, 29, 4, 30).ToUniversalTime().ClockSeconds();
  VorlNotifications::CheckEnergyNotification(full);
  EXPECT_EQ(At(VorlNotifications::energyMaxNotificationId), "none");
  Module(std::make_shared<Vorl::Config::SaveTheGirlConfig>());
  VorlNotifications::CheckEnergyNotification(full);
  VorlNotifications::CheckEnergyNotification(full + 60);
  // No morning rule: 04:31 local after the change, replaced rather than doubled.
  EXPECT_EQ(At(VorlNotifications::energyMaxNotificationId), "03-29 04:31:00");
  EXPECT_EQ(Count(VorlNotifications::energyMaxNotificationId), 1u);
  VorlNotifications::ClearEnergyNotifications();
  EXPECT_EQ(At(VorlNotifications::energyMaxNotificationId), "none");

  auto event = std::make_shared<Vorl::EventContestConfig>();
  event->endTime = static_cast<uint64_t>(UnixNow() + 100 * 3600);
  event->helix = std::make_shared<Vorl::Config::HelixConfig>();
  Module(event);
  // The free try is available now: no reminder.
  VorlNotifications::CheckHelixFreeTryNotification();
  EXPECT_EQ(At(VorlNotifications::helixFreeTryNotificationId), "none");
  event->helix->nextTryFree = 3600;
  VorlNotifications::CheckHelixFreeTryNotification();
  event->helix->nextTryFree = 7200;
  VorlNotifications::UpdateHelixFreeTryNotification();
  EXPECT_EQ(At(VorlNotifications::helixFreeTryNotificationId), "03-10 14:00:00");
  EXPECT_EQ(Count(VorlNotifications::helixFreeTryNotificationId), 1u);
}

}  // namespace
}  // namespace vorltest
