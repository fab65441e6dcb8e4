// The facade's configuration answers read the module records as the server sends them: one row per
// module state (absent, off, on with the value that turns the slot on or off).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/config/ModulesConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "support/TestSupport.h"
#include "ui/facade/FacadeConfig.h"

namespace {

using Vorl::Config::Module;
namespace FacadeConfig = Vorl::UI::FacadeConfig;

// Every test starts and ends with an empty module configuration. ModulesConfig is a singleton that
// outlives the fixture, so records left by one test would otherwise answer the questions of the
// next. Tests load records through Modules() and then ask the free functions of FacadeConfig,
// which take no configuration argument and so find their records through that shared state.
class VorlUIConfigLinksTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The base set-up runs first, then Setup, then Reset, so that the test body begins with no
    // module loaded. Tests rely on that: the second one asks for values before it loads anything.
    modules.Setup();
    modules.Reset();
  }
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  // Replaces the whole configuration. UpdateModules on its own keeps modules that the new list
  // doesn't name, so without the Reset a row with an empty list would still see the modules of the
  // row before it and "absent" could not be tested.
  void Modules(const std::vector<Module>& list) {
    modules.Reset();
    modules.UpdateModules(list);
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
};

// Each row holds the records to load, the question to ask and the answer expected. In a record the
// middle value switches the module on or off and the last one carries its JSON. Off doesn't mean
// false for each slot: with truth_or_dare off the intro answer is false, while the play button
// override still answers true from the record.
TEST_F(VorlUIConfigLinksTest, SwitchesFollowTheirModules) {
  struct Row {
    const char* what;
    std::vector<Module> modules;
    // A std::function takes both the plain FacadeConfig functions and a lambda. The lambda is
    // needed for LockingDatingSimPopups, which returns a pointer, so its rows compare it with
    // nullptr to get a bool.
    std::function<bool()> slot;
    bool expected;
  };
  const std::vector<Row> rows = {
      {"no popups module: no trouble block", {}, FacadeConfig::HasTroubleNotice, false},
      {"trouble block", {{"popups", true, {R"({"trouble":{"isNeedShow":false}})"}}}, FacadeConfig::HasTroubleNotice, true},
      {"trouble not asked for", {{"popups", true, {R"({"trouble":{"isNeedShow":false}})"}}}, FacadeConfig::TroubleNoticeAtStartup, false},
      {"trouble asked for", {{"popups", true, {R"({"trouble":{"isNeedShow":true}})"}}}, FacadeConfig::TroubleNoticeAtStartup, true},
      {"stars prompt", {{"popups", true, {R"({"rateUs":{"popupType":0}})"}}}, FacadeConfig::RateUsIsEmoji, false},
      {"emoji prompt", {{"popups", true, {R"({"rateUs":{"popupType":1}})"}}}, FacadeConfig::RateUsIsEmoji, true},
      {"start popups off", {{"popups", true, {R"({"startConfig":{"enabled":false}})"}}}, FacadeConfig::StartPopupsEnabled, false},
      {"start popups on", {{"popups", true, {R"({"startConfig":{"enabled":true}})"}}}, FacadeConfig::StartPopupsEnabled, true},
      {"no trouble block at start-up", {{"popups", true, {R"({"rateUs":{}})"}}}, FacadeConfig::TroubleNoticeAtStartup, false},
      {"dating-sim popups not locked", {{"popups", true, {R"({"datingSim":{"lockPopups":false}})"}}},
       [] { return FacadeConfig::LockingDatingSimPopups() != nullptr; }, false},
      {"dating-sim popups locked", {{"popups", true, {R"({"datingSim":{"lockPopups":true}})"}}},
       [] { return FacadeConfig::LockingDatingSimPopups() != nullptr; }, true},
      {"no account module", {}, FacadeConfig::AccountLossWarning, false},
      {"account loss warning", {{"auth", true, {R"({"accountLossWarning":true})"}}}, FacadeConfig::AccountLossWarning, true},
      {"subscription module off", {{"vip_subscription", false, {R"({"isTrialAvailable":true})"}}}, FacadeConfig::VipSubscriptionEnabled, false},
      {"subscription module on", {{"vip_subscription", true, {R"({"isTrialAvailable":true})"}}}, FacadeConfig::VipSubscriptionEnabled, true},
      {"subscription design", {{"vip_subscription", true, {R"({"vipSubscriptionDesignType":0})"}}}, FacadeConfig::VipSubscriptionRedesign, false},
      {"subscription redesign", {{"vip_subscription", true, {R"({"vipSubscriptionDesignType":1})"}}}, FacadeConfig::VipSubscriptionRedesign, true},
      {"trial popup instead of the screen", {{"vip_subscription", true, {R"({"isShowTrialPopupInsteadOfScreen":true})"}}},
       FacadeConfig::VipSubscriptionTrialInsteadOfScreen, true},
      {"intro asked, module off", {{"truth_or_dare", false, {R"({"isNeedShowIntro":true})"}}}, FacadeConfig::TruthOrDareShowsIntro, false},
      {"intro asked", {{"truth_or_dare", true, {R"({"isNeedShowIntro":true})"}}}, FacadeConfig::TruthOrDareShowsIntro, true},
      {"play button override, module off", {{"truth_or_dare", false, {R"({"overridePlayButton":true})"}}}, FacadeConfig::TruthOrDareOverridesPlayButton, true},
      {"voice for novices, interface off", {{"voice_communication", true, {R"({"voiceInterfaceType":2,"isVoiceInterfaceEnable":false})"}}},
       FacadeConfig::VoiceForNovices, false},
      {"voice for novices", {{"voice_communication", true, {R"({"voiceInterfaceType":2,"isVoiceInterfaceEnable":true})"}}},
       FacadeConfig::VoiceForNovices, true},
      {"voice improve, module off", {{"voice_communication", false, {R"({"voiceInterfaceType":3})"}}}, FacadeConfig::VoiceForNovices, false},
      {"mini-games without games", {{"mini_games", true, {R"({"miniGames":[]})"}}}, FacadeConfig::MiniGamesWithGames, false},
      {"mini-games with a game", {{"mini_games", true, {R"({"miniGames":[{"gameType":"carrom"}]})"}}}, FacadeConfig::MiniGamesWithGames, true},
  };
  for (const Row& row : rows) {
    // Loading inside the loop makes the rows independent of their order.
    Modules(row.modules);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's text
    // tells which one failed.
    EXPECT_EQ(row.slot(), row.expected) << row.what;
  }
}

// Walks through several configurations in turn. Each Modules() call discards the one before, so a
// check belongs to the nearest load above it and can't be moved past the next.
TEST_F(VorlUIConfigLinksTest, ValuesAndListsComeFromTheRecords) {
  // With nothing loaded, records answer with a null pointer and single values with an empty
  // optional. Callers can so tell "not configured" from a configured false.
  EXPECT_EQ(FacadeConfig::RateUs(), nullptr);
  EXPECT_FALSE(FacadeConfig::VipSubscriptionTrialAvailable().has_value());
  EXPECT_FALSE(FacadeConfig::RedesignCarromMainScene().has_value());
  EXPECT_EQ(FacadeConfig::LockingDatingSimPopups(), nullptr);

  Modules({{"popups", true, {R"({"rateUs":{"isShowBySocket":true,"minVorlesCount":12,"cooldown":3600},
                                "datingSim":{"lockPopups":true,"popupList":[
                                  {"popupName":"a","questCompletedCount":1},
                                  {"popupName":"b","isImmediatelyShow":true,"questCompletedCount":2}]}})"}},
           {"vip_subscription", true, {R"({"isTrialAvailable":false})"}},
           {"redesign", true, {R"({"isCarromMainScene":true})"}},
           {"truth_or_dare", true, {R"({"isNeedShowIntro":true})"}}});
  const auto rateUs = FacadeConfig::RateUs();
  // The checks below dereference the record, so the test has to stop here if there is none.
  ASSERT_NE(rateUs, nullptr);
  EXPECT_TRUE(rateUs->isShowBySocket);
  EXPECT_EQ(rateUs->minVorlesCount, 12u);
  EXPECT_EQ(rateUs->cooldown, 3600);
  // Compared with an optional that holds false: an empty optional would not be equal to it, so
  // this proves that the value was read and not just missing.
  EXPECT_EQ(FacadeConfig::VipSubscriptionTrialAvailable(), std::optional<bool>(false));
  EXPECT_EQ(FacadeConfig::RedesignCarromMainScene(), std::optional<bool>(true));

  // Packs each popup into one string: its name, "!" if it shows immediately, then the quest count.
  // The second entry gives "b" + "!" + "2" = "b!2"; the first has no isImmediatelyShow in its JSON
  // and gives "a1", so a missing flag reads as false. The list is dereferenced unchecked, which
  // needs a loaded record with lockPopups set to true.
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& p : FacadeConfig::LockingDatingSimPopups()->popupList) out.push_back(p.popupName + (p.isImmediatelyShow ? "!" : "") + std::to_string(p.questCompletedCount));
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"a1", "b!2"}));

  // The intro shows once per load that asks for it.
  EXPECT_TRUE(FacadeConfig::TruthOrDareShowsIntro());
  // The loaded record still asks for the intro after this call, so the false answer that follows
  // comes from the mark set here and not from the configuration.
  FacadeConfig::TruthOrDareIntroShown();
  EXPECT_FALSE(FacadeConfig::TruthOrDareShowsIntro());

  // The season pass: its season while the module is on, the league-reward experiment from its record.
  EXPECT_FALSE(FacadeConfig::VorlPassSeasonId().has_value());
  Modules({{"vorl_pass", true, {R"({"seasonInfo":{"seasonId":7},"experimentInfo":{"isVorlPassLeagueReward":true}})"}}});
  EXPECT_EQ(FacadeConfig::VorlPassSeasonId(), std::optional<int32_t>(7));
  EXPECT_TRUE(FacadeConfig::VorlPassLeagueRewardExperiment());
  // The same season 7 as before, now in a module that is off: the season is withheld although the
  // record names it.
  Modules({{"vorl_pass", false, {R"({"seasonInfo":{"seasonId":7}})"}}});
  EXPECT_FALSE(FacadeConfig::VorlPassSeasonId().has_value());
  EXPECT_FALSE(FacadeConfig::CoinsSaleActive()) << "no configuration: no sale";

  // Redesign off: no answer, whatever the record says.
  Modules({{"redesign", false, {R"({"isCarromMainScene":true})"}}});
  EXPECT_FALSE(FacadeConfig::RedesignCarromMainScene().has_value());
}

}  // namespace
