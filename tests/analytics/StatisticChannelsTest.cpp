/*
 * Follows an event from the Statistic calls through the channels behind them: the event logger,
 * which writes lines to a pending pack on disk, the crash reporter, and the recorder that stands
 * last. Lines() reads the pack back as JSON, while recorder->events shows what later channels
 * received. The channel fields come from a fake environment that has to be in place before events
 * are sent. The plain tests at the end cover the pure conversions and key tables, which need no
 * logger.
 */
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/AnalyticsLauncher.h"
#include "analytics/ChannelUtils.h"
#include "analytics/CrashlyticsSender.h"
#include "analytics/ErrorsKeys.h"
#include "analytics/FirebaseLauncher.h"
#include "analytics/GrafanaChannel.h"
#include "analytics/LogKeys.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/PerformanceRecords.h"
#include "engine/loop/Scene.h"
#include "platform/CrashReporter.h"

using Vorl::ChannelUtils;
using Vorl::Statistic;
using Vorl::StatisticData;

namespace {

class StatisticChannelsTest : public vorltest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    platform::CrashReporter::ResetForTests();
    // The profile facts behind the expected fields: user id 4242, sex, age 17 and league 3. The
    // network is code 4, which shows up as "gg".
    ChannelUtils::SetEnvironment({[] { return std::optional<ChannelUtils::ProfileFacts>({4242, true, 17, 3, false}); },
                                  [] { return ChannelUtils::Socnet{4, "Google"}; }, nullptr,
                                  [] { return std::string("1.2.3"); }});
    Vorl::MerovintEventLogger::Settings s;
    s.Uri = "http://127.0.0.1:1/";  // never reached: uploads are not part of these tests
    s.Domain = "t";
    s.AutoFlushTimeout = 0;
    s.MaxPackSize = 1000;
    logger = engine::SceneObject::Create("Logger")->MakeComponent<Vorl::MerovintEventLogger>(s);
  }
  void TearDown() override {
    ChannelUtils::SetEnvironment({});
    // Waits for pending writes so that none lands after the test. This needs a live logger, so a
    // test that destroys it must put a new one in `logger`.
    logger->storage()->persistentStorage().WaitForWrites();
    AnalyticsTest::TearDown();
  }
  // The event lines of the pending pack.
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> out;
    std::string text;
    // Writes finish in the background; reading without this wait could miss the latest events.
    logger->storage()->persistentStorage().WaitForWrites();
    // An unreadable pack gives an empty list, so "no events" and "no pack yet" look alike to the
    // caller.
    if (!logger->storage()->persistentStorage().Read(logger->storage()->pendingPackId(), text)) return out;
    // Takes only text closed by a newline, one JSON array per event. Element 0 is the name, 2
    // holds the event fields and 3 the extra data.
    for (size_t s = 0, e; (e = text.find('\n', s)) != std::string::npos; s = e + 1)
      out.push_back(nlohmann::json::parse(text.substr(s, e - s)));
    return out;
  }
  static std::vector<std::string> Names(const nlohmann::json& object) {
    std::vector<std::string> names;
    for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
    return names;
  }
  Vorl::MerovintEventLogger* logger = nullptr;
};

TEST_F(StatisticChannelsTest, EventLineCarriesCallerFieldsFirstThenTheChannelFields) {
  // The first map goes into element 2 together with count, val, plc and ref; the second goes into
  // element 3 with the user and device fields.
  Statistic::Send("click_button", 2, "change_sex", "confirmation", "r", StatisticData{{"mine", 7}},
                  StatisticData{{"extra", "x"}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const auto& line = lines[0];
  // The logger's Domain "t" and two underscores are put before the key.
  EXPECT_EQ(line[0], "t__click_button");
  // nlohmann sorts object members; compare the text order instead.
  const std::string text = line.dump();
  (void)text;
  std::string raw;
  logger->storage()->persistentStorage().Read(logger->storage()->pendingPackId(), raw);
  // Searches for the quoted key with its colon, so that "val" cannot match inside a longer key or
  // a value.
  const auto keysAt = [&](const char* k) { return raw.find(std::string("\"") + k + "\":"); };
  const char* order[] = {"mine", "count", "app", "dev", "cvn", "plt", "sex", "age", "league", "val", "plc", "ref", "bundle",
                         "extra", "reg_", "user_id_", "bundle_", "region_", "device_", "device_uid_", "screen_", "memory_"};
  // Comparing neighbours proves the whole order. "mine" and "extra" each lead their own map,
  // because the caller's fields are written before the channel's.
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(keysAt(order[i - 1]), keysAt(order[i])) << order[i];
  EXPECT_EQ(line[2]["count"], 2);
  EXPECT_EQ(line[2]["plt"], "gg");
  EXPECT_EQ(line[2]["sex"], 1);
  // A category, not years: 17 falls into 16 to 19, which is category 1.
  EXPECT_EQ(line[2]["age"], 1);
  EXPECT_EQ(line[2]["league"], 3);
  EXPECT_EQ(line[2]["cvn"], "1.2.3");
  EXPECT_EQ(line[3]["user_id_"], "4242");
  EXPECT_EQ(line[3]["device_uid_"], ChannelUtils::deviceUid());
}

TEST_F(StatisticChannelsTest, ACallerKeyThatCollidesIsRenamedAndEveryChannelStillGetsTheEvent) {
  // Both maps use a key the channel also writes. The channel's value keeps the name and the
  // caller's moves to one with "caller_" in front, so neither is lost.
  Statistic::Send("k", 1, "v", "p", "r", StatisticData{{"val", "caller's"}}, StatisticData{{"user_id_", "x"}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][2]["val"], "v");
  EXPECT_EQ(lines[0][2]["caller_val"], "caller's");
  EXPECT_EQ(lines[0][3]["caller_user_id_"], "x");
  ASSERT_EQ(recorder->events.size(), 1u);  // the channel after the event logger got it too
}

TEST_F(StatisticChannelsTest, EachChannelGetsItsOwnCopyOfTheMaps) {
  // The event logger adds its own fields to the map it receives. With a shared map the recorder,
  // which comes later, would see more than this one key.
  StatisticData keys{{"a", 1}};
  Statistic::Send("k", 1, "", "", "", keys, std::nullopt);
  ASSERT_EQ(recorder->events.size(), 1u);
  ASSERT_TRUE(recorder->events[0].keys);
  EXPECT_EQ(recorder->events[0].keys->size(), 1u);  // nothing the event logger added
  // An absent map stays absent; it does not turn into an empty one.
  EXPECT_FALSE(recorder->events[0].data.has_value());
}

TEST_F(StatisticChannelsTest, ErrorsAreCutAndNamedAfterTheirKey) {
  // The value (600) and the caller's field (700) are both over the limit, and each is cut to 500
  // on its own.
  Statistic::SendError(Vorl::ErrorsKeys::noInternet, std::string(600, 'e'), StatisticData{{"error", std::string(700, 'x')}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0][0], "t__3error_no_internet");
  EXPECT_EQ(lines[0][2]["val"].get<std::string>().size(), 500u);
  EXPECT_EQ(lines[0][2]["error"].get<std::string>().size(), 500u);
  // Off: nothing at all.
  Statistic::enabledErrorsLogging = false;
  Statistic::SendError("x", "y");
  // Lines() rereads the same pack, so the first error is still there; a size of 1 means nothing
  // was added.
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(StatisticChannelsTest, PerformanceBecomesTimeAndFpsEventsInWholeUnits) {
  // Both values are cut, not rounded: 1.2345 s is 1234.5 ms and becomes 1234, and 57.9 becomes 57.
  Statistic::SendPerformance({{"screen_loading_time_Lobby", 0, 1.2345f}}, {{"avg_fps", 57.9f}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0][0], "t__time_perf");
  EXPECT_EQ(lines[0][2]["val"], "screen_loading_time_Lobby");
  EXPECT_EQ(lines[0][3]["time"], 1234);
  EXPECT_EQ(lines[1][0], "t__fps_perf");
  EXPECT_EQ(lines[1][3]["fps"], 57);
}

TEST_F(StatisticChannelsTest, DevelopmentBuildSendsOnlyWhenTheConfigurationAllows) {
  Statistic::SetDevelopmentBuildForTests(true);
  Statistic::Send("a");
  Statistic::SendError("e", "v");
  // Probability 1 rules out chance as the reason why nothing is sent.
  Statistic::SendWithProb("p", 1.0f);
  EXPECT_TRUE(recorder->events.empty());
  EXPECT_TRUE(recorder->errors.empty());
  // Only this setting changes between the two sends of "a", so the one recorded event is the
  // second.
  Statistic::enableDebugBuildStatistics = true;
  Statistic::Send("a");
  EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(StatisticChannelsTest, SendWithProbabilityZeroNeverSendsAndOneAlwaysDoes) {
  for (int i = 0; i < 50; ++i) Statistic::SendWithProb("p0", 0.0f);
  for (int i = 0; i < 50; ++i) Statistic::SendWithProb("p1", 1.0f);
  // Exactly 0 + 50: zero has to lose each draw and one has to win each, with nothing left to luck.
  EXPECT_EQ(recorder->events.size(), 50u);
}

TEST_F(StatisticChannelsTest, CrashReporterChannelWritesOnlyOnceTheReporterIsAvailable) {
  auto* sender = Vorl::CrashlyticsSender::instance();
  Statistic::Send("before");
  EXPECT_TRUE(platform::CrashReporter::messages().empty());
  // The event sent earlier is not queued for this moment: afterwards there is one message, and it
  // is "after".
  sender->OnFirebaseAvailable();
  Statistic::Send("after", "v", "p");
  auto messages = platform::CrashReporter::messages();
  ASSERT_EQ(messages.size(), 1u);
  auto line = nlohmann::json::parse(messages[0]);
  EXPECT_EQ(line[0], "crashlytics__after");
  EXPECT_EQ(line[2]["val"], "v");
  // Unlike the event logger's lines, these carry no count.
  EXPECT_FALSE(line[2].contains("count"));
  Vorl::CrashlyticsSender::SetCustomKey("currentScreen", "LobbyScreen");
  EXPECT_EQ(Vorl::CrashlyticsSender::GetCustomKey("currentScreen"), "LobbyScreen");
  Vorl::CrashlyticsSender::SetEnabled(false);
  Statistic::Send("off");
  EXPECT_EQ(platform::CrashReporter::messages().size(), 1u);
  // The switch is static and not tied to the fixture, so leaving it off would silence the channel
  // for later tests.
  Vorl::CrashlyticsSender::SetEnabled(true);
}

TEST_F(StatisticChannelsTest, NoEventLoggerLogsAnErrorAndTheNextChannelStillGetsIt) {
  // The step lets the destruction take effect before the next event looks for a logger.
  engine::SceneObject::Destroy(logger->sceneObject());
  Step();
  vorltest::LogCapture log;
  Statistic::Send("k");
  EXPECT_TRUE(log.Contains("Cant find merovint event logger"));
  EXPECT_EQ(recorder->events.size(), 1u);
  // The fixture's tear-down needs a logger.
  Vorl::MerovintEventLogger::Settings s;
  s.Domain = "t";
  s.AutoFlushTimeout = 0;
  // Also replaces the member's pointer to the destroyed logger, which Lines() would otherwise
  // follow.
  logger = engine::SceneObject::Create("Logger")->MakeComponent<Vorl::MerovintEventLogger>(s);
  // A logger made later is the one written to.
  Statistic::Send("after");
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().dump().find("after"), std::string::npos) << lines.back().dump();
}

struct AgeCase {
  int age;
  int category;
};
TEST(ChannelUtilsTest, AgeCategories) {
  // The ages sit on both sides of the borders: 15 and 16 split 0 from 1, 19 and 20 split 1 from 2.
  // From 52 to 56 a category spans two years (52 and 53 are 10, 54 and 55 are 11), and from 96 on
  // it stays at 22.
  for (const auto& c : {AgeCase{0, 0}, {15, 0}, {16, 1}, {17, 1}, {19, 1}, {20, 2}, {52, 10}, {53, 10}, {54, 11},
                        {55, 11}, {56, 12}, {95, 21}, {96, 22}, {120, 22}})
    EXPECT_EQ(ChannelUtils::AgeCategoryOf(c.age), c.category) << c.age;
}

TEST(ChannelUtilsTest, DeviceIdsAndProviderCodes) {
  EXPECT_EQ(ChannelUtils::DeviceUidFrom("0123abcd-EF"), "0123abcd-EF");
  const std::string hashed = ChannelUtils::DeviceUidFrom("device:with spaces");
  // Two underscores plus 32 characters, whatever the length of the input.
  EXPECT_EQ(hashed.size(), 34u);
  EXPECT_EQ(hashed.substr(0, 2), "__");
  // An id with allowed characters is kept up to 100 long; one more and it is hashed.
  EXPECT_EQ(ChannelUtils::DeviceUidFrom(std::string(101, 'a')).substr(0, 2), "__");
  EXPECT_EQ(ChannelUtils::DeviceUidFrom(std::string(100, 'a')), std::string(100, 'a'));
  EXPECT_EQ(ChannelUtils::SocnetCodeOf(1), "vk");
  EXPECT_EQ(ChannelUtils::SocnetCodeOf(7), "auth");
  EXPECT_EQ(ChannelUtils::SocnetCodeOf(0), "");
}

TEST(ChannelUtilsTest, UserIdWithoutProfileFallsBackToThePreferenceThenZero) {
  // There is no fixture here, so the test itself clears the environment and the preference, and
  // deletes the key again at the end.
  ChannelUtils::SetEnvironment({});
  engine::Preferences::DeleteKey("userId");
  EXPECT_EQ(ChannelUtils::userId(), "0");
  engine::Preferences::SetString("userId", "77");
  EXPECT_EQ(ChannelUtils::userId(), "77");
  engine::Preferences::DeleteKey("userId");
  // 0 is also the category of ages up to 15, so it does not tell a missing profile from a young
  // player.
  EXPECT_EQ(ChannelUtils::ageCategory(), 0);
  EXPECT_EQ(ChannelUtils::gender(), 0);
}

TEST(KeyTablesTest, EntriesAndSharedValues) {
  // Pins the table sizes: adding or removing an entry means changing these numbers too.
  EXPECT_EQ(Vorl::LogKeys::kEntryCount, 350);
  EXPECT_EQ(Vorl::ErrorsKeys::kEntryCount, 55);
  EXPECT_STREQ(Vorl::LogKeys::roomOpen, "room_enter");
  EXPECT_STREQ(Vorl::LogKeys::universalScreenOpen, "screen_open");
  // Two names share one text, so their events cannot be told apart by key.
  EXPECT_STREQ(Vorl::LogKeys::genAvatarsRandomButtonClick, Vorl::LogKeys::genAvatarsFilterButtonClick);
  EXPECT_STREQ(Vorl::LogKeys::relationsSettingsButtonClick, "progress_relations_screen_button_click");
  EXPECT_STREQ(Vorl::ErrorsKeys::purchasesSuperVipSalePacksError, Vorl::ErrorsKeys::purchasesSuperVipPacksError);
  EXPECT_STREQ(Vorl::ErrorsKeys::cantConnectSockets, "can_not_connect_sockets");
}

}  // namespace
