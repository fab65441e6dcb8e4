// The profile screen's menu over the shipped definition: each button's row of infos follows its
// list source, made again at every value (a text, a status, a counter, an icon, and nothing for
// an empty list), a press raises the button's call line, and the provider's rows come from the
// player's products and guests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiElements.h"
#include "net/records/CompetitionRecords.h"
#include "net/records/ProductType.h"
#include "net/records/Profile.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/ProceduralBasicComponents.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataProviders.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralProfileMenu.h"

namespace {

using Vorl::Procedural::PProfileMenuButton;
using Info = PProfileMenuButton::ButtonInfoParams;
using Type = Info::InfoType;

class ProceduralProfileMenuTest : public vorltest::ProceduralBuilderFixture {};

TEST_F(ProceduralProfileMenuTest, AButtonsInfosFollowTheirListAndAPressRaisesItsCallLine) {
  Vorl::RX::ReactiveProperty<PProfileMenuButton::InfoList> rows{PProfileMenuButton::InfoList{
      {Type::icon, "", "", "static://Icons/ArrowIcon.png", "ProductChance"},
      {Type::text, "", "12", "", ""},
      {Type::status, "", "New!", "", ""},
      {Type::counter, "", "3", "", "ProfileInfoCounterMenuBg"}}};
  storage.ProvideData("DInventoryInfo", &rows);
  std::vector<std::string> opened;
  auto sub = router.Subscribe("gotoScreen", Vorl::Procedural::ProceduralEventRouter::SimpleHandler(
                                                [&](const std::string& p) { opened.push_back(p); }));
  controller->BuildScreen("ProfileInfo", hostRect);
  Step(3);
  auto* inventory = Find<PProfileMenuButton>("Inventory");
  ASSERT_NE(inventory, nullptr);
  ASSERT_NE(inventory->titleText(), nullptr);
  EXPECT_EQ(inventory->titleText()->text()->text(), "Inventory");
  const std::vector<std::string> kinds = [&] {
    std::vector<std::string> out;
    for (auto* info : inventory->infos()) out.push_back(info->ComponentClassName());
    return out;
  }();
  EXPECT_EQ(kinds, (std::vector<std::string>{"PImage", "PText", "PText", "PTextWithBack"}));
  ASSERT_EQ(inventory->infos().size(), 4u);
  EXPECT_EQ(dynamic_cast<Vorl::Procedural::PText*>(inventory->infos()[1])->text()->text(), "12");
  EXPECT_EQ(dynamic_cast<Vorl::Procedural::PTextWithBack*>(inventory->infos()[3])->shownText(), "3");

  // A new list makes the row again; an empty one leaves none.
  const size_t outstanding = builder()->pool()->outstandingCount();
  rows.SetValue({{Type::text, "", "7", "", ""}});
  ASSERT_EQ(inventory->infos().size(), 1u);
  EXPECT_EQ(builder()->pool()->outstandingCount(), outstanding - 3) << "the infos before went back to the pool";
  rows.SetValue({});
  EXPECT_TRUE(inventory->infos().empty());

  inventory->OnButtonPressed();
  EXPECT_EQ(opened, std::vector<std::string>{"Inventory"});
  controller->Reset();
  Step(2);
  EXPECT_EQ(builder()->pool()->outstandingCount(), 0);
}

TEST_F(ProceduralProfileMenuTest, TheProvidersRowsComeFromTheProductsAndTheNewGuests) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  Vorl::Procedural::ProfileInfoScreenDataProvider provider(&storage, player);
  provider.FillData();
  PProfileMenuButton::InfoList inventory, spins, guests;
  auto a = storage.SubscribeTo<PProfileMenuButton::InfoList>("DInventoryInfo", [&](const auto& v) { inventory = v; });
  auto b = storage.SubscribeTo<PProfileMenuButton::InfoList>("DSpinsInfo", [&](const auto& v) { spins = v; });
  auto c = storage.SubscribeTo<PProfileMenuButton::InfoList>("DGuestInfo", [&](const auto& v) { guests = v; });
  ASSERT_EQ(inventory.size(), 5u);
  EXPECT_EQ(inventory[0].type, Type::icon);
  EXPECT_EQ(inventory[0].imageUrl, Vorl::Procedural::ProfileInfoScreenDataProvider::CHANCES_URL);
  EXPECT_EQ(inventory[1].textValue, "0");
  EXPECT_EQ(inventory[2].textValue, "|");
  EXPECT_EQ(inventory[3].imageUrl, Vorl::Procedural::ProfileInfoScreenDataProvider::KICKS_URL);
  ASSERT_EQ(spins.size(), 1u);
  EXPECT_EQ(spins[0].textValue, "0 Spins");
  EXPECT_TRUE(guests.empty()) << "no new guests, no counter";
  provider.Dispose();
  EXPECT_TRUE(provider.provided().empty());
}

// The flags that follow the module registry: the pets row while the pets module is on with its
// record, the super-VIP flag true while the subscription module is off (so the subscription is
// not offered) and false while it is on.
TEST_F(ProceduralProfileMenuTest, TheModuleFlagsFollowTheModuleRegistry) {
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
  modules.Setup();
  Vorl::Procedural::ProfileInfoScreenDataProvider profileRows(&storage, nullptr);
  Vorl::Procedural::ProceduralDataProvider playerValues(&storage, nullptr);
  profileRows.FillData();
  playerValues.FillData();
  const struct {
    bool pets, subscriptions;
    bool petsShown, superVip;
  } cases[] = {
      {false, false, false, Vorl::Procedural::ProceduralDataProvider::kSuperVipActiveWithoutSubscriptionModule},
      {true, true, true, false},
      {true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pets) + std::to_string(c.subscriptions));
    modules.DisableModules({"pets", "vip_subscription"});
    std::vector<Vorl::Config::Module> on;
    if (c.pets) on.push_back({"pets", true, {"{}"}});
    if (c.subscriptions) on.push_back({"vip_subscription", true, {"{}"}});
    modules.UpdateModules(on);
    // A function source is asked at each subscription, as a component binding it at its start.
    const auto read = [&](const char* name) {
      std::optional<bool> value;
      auto once = storage.SubscribeTo<bool>(name, [&](const bool& v) { value = v; });
      return value;
    };
    EXPECT_EQ(read("DPetsEnabled"), std::optional<bool>(c.petsShown));
    EXPECT_EQ(read("DIsSuperVipActive"), std::optional<bool>(c.superVip));
  }
  modules.DisableModules({"pets", "vip_subscription"});
}

// The flags the features answer: off while the composition root gave no answer, else as the
// feature says at each subscription.
TEST_F(ProceduralProfileMenuTest, TheFeatureFlagsAskTheFeaturesAndAreOffWithoutThem) {
  bool contest = true, voice = false, mentors = true, loveHouse = true;
  for (const bool wired : {false, true}) {
    SCOPED_TRACE(wired);
    Vorl::Procedural::ProceduralDataSourceStorage own;
    Vorl::Procedural::ProfileInfoScreenDataProvider profileRows(&own, nullptr);
    Vorl::Procedural::ProceduralDataProvider playerValues(&own, nullptr);
    if (wired) {
      Vorl::Procedural::ProceduralFeatureFlags flags;
      flags.isEventContestActive = [&] { return contest; };
      flags.isVoiceGameActive = [&] { return voice; };
      flags.isMentorButtonAllowed = [&] { return mentors; };
      flags.isLoveHouseEnabled = [&] { return loveHouse; };
      profileRows.SetFeatureFlags(flags);
      playerValues.SetFeatureFlags(flags);
    }
    profileRows.FillData();
    playerValues.FillData();
    const auto read = [&](const char* name) {
      std::optional<bool> value;
      auto once = own.SubscribeTo<bool>(name, [&](const bool& v) { value = v; });
      return value;
    };
    EXPECT_EQ(read("DIsEventContestActive"), std::optional<bool>(wired && contest));
    EXPECT_EQ(read("DIsVoiceGameActive"), std::optional<bool>(wired && voice));
    EXPECT_EQ(read("DMentorsEnabled"), std::optional<bool>(wired && mentors));
    EXPECT_EQ(read("DLoveHouseEnabled"), std::optional<bool>(wired && loveHouse));
    contest = false;
    voice = true;
    EXPECT_EQ(read("DIsEventContestActive"), std::optional<bool>(false));
    EXPECT_EQ(read("DIsVoiceGameActive"), std::optional<bool>(wired));
    contest = true;
    voice = false;
  }
}

// The clan row, built each time it is asked: the clan's name as typed and its emblem in white for a
// player in a clan while the options carry the clans record; else the club search's text and icon
// in the menu's colour (also in a clan without the clans record).
TEST_F(ProceduralProfileMenuTest, TheClanRowShowsTheClanOrTheClubSearch) {
  engine::SceneObject* holder = engine::SceneObject::Create("Boot");
  auto* player = holder->MakeComponent<Vorl::PlayerStats>();
  auto* config = holder->MakeComponent<Vorl::GameConfig>();
  Vorl::Procedural::ProfileInfoScreenDataProvider provider(&storage, player);
  provider.FillData();
  const auto row = [&] {
    PProfileMenuButton::InfoList value;
    auto once = storage.SubscribeTo<PProfileMenuButton::InfoList>("DClanLeagueInfo", [&](const auto& v) { value = v; });
    return value;
  };
  using Provider = Vorl::Procedural::ProfileInfoScreenDataProvider;
  const struct {
    int32_t clanId;
    bool clansRecord;
    std::string text, icon, color;
  } cases[] = {
      {0, true, "You don't have club", Provider::FIND_CLUB_ICON_URL, Provider::DEFAULT_INFO_ITEMS_COLOR},
      {7, false, "You don't have club", Provider::FIND_CLUB_ICON_URL, Provider::DEFAULT_INFO_ITEMS_COLOR},
      {7, true, "<b>Owls</b>", "static://Clans/emblem_12.png", Provider::WHITE_COLOR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.clanId));
    player->profile().clanId = c.clanId;
    player->profile().clanIconId = 12;
    player->profile().clanName = "<b>Owls</b>";
    config->clans.reset();
    if (c.clansRecord) {
      config->clans = std::make_shared<Vorl::Config::ClansConfig>();
      config->clans->iconsTemplate = "static://Clans/emblem_{id}.png";
    }
    const PProfileMenuButton::InfoList shown = row();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].type, Type::text);
    EXPECT_EQ(shown[0].textValue, c.text);
    EXPECT_EQ(shown[1].type, Type::icon);
    EXPECT_EQ(shown[1].imageUrl, c.icon);
    EXPECT_EQ(shown[1].imageColor, c.color);
  }
  provider.Dispose();
  engine::SceneObject::Destroy(holder);
}

}  // namespace
