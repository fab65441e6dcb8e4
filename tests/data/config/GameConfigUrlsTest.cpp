/*
 * Checks how GameConfig turns URL templates into image addresses and how its record accessors
 * follow the modules that were sent. The templates come from two places: fields set directly on
 * the GameConfig component, and JSON payloads handed to the ModulesConfig singleton. A test loads
 * these first and then calls the builders, which read the templates and the pinned density bucket
 * to produce a string. The singleton and the bucket are shared between tests, so the fixture
 * resets them on both sides of a test. The later tests cover lookups, clearing of offers and the
 * merge of a daily task update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/ModuleConfigStandIns.h"
#include "data/config/ModulesConfig.h"
#include "net/records/LeaguesClansRecords.h"
#include "support/TestSupport.h"

namespace {

using Vorl::GameConfig;
using Vorl::MedalSize;
using Vorl::ProductSize;
using Vorl::Config::Module;

class GameConfigUrlsTest : public vorltest::EngineTest {
 protected:
  // The base set-up runs first and the base tear-down runs last, so the modules and the scene
  // object are handled while the base environment is up. The modules are reset before the
  // component is created, so a record left by an earlier test can't reach it.
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    // Pins the density bucket, so the expected strings can contain "xhdpi" whatever display the
    // test machine has.
    GameConfig::SetResolutionForTests("xhdpi");
  }
  void TearDown() override {
    modules.Reset();
    GameConfig::SetResolutionForTests("");
    EngineTest::TearDown();
  }
  // Each entry is a module name, its flag and a list of JSON payloads. Here a payload list holds
  // one JSON text, from which the typed record is read.
  void Modules(const std::vector<Module>& list) { modules.UpdateModules(list); }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  // Raw pointer that the fixture doesn't delete: the component belongs to the scene object made in
  // SetUp.
  GameConfig* config = nullptr;
};

// One row of a table test. The call is stored as a function, so builders with different arguments
// fit in one table and run only in the loop, after the test has loaded its templates.
struct UrlCase {
  const char* name;
  std::function<std::string(const GameConfig&)> build;
  std::string expected;
};

TEST_F(GameConfigUrlsTest, BuildersFillEveryPlaceholder) {
  // The product id stands twice in this template, so a builder that replaced just the first match
  // would fail: product 1 must give "1/1.png".
  config->ostrelProductSizedImageTemplate = "p/{size}/{resolution}/{productId}/{productId}.png";
  // Used by the overload that takes a sex. Product 16 with sex 1 becomes "16_male", and {ext} is
  // filled with the density bucket, which gives "p/16_male.xhdpi".
  config->ostrelProductImageTemplate = "p/{productId}_{sex}.{ext}";
  // The xhdpi field is set because that is the pinned bucket; the cup template itself has no
  // resolution placeholder.
  config->leagueCupUrlTemplates.xhdpi = "cup/{leagueId}/{leagueId}";
  config->bottleUrlPaths.xhdpi = "b/{bottleId}";
  // Read by GetBottleImageUrl without an argument, which yields "b/4" from bottleUrlPaths. The
  // overload with an id goes to the unique_bottle module instead and yields "u/xhdpi/full/9".
  config->bottleId = 4;
  // The type of event_contest and of pets ends up as a suffix on certain product ids: 63 becomes
  // "63_4" and 57 becomes "57_2". The roomBackgrounds entry is present but its template is empty,
  // which is a different case from an absent entry such as the one for loot boxes.
  Modules({{"event_contest", true, {R"({"type":4})"}},
           {"pets", true, {R"({"type":2})"}},
           {"unique_bottle", true, {R"({"urlTemplate":"u/{resolution}/{type}/{id}"})"}},
           {"profile_background", true, {R"({"urlTemplate":"bg/{resolution}/{type}_{id}","animatedUrlTemplate":"a/{resolution}/{type}_{id}"})"}},
           {"path_templates", true, {R"({"dialogBackgrounds":{"urlTemplate":"d/{resolution}/{type}_{id}"},
              "achievementMedalsPathTemplates":{"urlTemplate":"m/{size}/{resolution}/{type}/{level}"},
              "emoticons":{"urlTemplate":"e/{resolution}/{id}"}, "roomBackgrounds":{"urlTemplate":""}})"}},
           {"truth_or_dare", true, {R"({"competition":{"rankTemplate":"r/{size}/{resolution}/{id}"}})"}}});
  // Builders that return an optional are unwrapped with value_or("none"), so a missing value can
  // be told from an empty string; the others answer "" when they have no template. Two rows are
  // easy to misread. The medal call passes 3 and then 12, and the template
  // m/{size}/{resolution}/{type}/{level} gives "12/3", so the first argument is the level. The
  // dialog preview template has no {size}, so "big/xhdpi" goes in where {resolution} stood.
  const std::vector<UrlCase> cases = {
      {"event currency carries the event variant", [](auto& c) { return c.GetProductImageUrl(63, ProductSize::big); },
       "p/big/xhdpi/63_4/63_4.png"},
      {"pet food carries the pets variant", [](auto& c) { return c.GetProductImageUrl(57, ProductSize::small); },
       "p/small/xhdpi/57_2/57_2.png"},
      {"other products bare", [](auto& c) { return c.GetProductImageUrl(1, ProductSize::middle); }, "p/middle/xhdpi/1/1.png"},
      {"gendered product", [](auto& c) { return c.GetProductImageUrl(16, 1); }, "p/16_male.xhdpi"},
      {"league cup by density", [](auto& c) { return c.GetLeagueCupImageUrl(7); }, "cup/7/7"},
      {"bottle by id", [](auto& c) { return c.GetBottleImageUrl(9); }, "u/xhdpi/full/9"},
      {"bottle of the options", [](auto& c) { return c.GetBottleImageUrl(); }, "b/4"},
      {"background", [](auto& c) { return c.GetBackgroundImageUrl(5); }, "bg/xhdpi/bg_5"},
      {"background pattern", [](auto& c) { return c.GetBackgroundPatternImageUrl(5); }, "bg/xhdpi/pattern_5"},
      {"animated background keeps its resolution placeholder", [](auto& c) { return c.GetAnimatedBackgroundImageUrl(5); },
       "a/{resolution}/animated_5"},
      {"dialog preview puts size and bucket in the resolution",
       [](auto& c) { return c.GetDialogsBgPreviewUrl("7", ProductSize::big).value_or("none"); }, "d/big/xhdpi/preview_7"},
      {"medal", [](auto& c) { return c.GetAchievementMedalsImageUrl(3, 12, MedalSize::tiny); }, "m/tiny/xhdpi/12/3"},
      {"emoticon", [](auto& c) { return c.GetEmoticonImageUrl("smile").value_or("none"); }, "e/xhdpi/smile"},
      {"an empty template counts as missing", [](auto& c) { return c.GetRoomBackgroundImageUrl("1").value_or("none"); },
       "none"},
      {"missing entry", [](auto& c) { return c.GetRetroStoreLootBoxImageUrl("1"); }, ""},
      {"truth-or-dare rank", [](auto& c) { return c.GetToDCompetitionRankIconUrl(2, "big"); }, "r/big/xhdpi/2"},
      {"truth-or-dare without images template", [](auto& c) { return c.GetToDImageUrl("1"); }, ""},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed name tells which row it
  // was.
  for (const auto& c : cases) EXPECT_EQ(c.build(*config), c.expected) << c.name;
}

// No module is loaded and no template field is set before the table runs, so a builder has to cope
// with an absent record as well as an unset field. Callers can therefore ask before the
// configuration has arrived.
TEST_F(GameConfigUrlsTest, BuildersWithoutTheirRecordAnswerEmpty) {
  const std::vector<UrlCase> cases = {
      {"bottle", [](auto& c) { return c.GetBottleImageUrl(1); }, ""},
      {"background", [](auto& c) { return c.GetBackgroundImageUrl(1); }, ""},
      {"animated background", [](auto& c) { return c.GetAnimatedBackgroundImageUrl(1); }, ""},
      {"dating avatar", [](auto& c) { return c.GetDatingRoutesGirlAvatarImageUrl("ann"); }, ""},
      {"dating sprite", [](auto& c) { return c.GetDatingRoutesRemoteSpritePrefabImageUrl("ann"); }, ""},
      {"dating gallery", [](auto& c) { return c.GetDatingRoutesGalleryPhotoUrl("1"); }, ""},
      {"story photo", [](auto& c) { return c.GetStgPhotoImageUrl("1", "big"); }, ""},
      {"clan cup", [](auto& c) { return c.GetClanLeagueCupImageUrl(1); }, ""},
      {"product", [](auto& c) { return c.GetProductImageUrl(1, ProductSize::big); }, ""},
      {"emoticon", [](auto& c) { return c.GetEmoticonImageUrl("1").value_or("none"); }, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.build(*config), c.expected) << c.name;
  // A record may be present in part. With just the avatar template set, the avatar address
  // resolves while the gallery still answers an empty string.
  Modules({{"dating_routes", true, {R"({"girlAvatarTemplate":"g/{resolution}/{name}"})"}}});
  EXPECT_EQ(config->GetDatingRoutesGirlAvatarImageUrl("ann"), "g/xhdpi/ann");
  EXPECT_EQ(config->GetDatingRoutesGalleryPhotoUrl("1"), "") << "no photo gallery";
}

TEST_F(GameConfigUrlsTest, RecordLookups) {
  // Without a record the answer is false.
  EXPECT_FALSE(config->chatImageEnabled());
  Modules({{"chat_image", true, {R"({"isEnabled":false})"}}});
  EXPECT_FALSE(config->chatImageEnabled()) << "the record's switch, not the module flag";
  // The opposite mix of the step before: module flag false, isEnabled true. Both mixes are needed,
  // since one alone could also pass if the two switches were combined with "and" or "or".
  Modules({{"chat_image", false, {R"({"isEnabled":true})"}}});
  EXPECT_TRUE(config->chatImageEnabled());
  EXPECT_FALSE(config->isNeedShowVipPromoDialog());
  Modules({{"vip_subscription", true, {R"({"isNeedShowPromoDialog":true})"}}});
  EXPECT_TRUE(config->isNeedShowVipPromoDialog());
  // This accessor hands out a pointer, and it is null when no record was loaded, so callers have
  // to check it.
  EXPECT_EQ(config->aboutSettings(), nullptr);
  Vorl::LeagueConfig bronze;
  bronze.leagueId = 3;
  bronze.name = "Bronze";
  config->leaguesConfig.push_back(bronze);
  Vorl::LeagueConfig next;
  next.leagueId = 4;
  config->leaguesConfig.push_back(next);
  ASSERT_NE(config->GetLeagueConfig(4), nullptr);
  // The result is the address of the element inside leaguesConfig, not a copy, so a later
  // push_back can leave it dangling. Id 4 sits at index 1, which shows that the search goes by
  // leagueId and not by position.
  EXPECT_EQ(config->GetLeagueConfig(4), &config->leaguesConfig[1]);
  EXPECT_EQ(config->GetLeagueConfig(5), nullptr);
  // With no text loaded the built-in English name is returned; once products_name_coins has a
  // text, that text takes its place.
  EXPECT_EQ(GameConfig::GetProductName(1), "Coins");
  Vorl::LocalizationData::instance().LoadStrings({{"products_name_coins", "Монеты"}});
  EXPECT_EQ(GameConfig::GetProductName(1), "Монеты");
  Vorl::LocalizationData::SetInstance(nullptr);  // loading merges, so only a new table forgets the text
}

TEST_F(GameConfigUrlsTest, ClearingDisabledOffers) {
  // An empty JSON object is enough to make a record exist, so the null results below come from the
  // Clear calls and not from missing data.
  Modules({{"value_offer", true, {"{}"}}, {"event_contest_single_offer", true, {"{}"}},
           {"event_contest_multiple_offer", true, {"{}"}}, {"dating_routes", true, {"{}"}},
           {"popups", true, {R"({"datingSim":{"lockPopups":true}})"}},
           {"rich_effects", true, {R"({"delayTime":1,"offersConfig":{}})"}}});
  config->ClearValueOffer();
  EXPECT_FALSE(config->valueOfferEnabled());
  config->ClearEventContestOffer();
  EXPECT_EQ(config->eventContestSingleOfferConfig(), nullptr);
  EXPECT_EQ(config->eventContestMultipleOfferConfig(), nullptr);
  // Clears two places: the dating routes record and the datingSim part of the popups record. The
  // popups record itself stays, as the dereference below relies on it.
  config->ClearDatingRoutes();
  EXPECT_EQ(config->datingRoutesConfig(), nullptr);
  EXPECT_EQ(config->popupsConfig()->datingSim, nullptr);
  config->ClearRichEffectsOffer();
  ASSERT_NE(config->richEffectsConfig(), nullptr) << "the container stays";
  EXPECT_EQ(config->richEffectsConfig()->offersConfig, nullptr);
}

// The update is matched by task id and not by position: its single entry is at index 0 but has
// taskId 2, so it must change tasks[1] and leave tasks[0] alone.
TEST_F(GameConfigUrlsTest, DailyTaskUpdateCopiesTheShortStatus) {
  Modules({{"daily_quests", true, {R"({"tasks_data":[{"id":1,"total_stages":3},{"id":2}],"finish_time":5})"}}});
  Vorl::Config::DailyTaskConfigShort update;
  update.finishTime = 99;
  update.availableDailyTasks = 2;
  update.tasksShorts.push_back({});
  update.tasksShorts.back().taskId = 2;
  update.tasksShorts.back().enabled = true;
  update.tasksShorts.back().completedStages = 1;
  config->UpdateDailyTaskConfig(update);
  // Fetched after the update, and kept in a local because the tasks reference below points into
  // it.
  auto record = config->dailyTaskConfig();
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->tasks);
  const auto& tasks = *record->tasks;
  // The size is asserted before indexing, so a lost task ends the test instead of reading past the
  // end.
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(record->finishTime, 99u);
  EXPECT_EQ(record->availableDailyTasks, 2);
  EXPECT_EQ(tasks[0]->totalStages, 3) << "a task without counterpart keeps its values";
  EXPECT_TRUE(tasks[1]->enabled);
  EXPECT_EQ(tasks[1]->completedStages, 1);
}

}  // namespace
