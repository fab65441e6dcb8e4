// The lobby notices of the season pass and the event: when each is on, and the occasion it names,
// read from the configuration the options bring and from the controllers of the record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "net/backend/ServerTime.h"
#include "notifications/LazyNotificationController.h"
#include "progress/events/EventContestController.h"
#include "support/TestSupport.h"

namespace vorltest::notifications {
namespace {

using namespace Vorl;

constexpr uint64_t kNow = 1'800'000'000;
constexpr int64_t kHour = 3600;

class LazyNoticeProvidersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    Network::ServerTime::Initialize(kNow);
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().Reset();
    engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  }
  void TearDown() override {
    providers.clear();
    game.reset();
    Config::ModulesConfig::instance().Reset();
    EngineTest::TearDown();
  }
  static void Modules(std::vector<Config::Module> modules) { Config::ModulesConfig::instance().UpdateModules(modules); }
  static std::string Pass(int64_t endsIn) {
    return R"({"seasonInfo":{"seasonId":3,"endTime":)" + std::to_string(static_cast<int64_t>(kNow) + endsIn) + R"(},"finishInfo":{}})";
  }
  // The event of type 5 with a box of 50 and a progress point 7 of 80, ending `endsIn` from now.
  static std::string Event(bool progressive, uint64_t endsIn) {
    return std::string(R"({"name":"Autumn","type":5,"eventBoxes":[{"type":1,"cost":{"count":50,"id":63}}],"isProgressiveQuest":)") +
           (progressive ? "true" : "false") + R"(,"endTime":)" + std::to_string(kNow + endsIn) +
           R"(,"progressReward":{"rewards":[{"id":6,"needPoints":10,"isReceived":true},{"id":7,"needPoints":80}]}})";
  }
  // Builds and activates the ten providers, as each options load does.
  void Activate() {
    providers = MakeLazyNotificationProviders(game.get());
    for (auto& p : providers) p->Activate();
  }
  BaseLazyNotificationProvider& Provider(const std::string& type) {
    for (auto& p : providers)
      if (p->type() == type) return *p;
    ADD_FAILURE() << "no provider " << type;
    return *providers.front();
  }
  // "off", or "on <sourceId>".
  std::string State(const std::string& type) {
    BaseLazyNotificationProvider& p = Provider(type);
    return p.active ? "on " + std::to_string(p.notification.sourceId) : "off";
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::vector<std::unique_ptr<BaseLazyNotificationProvider>> providers;
};

TEST_F(LazyNoticeProvidersTest, TenProvidersInTheirOrder) {
  Activate();
  std::vector<std::string> types;
  for (auto& p : providers) types.push_back(p->type());
  const std::vector<std::string> expected = {
      "LazyNotificationProviderLeaguePrize",   "LazyNotificationProviderLeagueEndsSoon",   "LazyNotificationProviderClanLeaguePrize",
      "LazyNotificationProviderClanLeagueEndsSoon", "LazyNotificationProviderNewVorlPass", "LazyNotificationProviderVorlPassPrize",
      "LazyNotificationProviderVorlPassEndsSoon", "LazyNotificationProviderEventNew",        "LazyNotificationProviderEventPrize",
      "LazyNotificationProviderEventEndsSoon"};
  EXPECT_EQ(types, expected);
  // Without any state every notice stays off.
  for (auto& p : providers) EXPECT_FALSE(p->active) << p->type();
}

// The polled notices of the pass and the event, at the edges of their windows.
TEST_F(LazyNoticeProvidersTest, PolledNoticesFollowTheirWindows) {
  struct Row {
    const char* name;
    bool pass;
    int64_t passEndsIn;
    bool event;
    uint64_t eventEndsIn;
    int seenEventType;  // the started dialog's mark
    const char *newPass, *passEnds, *newEvent, *eventEnds;
  };
  const std::vector<Row> rows = {
      {"nothing configured", false, 0, false, 0, 0, "off", "off", "off", "off"},
      {"a season with more than three days left", true, 73 * kHour, false, 0, 0, "on 3", "off", "off", "off"},
      {"a season inside its last three days", true, 71 * kHour, false, 0, 0, "on 3", "on 3", "off", "off"},
      {"a season that has ended", true, -kHour, false, 0, 0, "on 3", "off", "off", "off"},
      {"an event with two days and more left, never announced", false, 0, true, 49 * kHour, 0, "off", "off", "on 5", "off"},
      {"an event inside its last two days", false, 0, true, 47 * kHour, 0, "off", "off", "on 5", "on 5"},
      {"an event whose start was announced", false, 0, true, 47 * kHour, 5, "off", "off", "off", "on 5"},
      {"a former event's announcement", false, 0, true, 47 * kHour, 4, "off", "off", "on 5", "on 5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Config::ModulesConfig::instance().Reset();
    game = std::make_unique<Game>();
    std::vector<Config::Module> modules;
    if (r.pass) modules.push_back({"vorl_pass", true, {Pass(r.passEndsIn)}});
    if (r.event) modules.push_back({"event_contest", true, {Event(false, r.eventEndsIn)}});
    Modules(modules);
    engine::Preferences::SetInt(EventContestController::kStartedDialogShownKey, r.seenEventType);
    Activate();
    EXPECT_EQ(State("LazyNotificationProviderNewVorlPass"), r.newPass);
    EXPECT_EQ(State("LazyNotificationProviderVorlPassEndsSoon"), r.passEnds);
    EXPECT_EQ(State("LazyNotificationProviderEventNew"), r.newEvent);
    EXPECT_EQ(State("LazyNotificationProviderEventEndsSoon"), r.eventEnds);
    providers.clear();
  }
}

// The event's prize notice is decided at each change of the currency, not at activation; its
// occasion is the first point the currency reaches, within the event's type.
TEST_F(LazyNoticeProvidersTest, TheEventPrizeFollowsTheCurrency) {
  struct Row {
    const char* name;
    bool progressive;
    int64_t currency;
    const char* state;
  };
  const std::vector<Row> rows = {
      {"too little for the box", false, 49, "off"},
      {"exactly the box's cost", false, 50, "on 49999"},
      {"a progress point reached", true, 80, "on 50007"},
      {"only a received point reached, but the box", true, 60, "on 49999"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Config::ModulesConfig::instance().Reset();
    game = std::make_unique<Game>();
    Modules({{"event_contest", true, {Event(r.progressive, 10 * kHour)}}});
    game->eventContestController->SetCurrency(static_cast<uint64_t>(r.currency));  // heard by nobody yet
    Activate();
    EXPECT_EQ(State("LazyNotificationProviderEventPrize"), "off") << "nothing is decided at activation";
    game->eventContestController->SetCurrency(static_cast<uint64_t>(r.currency));
    EXPECT_EQ(State("LazyNotificationProviderEventPrize"), r.state);
    providers.clear();
  }
}

// A provider that outlives its controller (the record goes in its own order at exit) leaves the
// controller's event alone, and a deactivated one hears nothing more.
TEST_F(LazyNoticeProvidersTest, APrizeNoticeLeavesItsControllerSafely) {
  Modules({{"event_contest", true, {Event(false, 10 * kHour)}}});
  Activate();
  Provider("LazyNotificationProviderEventPrize").Deactivate();
  game->eventContestController->SetCurrency(500);
  EXPECT_EQ(State("LazyNotificationProviderEventPrize"), "off");
  Provider("LazyNotificationProviderEventPrize").Activate();
  game->eventContestController->SetCurrency(500);
  // The box is paid for, and the occasion names the first point the currency reaches.
  EXPECT_EQ(State("LazyNotificationProviderEventPrize"), "on 50007");
  game->eventContestController.reset();
  providers.clear();
}

}  // namespace
}  // namespace vorltest::notifications
