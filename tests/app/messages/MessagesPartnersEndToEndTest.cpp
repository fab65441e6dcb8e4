// Private conversations against the sandbox, the partner's side: a free mentor's wards, the
// relation invitation and heart, clan invitations, decorated lines, the partner's profile and
// pushes, the disabled pictures' hints, the masters' conversation, typing with the keyboard, the
// menu, a message toast's tap and a refused text.
#include "app/messages/MessagesEndToEndSupport.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "dialogs/social/ClanDialogs.h"
#include "sandbox/LeaguesClansRoutes.h"
#include "social/messages/MessageStickersPanel.h"

namespace startup_test {
namespace {

// A free mentor's wards have a page of their own: each row shows the ward's three figures
// against the mentor targets or, when the ward is done, the button that collects its reward
// (pressed twice, it sends once, and the row goes once the server agrees); the sort switch
// orders the wards by date or by progress; a new relation with a listed player starts its
// progress afresh and the row's heart shows it.
TEST_F(MessagesEndToEndTest, AFreeMentorSeesWardProgressSortsWardsAndCollectsARewardOnce) {
  sandbox::Messenger::Options options{world.player.userId};
  options.wards = true;
  messenger = std::make_unique<sandbox::Messenger>(server, socket, options);
  StartApp();
  OpenListFromLobby();
  auto* list = View<DialogsScreenView>();
  ASSERT_TRUE(list->wardsPage() && list->sortingPanel() && list->mentorsStatButton());
  EXPECT_TRUE(list->mentorsStatButton()->sceneObject()->isActiveInTree());
  EXPECT_FALSE(list->sortingPanel()->sceneObject()->isActive()) << "the sort switch stands over the wards only";
  // The wards' tab turns the pager to their page, and the turn is counted once.
  ASSERT_TRUE(list->scrollPager());
  list->sceneObject()->FindChild("_wardButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return list->scrollPager()->currentPage() == 1 && list->currentPage() == 1; }, 120));
  Step(30);
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                          [](const auto& e) { return e.key == "dialogs_screen_page_changed" && e.value == "1"; }),
            1);
  auto* wards = list->wardsPage()->scroller();
  ASSERT_EQ(wards->count(), 3);
  EXPECT_FALSE(list->wardsPage()->dialogStubShown()) << "a page filled while hidden shows no empty-list stub";
  EXPECT_TRUE(list->sortingPanel()->sceneObject()->isActive());
  auto names = [&] {
    std::string out;
    for (int i = 0; i < wards->count(); ++i)
      out += dynamic_cast<DialogWardElementData*>(wards->GetItem(i).get())->dialog.userInfo->firstName + " ";
    return out;
  };
  EXPECT_EQ(names(), "Ola Tom Nika ") << "newest first";
  auto row = [&](const std::string& name) -> DialogWardElementWidget* {
    for (auto* w : wards->visibleWidgets())
      if (auto* r = dynamic_cast<DialogWardElementWidget*>(w); r && r->data() && r->data()->dialog.userInfo->firstName == name)
        return r;
    return nullptr;
  };
  DialogWardElementWidget* nika = row("Nika");
  ASSERT_TRUE(nika && nika->loginStat() && nika->messageStat() && nika->leagueStat() && nika->rewardButton());
  EXPECT_TRUE(nika->wardPanelShown());
  EXPECT_TRUE(nika->statsShown());
  EXPECT_FALSE(nika->rewardButton()->sceneObject()->isActive());
  // The world's targets: 3 daily visits, 5 conversations, league 4.
  EXPECT_EQ(nika->loginStat()->label(), "1 from 3");
  EXPECT_EQ(nika->messageStat()->label(), "3 from 5");
  EXPECT_FLOAT_EQ(nika->messageStat()->progress(), 0.6f);
  EXPECT_FLOAT_EQ(nika->leagueStat()->progress(), 0.5f);
  DialogWardElementWidget* tom = row("Tom");
  ASSERT_TRUE(tom && tom->rewardButton());
  EXPECT_FALSE(tom->statsShown());
  EXPECT_TRUE(tom->rewardButton()->sceneObject()->isActive());

  // By progress: visits + conversations + twice the league.
  list->sortingPanel()->Select(WardSortType::byProgress);
  Step(2);
  EXPECT_EQ(names(), "Tom Nika Ola ");
  list->sortingPanel()->Select(WardSortType::byDate);
  Step(2);
  EXPECT_EQ(names(), "Ola Tom Nika ");

  server.ClearRequests();
  tom = row("Tom");
  ASSERT_TRUE(tom);
  tom->rewardButton()->Click();
  tom->rewardButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return wards->count() == 2; }, 600)) << "the collected ward's row never went";
  EXPECT_EQ(server.RequestCount("api/mentor/acceptReward"), 1);
  EXPECT_EQ(names(), "Ola Nika ");

  // A new relation with a listed player: level 1, none of 10 points, shown on its row's heart
  // where the relations have their advanced progress.
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  ASSERT_TRUE(relations);
  relations->isAdvancedProgressEnabled = true;
  list->SelectPage(0);
  Step(3);
  auto* classic = list->classicPage()->scroller();
  EXPECT_EQ(classic->count(), 6) << "the ordinary conversations stay";
  const int mia = [&] {
    for (int i = 0; i < classic->count(); ++i)
      if (dynamic_cast<DialogWardElementData*>(classic->GetItem(i).get())->dialog.userInfo->firstName == "Mia") return i;
    return -1;
  }();
  ASSERT_GE(mia, 0);
  classic->ScrollToItem(mia, 0.5f, 0.5f);
  Step(3);
  socket.Push("datingGoals.new", R"({"userId":7001,"lastActionTitle":"A vorl"})");
  ASSERT_TRUE(StepUntil([&] {
    auto item = std::dynamic_pointer_cast<DialogWardElementData>(classic->GetItem(mia));
    return item && item->dialog.userInfo->datingGoalsProgress;
  }, 300)) << "the new relation never reached the list";
  auto progress = std::dynamic_pointer_cast<DialogWardElementData>(classic->GetItem(mia))->dialog.userInfo->datingGoalsProgress;
  EXPECT_EQ(progress->level, 1);
  EXPECT_EQ(progress->currentPoints, 0);
  EXPECT_EQ(progress->maxPoints, 10);
  DialogElementWidget* miaRow = nullptr;
  for (auto* w : classic->visibleWidgets())
    if (auto* r = dynamic_cast<DialogElementWidget*>(w); r && r->index == mia) miaRow = r;
  ASSERT_TRUE(miaRow && miaRow->heart());
  EXPECT_TRUE(miaRow->heart()->sceneObject()->isActive());
  EXPECT_EQ(miaRow->heart()->state().level, 1);
  relations->isAdvancedProgressEnabled = false;
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A conversation opened with a start message (a relation row's invite) sends it as the relation
// invitation: the dating goals hear of it once, after the send's answer; every delivered message
// counts towards the interstitial advert. The header's heart follows the partner's relation where
// the relations have their advanced progress, and the dating-route hint puts a greeting in the input.
TEST_F(MessagesEndToEndTest, AStartMessageGoesAsTheRelationInviteAndTheHeaderHeartFollowsTheRelation) {
  StartApp();
  OpenListFromLobby();
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  ASSERT_TRUE(relations);
  relations->isAdvancedProgressEnabled = true;
  std::shared_ptr<ShortProfile> mia;
  for (int i = 0; i < View<DialogsScreenView>()->classicPage()->scroller()->count(); ++i)
    if (Row(i)->dialog.userInfo->firstName == "Mia") mia = Row(i)->dialog.userInfo;
  ASSERT_TRUE(mia);
  auto progress = std::make_shared<Network::Events::RelationProgressState>();
  progress->level = 2;
  progress->currentPoints = 3;
  progress->maxPoints = 10;
  mia->datingGoalsProgress = progress;

  PersonalDialogScreen::ScreenParams params;
  params.profile = mia;
  params.startWithMessage = "Hi! Let's play today?";
  UI::VorlUI::instance()->ShowScreenNamed("PersonalDialogScreen", params);
  ASSERT_TRUE(StepUntil([&] {
    auto* v = View<PersonalDialogScreenView>();
    return At("PersonalDialogScreen") && v && !Texts(v).empty();
  }, 900));
  auto* view = View<PersonalDialogScreenView>();
  EXPECT_EQ(view->inputField()->text(), "Hi! Let's play today?");
  ASSERT_TRUE(view->heart());
  EXPECT_TRUE(view->heart()->sceneObject()->isActive());
  EXPECT_EQ(view->heart()->state().level, 2);

  // The server's interstitial intervals: one advert every ten private messages.
  auto adsModule = GameConfig::ModuleConfig<Config::AdsConfig>();
  ASSERT_TRUE(adsModule);
  adsModule->interstitialConfig = std::make_shared<Config::InterstitialConfig>();
  adsModule->interstitialConfig->intervals = std::make_shared<Config::Intervals>();
  adsModule->interstitialConfig->intervals->messengerCount = 10;
  auto* ads = initializer->game().adsIntervalShowingController.get();
  ads->Initialize();
  const uint32_t counted = ads->CounterValue("messengerCount");
  server.ClearRequests();
  view->OnSendPressedFromInput(view->inputField()->text());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/inviteMessageSent") == 1; }, 600))
      << "the invitation was never reported";
  EXPECT_EQ(server.RequestCount("api/messenger/send_message"), 1);
  view->OnSendPressedFromInput("And see you there");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/messenger/send_message") == 2; }, 600));
  // A message counts once the server has answered its send, which a busy machine may bring late.
  EXPECT_TRUE(StepUntil([&] { return ads->CounterValue("messengerCount") >= counted + 2; }, 600));
  Step(60);
  EXPECT_EQ(server.RequestCount("api/datingGoals/inviteMessageSent"), 1) << "only the start message is the invitation";
  EXPECT_EQ(ads->CounterValue("messengerCount"), counted + 2);

  // Another player's relation leaves the header alone; the partner's moves the heart.
  socket.Push("datingGoals.progress",
              R"({"userId":7002,"fromState":{"level":1,"currentPoints":0,"maxPoints":10},"toState":{"level":5,"currentPoints":1,"maxPoints":10}})");
  Step(5);
  EXPECT_EQ(view->heart()->state().level, 2);
  socket.Push("datingGoals.progress",
              R"({"userId":7001,"fromState":{"level":2,"currentPoints":3,"maxPoints":10},"toState":{"level":3,"currentPoints":0,"maxPoints":12}})");
  ASSERT_TRUE(StepUntil([&] { return view->heart()->state().level == 3; }, 300));
  EXPECT_EQ(view->heart()->state().maxPoints, 12);

  view->ShowDatingRoutesQuestHint();
  EXPECT_EQ(view->inputField()->text(), "Hi! What's up?");
  EXPECT_TRUE(view->datingRoutesHintShown());
  relations->isAdvancedProgressEnabled = false;
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A clan invitation in a conversation shows the clan's emblem, name, members and league; one past
// its time shows "Expired" and no buttons, an open one its two buttons.
TEST_F(MessagesEndToEndTest, AClanInvitationShowsItsClanAndLeagueAndAnExpiredOneNoButtons) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Аня"));
  ASSERT_TRUE(view);
  const auto invites = Of<ClanInviteMessageView>(
      RowsAtTop(view, [](const auto& rows) { return Of<ClanInviteMessageView>(rows).size() >= 2; }));
  ASSERT_EQ(invites.size(), 2u);
  for (auto* invite : invites) {
    EXPECT_EQ(invite->clanName(), "Closed Club");
    EXPECT_TRUE(invite->emblemShown());
    EXPECT_TRUE(invite->leagueShown());
    EXPECT_EQ(invite->leagueName(), "Iron");
  }
  EXPECT_EQ(invites[0]->closedText(), "Expired");
  EXPECT_FALSE(invites[0]->buttonsShown());
  EXPECT_EQ(invites[1]->closedText(), "");
  EXPECT_TRUE(invites[1]->buttonsShown());
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// Decorated lines: a VIP line takes its decoration's bubble, its own text colour and alignment;
// a party invitation shows its picture and opens the partner's profile on its party gifts.
TEST_F(MessagesEndToEndTest, DecoratedLinesTakeTheirBubbleAndAPartyInvitationOpensThePartnersGifts) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Аня"));
  ASSERT_TRUE(view);
  const auto rows = RowsAtTop(view, [](const auto& r) { return !Of<PersonalDialogWeddingMessageWidget>(r).empty(); });
  const auto weddings = Of<PersonalDialogWeddingMessageWidget>(rows);
  PersonalDialogLinkMessageWidget* vip = nullptr;
  for (auto* link : Of<PersonalDialogLinkMessageWidget>(rows))
    if (!dynamic_cast<PersonalDialogWeddingMessageWidget*>(link)) vip = link;
  ASSERT_TRUE(!weddings.empty() && vip);
  PersonalDialogWeddingMessageWidget* party = weddings.front();
  ASSERT_TRUE(vip->back() && party->bg());
  EXPECT_EQ(vip->back()->color(), *engine::Color::ParseHtml("#fff1c9"));
  auto* vipText = vip->sceneObject()->FindChild("_messageTxt")->FindComponent<engine::Text>();
  EXPECT_EQ(vipText->text(), "Your VIP week starts now");
  EXPECT_EQ(vipText->alignment(), engine::TextAlignment::Center);
  EXPECT_EQ(vipText->color(), *engine::Color::ParseHtml("#7a2ed6"));
  EXPECT_EQ(party->bg()->sprite(), "emoji:🎉");

  auto clicks = [&] {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(),
                         [](const auto& e) { return e.key == "relationship_common_click" && e.value == "profileGiftShop"; });
  };
  party->sceneObject()->FindChild("_msgButton")->FindComponent<engine::Button>()->Click();
  EXPECT_EQ(clicks(), 1);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "ProfileScreen"; }, 900)) << "the partner's profile never opened";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The partner's full profile comes after the card: its background replaces the card's, a pushed
// background or right changes the open conversation only when it is this partner's.
TEST_F(MessagesEndToEndTest, TheFullProfileAndThePartnersPushesChangeOnlyThisConversation) {
  // The server's full profile of a conversation partner: the card with its chosen background.
  server.SetHandler("api/profile/get", [this](const sandbox::ReceivedRequest& r) {
    const auto id = r.Query("userId");
    auto* partner = id ? messenger->Find(std::strtoull(id->c_str(), nullptr, 10)) : nullptr;
    if (!partner) return sandbox::Answer::Error(404, 404, "No such user");
    nlohmann::json profile = partner->interlocutor;
    profile["personalDialogSettings"] = {{"bgId", 4}};
    return sandbox::Answer::Envelope(profile);
  });
  StartApp();
  OpenListFromLobby();
  auto chatImages = GameConfig::ModuleConfig<Config::ChatImageConfig>();
  ASSERT_TRUE(chatImages);
  chatImages->isEnabled = false;
  auto mia = Partner("Mia");
  ASSERT_TRUE(mia);
  mia->canUploadImage = false;
  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view);
  ASSERT_TRUE(StepUntil([&] { return view->conversation()->backgroundUrl().find("bg_4") != std::string::npos; }, 600))
      << "the full profile's background never showed: " << view->conversation()->backgroundUrl();
  EXPECT_EQ(server.LastRequest("api/profile/get")->Query("userId").value_or(""), "7001");

  socket.Push("messenger.bg_update", R"({"userId":7002,"bgId":6})");
  Step(5);
  EXPECT_NE(view->conversation()->backgroundUrl().find("bg_4"), std::string::npos) << "another partner's background";
  socket.Push("messenger.bg_update", R"({"userId":7001,"bgId":6})");
  ASSERT_TRUE(StepUntil([&] { return view->conversation()->backgroundUrl().find("bg_6") != std::string::npos; }, 300));

  // Pictures are not open to everyone and not yet to Mia: no button until the server opens them.
  auto* image = view->sceneObject()->FindChild("_imageButton");
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->isActive());
  socket.Push("messenger.activateImageUpload", R"({"interlocutorId":7002})");
  Step(5);
  EXPECT_FALSE(image->isActive()) << "another partner's right";
  socket.Push("messenger.activateImageUpload", R"({"interlocutorId":7001})");
  ASSERT_TRUE(StepUntil([&] { return image->isActive(); }, 300)) << "the opened right never showed the picture button";

  // Hiding the screen gives the panel its own look back.
  view->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  EXPECT_EQ(view->conversation()->backgroundUrl(), "");
}

// With the relations' advanced progress, a partner who may not receive pictures yet gets the
// disabled picture button; its hint offers three ways to open pictures, each leading to its screen.
TEST_F(MessagesEndToEndTest, TheDisabledPictureButtonsHintsLeadToTheRelationsTheVipLevelsAndTheTopLeague) {
  StartApp();
  OpenListFromLobby();
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  auto chatImages = GameConfig::ModuleConfig<Config::ChatImageConfig>();
  ASSERT_TRUE(relations && chatImages);
  relations->isAdvancedProgressEnabled = true;
  chatImages->isEnabled = false;
  auto mia = Partner("Mia");
  ASSERT_TRUE(mia);
  mia->vipSystemLevelId = 3;
  mia->canUploadImage = false;
  struct Case {
    int buttonId;
    const char* screen;  // where the hint leads; empty: nowhere
  };
  const Case cases[] = {{PersonalDialogScreenView::BUTTON_VIP, "VipSystemScreen"},
                        {PersonalDialogScreenView::BUTTON_LEAGUES, "LeaguesScreen"},
                        {PersonalDialogScreenView::BUTTON_RELATIONS, "AdvancedRelationsScreen"},
                        {7, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttonId);
    auto* view = OpenConversation(mia);
    ASSERT_TRUE(view);
    auto* button = view->imageButton();
    ASSERT_TRUE(button && button->sceneObject()->isActive()) << "the disabled form shows";
    EXPECT_FALSE(button->isEnabledLook());
    auto count = [&] {
      return std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const auto& e) {
        return e.key == "img_btn_hint_click" && e.value == std::to_string(c.buttonId);
      });
    };
    const auto before = count();
    vorltest::LogCapture log;
    if (c.buttonId == 7) {
      // No hint button carries this id: it can only come from elsewhere.
      view->OnDisabledButtonPressed(c.buttonId);
    } else {
      // The player presses the greyed button: its hint pops up with the three ways to open pictures.
      button->sceneObject()->FindComponent<engine::Button>()->Click();
      Step(2);
      auto* hint = button->hintWithButtons();
      ASSERT_TRUE(hint && hint->sceneObject()->isActiveInTree()) << "the hint popup never showed";
      std::vector<std::string> texts;
      Widgets::ButtonWithIdSpriteAndText* chosen = nullptr;
      for (auto* b : hint->createdButtons()) {
        if (!b->sceneObject()->isActiveInTree()) continue;
        texts.push_back(b->_text->text());
        if (b->buttonId() == c.buttonId) chosen = b;
      }
      EXPECT_EQ(texts, (std::vector<std::string>{"Grow your relation", "Get a VIP level", "Climb the leagues"}));
      ASSERT_TRUE(chosen);
      chosen->sceneObject()->FindComponent<engine::Button>()->Click();
      Step(2);
      EXPECT_FALSE(hint->sceneObject()->isActiveInTree()) << "a choice closes the hint";
    }
    EXPECT_EQ(count(), before + 1);
    if (*c.screen) {
      // Where the hint leads; what that screen then loads is its own affair.
      ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == c.screen; }, 900)) << CurrentScreen();
      if (auto* leagues = dynamic_cast<LeaguesScreen*>(uiManager->currentScreen())) {
        EXPECT_EQ(std::get<LeaguesScreenShowParameters>(leagues->parameter()).leagueIdAutoScroll, 20u) << "the top league";
      }
    } else {
      Step(30);
      EXPECT_EQ(CurrentScreen(), "PersonalDialogScreen");
      if (c.buttonId == 7) { EXPECT_TRUE(log.Contains("[PersonalDialogScreenView] Unable to handle button with id: 7")); }
    }
  }
  relations->isAdvancedProgressEnabled = false;
}

// With the advanced relation progress, the partner's relation row shows under the header with the
// pair's level and the buttons their recent actions offer; its invitation opens the conversation
// with the invitation typed in.
TEST_F(MessagesEndToEndTest, TheRelationRowShowsThePairsLevelAndItsInvitationIsTypedIntoTheConversation) {
  StartApp();
  OpenListFromLobby();
  auto relations = GameConfig::ModuleConfig<Config::RelationsConfig>();
  ASSERT_TRUE(relations);
  auto mia = Partner("Mia");
  auto leo = Partner("Leo");
  ASSERT_TRUE(mia && leo);
  auto progress = std::make_shared<Network::Events::RelationProgressState>();
  progress->level = 3;
  progress->maxPoints = 10;
  mia->datingGoalsProgress = progress;
  leo->datingGoalsProgress = progress;
  mia->datingGoalsAdvancedProgress = std::make_shared<Network::UserAdvancedRelationProgress>();
  mia->datingGoalsAdvancedProgress->rewardInfo = {Network::StageInfo{1, 0, 10, {}}, Network::StageInfo{3, 0, 10, {}}};
  mia->datingGoalsAdvancedProgress->actionTagsData.tags = {{"She invited you", ActionTagType::SendInvite}};

  // Without the advanced progress there is no row; without a relation of its own (Leo) neither.
  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view && view->relationRow());
  EXPECT_FALSE(view->relationRow()->sceneObject()->isActive());
  relations->isAdvancedProgressEnabled = true;
  view = OpenFromList(leo);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->relationRow()->sceneObject()->isActive());
  view = OpenFromList(mia);
  ASSERT_TRUE(view);
  auto* row = view->relationRow();
  ASSERT_TRUE(row->sceneObject()->isActive());
  EXPECT_EQ(row->name->text(), "Mia");
  EXPECT_EQ(row->relationLevel->text(), "3");
  ASSERT_TRUE(row->inviteButton && row->giftButton);
  EXPECT_FALSE(row->giftButton->sceneObject()->isActive()) << "no gift between them yet";
  ASSERT_TRUE(row->inviteButton->sceneObject()->isActive());

  view->inputField()->SetText("");
  row->inviteButton->Click();
  ASSERT_TRUE(StepUntil([&] { return view->inputField()->text() == "Hi! Let's play today?"; }, 600))
      << "the invitation was never typed in: " << view->inputField()->text();
  EXPECT_EQ(CurrentScreen(), "PersonalDialogScreen");
  server.ClearRequests();
  view->OnSendPressedFromInput(view->inputField()->text());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/datingGoals/inviteMessageSent") == 1; }, 600));
  relations->isAdvancedProgressEnabled = false;
}

// The player as a master: the padawan's quest shows over the conversation, starts once, a quest
// that arrives for the partner adds its row, and a padawan who finished every quest shows the
// marker until the master lets them go.
class MastersConversationTest : public MessagesEndToEndTest {
 protected:
  void SetUp() override {
    MessagesEndToEndTest::SetUp();
    world.options.padawans = {7001};
    sandbox::SetOptionsSnapshot(server, sandbox::MakeOptionsSnapshot(world.options));
    sandbox::InstallMastersRoutes(server, world.options);
  }
};

TEST_F(MastersConversationTest, APadawansQuestStartsOnceNewQuestsAddRowsAndAFinishedPadawanCanBeLetGo) {
  StartApp();
  OpenListFromLobby();
  ASSERT_TRUE(initializer->game().mastersController->isEnabled());
  auto leo = Partner("Leo");
  auto mia = Partner("Mia");
  auto* view = OpenConversation(mia);
  ASSERT_TRUE(view);
  auto* panel = view->mastersPanel();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->sceneObject()->isActive());
  ASSERT_EQ(panel->items().size(), 1u);
  DailyPadawanQuestItem* row = panel->items().front();
  EXPECT_EQ(row->taskId(), 901u);
  EXPECT_EQ(row->goButtonText(), "Start task");
  EXPECT_FALSE(row->progressShown()) << "a waiting quest shows no progress";

  server.ClearRequests();
  row->goButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/masters/approvePadawanQuest") == 1; }, 600));
  auto approve = server.LastRequest("api/masters/approvePadawanQuest");
  EXPECT_EQ(approve->Json().value("questId", 0), 901);
  EXPECT_EQ(approve->Json().value("chatMessage", std::string("?")), "");
  EXPECT_EQ(row->goButtonText(), "Go") << "a started quest leads to its target";
  EXPECT_TRUE(row->progressShown());
  Step(60);
  EXPECT_EQ(server.RequestCount("api/masters/approvePadawanQuest"), 1);

  // Mia's progress finishes the quest: the row offers its reward, collected once.
  socket.Push("masters.questProgress", R"({"taskId":901,"completedStages":3})");
  ASSERT_TRUE(StepUntil([&] { return row->rewardShown(); }, 300)) << "the finished quest offers no reward";
  EXPECT_FALSE(row->goShown());
  row->rewardButton()->Click();
  row->rewardButton()->Click();
  auto masters = initializer->game().mastersController->config();
  ASSERT_TRUE(StepUntil([&] { return masters->tasks && masters->tasks->empty(); }, 600)) << "the collected quest stayed";
  EXPECT_EQ(server.RequestCount("api/masters/getQuestReward"), 1);

  // Leo is no padawan yet: no quest card, until a quest of his arrives while his conversation shows.
  auto* leoView = OpenFromList(leo);
  ASSERT_TRUE(leoView);
  EXPECT_FALSE(panel->sceneObject()->isActive());
  EXPECT_FALSE(leoView->mastersPanelStubShown());
  const char* quest = R"({"quest":{"id":950,"enabled":true,"reward_collected":false,"total_stages":2,"completed_stages":0,
      "title":"Send a gift","target_ui":"room","padawanProfile":{"userId":%s,"firstName":"P"},"isWaitingToStart":false},
      "textForPadawan":"Good luck!"})";
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, quest, "7003");
  socket.Push("masters.padawanQuestAppeared", buffer);
  Step(5);
  EXPECT_FALSE(panel->sceneObject()->isActive()) << "another padawan's quest";
  std::snprintf(buffer, sizeof buffer, quest, "7002");
  std::string leoQuest = buffer;
  leoQuest.replace(leoQuest.find("950"), 3, "951");
  socket.Push("masters.padawanQuestAppeared", leoQuest);
  ASSERT_TRUE(StepUntil([&] { return panel->sceneObject()->isActive() && panel->items().size() == 1; }, 300));
  EXPECT_EQ(panel->items().front()->taskId(), 951u);
  // A second running quest of the same padawan adds no row.
  leoQuest.replace(leoQuest.find("951"), 3, "952");
  socket.Push("masters.padawanQuestAppeared", leoQuest);
  Step(10);
  EXPECT_EQ(panel->items().size(), 1u);
  ASSERT_TRUE(initializer->game().mastersController->dailyTaskMastersService.dailyTaskContext()->FindTask(952));

  // Another padawan's end changes nothing here; Mia finished everything: her marker shows, and
  // letting her go, pressed twice, asks once and clears it.
  socket.Push("masters.isAllQuestEnded", R"({"padawanId":7003})");
  Step(10);
  EXPECT_FALSE(leoView->mastersPanelStubShown());
  view = OpenFromList(mia);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->mastersPanelStubShown());
  socket.Push("masters.isAllQuestEnded", R"({"padawanId":7001})");
  ASSERT_TRUE(StepUntil([&] { return view->mastersPanelStubShown(); }, 300));
  auto* letGo = view->sceneObject()->FindChild("_removeFromPadawanButton");
  ASSERT_TRUE(letGo && letGo->isActive());
  view->OnMoreButtonPressed();
  ASSERT_TRUE(view->menuShown());
  letGo->FindComponent<engine::Button>()->Click();
  letGo->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !view->mastersPanelStubShown(); }, 600));
  EXPECT_EQ(server.RequestCount("api/masters/removePadawan"), 1);
  EXPECT_EQ(server.LastRequest("api/masters/removePadawan")->Json().value("padawanId", uint64_t{0}), 7001u);
  auto config = initializer->game().mastersController->config();
  ASSERT_TRUE(config && config->isAllQuestEndedUsers);
  EXPECT_EQ(*config->isAllQuestEndedUsers, (std::vector<uint64_t>{7003})) << "only the padawan let go leaves the list";
}

}  // namespace
}  // namespace startup_test

#include "platform/SoftKeyboard.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "ui/widgets/effects/AnimatedComponents.h"

namespace startup_test {
namespace {

// While the player types, the newest message stays in sight, the pinned panels and the nudge
// step aside, and the picture and voice buttons leave the bar to the text; the sticker picker
// holds the input open in the keyboard's place until a tap on the messages closes it.
TEST_F(MessagesEndToEndTest, TypingKeepsTheNewestMessageInSightAndMovesThePanelsAsideUntilTheKeyboardCloses) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Mia"));
  ASSERT_TRUE(view);
  auto* root = view->sceneObject();
  auto* pinned = root->FindChild("_panelOfPanels", true);
  auto* shake = root->FindChild("_shakeButton", true);
  auto* image = root->FindChild("_imageButton", true);
  auto* mic = root->FindChild("_micRecordPanel", true);
  auto* hide = root->FindChild("_hideButton", true);
  ASSERT_TRUE(pinned && shake && image && mic && hide);
  ASSERT_TRUE(pinned->isActive() && shake->isActive() && image->isActive() && mic->isActive());
  auto* list = view->messageList()->scroller();
  ASSERT_TRUE(StepUntil([&] { return list->contentHeight() > 0; }, 60));

  // Not typing: scrolling up to older messages stays there.
  list->ScrollToTop();
  Step(3);
  EXPECT_FALSE(list->IsBottomReached()) << "the conversation is too short to scroll";
  list->ScrollToEnd();
  Step(3);

  platform::SoftKeyboard::ReportKeyboardHeight(320);
  Step(2);
  EXPECT_TRUE(view->conversation()->isInputActive());
  EXPECT_FALSE(pinned->isActive());
  EXPECT_FALSE(shake->isActive());
  EXPECT_FALSE(image->isActive()) << "the picture button leaves the bar while the keyboard is up";
  EXPECT_FALSE(mic->isActive());
  EXPECT_TRUE(hide->isActive());
  list->ScrollToTop();
  Step(3);
  EXPECT_TRUE(list->IsBottomReached()) << "while typing a scroll jumps back to the newest message";

  // The picker takes the keyboard's place: the keyboard going down leaves the input open, and
  // the bar stands on the picker.
  root->FindChild("_stickersButton", true)->FindComponent<engine::Button>()->Click();
  Step(2);
  ASSERT_TRUE(view->conversation()->stickersShown());
  platform::SoftKeyboard::ReportKeyboardHeight(0);
  Step(2);
  EXPECT_TRUE(view->conversation()->isInputActive()) << "a keyboard-down report while the picker shows changes nothing";
  EXPECT_FALSE(pinned->isActive());
  const auto bar = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(view->advancedInputPanel()->sceneObject()));
  const auto picker = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(view->stickersPanel()->sceneObject()));
  EXPECT_TRUE(bar.yMax() <= picker.yMin() + 1 || picker.yMax() <= bar.yMin() + 1)
      << "the picker covers the input bar: " << bar.y << "+" << bar.height << " vs " << picker.y << "+" << picker.height;

  // A tap on the messages closes the picker; with the keyboard down the input is done.
  hide->FindComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_FALSE(view->conversation()->stickersShown());
  EXPECT_FALSE(view->conversation()->isInputActive());
  EXPECT_TRUE(pinned->isActive());
  EXPECT_TRUE(shake->isActive()) << "the nudge button is bound again";
  EXPECT_TRUE(image->isActive());
  EXPECT_TRUE(mic->isActive());
  EXPECT_FALSE(hide->isActive());
  list->ScrollToTop();
  Step(3);
  EXPECT_FALSE(list->IsBottomReached()) << "done typing: the list scrolls freely again";
}

// The header menu opens and closes from its button; the button takes the highlight while the menu
// is open, and choosing an entry leaves the menu open.
TEST_F(MessagesEndToEndTest, TheMenuButtonTogglesTheMenuAndWearsTheHighlightWhileItIsOpen) {
  StartApp();
  OpenListFromLobby();
  auto* view = OpenConversation(Partner("Mia"));
  ASSERT_TRUE(view);
  auto* root = view->sceneObject();
  auto* more = root->FindChild("_moreButton", true)->FindComponent<engine::Button>();
  auto* menu = root->FindChild("_dialogDropdownAnimator", true);
  auto* colour = root->FindChild("_moreButtonImage", true)->FindComponent<engine::Image>();
  ASSERT_TRUE(more && menu && colour);
  const engine::Color closed = colour->color();
  EXPECT_FALSE(view->menuShown());
  more->Click();
  Step(60);
  EXPECT_TRUE(view->menuShown());
  EXPECT_TRUE(menu->isActiveInTree());
  EXPECT_TRUE(menu->FindComponent<engine::Animator>()->GetBool("visible"));
  EXPECT_NE(colour->color().r, closed.r) << "the open menu's button keeps its closed colour";
  root->FindChild("_blockUserButton", true)->FindComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_TRUE(view->menuShown()) << "choosing an entry closed the menu";
  more->Click();
  Step(60);
  EXPECT_FALSE(view->menuShown());
  EXPECT_FALSE(menu->isActiveInTree());
  EXPECT_NEAR(colour->color().r, closed.r, 0.02f);
  EXPECT_NEAR(colour->color().a, closed.a, 0.02f);
}

}  // namespace
}  // namespace startup_test

#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationProcessors.h"
#include "social/messages/MessagesController.h"

namespace startup_test {
namespace {

TEST_F(MessagesEndToEndTest, AMessageToastsTapSwitchesTheShownConversationAndNeverAHiddenOne) {
  StartApp();
  OpenListFromLobby();
  auto first = Row(1)->dialog.userInfo;
  auto second = Row(2)->dialog.userInfo;
  ASSERT_TRUE(OpenConversation(first));
  auto* notices = initializer->game().inGameNotificationController.get();
  ASSERT_TRUE(notices && notices->settings() && notices->settings()->notificationProcessorMessage());
  auto& taps = notices->settings()->notificationProcessorMessage()->onMessageClicked;
  MessagesController& messages = *initializer->game().messagesController;
  auto asProfile = [](const std::shared_ptr<ShortProfile>& card) {
    auto profile = std::make_shared<Profile>();
    static_cast<ShortProfile&>(*profile) = *card;
    return profile;
  };
  // While the conversation shows, a tap switches it to the toast's sender in place.
  taps.Invoke(asProfile(second));
  ASSERT_TRUE(StepUntil([&] { return At("PersonalDialogScreen") && messages.currentUserId() == second->userId; }, 300));
  ASSERT_TRUE(View<PersonalDialogScreenView>());
  EXPECT_EQ(View<PersonalDialogScreenView>()->nameText()->text().rfind(second->firstName, 0), 0u);
  // Once it is hidden, a tap reaches it no more: the list stays, and no conversation opens behind it.
  View<PersonalDialogScreenView>()->sceneObject()->FindChild("_backButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return At("DialogsScreen"); }, 600));
  EXPECT_FALSE(messages.isDialogOpen());
  taps.Invoke(asProfile(first));
  Step(30);
  EXPECT_TRUE(At("DialogsScreen"));
  EXPECT_EQ(messages.currentUserId(), second->userId) << "the hidden screen took the tap";
  EXPECT_FALSE(messages.isDialogOpen());
}

}  // namespace
}  // namespace startup_test

#include "ui/widgets/ChatPopupMenu.h"

namespace startup_test {
namespace {

// A text the server refuses shows its failed mark on the conversation screen as soon as the
// answer comes, and a tap on it opens "Retry" and "Delete": a retry goes out again and, refused
// again, is marked again in the row that now shows it; a delete takes the row away.
TEST_F(MessagesEndToEndTest, ARefusedTextIsMarkedInItsRowAndItsMenuRetriesOrDeletesIt) {
  StartApp();
  OpenListFromLobby();
  auto mia = Partner("Mia");
  ASSERT_TRUE(mia);
  auto* view = OpenFromList(mia);
  ASSERT_TRUE(view);
  messenger->Find(mia->userId)->blocked = true;
  auto* scroller = view->messageList()->scroller();
  auto failedRow = [&](const std::string& text) -> PersonalDialogMyMessageWidget* {
    for (auto* w : scroller->visibleWidgets()) {
      auto* mine = dynamic_cast<PersonalDialogMyMessageWidget*>(w);
      auto* data = mine ? dynamic_cast<PersonalDialogMyMessageData*>(mine->data().get()) : nullptr;
      if (data && data->message == text && mine->showsError()) return mine;
    }
    return nullptr;
  };
  auto menuRows = [] {
    std::vector<std::string> out;
    if (!Chat::ChatPopupMenu::isShown()) return out;
    for (auto* row : Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActiveInTree()) out.push_back(row->shownText());
    return out;
  };
  auto shownTimes = [&](const std::string& t) {
    const auto texts = Texts(view);
    return std::count(texts.begin(), texts.end(), t);
  };
  auto choose = [](const std::string& choice) {
    for (auto* row : Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActiveInTree() && row->shownText() == choice) row->OnClick();
  };
  const std::string text = "are you there?";
  size_t sends = server.RequestCount("api/messenger/send_message");
  view->inputField()->SetText(text);
  view->sceneObject()->FindChild("_sendButton")->FindComponent<engine::Button>()->Click();
  for (const char* choice : {"Retry", "Delete"}) {
    SCOPED_TRACE(choice);
    ASSERT_TRUE(StepUntil([&] { return failedRow(text) != nullptr; }, 600)) << "the refused text shows no failed mark";
    EXPECT_EQ(server.RequestCount("api/messenger/send_message"), sends + 1) << "one send per press";
    sends = server.RequestCount("api/messenger/send_message");
    EXPECT_EQ(shownTimes(text), 1) << "the text shows once";
    auto* button = engine::TemplateParts(failedRow(text)->sceneObject()).Find<engine::Button>("_msgButton");
    ASSERT_TRUE(button && button->interactable()) << "the failed text takes no tap";
    button->Click();
    ASSERT_TRUE(StepUntil([&] { return view->errorMenuShown(); }, 60)) << "the tap opened no menu";
    EXPECT_EQ(menuRows(), (std::vector<std::string>{"Retry", "Delete"}));
    choose(choice);
    Step(2);
    EXPECT_FALSE(view->errorMenuShown());
  }
  Step(30);
  EXPECT_EQ(shownTimes(text), 0) << "the deleted text stayed";
  EXPECT_EQ(failedRow(text), nullptr);
}

}  // namespace
}  // namespace startup_test

namespace startup_test {

// A clan invitation accepted in a conversation with the clans world answering it: Аня's open
// invitation (56) asks the player into the invitation-only clan.
class ClanInviteEndToEndTest : public MessagesEndToEndTest {
 protected:
  void TearDown() override {
    // The clans world answers no more once the app has gone.
    StopApp();
    clans.reset();
    MessagesEndToEndTest::TearDown();
  }
  // The clans world; `cardsFollowTheServer`: the invitations name the player's clan as the server
  // holds it, else they keep the card they were written with (a clan id of 0).
  void StartWithClans(bool cardsFollowTheServer, int clanBefore) {
    clans = std::make_unique<sandbox::LeaguesClansWorld>(server, socket, sandbox::LeaguesClansWorld::Options{world.player.userId});
    sandbox::InviteFromConversations(server, *messenger, *clans);
    if (!cardsFollowTheServer) messenger->SetPlayerClan(nullptr);
    if (clanBefore) {
      ASSERT_TRUE(clans->PlayerJoins(clanBefore));
    }
    StartApp();
    OpenListFromLobby();
  }
  // The open invitation's row in Аня's conversation, null when it never shows.
  ClanInviteMessageView* OpenInvite() {
    auto* view = OpenConversation(Partner("Аня"));
    if (!view) return nullptr;
    const auto rows = RowsAtTop(view, [](const auto& r) { return Of<ClanInviteMessageView>(r).size() >= 2; });
    for (auto* invite : Of<ClanInviteMessageView>(rows))
      if (invite->buttonsShown()) return invite;
    return nullptr;
  }
  FeatureDialogs::ClanChangeDialogView* ChangeDialog() const {
    for (auto* model : uiManager->visibleDialogs())
      if (auto* view = dynamic_cast<FeatureDialogs::ClanChangeDialogView*>(model->view())) return view;
    return nullptr;
  }
  int Accepts() const { return server.RequestCount("api/clan/accept_clan_invite"); }
  // The server's word that the invitation was taken opens the new clan's screen.
  bool JoinedTheClosedClan() {
    return StepUntil([&] {
      return clans->playerClanId() == sandbox::LeaguesClansWorld::kClosedClanId &&
             playerStats->profile().clanId == sandbox::LeaguesClansWorld::kClosedClanId && At("ClanScreen");
    }, 900);
  }
  // Accepting the open invitation joins the player at once, unasked.
  void ExpectToJoinAtOnce(bool cardsFollowTheServer) {
    StartWithClans(cardsFollowTheServer, 0);
    auto* invite = OpenInvite();
    ASSERT_TRUE(invite);
    invite->OnAcceptInvitePressed();
    ASSERT_TRUE(JoinedTheClosedClan()) << "joined without being asked: " << CurrentScreen();
    EXPECT_EQ(Accepts(), 1);
    EXPECT_FALSE(ChangeDialog());
    EXPECT_EQ(server.LastRequest("api/clan/accept_clan_invite")->Json().value("invite_id", 0), 56);
  }

  std::unique_ptr<sandbox::LeaguesClansWorld> clans;
};

namespace {

// A player in no clan joins at once, whether the invitation leaves the present clan out or names
// clan 0.
TEST_F(ClanInviteEndToEndTest, APlayerInNoClanJoinsAtOnce) { ExpectToJoinAtOnce(true); }
TEST_F(ClanInviteEndToEndTest, APlayerInNoClanJoinsAtOnceThoughTheInvitationNamesClanZero) { ExpectToJoinAtOnce(false); }

// A member of a clan is asked first, shown both clans, and changes clans only on confirming.
TEST_F(ClanInviteEndToEndTest, AMemberIsAskedFirstAndChangesClansOnlyOnConfirming) {
  StartWithClans(true, sandbox::LeaguesClansWorld::kOpenClanId);
  auto* invite = OpenInvite();
  ASSERT_TRUE(invite);
  invite->OnAcceptInvitePressed();
  ASSERT_TRUE(StepUntil([&] { return ChangeDialog() != nullptr; }, 300)) << "a member is asked before changing clans";
  EXPECT_EQ(ChangeDialog()->oldClanView()->nameLabel()->text(), "Night <i>Owls</i>");
  EXPECT_EQ(ChangeDialog()->newClanView()->nameLabel()->text(), "Closed Club");
  Step(30);
  EXPECT_EQ(Accepts(), 0) << "nothing is accepted before the player confirms";
  EXPECT_EQ(clans->playerClanId(), sandbox::LeaguesClansWorld::kOpenClanId);
  ChangeDialog()->OnConfirmPressed();
  ASSERT_TRUE(JoinedTheClosedClan()) << "the confirmed change never reached the server: " << CurrentScreen();
  EXPECT_EQ(Accepts(), 1);
}

// An invitation that arrives while the conversation is open asks a member the same way.
TEST_F(ClanInviteEndToEndTest, AnInvitationArrivingInTheOpenConversationAsksAMemberToo) {
  StartWithClans(true, sandbox::LeaguesClansWorld::kOpenClanId);
  auto* view = OpenConversation(Partner("Аня"));
  ASSERT_TRUE(view);
  ASSERT_EQ(sandbox::InviteIntoTheClosedClanNow(*messenger, *clans), 57u);
  ClanInviteMessageView* invite = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* row : Of<ClanInviteMessageView>(view->messageList()->scroller()->visibleWidgets()))
      if (row->buttonsShown() && row->index > 10) invite = row;
    return invite != nullptr;
  }, 600)) << "the invitation never showed";
  // The field has the focus and no keyboard comes (a desktop): a tap on the messages ends the
  // typing and lifts the cover over them, so the next tap reaches the invitation.
  view->conversation()->inputField()->ActivateInputField();
  Step(2);
  auto* cover = view->sceneObject()->FindChild("_hideButton", true);
  ASSERT_TRUE(cover && cover->isActive()) << "typing covers the messages";
  cover->FindComponent<engine::Button>()->Click();
  Step(2);
  EXPECT_FALSE(cover->isActive()) << "the cover stayed over the messages";
  EXPECT_FALSE(view->conversation()->isInputActive());
  auto* join = invite->sceneObject()->FindChild("_acceptButton");
  ASSERT_TRUE(join);
  auto* button = join->FindComponent<engine::Button>();
  ASSERT_TRUE(button);
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return ChangeDialog() != nullptr; }, 300)) << "accepts " << Accepts();
}

}  // namespace
}  // namespace startup_test
