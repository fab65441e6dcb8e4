// Equipping the goods without a request of their own through the player state, and promo goods
// in the bags, against the sandbox.
#include <any>

#include "data/config/GameConfig.h"
#include "net/records/InventoryCatalogueRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/config/ModulesController.h"
#include "data/player/Inventory.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/device/Preferences.h"
#include "progress/inventory/InventoryController.h"
#include "progress/inventory/InventoryPromoController.h"
#include "progress/leagues/LeaguesScreenShowParameters.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/InventoryRoutes.h"
#include "sandbox/PlayerWorld.h"
#include "ui/framework/InternalLinks.h"
#include "ui/framework/VipSystemScreenParameters.h"

namespace inventory_test {
namespace {

using namespace Vorl;
using nlohmann::json;

// The VIP levels' colours: the id "vip_name_3" is a level's name colour, "vip_msg_3" its message colour.
struct LevelColors : IVipItemColors {
  // An unknown id gives a gradient whose codes are all empty, not a null, so a caller has to look
  // at the codes to tell that nothing was found.
  ColorGradient GetNameColorByItemId(const std::string& id) const override {
    return id == "vip_name_3" ? ColorGradient{"#111111", "#222222", "", ""} : ColorGradient{};
  }
  // The gradient is static because the caller gets a pointer that must outlive this call. Here an
  // unknown id is a null pointer, unlike the name colour above.
  const ColorGradient* GetMessageColorByItemId(const std::string& id) const override {
    static const ColorGradient message{"", "", "#333333", "#444444"};
    return id == "vip_msg_3" ? &message : nullptr;
  }
};

// Records the links the promo buttons open.
struct OpenedLinks : UI::IInternalLinks {
  // The parameter stays a std::any, so a test can check its exact type as well as its value.
  struct Opened {
    InternalLinkType link;
    std::any parameter;
  };
  std::vector<Opened> opened;
  void OpenInternalLink(InternalLinkType linkType, std::string, const std::string&, std::any parameter) override {
    opened.push_back({linkType, std::move(parameter)});
  }
};

// Colours known to the benefits module alone. LevelColors answers neither id, so a card that shows
// one of these colours must have taken it from the configuration.
const char* kBenefits = R"({"benefits": [
  {"type": 6, "reward": {"nonPrizeReward": {"id": "catalogue_name", "nameColorGradient": {"topColorCode": "#aa0000", "bottomColorCode": "#00aa00"}}}},
  {"type": 10, "reward": {"nonPrizeReward": {"id": "catalogue_msg", "messageColorGradient": {"leftColorCode": "#0000aa", "rightColorCode": "#aaaa00"}}}}
]})";

ExpiredGood Good(Artifact::Type type, const std::string& id, uint32_t level = 1) {
  ExpiredGood g;
  g.type = type;
  g.id = id;
  g.level = level;
  return g;
}

// Wires the real controllers to a sandbox server. Goods are equipped through playerStats, which
// passes them to the inventory controller; the requests that reach the server are recorded in
// world, and the visible result is read from the player's profile. The promo controller hangs on
// the same playerStats and adds its goods when an inventory load ends.
class InventoryControllersTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    engine::Preferences::DeleteAll();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    player = sandbox::PlayerWorld::Generate(room_test::kMe);
    // Replaces the generated bags, so a test starts with no goods of its own. A test may still
    // assign other bags after the routes are installed, as the promo test does, because the routes
    // answer from this same player object.
    player.bags = json::array();
    sandbox::InstallPlayerRoutes(server, player);
    world = sandbox::InventoryWorld::Default();
    sandbox::InstallInventoryRoutes(server, socket, world);
    inventory.SetupDependencies(backend, &colors);
    playerStats->SetupDependencies(backend, nullptr, &inventory);
    promo.SetupDependencies(playerStats, &modules, &links);
  }
  // The promo controller is cleared first, while playerStats and the modules it was given still
  // exist. ModulesConfig is one instance for the whole process, so modules left on would reach the
  // next test.
  void TearDown() override {
    promo.Clear();
    Config::ModulesConfig::instance().DisableModules({"user_benefits", "inventory_promo"});
    engine::Preferences::DeleteAll();
    RoomSandboxTest::TearDown();
  }
  // The benefits module is always on; the flag switches the promo module alone. A test that needs
  // the update event raises it itself on modules.
  void Modules(const std::string& promoJson, bool promoEnabled = true) {
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({{"user_benefits", true, {kBenefits}}, {"inventory_promo", promoEnabled, {promoJson}}});
  }
  // Waits until the sandbox holds `count` generic inventory actions.
  bool Sent(size_t count) {
    // Activations and deactivations share one running count. Reaching more than the count also
    // ends the wait, so a caller that must rule out a doubled request compares the exact size
    // afterwards.
    return Until([&] { return world.activated.size() + world.deactivated.size() >= count; });
  }
  // The assertion leaves this helper only: after a failed load the failure is recorded, but the
  // calling test goes on.
  void LoadInventory() {
    auto state = Run([this](auto s) { return playerStats->LoadInventory(s); });
    ASSERT_TRUE(state->isSuccess()) << state->error();
  }
  // Describes a good as id/level, with /locked added for one the player does not own, for example
  // "hat_crown/1/locked". The order is the bag's.
  std::vector<std::string> Goods(const InventoryBag& bag) const {
    std::vector<std::string> out;
    for (const ExpiredGood& g : bag.goods)
      out.push_back(g.id + "/" + std::to_string(g.level) + (g.isLocked ? "/locked" : ""));
    return out;
  }

  GameConfig* config = nullptr;
  sandbox::PlayerWorld player;
  sandbox::InventoryWorld world;
  LevelColors colors;
  OpenedLinks links;
  Config::ModulesController modules;
  InventoryController inventory;
  InventoryPromoController promo;
};

TEST_F(InventoryControllersTest, EquippingAGenericGoodChangesTheCardAndSendsOneActionEach) {
  // An empty promo list keeps promo goods out of this test, while the benefits module still
  // supplies the catalogue colours.
  Modules(R"({"items": []})");
  struct Row {
    const char* name;
    ExpiredGood good;
    // What the card shows afterwards.
    std::string nameColor, messageColor;
    BadgeType badge;
  };
  // A reference held through the whole test, so the checks read the live profile after each tap.
  Profile& me = playerStats->profile();
  // The rows run in order on one player and build on each other. The badge of the first row stays
  // in the expectations to the end, and the catalogue message colour stays through the three rows
  // after it, which must leave it alone. Moving a row changes what the later ones should expect.
  const Row rows[] = {
      {"badge by its name", Good(Artifact::Type::Badges, "league15"), "", "", BadgeType::league15},
      {"a text that is no badge keeps the badge", Good(Artifact::Type::Badges, "15"), "", "", BadgeType::league15},
      {"a level's name colour", Good(Artifact::Type::NameColors, "vip_name_3"), "#111111", "", BadgeType::league15},
      {"a catalogue name colour", Good(Artifact::Type::NameColors, "catalogue_name"), "#aa0000", "", BadgeType::league15},
      {"a name colour found nowhere clears it", Good(Artifact::Type::NameColors, "nowhere"), "", "", BadgeType::league15},
      {"a level's message colour", Good(Artifact::Type::MessageColors, "vip_msg_3"), "", "#333333", BadgeType::league15},
      {"a catalogue message colour", Good(Artifact::Type::MessageColors, "catalogue_msg"), "", "#0000aa", BadgeType::league15},
      {"a message frame touches no colour", Good(Artifact::Type::MessageFrame, "frame_7"), "", "#0000aa", BadgeType::league15},
      {"a room background", Good(Artifact::Type::RoomBackground, "room_2"), "", "#0000aa", BadgeType::league15},
      {"a mutual-vorl animation", Good(Artifact::Type::MutualVorlAnimation, "hearts"), "", "#0000aa", BadgeType::league15},
  };
  // Runs on through both loops: ten rows activate and four kinds are taken off, so the last wait
  // is for fourteen actions.
  size_t sent = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    playerStats->ActivateItem(row.good);
    ASSERT_TRUE(Sent(++sent));
    // Ten more steps give a second, unwanted request time to arrive before the exact count is
    // checked.
    Step(10);
    ASSERT_EQ(world.activated.size(), sent) << "one request a tap";
    EXPECT_EQ(world.activated.back()["id"], row.good.id);
    EXPECT_EQ(world.activated.back()["type"], Records::EnumName(row.good.type));
    // A missing gradient and one with an empty code both read as "", so a row does not care which
    // of the two stands for no colour.
    EXPECT_EQ(me.nameColorGradient ? (me.nameColorGradient->topColorCode) : "", row.nameColor);
    EXPECT_EQ(me.messageColorGradient ? me.messageColorGradient->leftColorCode : "", row.messageColor);
    EXPECT_EQ(me.badgeType, row.badge);
    // Being worn is separate from the visible effect. The badge "15" changes no badge type and
    // "nowhere" finds no colour, yet both are sent and both must be listed among the active goods.
    bool worn = false;
    for (const ExpiredGood& g : me.activeGoods) worn = worn || (g.type == row.good.type && g.id == row.good.id);
    EXPECT_TRUE(worn) << "the card wears the good";
  }

  // Taking off: the badge goes back to the first VIP badge and the colours go.
  for (Artifact::Type type : {Artifact::Type::Badges, Artifact::Type::NameColors, Artifact::Type::MessageColors, Artifact::Type::RoomBackground}) {
    playerStats->DeactivateItem(type);
    ASSERT_TRUE(Sent(++sent));
    EXPECT_EQ(world.deactivated.back()["type"], Records::EnumName(type));
    for (const ExpiredGood& g : me.activeGoods) EXPECT_NE(g.type, type) << "nothing of the kind is worn";
  }
  Step(10);
  EXPECT_EQ(world.deactivated.size(), 4u);
  EXPECT_EQ(me.badgeType, BadgeType::vip0);
  EXPECT_EQ(me.nameColorGradient, nullptr);
  EXPECT_EQ(me.messageColorGradient, nullptr);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(world.refusals.empty()) << world.refusals.front();
}

// One item for each case: a frame the player may own at a higher level, a missing hat, a reward
// without goods, an owned hat, the missing hat again with another link, a parameter that is no
// number, and a number given as text. The order matters, since of two items with the same good the
// first one's link is opened.
const char* kPromo = R"({"items": [
  {"reward": {"goods": [{"type": "frames", "id": "frame_gold", "level": 1}]}, "internalLink": 6, "internalParameter": 14, "iconType": 2},
  {"reward": {"goods": [{"type": "hats", "id": "hat_crown"}]}, "internalLink": 9, "internalParameter": "3", "iconType": 1},
  {"reward": {"goods": []}, "internalLink": 6, "internalParameter": 1, "iconType": 2},
  {"reward": {"goods": [{"type": "hats", "id": "hat_owned"}]}, "internalLink": 6, "internalParameter": 2, "iconType": 2},
  {"reward": {"goods": [{"type": "hats", "id": "hat_crown"}]}, "internalLink": 6, "internalParameter": 99, "iconType": 2},
  {"reward": {"goods": [{"type": "badges", "id": "league16"}]}, "internalLink": 6, "internalParameter": "soon", "iconType": 2},
  {"reward": {"goods": [{"type": "mutualVorlAnimation", "id": "hearts"}]}, "internalLink": 17, "internalParameter": "7", "iconType": 0}
]})";

TEST_F(InventoryControllersTest, PromoGoodsStandInOnlyForGoodsThePlayerLacks) {
  // Owned: the gold frame at level 2 and a hat of the promo's own id.
  player.bags = json::array({{{"type", "frames"}, {"states", {{{"type", "frames"}, {"id", "frame_gold"}, {"level", 2}}}}},
                             {{"type", "hats"}, {"states", {{{"type", "hats"}, {"id", "hat_owned"}}, {{"type", "hats"}, {"id", "hat_plain"}}}}}});
  // The module has to be configured before Initialize, which looks at once whether it is on.
  Modules(kPromo);
  promo.Initialize();
  // A repeated Initialize must not make the goods come in twice; the bags checked below would show
  // it.
  promo.Initialize();
  ASSERT_TRUE(promo.enabled());
  EXPECT_FALSE(promo.isInventoryLoaded());

  Inventory& bag = playerStats->inventory();
  // The second load checks that promo goods are put in afresh and do not pile up on those of the
  // first.
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE("load " + std::to_string(load));
    LoadInventory();
    EXPECT_TRUE(promo.isInventoryLoaded());
    EXPECT_EQ(Goods(bag.framesBag), (std::vector<std::string>{"frame_gold/2"})) << "an owned frame keeps its level and stays unlocked";
    std::vector<std::string> hats = Goods(bag.hatsBag);
    // Sorted because this check is about which hats are there, not where the promo hat was put.
    std::sort(hats.begin(), hats.end());
    EXPECT_EQ(hats, (std::vector<std::string>{"hat_crown/1/locked", "hat_owned/1", "hat_plain/1"}))
        << "owned hats stay, the promo hat stands once beside them";
    // The player has no bag of badges at all, and the promo badge still gets in. Its link
    // parameter is no number, which stops the button from opening anything but not the good from
    // being shown.
    EXPECT_EQ(Goods(bag.badgesBag), (std::vector<std::string>{"league16/1/locked"}));
    EXPECT_EQ(bag.newItemCount(), 0) << "a locked good is never new";
  }

  // A module update injects again at once: still once each, and the frame no higher.
  modules.onModulesUpdated.Invoke(std::vector<std::string>{"inventory_promo"});
  EXPECT_EQ(Goods(bag.framesBag), (std::vector<std::string>{"frame_gold/2"}));
  EXPECT_EQ(bag.hatsBag.goods.size(), 3u);
  // The configuration's goods are the server's: none of them was locked in place.
  for (const auto& item : config->inventoryPromoConfig()->items)
    for (const ExpiredGood& g : item.reward->goods) EXPECT_FALSE(g.isLocked) << g.id;
}

TEST_F(InventoryControllersTest, APromoButtonOpensTheFirstMatchingItemsPlace) {
  // No inventory is loaded in this test: the button finds its item in the promo configuration, not
  // in the player's bags.
  Modules(kPromo);
  promo.Initialize();
  struct Row {
    const char* name;
    ExpiredGood good;
    // The total runs 1, 2, 2, 2, 3, so a row with the same number as the one before it must open
    // nothing.
    size_t opens;  // links opened after the tap, all told
  };
  const Row rows[] = {
      {"a league promo scrolls to its league", Good(Artifact::Type::Frames, "frame_gold"), 1},
      {"of two items with the good the first opens", Good(Artifact::Type::Hats, "hat_crown"), 2},
      {"a good of another kind matches nothing", Good(Artifact::Type::Icons, "hat_crown"), 2},
      {"a parameter that is no number opens nothing", Good(Artifact::Type::Badges, "league16"), 2},
      {"a mutual-vorl animation's how-to-get", Good(Artifact::Type::MutualVorlAnimation, "hearts"), 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    promo.OpenTargetScreen(row.good);
    EXPECT_EQ(links.opened.size(), row.opens);
  }
  ASSERT_EQ(links.opened.size(), 3u);
  EXPECT_EQ(links.opened[0].link, InternalLinkType::LeaguesScreen);
  // The pointer form of any_cast gives null when the type differs, so a wrong parameter type fails
  // the assertion below instead of throwing.
  const auto* league = std::any_cast<LeaguesScreenShowParameters>(&links.opened[0].parameter);
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(league->leagueIdAutoScroll, 14u);
  EXPECT_EQ(links.opened[1].link, InternalLinkType::VipSystemScreen);
  const auto* vip = std::any_cast<VipSystemScreenParameters>(&links.opened[1].parameter);
  ASSERT_NE(vip, nullptr);
  // The parameter was the text "3" and arrives as a number. The second hat_crown item would have
  // given link 6 with 99, so this also shows which item was chosen.
  EXPECT_EQ(vip->pageIndex, 3);
  EXPECT_EQ(links.opened[2].link, InternalLinkType::MutualVorlHowToGet);
  ASSERT_NE(std::any_cast<int32_t>(&links.opened[2].parameter), nullptr);
  EXPECT_EQ(std::any_cast<int32_t>(links.opened[2].parameter), 7);
}

TEST_F(InventoryControllersTest, APromoModuleOffAtTheOptionsLoadStaysOffUntilTheNext) {
  // The promo goods are configured but their module is off, so the empty hats bag below is due to
  // the switch and not to a lack of goods.
  Modules(kPromo, false);
  promo.Initialize();
  EXPECT_FALSE(promo.initialized);
  LoadInventory();
  EXPECT_TRUE(playerStats->inventory().hatsBag.goods.empty());
  // Switched on by an update: the controller heard nothing of it.
  Config::ModulesConfig::instance().UpdateModules({{"inventory_promo", true, {kPromo}}});
  modules.onModulesUpdated.Invoke(std::vector<std::string>{"inventory_promo"});
  LoadInventory();
  EXPECT_TRUE(playerStats->inventory().hatsBag.goods.empty());
  // Initialize looks at the module again and now finds it on. The bags loaded before are not
  // checked in between; the promo hats are expected after the next load.
  promo.Initialize();
  LoadInventory();
  EXPECT_FALSE(playerStats->inventory().hatsBag.goods.empty());
}

}  // namespace
}  // namespace inventory_test
