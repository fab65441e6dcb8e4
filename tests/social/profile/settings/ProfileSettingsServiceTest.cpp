// The server-described profile settings against the sandbox: the model built at an options load
// and at module updates, and a saved switch applied at once and put back when the save fails.
#include "net/records/FruitRouletteRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/ModulesController.h"
#include "net/backend/BackendTestSupport.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/ProfileSettingsController.h"
#include "social/profile/ProfileSettingsService.h"
#include "social/profile/settings/ProfileSettingsModel.h"

namespace {

using namespace backend_test;
using namespace Vorl;
using Config::ProfileSettingsPageType;
using Config::ProfileSettingsType;

// Three pages; the element 21 sits on two, the first in page order is the one looked up. The last
// page, an element id and a widget kind are numbers the client does not name.
const char* kPages = R"([
  {"id":1,"settingGroups":[{"id":7,"title":"Chat","hint":"In rooms","options":[
      {"id":2,"type":1,"name":"Translate","value":"true"},
      {"id":21,"type":1,"name":"Roulette","value":"1"},
      {"id":13,"type":0,"name":"Unnamed","value":"x"}]}]},
  {"id":3,"settingGroups":[{"id":9,"title":"Look","hint":"","options":[
      {"id":21,"type":1,"name":"Roulette again","value":"0"}]}]},
  {"id":8,"settingGroups":[{"id":11,"title":"Later","hint":"","options":[{"id":40,"type":5,"name":"New kind","value":"1"}]}]}])";

// Drives the service in two separate steps: a Load helper changes the module configuration, and
// only Initialize or a hand-raised onModulesUpdated makes the service read it. Saves go to the
// sandbox server, whose records in profiles show what was sent.
class ProfileSettingsServiceTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    sandbox::InstallProfileRoutes(server, profiles, player);
    Config::ModulesConfig::instance().Setup();
    controller.SetupDependencies(backend);
    service.SetupDependencies(&controller, &modules);
  }
  void TearDown() override {
    service.Clear();
    // ModulesConfig is one instance for the whole process, so the modules the tests turn on are
    // turned off again; the next test would otherwise begin with these pages.
    Config::ModulesConfig::instance().DisableModules({"user_profile", "fruit_roulette"});
    BackendTest::TearDown();
  }
  static void LoadModule(const std::string& key, bool enabled, const std::string& json) {
    Config::ModulesConfig::instance().UpdateModules({{key, enabled, {json}}});
  }
  // Wraps the page array in the record's "settings" field; an empty string gives a record with no
  // such field at all.
  static void LoadProfileModule(const std::string& pages, bool enabled = true) {
    LoadModule("user_profile", enabled, pages.empty() ? "{}" : R"({"settings":)" + pages + "}");
  }
  // True means that either callback came within 600 steps, not that the save succeeded; completed
  // and failed tell which. They are not cleared here, so a test that needs a fresh value resets
  // them first.
  bool SaveEnds(ProfileSettingsType id, bool value) {
    bool ended = false;
    service.SetSettingValue(id, value, [&] { ended = completed = true; }, [&] { ended = true; failed = true; });
    return engine::Engine::StepUntil([&] { return ended; }, 600);
  }

  sandbox::ProfileWorld profiles;
  sandbox::PlayerWorld player;
  Config::ModulesController modules;
  ProfileSettingsController controller;
  ProfileSettingsService service;
  bool completed = false, failed = false;
};

TEST_F(ProfileSettingsServiceTest, TheOptionsLoadBuildsPagesInServerOrderAndLooksUpTheFirstMatch) {
  LoadProfileModule(kPages, false);
  service.Initialize();
  EXPECT_FALSE(service.isActive());
  EXPECT_EQ(service.GetModel(), nullptr) << "a disabled module builds nothing";

  LoadProfileModule(kPages);
  service.Initialize();
  ASSERT_TRUE(service.isSettingsAvailable());
  ASSERT_NE(service.GetModel(), nullptr);
  ASSERT_EQ(service.GetModel()->pages.Count(), 3) << "kinds the client does not name keep the module readable";
  EXPECT_EQ(service.GetModel()->GetAllGroups().size(), 3u);
  // Element 21 is in group 7 of page 1 with "1" and in group 9 of page 3 with "0"; the lookup
  // stops at page 1.
  auto roulette = service.GetSetting(ProfileSettingsType::FruitRouletteNotifications);
  ASSERT_TRUE(roulette);
  EXPECT_EQ(roulette->pageId, ProfileSettingsPageType::Communication) << "the first page's element";
  EXPECT_EQ(roulette->groupId, 7);
  auto unnamed = service.GetSetting(static_cast<ProfileSettingsType>(13));
  ASSERT_TRUE(unnamed) << "an id the client does not name stays in the model";
  EXPECT_EQ(unnamed->value, "x");
  EXPECT_FALSE(service.GetSetting(ProfileSettingsType::AutoTranslation)->GetValueAsBool()) << "only \"1\" is on";
  EXPECT_EQ(service.GetPage(ProfileSettingsPageType::Notifications), nullptr);

  // Without a "settings" list the model is empty and the pages are not offered.
  LoadProfileModule("");
  service.Initialize();
  EXPECT_FALSE(service.isSettingsAvailable());
  // Unlike with the disabled module, a model exists here, only without pages, so a non-null
  // pointer does not mean that there are settings to offer.
  ASSERT_NE(service.GetModel(), nullptr);
  EXPECT_EQ(service.GetModel()->pages.Count(), 0);
}

TEST_F(ProfileSettingsServiceTest, OnlyAUserProfileUpdateWithPagesReplacesThemInOneReset) {
  LoadProfileModule(kPages);
  service.Initialize();
  int resets = 0;
  // Subscribed before any update, so the count of 1 further down also shows that an update refills
  // this same collection and does not replace it with a new one.
  auto sub = service.GetModel()->pages.SubscribeToReset([&](const auto&) { ++resets; });
  // Kept to compare identity: a page rebuilt with equal contents would already count as a change.
  auto before = service.GetPage(ProfileSettingsPageType::Decor);

  LoadProfileModule(R"([{"id":3,"settingGroups":[]}])");
  // The configuration already holds the shorter list, but the event names another module, so the
  // service must go by the name and leave its pages alone.
  modules.onModulesUpdated.Invoke({"fruit_roulette"});
  EXPECT_EQ(service.GetPage(ProfileSettingsPageType::Decor), before) << "another module's update changes nothing";
  LoadProfileModule("");
  modules.onModulesUpdated.Invoke({"user_profile"});
  EXPECT_EQ(service.GetPage(ProfileSettingsPageType::Decor), before) << "a record without pages keeps the old ones";
  EXPECT_EQ(resets, 0);

  LoadProfileModule(R"([{"id":3,"settingGroups":[]}])");
  modules.onModulesUpdated.Invoke({"user_profile"});
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(service.GetModel()->pages.Count(), 1);
  EXPECT_EQ(service.GetPage(ProfileSettingsPageType::Communication), nullptr);
  sub->Dispose();
}

TEST_F(ProfileSettingsServiceTest, ASaveAppliesAtOnceAndAFailedOnePutsBackTheValueItReplaced) {
  LoadModule("fruit_roulette", true, R"({"isShowNotifications":true})");
  LoadProfileModule(kPages);
  service.Initialize();
  std::vector<ProfileSettingsPageType> changed;
  // Notes the page of each change notice. The checks below rely on one notice per save, failed or
  // not: one entry after the first save, two after the second.
  auto sub = service.GetModel()->pages.SubscribeToElementChanged(
      [&](const ProfileSettingsModel::PagePtr& page, int) { changed.push_back(page->id); });

  // Off, sent as "0", also turns the roulette's notices off at once; the other page's twin keeps its value.
  auto roulette = service.GetSetting(ProfileSettingsType::FruitRouletteNotifications);
  service.SetSettingValue(ProfileSettingsType::FruitRouletteNotifications, false, [&] { completed = true; }, {});
  // No step has run since the call, so the value was set inside it; the pointer looked up earlier
  // shows it because the element is changed in place.
  EXPECT_EQ(roulette->value, "0") << "applied before the answer";
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed; }, 600));
  ASSERT_EQ(profiles.settingsSaves.size(), 1u);
  // The ids are sent as strings, and the group is that of the first match, 7, not the twin's 9.
  EXPECT_EQ(profiles.settingsSaves[0], (nlohmann::json{{"groupId", "7"}, {"settingId", "21"}, {"value", "0"}}));
  EXPECT_FALSE(GameConfig::ModuleConfig<Config::FruitRouletteConfig>()->isShowNotifications);
  EXPECT_EQ(changed, std::vector<ProfileSettingsPageType>{ProfileSettingsPageType::Communication});
  EXPECT_EQ(service.GetPage(ProfileSettingsPageType::Decor)->groups[0]->settings[0]->value, "0");

  // A failed save restores "0" and leaves the roulette's flag as it was.
  profiles.failing = {"api/settings/save"};
  completed = false;
  // The switch leaves "0" for the new value at once and returns to "0" when the save fails.
  ASSERT_TRUE(SaveEnds(ProfileSettingsType::FruitRouletteNotifications, true));
  EXPECT_TRUE(failed);
  EXPECT_EQ(roulette->value, "0");
  EXPECT_FALSE(GameConfig::ModuleConfig<Config::FruitRouletteConfig>()->isShowNotifications);
  EXPECT_EQ(changed.size(), 2u) << "the failure redraws the page too";

  // A server "true" reads as off; switched on and off again it is saved as "0".
  profiles.failing.clear();
  // The element starts as "true", yet the switch writes in its own form: the last save carries
  // "0", not "false".
  ASSERT_TRUE(SaveEnds(ProfileSettingsType::AutoTranslation, true));
  ASSERT_TRUE(SaveEnds(ProfileSettingsType::AutoTranslation, false));
  EXPECT_EQ(profiles.settingsSaves.back()["value"], "0");

  // An unknown id sends nothing and calls neither callback.
  const size_t saves = profiles.settingsSaves.size();
  completed = failed = false;
  service.SetSettingValue(ProfileSettingsType::RoomBackground, true, [&] { completed = true; }, [&] { failed = true; });
  // There is no callback to wait for, so a fixed 30 steps give a stray request or callback time to
  // appear.
  engine::Engine::Step(30);
  EXPECT_FALSE(completed || failed);
  EXPECT_EQ(profiles.settingsSaves.size(), saves);
  sub->Dispose();
}

}  // namespace
