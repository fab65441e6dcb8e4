// Leagues, clans and ratings against the sandbox, as the app runs them: the lobby's league card
// opens the league screen with the player's group, a pending tour reward is collected (and given
// back when the server refuses it).
#include <tuple>
#include "app/leagues/LeaguesClansAppTest.h"
#include "ui/widgets/popups/TextPopups.h"
#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "dialogs/progress/LootPrizesDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/progress/PromoEffectsDialog.h"
#include "ui/framework/Openers.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiProbe.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/LeagueBenefits.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/leagues/LeaguesService.h"
#include "progress/leagues/LeagueSaleStickers.h"
#include "progress/leagues/LeagueScreenWidgets.h"
#include "shop/offers/AdsRewardButtons.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/SalesController.h"
#include <ctime>
#include "sandbox/Sandbox.h"
#include "ui/lobby/LobbyScreenView.h"

namespace startup_test {
namespace {

using namespace Vorl;

class LeaguesEndToEndTest : public LeaguesClansAppTest {
 protected:
  void Press(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* o = root ? root->FindChild(name) : nullptr;
    ASSERT_TRUE(o) << name;
    auto* button = o->FindComponentInChildren<engine::Button>(true);
    ASSERT_TRUE(button) << name;
    button->Click();
  }
  void OpenLeaguesFromLobby() {
    ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && View<UI::LobbyScreenView>(); }, 900)) << "no lobby";
    Press(View<UI::LobbyScreenView>()->sceneObject(), "_leagueWidget");
    ASSERT_TRUE(StepUntil([&] {
      auto* view = View<LeaguesScreenView>();
      return At("LeaguesScreen") && view && !view->groups().empty();
    }, 900)) << "the league screen never showed the group: " << CurrentScreen();
  }
  Game& game() { return initializer->game(); }
  // The first visit promotes the leagues' effects over the screen; the player closes it.
  void CloseEffectsPromotion() {
    using FeatureDialogs::PromoEffectsDialog;
    using FeatureDialogs::PromoEffectsDialogView;
    PromoEffectsDialogView* promo = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (promo = Dialog<PromoEffectsDialog, PromoEffectsDialogView>()) != nullptr; }, 600));
    promo->Close();
    ASSERT_TRUE(StepUntil([&] { return !Dialog<PromoEffectsDialog, PromoEffectsDialogView>(); }, 300));
  }
};

TEST_F(LeaguesEndToEndTest, TheLobbysLeagueCardOpensTheGroupWithPlacesPrizesAndCups) {
  StartApp();
  OpenLeaguesFromLobby();
  auto* view = View<LeaguesScreenView>();
  EXPECT_EQ(view->shows(), LeaguesScreenView::Shows::Tour);
  // Places 1 to 3 carry place prizes and open groups of their own; the staying and the dropping
  // players of the lower levels share one group each.
  const auto& groups = view->groups();
  ASSERT_EQ(groups.size(), 5u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(groups[i]->slots().size(), 1u);
    EXPECT_EQ(groups[i]->cupType(), LeaguePlacesGroup::CupType::Next);
  }
  EXPECT_EQ(groups[3]->slots().size(), 3u);
  EXPECT_EQ(groups[3]->cupType(), LeaguePlacesGroup::CupType::Nothing);
  EXPECT_EQ(groups[4]->slots().size(), 2u);
  EXPECT_EQ(groups[4]->cupType(), LeaguePlacesGroup::CupType::Previous);
  // A cup tells where it leads.
  for (const auto& [group, cup, hint] : {std::tuple{groups[0], "_nextCup", "Going to the next league"},
                                         std::tuple{groups[4], "_prevCupLeft", "Going to the previous league"}}) {
    engine::SceneObject* shown = group->sceneObject()->FindChild(cup);
    // The previous league's cup sits left of the prizes, or centred without them.
    if (shown && !shown->isActive() && std::string(cup) == "_prevCupLeft") shown = group->sceneObject()->FindChild("_prevCupCenter");
    ASSERT_TRUE(shown && shown->isActive()) << cup;
    shown->FindComponent<engine::Button>()->Click();
    ASSERT_TRUE(view->textHintPopup());
    EXPECT_TRUE(view->textHintPopup()->sceneObject()->isActive()) << cup;
    EXPECT_EQ(view->textHintPopup()->_description->text(), hint);
    view->textHintPopup()->Hide();
  }
  // Hostile names show as typed.
  EXPECT_EQ(groups[0]->slots()[0]->nameCaption()->text(), "<b>Bold</b>");
  EXPECT_EQ(groups[1]->slots()[0]->nameCaption()->text(), "{0}{1}");
  // The lowest level is below the league's 400 points: the separator says so, once.
  EXPECT_TRUE(view->separatorShown());
  EXPECT_EQ(view->separatorText()->text(), "Earn 400 points");
  // The player's own line: place 5 with 520 of the 600 points to go up.
  ASSERT_TRUE(view->footerShown());
  EXPECT_EQ(view->footer()->placeCaption()->text(), "5");
  ASSERT_TRUE(view->progressView()->sceneObject()->isActive());
  EXPECT_NEAR(view->progressView()->progressFill(), 520.0f / 600.0f, 1e-4);
  EXPECT_EQ(view->progressView()->pointToLeftText()->renderedText().find("80") != std::string::npos, true);
  // One cup per league, the player's enlarged; a cup opens its league's prizes with the coins.
  auto* cups = view->cupsHeader();
  EXPECT_EQ(cups->cupCount(), 20u);
  EXPECT_EQ(cups->highlightedLeague(), 4u);
  EXPECT_EQ(cups->caption()->text(), "You're in league 4");
  cups->PressCup(5);
  EXPECT_TRUE(view->rewardsPopup()->isShown());
  EXPECT_EQ(view->rewardsPopup()->productCount(), 1u);
  // League 6's super prizes (the sixth cup): a hat counted from receipt (its hour and ten seconds), an entry effect
  // by its uses though it also has a time, an exit effect by its time; none has a level.
  struct Super {
    const char* name;
    const char* time;
  };
  const Super supers[] = {{"Super prize", ":time: 1h. 10s."}, {"Effect", ":flash: 2"}, {"Effect", ":time: 2h."}};
  const auto& shownSupers = view->rewardsPopup()->superPrizes();
  ASSERT_EQ(shownSupers.size(), 3u);
  for (size_t i = 0; i < shownSupers.size(); ++i) {
    SCOPED_TRACE(i);
    engine::SceneObject* time = shownSupers[i]->FindChild("Time", true);
    engine::SceneObject* level = shownSupers[i]->FindChild("Level", true);
    ASSERT_TRUE(time && level);
    EXPECT_EQ(shownSupers[i]->FindChild("Name", true)->FindComponent<engine::Text>()->text(), supers[i].name);
    EXPECT_TRUE(time->isActiveInTree());
    EXPECT_EQ(time->FindComponent<engine::Text>()->text(), supers[i].time);
    EXPECT_FALSE(level->isActive());
  }
  EXPECT_EQ(server.RequestCount("api/league/getAll"), 1);
  // The tour's benefits: a press opens the preview naming the league it comes from.
  auto* benefits = view->benefitsPanel();
  ASSERT_TRUE(benefits && benefits->sceneObject()->isActive());
  ASSERT_GE(benefits->items().size(), 2u);
  EXPECT_TRUE(benefits->items()[1]->sceneObject()->isActive());
  benefits->items()[1]->OnItemPressed();
  EXPECT_TRUE(view->benefitPreview()->popupShown());
  EXPECT_EQ(view->benefitPreview()->preview()->shownElement(), "goods");
}

// The top level's loot box: its chest on the level's groups (none on the levels without a box)
// lists what the box may hold, by the pressed chest; a second press of the chest closes the list.
// The leagues are where the room effects they award are promoted: the first visit opens the
// promotion with its three cards, a second visit in the same league period does not.
TEST_F(LeaguesEndToEndTest, TheFirstVisitToTheLeaguesPromotesTheirEffectsOncePerPeriod) {
  using FeatureDialogs::PromoEffectsDialog;
  using FeatureDialogs::PromoEffectsDialogView;
  StartApp();
  int promos = 0;
  const uint64_t token = uiManager->onDialogRequested.Add([&](const UI::UiTypePtr& type, const std::any&) {
    promos += type == &UI::UiTypes::Of<PromoEffectsDialog>() ? 1 : 0;
  });
  OpenLeaguesFromLobby();
  PromoEffectsDialogView* promo = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (promo = Dialog<PromoEffectsDialog, PromoEffectsDialogView>()) != nullptr; }, 600))
      << "the leagues' first visit opened no effects promotion";
  Step(30);
  EXPECT_EQ(promo->cardsCount(), 3u);
  CloseEffectsPromotion();
  UI::Openers::instance()->ShowPreviousScreen();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 600));
  OpenLeaguesFromLobby();
  Step(120);
  EXPECT_EQ((Dialog<PromoEffectsDialog, PromoEffectsDialogView>()), nullptr) << "the same league period promotes once";
  EXPECT_EQ(promos, 1);
  uiManager->onDialogRequested.RemoveRegistration(token);
}

TEST_F(LeaguesEndToEndTest, ALootBoxLevelsChestListsWhatItsBoxMayHold) {
  using Vorl::FeatureDialogs::LootPrizesDialog;
  using Vorl::FeatureDialogs::LootPrizesDialogView;
  StartApp();
  OpenLeaguesFromLobby();
  CloseEffectsPromotion();
  const auto& groups = View<LeaguesScreenView>()->groups();
  ASSERT_EQ(groups.size(), 5u);
  for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i]->lootBoxShown(), i < 3) << "group " << i;
  engine::Button* chest = groups[1]->sceneObject()->FindChild("_lootBoxButton", true)->FindComponent<engine::Button>();
  ASSERT_TRUE(chest);
  chest->Click();
  LootPrizesDialogView* popup = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (popup = Dialog<LootPrizesDialog, LootPrizesDialogView>()) != nullptr; }, 300));
  Step(30);
  engine::TemplateParts parts(popup->sceneObject());
  EXPECT_EQ(parts.Find<engine::Text>("_placeText")->text(), "1");
  EXPECT_EQ(parts.Find<engine::Text>("_overalRewardValueText")->text(), "1500");
  auto shownChildren = [](engine::SceneObject* container) {
    size_t n = 0;
    for (auto* child : container->children()) n += child->isActive();
    return n;
  };
  EXPECT_EQ(shownChildren(popup->GoodsContainer()), 1u) << "the hat";
  EXPECT_EQ(shownChildren(popup->ProductsContainer()), 2u);
  EXPECT_EQ(shownChildren(popup->GiftsContainer()), 1u);
  EXPECT_EQ(popup->referenceButton(), chest) << "the popup points at the pressed chest";
  EXPECT_TRUE(engine::UiProbe::TapPointOfObject("_lootBoxButton").has_value()) << "a press reaches the chest over the popup";
  chest->Click();
  ASSERT_TRUE(StepUntil([&] { return Dialog<LootPrizesDialog, LootPrizesDialogView>() == nullptr; }, 300)) << "the chest closes it";
  Step(30);
  EXPECT_EQ((Dialog<LootPrizesDialog, LootPrizesDialogView>()), nullptr) << "and opens no second one";
}

TEST_F(LeaguesEndToEndTest, ACollectedRewardIsPaidOnceAndARefusedOneComesBack) {
  StartApp();
  OpenLeaguesFromLobby();
  League& league = playerStats->league();
  const Reward reward{{R"({"prevLeagueId":3,"lastPlace":2,"prizes":{"products":[{"productId":1,"count":150}]},"isPassingScore":true})"}};
  const Reward refused{{R"({"prevLeagueId":2,"lastPlace":9,"prizes":{"products":[{"productId":1,"count":70}]}})"}};
  league.rewards = {reward, refused};
  const uint64_t coins = playerStats->money().value();
  int completed = 0;
  game().leaguesController->GetReward(reward, [&] { ++completed; });
  // At once: the prizes are booked and the reward leaves the list.
  EXPECT_EQ(playerStats->money().value(), coins + 150);
  EXPECT_EQ(league.rewards.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return game().leaguesController->pendingRewards() == 0; }, 600));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(coins) + 150) << "the server paid the reward";
  EXPECT_EQ(server.RequestCount("api/league/givePrizes"), 1);

  // The server holds no reward of league 2: the coins go back out and the reward back in.
  const uint64_t before = playerStats->money().value();
  game().leaguesController->GetReward(refused, [&] { ++completed; });
  EXPECT_EQ(playerStats->money().value(), before + 70);
  EXPECT_TRUE(league.rewards.empty());
  ASSERT_TRUE(StepUntil([&] { return game().leaguesController->pendingRewards() == 0; }, 600));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(playerStats->money().value(), before);
  ASSERT_EQ(league.rewards.size(), 1u);
  EXPECT_EQ(league.rewards[0].json.text, refused.json.text);
}

TEST_F(LeaguesEndToEndTest, TheOnboardingStartOpensTheLeagueToANewcomerAndShowsItsDialog) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900)) << "no lobby";
  const int statusRequests = server.RequestCount("api/league/getInfo");
  ASSERT_GT(GameConfig::instance()->minVorlesForLeagues, 0u);
  socket.Push("league.onboardingStart", "{}");
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<FeatureDialogs::LeagueOnboardingDialog>(); }, 600))
      << "no onboarding dialog";
  EXPECT_EQ(GameConfig::instance()->minVorlesForLeagues, 0u) << "the league no longer asks for vorls";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/league/getInfo") > statusRequests; }, 600))
      << "the league's status was not asked for again";
}

TEST_F(LeaguesEndToEndTest, TheLeagueScreenOffersItsVideoFollowsTheDoubleSaleAndOpensSupport) {
  StartApp();
  // The start-up's advert step ran before the player's ad points arrived; it runs again as a
  // later options load would run it.
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && !playerStats->adPointsAvailable.empty(); }, 900)) << "no ad points";
  game().advertising->Initialize();
  ASSERT_TRUE(game().advertising->isInitialized);
  OpenLeaguesFromLobby();
  auto* view = View<LeaguesScreenView>();
  // The league's ad point is configured and active: its video offers the point's 15 coins.
  ASSERT_TRUE(view->adsRewardView());
  EXPECT_TRUE(view->adsRewardView()->isShown());
  ASSERT_TRUE(view->adsRewardView()->button());
  EXPECT_NE(view->adsRewardView()->button()->labelText().find("15"), std::string::npos)
      << view->adsRewardView()->button()->labelText();
  EXPECT_EQ(view->adsRewardView()->button()->interactable(), game().advertising->IsRewardedLoaded());
  // No league pass is on offer: its widget stays away.
  ASSERT_TRUE(view->leaguepassWidget());
  EXPECT_FALSE(view->leaguepassWidget()->isShown());

  // The server starts the double league-points sale: the sticker shows it at once, counting down
  // to its end, and goes when the sale ends.
  ASSERT_TRUE(view->saleSticker());
  const long long finish = static_cast<long long>(std::time(nullptr)) + 1800;
  socket.Push("league.regular_promo", R"({"points_type":"league","finish_time":)" + std::to_string(finish) + "}");
  ASSERT_TRUE(StepUntil([&] { return game().salesController->x2League.isActive; }, 600)) << "the sale never started";
  ASSERT_TRUE(view->saleSticker()->isShown());
  EXPECT_STREQ(view->saleSticker()->shown()->name(), "SaleX2StickerLeague");
  game().salesController->x2League.Reset();
  EXPECT_TRUE(StepUntil([&] { return !view->saleSticker()->isShown(); }, 180)) << "the ended sale's sticker stayed";

  // The support button leads to the support screen.
  Press(view->sceneObject(), "_supportButton");
  ASSERT_TRUE(StepUntil([&] { return At("FeedbackScreen"); }, 600)) << CurrentScreen();
}

}  // namespace
}  // namespace startup_test
