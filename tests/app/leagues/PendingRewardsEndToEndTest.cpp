// A finished league tour's, club league tour's and contest's reward, taken as a player takes it:
// the lobby's top panel opens its dialog, the dialog's button books the prizes at once and tells
// the server, and however the server answers (paid, refused, or held until the dialog has gone)
// the pending list and the coins end where the server's own records are.
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/leagues/LeaguesClansAppTest.h"
#include "data/player/ContestStats.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/ClanLeagueRewardsDialog.h"
#include "dialogs/progress/ContestRewardsDialog.h"
#include "dialogs/progress/LeagueRewardDialog.h"
#include "engine/ui/UiControls.h"
#include "net/records/LeagueRecords.h"
#include "net/records/Profile.h"
#include "progress/leagues/LeagueOnboardingService.h"
#include "progress/leagues/PrizeViews.h"
#include "progress/leagues/StatPanels.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "shop/payments/CoinsPanel.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/Sandbox.h"
#include "ui/lobby/top/TopPanel.h"

namespace startup_test {
namespace {

using namespace Vorl;

class PendingRewardsEndToEndTest : public LeaguesClansAppTest {
 protected:
  UI::TopPanel* Top() const { return engine::Scene::FindFirstOfType<UI::TopPanel>(true); }
  // Presses the first active button named `name` in the dialog on display.
  static bool PressIn(UI::IDialogViewModel* dialog, const std::string& name) {
    engine::SceneObject* root = dialog && dialog->view() ? dialog->view()->sceneObject() : nullptr;
    engine::SceneObject* part = root ? root->FindChild(name, true) : nullptr;
    auto* button = part ? part->FindComponent<engine::Button>() : nullptr;
    if (!button || !part->isActiveInTree()) return false;
    button->Click();
    return true;
  }
  static bool ActivePart(UI::IDialogViewModel* dialog, const std::string& name) {
    engine::SceneObject* root = dialog && dialog->view() ? dialog->view()->sceneObject() : nullptr;
    engine::SceneObject* part = root ? root->FindChild(name, true) : nullptr;
    return part && part->isActiveInTree();
  }
  // The options loads since the app started (the fixture outlives the app).
  int optionsLoads = 0;
  UI::IDialogViewModel* Shown(const UI::UiTypePtr type) const {
    for (auto* m : uiManager->visibleDialogs())
      if (type->IsExactTypeOf(m)) return m;
    return nullptr;
  }
  // Starts the app and waits for the lobby with its league panel, the server's options and the
  // start-up's requests answered.
  void StartAtTheLobby() {
    StartApp();
    config->optionsLoaded.Add([this] { ++optionsLoads; });
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && Top() && Top()->_leaguePanel && optionsLoads > 0; }, 1800)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 900));
    Step(60);
  }
  // From now on, every interstitial point asked for goes into `points`.
  void RecordInterstitials(std::vector<std::string>& points) {
    Advertising* ads = initializer->game().advertising;
    ASSERT_NE(ads, nullptr);
    ads->onInterstitialRequested.Add([&points](const std::string& point) { points.push_back(point); });
  }
  // After the result's button: the pass panel that may follow the flight is closed, and the
  // dialog goes once the server has booked the prizes.
  void CloseAfterTheFlight(const UI::UiTypePtr type) {
    ASSERT_TRUE(StepUntil([&] { return Shown(type) == nullptr || ActivePart(Shown(type), "_vorlPassPanel"); }, 900));
    if (Shown(type)) PressIn(Shown(type), "_closeButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(type) == nullptr && server.PendingCount() == 0; }, 900));
  }
  // Presses the shown result's button: the lobby's coins wait for the flying ones exactly when
  // `coinsHeld`, and the reward's interstitial is asked for exactly when `advert` (a result with
  // nothing to fly closes at once); then it is closed.
  void TakeTheResult(const UI::UiTypePtr type, bool coinsHeld, bool advert, const std::vector<std::string>& adverts) {
    CoinsPanel* coins = CoinsPanel::currentVisible();
    ASSERT_NE(coins, nullptr) << "the lobby's coins";
    ASSERT_FALSE(coins->willManuallyChanged());
    ASSERT_TRUE(PressIn(Shown(type), "_okButton"));
    EXPECT_EQ(coins->willManuallyChanged(), coinsHeld);
    EXPECT_EQ(adverts, advert ? std::vector<std::string>{AdPointType::interstitialReward} : std::vector<std::string>{});
    if (!advert) { EXPECT_EQ(Shown(type), nullptr) << "nothing to fly: it closes at once"; }
    CloseAfterTheFlight(type);
  }
};

enum class ServerAnswer { Pays, Refuses, HeldThenPays, HeldThenRefuses };

TEST_F(PendingRewardsEndToEndTest, ACollectedRewardEndsWhereTheServerSaysHoweverItAnswers) {
  StartApp();
  // The server's options, which carry the player's state, are in before a reward arrives.
  config->optionsLoaded.Add([this] { ++optionsLoads; });
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && Top() && Top()->_leaguePanel && optionsLoads > 0; }, 1800)) << "no lobby";
  Step(30);
  ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 900));
  Step(60);
  struct Kind {
    const char* name;
    const char* path;
    UI::UiTypePtr dialog;
    // Puts one pending reward of `coins` into the player's state and, when `serverHolds`, into the
    // server's records; the reward's key is `key`.
    std::function<void(int key, int coins, bool serverHolds)> add;
    std::function<size_t()> pending;
    std::function<void()> press;
  };
  const std::vector<Kind> kinds = {
      {"league", "api/league/givePrizes", &UI::UiTypes::Of<FeatureDialogs::LeagueRewardDialog>(),
       [&](int key, int coins, bool serverHolds) {
         if (serverHolds) world_->AddPendingReward(key, coins);
         playerStats->league().rewards.push_back(Reward{{R"({"prevLeagueId":)" + std::to_string(key) +
                                                         R"(,"lastPlace":2,"isPassingScore":true,"prizes":{"products":[{"productId":1,"count":)" +
                                                         std::to_string(coins) + "}]}}"}});
       },
       [&] { return playerStats->league().rewards.size(); }, [&] { Top()->OnLeaguesPressed(); }},
      {"club league", "api/clan/get_prizes", &UI::UiTypes::Of<FeatureDialogs::ClanLeagueRewardsDialog>(),
       [&](int key, int coins, bool serverHolds) {
         if (serverHolds) world.player.clanLeaguePrizes.emplace_back(key, coins);
         world.player.failing.clear();
         if (!serverHolds) world.player.failing = {"api/clan/get_prizes"};
         ClanLeagueRewards reward;
         reward.json.text = R"({"level":{"place":1,"leagueId":)" + std::to_string(key) +
                            R"(,"leagueLevel":1},"prizes":{"products":[{"productId":1,"count":)" + std::to_string(coins) + "}]}}";
         playerStats->clanLeague().clanLeagueRewards.push_back(reward);
         playerStats->clanLeague().statusChanged.Invoke();
       },
       [&] { return playerStats->clanLeague().clanLeagueRewards.size(); }, [&] { Top()->OnClanLeaguesPressed(); }},
      {"contest", "api/contest/accept_prize", &UI::UiTypes::Of<FeatureDialogs::ContestRewardsDialog>(),
       [&](int key, int coins, bool serverHolds) {
         const std::string reward = R"({"contest_id":"c1","contest_code":"code-)" + std::to_string(key) +
                                    R"(","rewards":{"place":2,"products":[{"productId":1,"count":)" + std::to_string(coins) + "}]}}";
         if (serverHolds) world.player.contest["rewards"].push_back(nlohmann::json::parse(reward));
         const ContestStats arrived("{\"rewards\":[" + reward + "]}");
         ContestStats& contest = playerStats->contestStats();
         contest.rewards.push_back(arrived.rewards.front());
         contest.onRewardChanged.Invoke();
       },
       [&] { return playerStats->contestStats().rewards.size(); }, [&] { Top()->OnContestPressed(); }},
  };
  struct Row {
    const char* name;
    ServerAnswer answer;
  };
  const Row rows[] = {{"paid", ServerAnswer::Pays},
                      {"refused", ServerAnswer::Refuses},
                      {"held past the hide, then paid", ServerAnswer::HeldThenPays},
                      {"held past the hide, then refused", ServerAnswer::HeldThenRefuses}};
  int key = 20;
  for (const Kind& kind : kinds)
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind.name) + ", " + row.name);
      const bool pays = row.answer == ServerAnswer::Pays || row.answer == ServerAnswer::HeldThenPays;
      const bool held = row.answer == ServerAnswer::HeldThenPays || row.answer == ServerAnswer::HeldThenRefuses;
      const int coins = 100 + key;
      const uint64_t before = playerStats->money().value();
      ASSERT_EQ(static_cast<long long>(before), sandbox::Answer::StatusMoney()) << "the balance starts at the server's";
      kind.add(++key, coins, pays);
      ASSERT_EQ(kind.pending(), 1u);
      if (held) server.HoldAnswers(kind.path);
      const int sent = server.RequestCount(kind.path);

      kind.press();
      ASSERT_TRUE(StepUntil([&] { return Shown(kind.dialog) != nullptr; }, 600)) << "the top panel opened no dialog";
      Step(20);
      ASSERT_TRUE(PressIn(Shown(kind.dialog), "_okButton"));
      PressIn(Shown(kind.dialog), "_okButton");
      EXPECT_EQ(playerStats->money().value(), before + coins) << "the prizes are booked at once";
      EXPECT_EQ(kind.pending(), 0u) << "the reward leaves the pending list at once";
      // The prizes fly to their counters; a dialog that then shows the season pass's reward panel
      // closes with its close button.
      ASSERT_TRUE(StepUntil([&] { return Shown(kind.dialog) == nullptr || ActivePart(Shown(kind.dialog), "_vorlPassPanel"); }, 900));
      if (Shown(kind.dialog)) {
        EXPECT_TRUE(PressIn(Shown(kind.dialog), "_closeButton"));
      }
      ASSERT_TRUE(StepUntil([&] { return Shown(kind.dialog) == nullptr; }, 900)) << "the dialog stayed";
      ASSERT_TRUE(StepUntil([&] { return server.RequestCount(kind.path) == sent + 1; }, 300));
      if (held) {
        EXPECT_EQ(server.HeldCount(kind.path), 1) << "the answer is still on its way when the dialog has gone";
        if (!pays) world.player.failing = {"api/clan/get_prizes"};
        server.StopHolding(kind.path);
      }
      ASSERT_TRUE(StepUntil([&] { return server.PendingCount() == 0; }, 600));
      Step(30);
      EXPECT_EQ(server.RequestCount(kind.path), sent + 1) << "one press, one request";
      EXPECT_EQ(static_cast<long long>(playerStats->money().value()), sandbox::Answer::StatusMoney())
          << "the coins settle on the server's balance";
      EXPECT_EQ(playerStats->money().value(), pays ? before + coins : before);
      EXPECT_EQ(kind.pending(), pays ? 0u : 1u) << "a refused reward is back on the list to be taken again";
      // What is left goes, so the next row starts with an empty list.
      world.player.failing.clear();
      if (kind.pending() != 0) {
        if (kind.dialog == &UI::UiTypes::Of<FeatureDialogs::LeagueRewardDialog>()) playerStats->league().rewards.clear();
        else if (kind.dialog == &UI::UiTypes::Of<FeatureDialogs::ClanLeagueRewardsDialog>()) playerStats->clanLeague().clanLeagueRewards.clear();
        else playerStats->contestStats().rewards.clear();
      }
      Step(150);
    }
}

// The club result opened from the top panel lays out its goods and new gifts beside the products.
// Its button tells the coins shown to wait for the flying ones when coins are among the prizes,
// and asks for the reward's interstitial whenever something flies; an empty result closes at once
// with neither.
TEST_F(PendingRewardsEndToEndTest, AClubResultShowsItsGoodsAndGiftsAndItsButtonHoldsTheCoinsAndAsksForTheAdvert) {
  StartAtTheLobby();
  if (HasFatalFailure()) return;
  std::vector<std::string> adverts;
  RecordInterstitials(adverts);
  if (HasFatalFailure()) return;
  struct Row {
    const char* name;
    const char* prizes;
    size_t products, icons;
    bool goods, gifts, coinsHeld, advert;
  };
  const Row rows[] = {
      {"coins, a hat and two gifts", R"({"products":[{"productId":1,"count":300}],"goods":[{"id":"3","type":"hats"}],"new_gifts":[11,12]})", 1, 3,
       true, true, true, true},
      {"a gift only", R"({"new_gifts":[11]})", 0, 1, false, true, false, true},
      {"kicks only", R"({"products":[{"productId":4,"count":2}]})", 1, 0, false, false, false, true},
      {"nothing", R"({})", 0, 0, false, false, false, false},
  };
  int key = 60;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClanLeagueRewards reward;
    reward.json.text = R"({"level":{"place":1,"leagueId":)" + std::to_string(++key) + R"(,"leagueLevel":1},"prizes":)" + row.prizes + "}";
    playerStats->clanLeague().clanLeagueRewards = {reward};
    playerStats->clanLeague().statusChanged.Invoke();
    adverts.clear();
    // The point the server lets show (each status it sends lists them anew).
    playerStats->adPointsAvailable = {AdPointType::interstitialReward};
    Top()->OnClanLeaguesPressed();
    const UI::UiTypePtr type = &UI::UiTypes::Of<FeatureDialogs::ClanLeagueRewardsDialog>();
    ASSERT_TRUE(StepUntil([&] { return Shown(type) != nullptr; }, 600));
    Step(20);
    auto* view = dynamic_cast<FeatureDialogs::ClanLeagueRewardsDialogView*>(Shown(type)->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->productsSlots().size(), row.products);
    EXPECT_EQ(view->prizeIcons().size(), row.icons);
    EXPECT_EQ(ActivePart(Shown(type), "_goodsPanel"), row.goods);
    EXPECT_EQ(ActivePart(Shown(type), "_newGiftsPanel"), row.gifts);
    TakeTheResult(type, row.coinsHeld, row.advert, adverts);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(playerStats->clanLeague().clanLeagueRewards.empty());
    Step(150);
  }
}

// The league's and the contest's results do the same around their flight: coins among the prizes
// hold the coins shown, anything that flies asks for the reward's interstitial, and a result with
// nothing to fly closes at once with neither.
TEST_F(PendingRewardsEndToEndTest, TheLeagueAndContestResultsHoldTheCoinsAndAskForTheAdvertAsTheirPrizesFly) {
  StartAtTheLobby();
  if (HasFatalFailure()) return;
  std::vector<std::string> adverts;
  RecordInterstitials(adverts);
  if (HasFatalFailure()) return;
  struct Kind {
    const char* name;
    UI::UiTypePtr dialog;
    // One pending reward of `products` (a JSON list), under `key`, which the server pays.
    std::function<void(int key, const std::string& products)> add;
    std::function<void()> press;
  };
  const Kind kinds[] = {
      {"league", &UI::UiTypes::Of<FeatureDialogs::LeagueRewardDialog>(),
       [&](int key, const std::string& products) {
         world_->AddPendingReward(key, 0);
         playerStats->league().rewards = {Reward{{R"({"prevLeagueId":)" + std::to_string(key) +
                                                  R"(,"lastPlace":2,"isPassingScore":true,"prizes":{"products":)" + products + "}}"}}};
       },
       [&] { Top()->OnLeaguesPressed(); }},
      {"contest", &UI::UiTypes::Of<FeatureDialogs::ContestRewardsDialog>(),
       [&](int key, const std::string& products) {
         const std::string reward = R"({"contest_id":"c1","contest_code":"code-)" + std::to_string(key) + R"(","rewards":{"place":)" +
                                    (products == "[]" ? "0" : "2") + R"(,"products":)" + products + "}}";
         world.player.contest["rewards"].push_back(nlohmann::json::parse(reward));
         const ContestStats arrived("{\"rewards\":[" + reward + "]}");
         playerStats->contestStats().rewards = {arrived.rewards.front()};
         playerStats->contestStats().onRewardChanged.Invoke();
       },
       [&] { Top()->OnContestPressed(); }},
  };
  struct Row {
    const char* name;
    const char* products;
    bool coinsHeld, advert;
  };
  const Row rows[] = {{"coins", R"([{"productId":1,"count":90}])", true, true},
                      {"kicks", R"([{"productId":4,"count":2}])", false, true},
                      {"nothing", "[]", false, false}};
  int key = 80;
  for (const Kind& kind : kinds)
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(kind.name) + ", " + row.name);
      kind.add(++key, row.products);
      adverts.clear();
      playerStats->adPointsAvailable = {AdPointType::interstitialReward};
      kind.press();
      ASSERT_TRUE(StepUntil([&] { return Shown(kind.dialog) != nullptr; }, 600));
      Step(20);
      TakeTheResult(kind.dialog, row.coinsHeld, row.advert, adverts);
      if (HasFatalFailure()) return;
      Step(150);
    }
}

// With the league benefits on in the server's options, the league's result opens in the benefits'
// design: the benefit the tour brings is previewed when the options know it, and hidden when they
// do not; the prizes are taken as in the plain design.
TEST_F(PendingRewardsEndToEndTest, ALeagueResultOpensInTheBenefitsDesignWhileTheOptionsCarryTheBenefits) {
  StartAtTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(config->benefitsEnabled() && config->benefitsConfig()) << "the sandbox's options carry the benefits";
  EXPECT_EQ(FeatureDialogs::LeagueRewardDialog::GetContentKey(), "leagueBenefit");
  const UI::UiTypePtr type = &UI::UiTypes::Of<FeatureDialogs::LeagueRewardDialog>();
  struct Row {
    const char* name;
    int benefitId;
    bool previewed;
  };
  int key = 90;
  for (const Row& row : {Row{"a known benefit", 2, true}, Row{"a benefit the options lack", 20, false}, Row{"no benefit", 0, false}}) {
    SCOPED_TRACE(row.name);
    world_->AddPendingReward(++key, 40);
    playerStats->league().rewards = {Reward{{R"({"prevLeagueId":)" + std::to_string(key) +
                                             R"(,"lastPlace":1,"isPassingScore":true,"prizes":{"benefitId":)" + std::to_string(row.benefitId) +
                                             R"(,"products":[{"productId":1,"count":40}]}})"}}};
    const uint64_t coinsBefore = playerStats->money().value();
    Top()->OnLeaguesPressed();
    ASSERT_TRUE(StepUntil([&] { return Shown(type) != nullptr; }, 600));
    Step(20);
    EXPECT_EQ(ActivePart(Shown(type), "_benefitPreviewProvider"), row.previewed);
    ASSERT_TRUE(PressIn(Shown(type), "_okButton"));
    CloseAfterTheFlight(type);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(playerStats->league().rewards.empty());
    EXPECT_EQ(playerStats->money().value(), coinsBefore + 40) << "the prize is booked and the server pays it";
    EXPECT_EQ(static_cast<long long>(playerStats->money().value()), sandbox::Answer::StatusMoney());
    Step(150);
  }
}

// A league the onboarding leads to, whose reward dialog the onboarding overrides: its extra prizes
// come with a reward the button sends and go with the server's refusal; their coins are the ones
// the answer's status brings, never the client's own. A reward taken off the list while its dialog
// showed sends nothing and gives nothing.
TEST_F(PendingRewardsEndToEndTest, TheOnboardingsExtraPrizesComeOnlyWithASentRewardAndGoWithItsRefusal) {
  constexpr int kLeague = 7;
  constexpr int kRewardCoins = 120;
  constexpr int kExtraCoins = 30;
  constexpr uint64_t kExtraChances = 2;
  // The server's onboarding overrides the reward dialog of league 7 and adds its extras.
  auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : snapshot["modules"])
    if (module.value("type", std::string()) == "league_onboarding")
      module["parameters"] = {{"isOverrideRewardDialog", true},
                              {"leagueId", kLeague},
                              {"freeGifts", nlohmann::json::array()},
                              {"additionalPrizes",
                               {{"products", nlohmann::json::array({{{"productId", 1}, {"count", kExtraCoins}},
                                                                    {{"productId", 3}, {"count", kExtraChances}}})}}}};
  sandbox::SetOptionsSnapshot(server, snapshot);
  StartAtTheLobby();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(initializer->game().leagueOnboardingService->isOverrideRewardDialog()) << "the onboarding overrides the dialog";
  const UI::UiTypePtr type = &UI::UiTypes::Of<FeatureDialogs::LeagueRewardDialog>();
  enum class Fate { Paid, Refused, NoLongerPending };
  struct Row {
    const char* name;
    Fate fate;
    uint64_t coinsGained, chancesGained;
  };
  const Row rows[] = {
      {"paid: the reward's and the extras' coins, as the server credited them", Fate::Paid, kRewardCoins + kExtraCoins, kExtraChances},
      {"refused: the extras go with the reward's prizes", Fate::Refused, 0, 0},
      {"taken off the list meanwhile: nothing sent, nothing given", Fate::NoLongerPending, 0, 0},
  };
  int place = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const uint64_t before = playerStats->money().value();
    ASSERT_EQ(static_cast<long long>(before), sandbox::Answer::StatusMoney()) << "the balance starts at the server's";
    const uint64_t chances = playerStats->profile().GetProductsAmount(ProductType::Chance);
    // The server pays the onboarding's extras with the reward.
    if (row.fate == Fate::Paid) world_->AddPendingReward(kLeague, kRewardCoins + kExtraCoins);
    // Each row's reward its own (another place), as the tours that bring them are.
    playerStats->league().rewards.push_back(Reward{{R"({"prevLeagueId":)" + std::to_string(kLeague) + R"(,"lastPlace":)" +
                                                    std::to_string(++place) +
                                                    R"(,"isPassingScore":true,"prizes":{"products":[{"productId":1,"count":)" +
                                                    std::to_string(kRewardCoins) + "}]}}"}});
    const int sent = server.RequestCount("api/league/givePrizes");
    Top()->OnLeaguesPressed();
    ASSERT_TRUE(StepUntil([&] { return Shown(type) != nullptr; }, 600)) << "the top panel opened no dialog";
    Step(20);
    // A fresh league record (a push) has no such reward any more.
    if (row.fate == Fate::NoLongerPending) playerStats->league().rewards.clear();
    ASSERT_TRUE(PressIn(Shown(type), "_okButton"));
    CloseAfterTheFlight(type);
    if (HasFatalFailure()) return;
    Step(30);
    EXPECT_EQ(server.RequestCount("api/league/givePrizes"), sent + (row.fate == Fate::NoLongerPending ? 0 : 1));
    EXPECT_EQ(playerStats->money().value(), before + row.coinsGained) << "the coins shown";
    EXPECT_EQ(static_cast<long long>(playerStats->money().value()), sandbox::Answer::StatusMoney()) << "the server's balance";
    EXPECT_EQ(playerStats->profile().GetProductsAmount(ProductType::Chance), chances + row.chancesGained) << "the extras' other products";
    playerStats->league().rewards.clear();
    // A paid onboarding reward takes the player to a table, which this world has none of: the
    // lobby comes back with the dialog that says so, closed here.
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
    for (auto* shown : uiManager->visibleDialogs())
      if (shown->view()) shown->view()->Hide();
    Step(150);
  }
}

}  // namespace
}  // namespace startup_test
