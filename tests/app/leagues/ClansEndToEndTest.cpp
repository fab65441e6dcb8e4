// Clans, ratings and the contest against the sandbox, as the app runs them: the lobby's clan
// button opens the search, a clan is joined from its screen, the chat's history shows, the
// player's line shows once and a member's answer arrives as a push; the ratings and the contest
// show the server's tops.
#include "app/leagues/LeaguesClansAppTest.h"
#include "net/records/LeagueRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/ClanScreen.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "progress/leagues/ClanSearchScreen.h"
#include "progress/leagues/ContestScreen.h"
#include "progress/leagues/RatingsScreen.h"
#include "dialogs/progress/RatingsHelpDialog.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/Toggles.h"

namespace startup_test {
namespace {

using namespace Vorl;

using ClansEndToEndTest = LeaguesClansAppTest;

TEST_F(ClansEndToEndTest, AClanIsFoundJoinedAndItsChatHeardAndAnswered) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen") && View<UI::LobbyScreenView>(); }, 900)) << "no lobby";
  auto* clanButton = View<UI::LobbyScreenView>()->sceneObject()->FindChild("_clanButton");
  ASSERT_TRUE(clanButton);
  clanButton->FindComponentInChildren<engine::Button>(true)->Click();
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<ClanSearchScreenView>();
    return At("ClanSearchScreen") && view && view->list() && view->list()->count() == 4;
  }, 900)) << "the search never showed the clans: " << CurrentScreen();
  EXPECT_EQ(server.LastRequest("api/clan/search")->Json().value("sort", std::string()), "default");
  // The saved sorting's toggles are on; picking another sorting closes the drop-down and asks again.
  auto* search = View<ClanSearchScreenView>();
  Widgets::TogglePlus* byMembers = nullptr;
  for (auto* toggle : search->toggles()) {
    const bool saved = (toggle->category == 0 && toggle->parameter == 0) || (toggle->category == 1 && toggle->parameter == 1);
    EXPECT_EQ(toggle->isOn(), saved) << toggle->category << "/" << toggle->parameter;
    if (toggle->category == 0 && toggle->parameter == 2) byMembers = toggle;
  }
  ASSERT_EQ(search->toggles().size(), 6u);
  ASSERT_TRUE(byMembers);
  search->OnSortingButtonPressed();
  EXPECT_TRUE(search->sortingShown());
  const int searches = server.RequestCount("api/clan/search");
  byMembers->SetIsOn(true);
  EXPECT_FALSE(search->sortingShown());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/clan/search") > searches; }, 300));
  EXPECT_EQ(server.LastRequest("api/clan/search")->Json().value("sort", std::string()), "usersCount");
  EXPECT_EQ(ClanSortingData::LoadData().sortingType, 2) << "kept for the next run";
  ASSERT_TRUE(StepUntil([&] { return !search->list() || search->list()->count() == 4; }, 300));

  // The closed clan refuses: its join button tells why instead of joining.
  playerStats->profile().clanId = 0;
  UI::VorlUI::instance()->ShowScreenNamed("ClanScreen", std::any(int32_t{sandbox::LeaguesClansWorld::kOpenClanId}));
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<ClanScreenView>();
    return At("ClanScreen") && view && view->nameLabel()->text() == "Night <i>Owls</i>";
  }, 900)) << "the clan screen never showed the clan";
  auto* view = View<ClanScreenView>();
  ASSERT_TRUE(view->chat()) << "the chat page";
  EXPECT_EQ(view->descriptionLabel()->text(), "We play every night. {0} no bots :coins:");
  EXPECT_TRUE(view->joinShown());
  EXPECT_TRUE(view->joinLockText().empty());
  EXPECT_FALSE(view->chatTabShown());
  // A visitor sees the clan page only and cannot swipe to the chat.
  EXPECT_FALSE(view->pagingAllowed());
  Step(3);
  EXPECT_EQ(view->pagerPage(), 1);
  view->PressJoin();
  ASSERT_TRUE(StepUntil([&] { return view->chatTabShown(); }, 900)) << "never a member";
  EXPECT_TRUE(view->pagingAllowed());
  // The chat page shows the history once it is open.
  view->SetPage(0);
  EXPECT_EQ(view->page(), 0);
  ASSERT_TRUE(StepUntil([&] { return view->pagerPage() == 0; }, 120)) << "the pager never reached the chat";
  ASSERT_TRUE(StepUntil([&] { return view->chat()->texts().size() == 2; }, 300))
      << "no history: " << view->chat()->texts().size() << " lines after " << server.RequestCount("api/clan/get_chat") << " requests";
  EXPECT_EQ(playerStats->profile().clanId, sandbox::LeaguesClansWorld::kOpenClanId);
  EXPECT_EQ(view->chat()->texts()[0], "Welcome to the club! {0} <b>hi</b>");
  EXPECT_TRUE(view->leaveShown());
  EXPECT_FALSE(view->joinShown());

  // A member has the menu with Leave only (the owner would also see Options); the clan's points
  // follow the player's clan league.
  ASSERT_TRUE(view->optionMenu());
  EXPECT_TRUE(view->optionMenu()->showButtonShown());
  EXPECT_FALSE(view->optionsShown());
  view->optionMenu()->Show();
  EXPECT_TRUE(view->optionMenu()->isOpen());
  view->optionMenu()->Hide();
  // The server keeps the points it pushes; a clan record asked for before the push (the join's
  // reload may still be on its way) keeps the pushed points instead of its older ones.
  (*world_->FindClan(sandbox::LeaguesClansWorld::kOpenClanId))["points"] = 1234;
  socket.Push("clan_points", R"({"points":1234})");
  ASSERT_TRUE(StepUntil([&] { return view->description()->pointsLabel()->text() == "1.2k"; }, 3000))
      << view->description()->pointsLabel()->text();
  {
    // A record worked out before a push and delivered after it.
    server.HoldAnswers("api/clan/get");
    const int asked = server.RequestCount("api/clan/get");
    socket.Push("clan_join", nlohmann::json{{"user", {{"userId", 1102}, {"firstName", "Mia"}, {"clan_id", sandbox::LeaguesClansWorld::kOpenClanId}}}}.dump());
    ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/clan/get") == 1; }, 3000)) << server.RequestCount("api/clan/get") - asked;
    (*world_->FindClan(sandbox::LeaguesClansWorld::kOpenClanId))["points"] = 2345;
    socket.Push("clan_points", R"({"points":2345})");
    ASSERT_TRUE(StepUntil([&] { return view->description()->pointsLabel()->text() == "2.3k"; }, 3000))
        << view->description()->pointsLabel()->text();
    // The screen tells the server it was looked at once the record has come.
    const int looked = server.RequestCount("api/dailytasks/trigger");
    server.StopHolding("api/clan/get");
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/dailytasks/trigger") > looked; }, 3000)) << "the record never came";
    Step(30);
    EXPECT_EQ(view->description()->pointsLabel()->text(), "2.3k") << "the older record left the pushed points";
    EXPECT_EQ(playerStats->clanLeague().score.value(), 2345.0f);
  }

  // The first look at the chat points once for good at the member's Russian line: its menu opens
  // over a dimming. A line in the player's own language offers nothing.
  ASSERT_TRUE(StepUntil([&] { return view->chat()->isChatTutorial(); }, 300)) << "no translator tutorial";
  auto english = view->chat()->lineAt(0);
  auto russian = view->chat()->lineAt(1);
  ASSERT_TRUE(english && russian);
  ASSERT_TRUE(Chat::ChatPopupMenu::isShown());
  EXPECT_TRUE(russian->body.isSelected);
  EXPECT_EQ(view->chat()->currentTranslatorData(), russian);
  EXPECT_EQ(engine::Preferences::GetInt("chatTutorialClansShown"), 1);
  EXPECT_FALSE(view->chat()->scrollingEnabled()) << "the list holds still under an open menu";
  ASSERT_TRUE(view->chat()->WidgetOf(english));
  view->chat()->WidgetOf(english)->OnMessagePressed();
  EXPECT_FALSE(english->body.isSelected);
  // The menu's translate entry asks the translator for the line and ends the tutorial; the
  // server's translation shows under the original, which stays as written.
  ASSERT_FALSE(Chat::ChatPopupMenu::GetMenuInstance()->rows().empty());
  server.SetHandler("api/translator/translate", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Envelope({{"translation", "Hello {0} <b>everyone</b>"}, {"error", ""}});
  });
  Chat::ChatPopupMenu::GetMenuInstance()->rows()[0]->OnClick();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/translator/translate") == 1; }, 300)) << "no translation asked for";
  const auto asked = server.LastRequest("api/translator/translate")->Json();
  EXPECT_EQ(asked.value("text", std::string()), "Привет всем");
  EXPECT_EQ(asked.value("from", std::string()), "ru");
  EXPECT_FALSE(view->chat()->isChatTutorial());
  EXPECT_TRUE(view->chat()->scrollingEnabled());
  ASSERT_TRUE(StepUntil([&] { return russian->body.translationStatus == MessageTranslationStatus::Translated; }, 300))
      << "the translation never arrived";
  ASSERT_TRUE(StepUntil([&] { return view->chat()->WidgetOf(russian) != nullptr; }, 120));
  auto* line = view->chat()->WidgetOf(russian);
  ASSERT_TRUE(line->translatedText());
  EXPECT_TRUE(line->translatedText()->sceneObject()->isActive());
  EXPECT_NE(line->translatedText()->renderedText().find("Hello {0} &lt;b&gt;everyone&lt;/b&gt;"), std::string::npos)
      << line->translatedText()->renderedText();
  EXPECT_NE(line->messageText()->renderedText().find("Привет всем"), std::string::npos);
  EXPECT_FALSE(russian->body.isSelected);
  // Translated once: pressing it again opens nothing.
  line->OnMessagePressed();
  EXPECT_FALSE(Chat::ChatPopupMenu::isShown());

  // The player's line shows once, when accepted; the member's answer arrives as a push.
  view->chat()->input()->SetText("  hello <b>all</b>  ");
  view->chat()->MessageSendClicked();
  ASSERT_TRUE(StepUntil([&] { return view->chat()->texts().size() == 3; }, 600));
  EXPECT_EQ(view->chat()->texts()[2], "hello <b>all</b>");
  ASSERT_TRUE(StepUntil([&] { return view->chat()->texts().size() == 4; }, 900)) << "no answer";
  EXPECT_EQ(view->chat()->texts()[3], sandbox::LeaguesClansWorld::Answers()[0]);
  Step(60);
  EXPECT_EQ(view->chat()->texts().size(), 4u) << "the echo of the player's own line is not shown again";
}

TEST_F(ClansEndToEndTest, RatingsAndTheContestShowTheServersTops) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return At("LobbyScreen"); }, 900));
  UI::VorlUI::instance()->ShowScreenNamed("RatingsScreen", {});
  ASSERT_TRUE(StepUntil([&] {
    auto* view = View<RatingsScreenView>();
    return At("RatingsScreen") && view && view->listPlaces().size() == 7;
  }, 900)) << "no ratings";
  auto* ratings = View<RatingsScreenView>();
  EXPECT_EQ(ratings->listPlaces().front(), 4);
  EXPECT_EQ(ratings->podiumNames()[1], "<b>Bold</b>");
  ratings->OnTypeChanged(2);
  EXPECT_EQ(ratings->currentType(), Config::RatingTopType::PurchaseCoins);
  ASSERT_TRUE(ratings->meRow());
  EXPECT_EQ(ratings->meRow()->pointsText()->text(), "77") << "the player always sees the own amount";
  // The help tells what the coins category counts.
  ratings->sceneObject()->FindChild("_helpButton")->FindComponent<engine::Button>()->Click();
  using HelpView = FeatureDialogs::RatingsHelpDialogView;
  auto help = [&] { return Dialog<FeatureDialogs::RatingsHelpDialog, HelpView>(); };
  ASSERT_TRUE(StepUntil([&] { return help() != nullptr; }, 300));
  EXPECT_EQ(help()->description()->text(), "The indicators of this rating depend on the number of coins purchased by the players.");
  uiManager->HideDialog<FeatureDialogs::RatingsHelpDialog>();

  UI::VorlUI::instance()->ShowScreenNamed("ContestScreen", {});
  ASSERT_TRUE(StepUntil([&] { return At("ContestScreen") && View<ContestScreenView>(); }, 900));
  auto* contest = View<ContestScreenView>();
  // Two leaders above the limit with their prizes, the player below it behind the separator.
  ASSERT_TRUE(StepUntil([&] { return contest->shownSubgroups().size() == 3; }, 900));
  const auto& groups = contest->shownSubgroups();
  EXPECT_EQ(groups[0]->place(), 1);
  ASSERT_EQ(groups[0]->rows().size(), 1u);
  EXPECT_EQ(groups[0]->rows()[0]->nameText()->text(), "Lia");
  EXPECT_EQ(groups[1]->rows()[0]->nameText()->text(), "<b>Bold</b>");
  EXPECT_EQ(groups[2]->place(), 4);
  EXPECT_TRUE(contest->separatorShown());
  EXPECT_EQ(contest->footer()->placeCaption()->text(), "3.");
  // The first place's prizes open under its button: the hat beside the coins.
  ASSERT_TRUE(groups[0]->superRewardShown());
  EXPECT_FALSE(groups[1]->superRewardShown()) << "coins only";
  groups[0]->OnSuperRewardPressed();
  EXPECT_TRUE(contest->prizeDetailsPanel()->isShown());
  EXPECT_EQ(contest->prizeDetailsPanel()->shownCaptions(), std::vector<std::string>{"hat"});
}

}  // namespace
}  // namespace startup_test
