// The table's quest hints and seat marks in the app at the sandbox's table: the quest source the
// hints follow and its change, the controllers cleared with the screen, the invitation's sender
// pointed at, a seat's relation mark opening the match, the albums' count, the locked relations
// button, the pair's move-to-centre animation and a locked conversation's quest pointed at.
#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "net/records/DatingRecords.h"
#include "data/config/RelationsConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/SimpleSpinePlayer.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "platform/BackKey.h"
#include "progress/inventory/MagicBoxesController.h"
#include "room/screen/DatingRoutesOnboardingRoomTutorialController.h"
#include "room/screen/RoomHintController.h"
#include "games/minigames/MiniGamesController.h"
#include "games/room_games/ToDController.h"
#include "room/screen/ToDHintController.h"
#include "games/story/SaveTheGirlController.h"
#include "net/backend/ServerTime.h"
#include "net/records/RelationsEventsRecords.h"
#include "sandbox/InventoryRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "shop/payments/StoreTestSupport.h"
#include "ui/widgets/AdvancedInputPanel.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/SelectedUserHUD.h"
#include "dialogs/social/DialogLockQuestsDialog.h"
#include "social/messages/DialogLockQuestRoomHintController.h"
#include "social/messages/DialogLockedService.h"
#include "room/game/RoomState.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "support/TestSupport.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"

namespace startup_test {
namespace {

using Vorl::Room::RoomScreenView;

class RoomQuestHintsEndToEndTest : public RoomScreenTableTest {
 protected:
  Vorl::Game& game() { return initializer->game(); }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // A bot's seat position, -1 when it sits nowhere.
  int SeatOf(uint64_t userId) {
    const auto& slots = View()->playerSlots();
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i] && !slots[i]->isEmpty() && slots[i]->userId() == userId) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(RoomQuestHintsEndToEndTest, TheHintsFollowTheFirstActiveQuestSourceAndGoWithTheScreen) {
  EnterTable();
  RoomScreenView* view = View();
  Vorl::Game& g = game();
  ASSERT_TRUE(view->roomHintController() && view->toDHintController());
  EXPECT_TRUE(view->roomHintController()->isInitialized());
  EXPECT_FALSE(view->roomHintController()->isTriggerEvent()) << "a show starts the entry's hints with the entry";
  EXPECT_EQ(view->roomHintController()->provider(), g.datingRoutesController.get()) << "no task list runs";
  EXPECT_EQ(view->toDHintController()->provider(), &g.toDController->dailyTaskService);
  EXPECT_EQ(view->toDHintController()->tutorialRoundService(), &g.toDController->tutorialRoundService);

  // Each active task list takes the hints over from those after it; a change of the active task
  // starts them again at once.
  auto& carrom = g.miniGamesController->carromTaskService;
  auto& hidden = g.saveTheGirlController->dailyTaskHiddenStgService();
  auto& story = g.saveTheGirlController->dailyTaskStgService();
  struct Case {
    const char* name;
    Vorl::TaskListHintInfoProvider* activated;
    Vorl::Utils::Event<>* activeTaskChanged;
  };
  const Case cases[] = {{"story tasks", &story, &story.onChangeActiveTask},
                        {"hidden story tasks before the visible", &hidden, &hidden.onChangeActiveTask},
                        {"the carrom game's before the story's", &carrom, &carrom.onChangeActiveTask}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.activated->active = true;
    c.activeTaskChanged->Invoke();
    EXPECT_EQ(view->roomHintController()->provider(), c.activated);
    EXPECT_TRUE(view->roomHintController()->isTriggerEvent());
  }
  carrom.active = hidden.active = story.active = false;
  view->OnReinitHintController();
  EXPECT_EQ(view->roomHintController()->provider(), g.datingRoutesController.get());

  // Without a chosen partner the onboarding's tutorial has nothing to guide to: a task of
  // nobody chosen is not picked.
  auto* onboarding = view->onboardingRoomTutorialController();
  ASSERT_TRUE(onboarding);
  EXPECT_FALSE(onboarding->isListening());
  view->OnOnboardingPartnerTasksPressed(SomeBot());
  view->OnOnboardingPartnerTaskPressed(SomeBot(), Vorl::Config::OnboardingPartnerTaskType::Gift);
  EXPECT_EQ(onboarding->selectedPartnerId(), 0u);

  PressLeave();
  EXPECT_FALSE(view->roomHintController()->isInitialized());
  EXPECT_FALSE(view->toDHintController()->isInitialized());
  EXPECT_FALSE(onboarding->isListening());
  EXPECT_EQ(view->onOnboardingPartnerTaskDialogOpened.listenerCount(), 0) << "a hidden table keeps a listener";
  story.active = true;
  story.onChangeActiveTask.Invoke();
  EXPECT_FALSE(view->roomHintController()->isInitialized()) << "a hidden table's hints started again";
  story.active = false;
}

TEST_F(RoomQuestHintsEndToEndTest, TheInvitationsSenderIsPointedAtFiveSecondsIntoTheEntry) {
  EnterTable();
  RoomScreenView* view = View();
  const uint64_t bot = SomeBot();
  const int seat = SeatOf(bot);
  ASSERT_GE(seat, 0);
  Vorl::Widgets::PopupWithTextInfo* popup = view->datingPopupWithTextInfo();
  ASSERT_TRUE(popup);
  vorltest::LogCapture log;
  game().roomState->SetRefUserId(bot);
  view->StartDatingAppHint();
  Seconds(4.5f);
  EXPECT_FALSE(popup->sceneObject()->isActive()) << "the hint came before its delay";
  Seconds(1);
  ASSERT_TRUE(popup->sceneObject()->isActive());
  ASSERT_TRUE(popup->data());
  // The sandbox's player is a man: his inviter is a woman.
  const bool man = playerStats->profile().gender == Vorl::Gender::Male;
  EXPECT_EQ(popup->data()->type, man ? "talkToUser" : "talkToUserMan");

  // Nobody's invitation: no hint.
  popup->HideWithoutCallback();
  game().roomState->SetRefUserId(0);
  view->StartDatingAppHint();
  Seconds(6);
  EXPECT_FALSE(popup->sceneObject()->isActive());
}

TEST_F(RoomQuestHintsEndToEndTest, ASeatsRelationMarkOpensTheMatchUntilTheTwoWrite) {
  EnterTable();
  const uint64_t bot = SomeBot();
  auto* model = Model();
  auto& relations = *game().relationsController;
  const auto matchShown = [&] { return uiManager->IsDialogVisible<Vorl::FeatureDialogs::MatchDialog>(); };

  // Without a last action nothing shows, and the log says why.
  {
    vorltest::LogCapture log;
    model->OnRelationsPressed(bot);
    Step(30);
    EXPECT_FALSE(matchShown());
    EXPECT_TRUE(log.Contains("[ShowMatchedDialogService] Can't show match dialog for user " + std::to_string(bot) +
                             ", no last action found!"));
  }
  Vorl::Network::Events::NewRelationAdded added;
  added.userId = bot;
  added.lastActionTitle = "You both said yes";
  relations.onNewRelationAdded.Invoke(added);
  EXPECT_EQ(game().showMatchedDialogService->lastActionOf(bot), "You both said yes");
  model->OnRelationsPressed(bot);
  ASSERT_TRUE(StepUntil(matchShown, 120));
  uiManager->HideDialog(&Vorl::UI::UiTypes::Of<Vorl::FeatureDialogs::MatchDialog>());
  Step(60);

  // Once they write to each other the match no longer shows.
  Vorl::Network::Events::RelationProgressChanged progress;
  progress.userId = bot;
  progress.isMessagingStarted = true;
  relations.onRelationProgressChanged.Invoke(progress);
  model->OnRelationsPressed(bot);
  Step(60);
  EXPECT_FALSE(matchShown());
}

TEST_F(RoomQuestHintsEndToEndTest, TheAlbumsCountAndTheLockedRelationsButtonShowOnTheTable) {
  auto config = std::make_shared<Vorl::Config::RelationsConfig>();
  config->isRelationsDisabled = true;
  config->vorlesToUnlockAmount = 2;
  EnterTable();
  RoomScreenView* view = View();
  playerStats->albums().collectedCollections = 3;
  view->UpdateAlbumsCounter();
  engine::SceneObject* albums = view->SideButtonObject(Vorl::Widgets::ButtonTypes::albums);
  ASSERT_TRUE(albums);
  auto* count = engine::TemplateParts(albums).Find<engine::Text>("_counterText");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->text(), "3");

  // The vorls still needed lock the chat's relations button as the service says them, and the
  // locked button still tells how many.
  game().relationsService->Initialize(config);
  // As the next show does.
  view->SetupChatBar();
  view->SubscribeRelations(true);
  auto* button = engine::TemplateParts(view->chatView()->sceneObject()).FindObject("_relationsButton");
  ASSERT_TRUE(button);
  auto* look = button->FindComponent<engine::OpacityGroup>();
  ASSERT_TRUE(look);
  EXPECT_FLOAT_EQ(look->alpha(), Vorl::Chat::RoomChatView::kLockedRelationsAlpha);
  game().relationsService->vorlesToUnlockAmount.SetValue(0);
  EXPECT_FLOAT_EQ(look->alpha(), 1.0f) << "the button stayed locked with no vorls needed";
}

TEST_F(RoomQuestHintsEndToEndTest, ThePairsMoveToCentreAnimationPlaysOnceAndTheMagicBoxesAreOfferedOnce) {
  EnterTable();
  RoomScreenView* view = View();
  auto* spine = engine::TemplateParts(view->sceneObject()).Find<Vorl::FeatureDialogs::SimpleSpinePlayer>("_simpleSpinePlayer");
  ASSERT_TRUE(spine);
  view->TryPlayMoveToCenterAnimation(0);
  EXPECT_FALSE(spine->isPlaying()) << "id 0 is no animation";
  {
    vorltest::LogCapture log;
    view->TryPlayMoveToCenterAnimation(9);
    EXPECT_FALSE(spine->isPlaying());
    EXPECT_TRUE(log.Contains("SkeletonDataAsset with id: 9 not found"));
  }
  view->TryPlayMoveToCenterAnimation(2);
  EXPECT_TRUE(spine->isPlaying());
  EXPECT_EQ(spine->playingAnimation(), "animation");
  Seconds(1.7f);
  EXPECT_FALSE(spine->isPlaying()) << "a move animation plays once";

  // The boxes' dialog remembers its first show, which the table asks before offering it.
  engine::Preferences::DeleteKey(Vorl::PlayerPrefsKeys::magicBoxShownFirstTime);
  Vorl::UI::VorlUI::instance()->ShowDialogImmediately<Vorl::FeatureDialogs::MagicBoxesDialog>();
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<Vorl::FeatureDialogs::MagicBoxesDialog>(); }, 120));
  EXPECT_TRUE(engine::Preferences::HasKey(Vorl::PlayerPrefsKeys::magicBoxShownFirstTime));
  engine::Preferences::DeleteKey(Vorl::PlayerPrefsKeys::magicBoxShownFirstTime);
}

// The league pass's button comes when its packs do and goes when they are withdrawn, while the
// table shows.
TEST_F(RoomQuestHintsEndToEndTest, TheLeaguePassButtonFollowsItsPacks) {
  EnterTable();
  RoomScreenView* view = View();
  auto shown = [&] {
    for (const auto& b : view->buttonPanel()->activatedButtons())
      if (b.type == Vorl::Widgets::ButtonTypes::leaguepass) return true;
    return false;
  };
  auto& boxes = *game().magicBoxesController;
  EXPECT_FALSE(shown());
  boxes.leaguePassAvailable = true;
  boxes.leaguepassInitialized.Invoke();
  EXPECT_TRUE(shown());
  boxes.DisableLeaguepass();
  EXPECT_FALSE(shown()) << "the button outlived its packs";
}

// The dating routes' button beside the table leaves the table for the routes.
TEST_F(RoomQuestHintsEndToEndTest, TheDatingRoutesButtonLeavesTheTableForTheRoutes) {
  EnterTable();
  std::vector<std::string> asked;
  uiManager->onScreenRequested.Add([&](const Vorl::UI::UiTypePtr& type, const std::any&) { asked.push_back(type->name()); });
  View()->DatingRoutesButtonPressed();
  ASSERT_TRUE(StepUntil([&] { return !table->ownPlayerSeated(); }, 600)) << "the player stayed at the table";
  EXPECT_TRUE(StepUntil([&] { return std::count(asked.begin(), asked.end(), "DatingRoutesScreen") == 1; }, 600))
      << "the routes' screen was not asked for";
}

// The magic boxes as the server offers them: a ping with packs opens their dialog by itself in the
// lobby; at the table it opens by itself again only once the room's delay has passed since the
// last show, once a delay; the server's word that the box was bought takes the table's button away
// and loads the packs once more, once.
class MagicBoxesEndToEndTest : public RoomScreenTableTest {
 protected:
  static constexpr const char* kSku = "box.week";
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    inventory = sandbox::InventoryWorld::Default();
    inventory.ownUserId = world.player.userId;
    sandbox::InstallInventoryRoutes(server, socket, inventory);
    // Once bought, the server has no boxes left to offer.
    inventory.magicBoxPacks = nlohmann::json::array();
    auto options = sandbox::MakeOptionsSnapshot(world.options);
    options["skuMagicbox"] = {kSku};
    sandbox::SetOptionsSnapshot(server, options);
    auto catalog = paytest::DefaultCatalog();
    catalog.push_back({kSku, 4.99, "A magic box", ""});
    paytest::UseStore(catalog);
    socket.SetPingSales([this](const nlohmann::json&) {
      nlohmann::json result = nlohmann::json::object();
      if (pingsWithPacks > 0) {
        --pingsWithPacks;
        result["magicbox"] = {{{"id", 41}, {"sku", kSku}, {"type", "p_nvc_m"}, {"timeout", 4 * 3600}}};
      }
      return result;
    });
  }
  void TearDown() override {
    RoomScreenTableTest::TearDown();
    paytest::ForgetStore();
  }
  bool DialogUp() const { return uiManager->IsDialogVisible<Vorl::FeatureDialogs::MagicBoxesDialog>(); }
  void CloseDialog() {
    uiManager->HideDialog<Vorl::FeatureDialogs::MagicBoxesDialog>();
    ASSERT_TRUE(StepUntil([&] { return !DialogUp(); }, 120));
  }
  int RoomShows() const {
    int shows = 0;
    for (const auto& [place, counted] : game().magicBoxesController->dialogRequests) shows += place == "roomAutoshow";
    return shows;
  }
  // Game seconds passed a quarter second a frame: the table's own clocks are not what is measured.
  bool Within(float seconds, const std::function<bool()>& done) {
    return StepUntil(done, static_cast<int>(seconds * 4), 0.25f);
  }
  Vorl::Game& game() const { return initializer->game(); }

  sandbox::InventoryWorld inventory;
  int pingsWithPacks = 1;
};

TEST_F(MagicBoxesEndToEndTest, APingWithPacksOpensTheBoxesTheTableOncePerItsDelayAndABoughtBoxGoes) {
  StartApp();
  Vorl::MagicBoxesController* boxes = game().magicBoxesController;
  boxes->_autoShowingInRoomDelay = 90;
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return DialogUp(); }, 60 * 90)) << "the ping's boxes did not open their dialog";
  EXPECT_TRUE(boxes->isBoxesAvailable());
  const uint64_t shownAt = Vorl::Network::ServerTime::time();
  EXPECT_LE(shownAt - boxes->lastShowTime, 1u) << "the lobby's show counts";
  EXPECT_EQ(engine::Preferences::GetString(Vorl::MagicBoxesController::kLastShowTimeKey, ""), std::to_string(boxes->lastShowTime));
  EXPECT_FALSE(boxes->canShowAutoInRoom()) << "not in a room";
  CloseDialog();

  PressPlay();
  ASSERT_TRUE(Within(200, [&] { return RoomShows() == 1; })) << "the table never opened the boxes";
  EXPECT_GE(Vorl::Network::ServerTime::time() - shownAt, 90u) << "not before the room's delay since the lobby's show";
  ASSERT_TRUE(StepUntil([&] { return DialogUp(); }, 120));
  CloseDialog();
  Within(60, [] { return false; });
  EXPECT_EQ(RoomShows(), 1) << "once a delay";
  ASSERT_TRUE(Within(120, [&] { return RoomShows() == 2; }));
  CloseDialog();

  // The server tells of the bought box: the table's button goes and the packs load once more.
  auto* view = View();
  auto buttonShown = [&] {
    for (const auto& b : view->buttonPanel()->activatedButtons())
      if (b.type == Vorl::Widgets::ButtonTypes::magicbox) return true;
    return false;
  };
  EXPECT_TRUE(buttonShown());
  sandbox::InventoryPushes::MagicboxPurchased(socket, 41);
  ASSERT_TRUE(StepUntil([&] { return !buttonShown(); }, 300)) << "the bought box's button stayed";
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/SmartOptions/getMagicboxPacks") == 1; }, 300));
  Within(30, [] { return false; });
  EXPECT_EQ(server.RequestCount("api/SmartOptions/getMagicboxPacks"), 1) << "one reload";
  EXPECT_FALSE(boxes->isBoxesAvailable());
  EXPECT_FALSE(buttonShown());
}

// Locked conversations on, the conversation with the bot in the fourth seat locked, and the
// server's quests for any player asked about.
class DialogLockQuestHintEndToEndTest : public RoomScreenTableTest {
 protected:
  static constexpr int kLockedSeat = 3;
  void Configure(sandbox::RoomTable::Options& options) override { options.lockedConversationSeat = kLockedSeat; }
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    auto options = sandbox::MakeOptionsSnapshot(world.options);
    for (auto& module : options["modules"])
      if (module.value("type", std::string()) == "messenger") module["parameters"]["dialogLocked"] = {{"isEnabled", true}};
    sandbox::SetOptionsSnapshot(server, options);
    const nlohmann::json quests = nlohmann::json::array(
        {{{"transitionType", 1}, {"title", "Give a gift"}, {"currentProgress", 0}, {"totalProgress", 1}},
         {{"transitionType", 3}, {"title", "Share a vorl"}, {"currentProgress", 0}, {"totalProgress", 1}}});
    server.SetAnswer("api/messenger/canCreateDialog",
                     sandbox::Answer::Envelope({{"success", true}, {"canJoinToUser", true}, {"inSameRoom", true},
                                                {"quests", quests}, {"multiQuests", nlohmann::json::array()}}));
  }
};

// The quest picked for a player seated at the table points at that player without joining anyone:
// a vorl's hint over the seat, the card opened for gifts, the chat's input addressed for a line.
TEST_F(DialogLockQuestHintEndToEndTest, AQuestPickedForASeatedPlayerPointsAtTheSeatTheCardOrTheChat) {
  EnterTable();
  const uint64_t bot = SomeBot();
  auto player = Model()->roomState()->FindUserPlayer(bot);
  ASSERT_TRUE(player && player->profile);
  const std::string name = player->profile->firstName;
  Vorl::DialogLockedService& locked = *initializer->game().dialogLockedService;
  ASSERT_TRUE(locked.isActive()) << "the options left locked conversations off";
  auto asked = std::make_shared<Vorl::ShortProfile>();
  asked->userId = bot;
  asked->firstName = name;
  asked->isLockedMessengerDialog = true;
  locked.TryShowLockedDialog(asked);
  using QuestsDialog = Vorl::FeatureDialogs::DialogLockQuestsDialog;
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<QuestsDialog>(); }, 300)) << "the quests dialog never opened";
  uiManager->HideDialog<QuestsDialog>();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->IsDialogVisible<QuestsDialog>(); }, 120));
  const int joins = server.RequestCount("api/room/sit_down_to_friend");

  locked.JoinToUser(bot, "DialogLockQuestsDialog", Vorl::DialogLockTransitionType::Vorl);
  Vorl::DialogLockQuestRoomHintController* hint = View()->dialogLockQuestHint();
  ASSERT_TRUE(hint) << "the table showed no quest hint";
  EXPECT_EQ(hint->shownText(), "🍾 Don't miss the vorl with " + name);
  ASSERT_TRUE(View()->seatHint());
  EXPECT_TRUE(View()->seatHint()->sceneObject()->isActive()) << "the hint over the seat is not up";

  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(card);
  ASSERT_FALSE(card->visible());
  locked.JoinToUser(bot, "DialogLockQuestsDialog", Vorl::DialogLockTransitionType::Gift);
  EXPECT_EQ(hint->shownText(), "🎁 Give gifts to " + name);
  EXPECT_TRUE(StepUntil([&] { return card->visible(); }, 120)) << "the player's card did not open for the gifts";

  locked.JoinToUser(bot, "DialogLockQuestsDialog", Vorl::DialogLockTransitionType::Chat);
  EXPECT_EQ(hint->shownText(), "") << "a chat quest shows no hint";
  ASSERT_TRUE(View()->chatView() && View()->chatView()->inputPanel());
  EXPECT_EQ(View()->chatView()->inputPanel()->text(), name + ", ") << "the chat's input is not addressed to the player";

  Step(30);
  EXPECT_EQ(server.RequestCount("api/room/sit_down_to_friend"), joins) << "a player already at the table was joined";
}

// The card of a player whose conversation the server locked offers the locked messages instead of
// the private chat, and its press asks the server once and shows the unlocking quests; any other
// player's card keeps the private chat.
TEST_F(DialogLockQuestHintEndToEndTest, ALockedPlayersCardOffersTheUnlockQuestsInPlaceOfThePrivateChat) {
  EnterTable();
  const auto& seats = table->seats();
  ASSERT_TRUE(seats.size() > static_cast<size_t>(kLockedSeat) && seats[1] && seats[1]->isBot && seats[static_cast<size_t>(kLockedSeat)] && seats[static_cast<size_t>(kLockedSeat)]->isBot);
  using QuestsDialog = Vorl::FeatureDialogs::DialogLockQuestsDialog;
  const struct {
    uint64_t userId;
    bool locked;
  } rows[] = {{seats[1]->userId, false}, {seats[static_cast<size_t>(kLockedSeat)]->userId, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.locked ? "locked" : "open");
    auto* card = OpenCardAtSeat(row.userId);
    ASSERT_TRUE(card) << "no card";
    EXPECT_EQ(card->shownButtons().messageLocked, row.locked);
    EXPECT_EQ(card->shownButtons().privateChat, !row.locked);
    auto* lockedButton = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_messageLockedButton");
    ASSERT_TRUE(lockedButton);
    ASSERT_EQ(lockedButton->sceneObject()->isActiveInTree(), row.locked);
    if (!row.locked) {
      platform::BackKey::NotifyPressed();
      ASSERT_TRUE(StepUntil([&] { return !card->visible(); }, 60));
      continue;
    }
    lockedButton->Click();
    lockedButton->Click();
    ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<QuestsDialog>(); }, 300)) << "the quests dialog never opened";
    EXPECT_EQ(server.RequestCount("api/messenger/canCreateDialog"), 1) << "a double tap asked twice";
    auto asked = server.LastRequest("api/messenger/canCreateDialog");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Json().value("userId", uint64_t{0}), row.userId);
  }
}

}  // namespace
}  // namespace startup_test
