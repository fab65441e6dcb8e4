// The player card's season-pass buttons and the change-room menu in the app at the sandbox's
// table: asking a seated player for the pass sends one request with the text as typed, giving it
// opens the pass purchase for that player, a truth-or-dare competition that holds the player asks
// before a random change or a leave, and the menu's events are the table's only while it shows.
#include "app/Game.h"
#include "app/room/RoomScreenTestSupport.h"

#include <nlohmann/json.hpp>
#include "net/records/SeasonPassRecords.h"
#include "net/records/Profile.h"
#include "dialogs/games/LeaveRoomConfirmationDialog.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/progress/VorlPassRequestVpDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"
#include <algorithm>
#include "games/room_games/ToDController.h"
#include "games/room_games/ToDLoopPanel.h"
#include "room/game/IRoomController.h"
#include "net/records/ShortProfile.h"
#include "progress/pass/VorlPassController.h"
#include "room/chat/RoomChatView.h"
#include "room/game/Player.h"
#include "shop/offers/FruitRoulettePanel.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "data/config/GameConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "games/story/SaveTheGirlController.h"
#include "room/screen/PlayerSlot.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "social/messages/RoomPersonalMessengerModel.h"
#include "platform/BackKey.h"
#include "ui/facade/VorlUI.h"

namespace startup_test {
namespace {

using Vorl::FeatureDialogs::LeaveRoomConfirmationDialogView;
using Vorl::FeatureDialogs::VorlPassRequestVpDialogView;

class RoomMenuAndCardEndToEndTest : public RoomScreenTableTest {
 protected:
  Vorl::Game& game() { return initializer->game(); }
  template <class TView>
  static TView* Shown() {
    TView* view = engine::Scene::FindFirstOfType<TView>();
    return view && view->sceneObject()->isActiveInTree() && view->model() && view->model()->isVisible() ? view : nullptr;
  }
  bool DialogNamed(const std::string& name) const {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == name) return true;
    return false;
  }
  const Vorl::ProfileReadOnly* SeatedCard(uint64_t userId) {
    auto player = Model()->roomState()->FindUserPlayer(userId);
    return player && player->profile ? player->profile->readOnly() : nullptr;
  }
  int Sent(const std::string& key) const {
    int n = 0;
    for (const auto& e : statistics->sent) n += e.key == key;
    return n;
  }
};

TEST_F(RoomMenuAndCardEndToEndTest, TheCardAsksForThePassOnceWithTheTextAndGivesItThroughThePurchase) {
  EnterTable();
  const uint64_t bot = SomeBot();
  ASSERT_NE(bot, 0u);
  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(card);
  uint64_t requestedOf = 0;
  game().vorlPassController->onRequestedVpByMe.Add([&](uint64_t id) { requestedOf = id; });

  // Ask: the request dialog for that player; a double tap on ask sends one request.
  card->onRequestVpPressed.Invoke(SeatedCard(bot), false);
  ASSERT_TRUE(StepUntil([] { return Shown<VorlPassRequestVpDialogView>() != nullptr; }, 300)) << "no request dialog";
  EXPECT_EQ(Sent("ask_for_vp_click"), 1);
  VorlPassRequestVpDialogView* dialog = Shown<VorlPassRequestVpDialogView>();
  EXPECT_EQ(dynamic_cast<Vorl::FeatureDialogs::VorlPassRequestVpDialog*>(dialog->model())->gifterId(), bot);
  auto* input = engine::TemplateParts(dialog->sceneObject()).Find<engine::InputField>("_input");
  auto* ask = engine::TemplateParts(dialog->sceneObject()).Find<engine::Button>("_askButton");
  ASSERT_TRUE(input && ask);
  input->SetText("Please <b>me</b> 🙏");
  ask->Click();
  ask->Click();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/vorlPass/requestVorlPass") >= 1 && !Shown<VorlPassRequestVpDialogView>(); }, 300));
  Step(30);
  EXPECT_EQ(server.RequestCount("api/vorlPass/requestVorlPass"), 1) << "the double tap asked twice";
  const auto body = server.LastRequest("api/vorlPass/requestVorlPass")->Json();
  EXPECT_EQ(body.value("id", uint64_t{0}), bot);
  EXPECT_EQ(body.value("text", std::string()), "Please <b>me</b> 🙏") << "the text goes as typed";
  EXPECT_EQ(requestedOf, bot);
  const auto asked = Model()->roomState()->FindUserPlayer(bot)->profile->requestVpParams;
  ASSERT_TRUE(asked) << "the table's card carries the pass requests";
  EXPECT_EQ(asked->alreadyRequestedVpUsers, std::vector<uint64_t>{game().playerStats->profile().userId})
      << "the card tells that this player asked already";

  // Give: counted for that player, then the pass purchase (the store is off in this world: the
  // facade says why instead, and the dialogs are the pass's own).
  card->onRequestVpPressed.Invoke(SeatedCard(bot), true);
  Step(30);
  bool counted = false;
  for (const auto& e : statistics->sent)
    counted |= e.key == "donate_vp_click" && e.value == std::to_string(bot) && e.plc == "premium";
  EXPECT_TRUE(counted);
  EXPECT_EQ(server.RequestCount("api/vorlPass/requestVorlPass"), 1) << "giving asked for the pass";
  // A card without a profile opens nothing.
  const size_t open = uiManager->visibleDialogs().size();
  card->onRequestVpPressed.Invoke(nullptr, false);
  Step(30);
  EXPECT_EQ(uiManager->visibleDialogs().size(), open);
}

TEST_F(RoomMenuAndCardEndToEndTest, ACompetitionThatHoldsThePlayerAsksBeforeARandomChangeOrALeave) {
  EnterTable();
  auto* menu = View()->roomDropdown();
  ASSERT_TRUE(menu);
  auto& competition = game().toDController->toDCompetitionService;
  competition.isLockToExitRoom = true;
  const int first = table->roomId();

  // No keeps the player where they are, the menu untouched.
  menu->onRandomRoomPressed.Invoke(false);
  ASSERT_TRUE(StepUntil([] { return Shown<LeaveRoomConfirmationDialogView>() != nullptr; }, 300)) << "no confirmation";
  EXPECT_EQ(Sent("room_random_click"), 1);
  EXPECT_FALSE(View()->isRoomChanging());
  engine::TemplateParts(Shown<LeaveRoomConfirmationDialogView>()->sceneObject()).Find<engine::Button>("_noButton")->Click();
  ASSERT_TRUE(StepUntil([] { return Shown<LeaveRoomConfirmationDialogView>() == nullptr; }, 300));
  Step(60);
  EXPECT_EQ(table->roomId(), first);
  EXPECT_FALSE(View()->isRoomChanging());

  // Yes changes the room.
  menu->onRandomRoomPressed.Invoke(false);
  ASSERT_TRUE(StepUntil([] { return Shown<LeaveRoomConfirmationDialogView>() != nullptr; }, 300));
  engine::TemplateParts(Shown<LeaveRoomConfirmationDialogView>()->sceneObject()).Find<engine::Button>("_yesButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return table->roomId() != first && AtTable(); }, 1500)) << "no change after yes";

  // The leave asks too, and goes to the lobby after yes.
  competition.isLockToExitRoom = true;
  menu->onExitRoomPressed.Invoke();
  ASSERT_TRUE(StepUntil([] { return Shown<LeaveRoomConfirmationDialogView>() != nullptr; }, 300));
  EXPECT_TRUE(AtTable());
  engine::TemplateParts(Shown<LeaveRoomConfirmationDialogView>()->sceneObject()).Find<engine::Button>("_yesButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "the leave after yes did not reach the lobby";
  competition.isLockToExitRoom = false;
}

// The change-room menu closes with the back key, which then is the table's again; its "Leave to
// the lobby" leaves the table for the lobby.
TEST_F(RoomMenuAndCardEndToEndTest, TheMenuClosesWithTheBackKeyAndItsLeaveGoesToTheLobby) {
  EnterTable();
  auto* menu = View()->roomDropdown();
  ASSERT_TRUE(menu);
  auto* menuButton = engine::TemplateParts(View()->sceneObject()).Find<engine::Button>("_roomMenuButton");
  ASSERT_TRUE(menuButton);
  menuButton->Click();
  ASSERT_TRUE(StepUntil([&] { return menu->isOpen(); }, 120)) << "the menu did not open";
  platform::BackKey::NotifyPressed();
  Step(3);
  EXPECT_FALSE(menu->isOpen()) << "the back key left the menu open";
  EXPECT_EQ(CurrentScreen(), "RoomScreen");

  // Closed by its own close button, the menu keeps no hold on the back key.
  menuButton->Click();
  ASSERT_TRUE(StepUntil([&] { return menu->isOpen(); }, 120));
  auto* close = engine::TemplateParts(menu->sceneObject()).Find<engine::Button>("_closeButton");
  ASSERT_TRUE(close);
  close->Click();
  Step(3);
  EXPECT_FALSE(menu->isOpen());

  menuButton->Click();
  ASSERT_TRUE(StepUntil([&] { return menu->isOpen(); }, 120));
  auto* leave = engine::TemplateParts(menu->sceneObject()).Find<engine::Button>("_exitButton");
  ASSERT_TRUE(leave);
  ASSERT_TRUE(leave->interactable());
  leave->Click();
  EXPECT_FALSE(menu->isOpen());
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "the menu's leave did not lead to the lobby, current " << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return !table->ownPlayerSeated(); }, 300)) << "the table kept the seat";
}

TEST_F(RoomMenuAndCardEndToEndTest, TheMenusEventsAreTheTablesOnlyWhileItShows) {
  EnterTable();
  auto* menu = View()->roomDropdown();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->onRandomRoomPressed.listenerCount(), 1);
  EXPECT_EQ(menu->onOnboardingPartnerPressed.listenerCount(), 1);
  EXPECT_EQ(menu->onMatchedUsersRefreshPressed.listenerCount(), 1);
  PressLeave();
  EXPECT_EQ(menu->onRandomRoomPressed.listenerCount(), 0) << "a hidden table still takes the menu's presses";
  EXPECT_EQ(menu->onExitRoomPressed.listenerCount(), 0);
  PressPlay();
  EXPECT_EQ(menu->onRandomRoomPressed.listenerCount(), 1) << "shown again, the table takes them once";
  // Without a lock, a random change goes at once.
  const int first = table->roomId();
  menu->onRandomRoomPressed.Invoke(false);
  EXPECT_TRUE(View()->isRoomChanging());
  ASSERT_TRUE(StepUntil([&] { return table->roomId() != first && AtTable(); }, 1500));
  EXPECT_EQ(Shown<LeaveRoomConfirmationDialogView>(), nullptr);
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The party games' hooks of the table: a competition's chat line opens the result once the line
// says the competition ended and the leaders otherwise, a competition the player never saw opens
// nothing; a refused answer in words shows the panel's refusal; the partner choice stays shut
// while the onboarding is off.
TEST_F(RoomMenuAndCardEndToEndTest, ThePartyGamesHooksOpenTheirDialogsOnlyWithTheirState) {
  EnterTable();
  auto& competition = game().toDController->toDCompetitionService;
  auto state = std::make_shared<Vorl::ToDCompetitionState>();
  state->competitionId = "c1";
  state->isActive = true;
  competition.stateContainer.SetState(state);
  struct Case {
    const char* type;
    const char* id;
    const char* dialog;
  };
  const Case cases[] = {{"finishWin", "c1", "ToDCompetitionResultDialog"},
                        {"finishLose", "c1", "ToDCompetitionResultDialog"},
                        {"start", "c1", "ToDCompetitionLeaderboardDialog"},
                        {"finishWin", "unknown", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.id);
    Model()->OnTodCompetitionMsgClicked(c.type, c.id);
    Step(20);
    if (c.dialog) {
      EXPECT_TRUE(DialogNamed(c.dialog));
    } else {
      EXPECT_FALSE(DialogNamed("ToDCompetitionResultDialog") || DialogNamed("ToDCompetitionLeaderboardDialog"));
    }
    for (auto* d : uiManager->visibleDialogs()) d->view()->Hide();
    Step(60);
  }
  // The room's button with no competition running opens nothing.
  competition.activeState = nullptr;
  Model()->ToDCompetitionDialogOpen();
  Step(20);
  EXPECT_TRUE(uiManager->visibleDialogs().empty());

  // The sandbox's table plays no truth or dare: the answer is refused.
  Vorl::SendChatParameters answer;
  answer.message = "my truth";
  Model()->SendToDChatAnswer(&answer);
  auto* panel = View()->toDLoopPanel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isSpinnerShown());
  ASSERT_TRUE(StepUntil([&] { return panel->isModerationErrorShown(); }, 300)) << "the refusal is not shown";
  EXPECT_FALSE(panel->isSpinnerShown());
  EXPECT_EQ(server.RequestCount("api/TruthOrDare/answer"), 1);

  Model()->ShowDatingRoutesOnboardingChoosePartnerDialog("", "after_girl_left");
  Vorl::ShortProfile partner;
  partner.userId = SomeBot();
  Model()->OnOnboardingPartnerProgressReset(std::make_shared<Vorl::ShortProfile>(partner), Vorl::Room::RoomScreen::kPartnerLeft);
  Step(20);
  EXPECT_FALSE(DialogNamed("DatingRoutesOnboardingChoosePartnerDialog")) << "the onboarding is off";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The chat bar's roulette button opens the fruit roulette over the table: it connects to the
// roulette's channel and the panel shows the round; the chat's roulette line opens it too, and the
// table takes it away when it hides.
TEST_F(RoomMenuAndCardEndToEndTest, TheChatBarsRouletteOpensTheRouletteAndLeavesWithTheTable) {
  EnterTable();
  auto* chat = View()->chatView();
  ASSERT_TRUE(chat);
  auto* button = engine::TemplateParts(chat->sceneObject()).Find<engine::Button>("_fruitRouletteButton");
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->sceneObject()->isActiveInTree()) << "the roulette is on in this world: its button shows";
  const auto subscribes = [&] {
    int n = 0;
    for (const auto& m : socket.receivedMethods()) n += m == "channel.subscribe";
    return n;
  };
  const int before = subscribes();
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return View()->isFruitRouletteIsShowed() && subscribes() > before; }, 300)) << "the roulette did not open";
  EXPECT_TRUE(Model()->isFruitRouletteIsShowed());
  bool counted = false;
  for (const auto& e : statistics->sent) counted |= e.key == "fruit_roulette_screen_click" && e.plc == "fromRoom";
  EXPECT_TRUE(counted);
  View()->fruitRoulettePanel()->Hide();
  ASSERT_TRUE(StepUntil([&] { return !View()->fruitRoulettePanel()->sceneObject()->isActive(); }, 120));

  chat->onFruitRouletteMsgClicked.Invoke();
  ASSERT_TRUE(StepUntil([&] { return View()->isFruitRouletteIsShowed(); }, 120)) << "the chat's line did not open it";
  auto* panel = View()->fruitRoulettePanel();
  PressLeave();
  EXPECT_FALSE(panel->isShowed) << "the roulette stayed over a hidden table";
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The card's events are the table's while it shows: following a seated player asks the server
// (this world serves no following, so the card hears of the failure and nothing counts as
// followed), and a hidden table takes no card presses.
TEST_F(RoomMenuAndCardEndToEndTest, TheCardsFollowGoesToTheServerAndTheCardsEventsLeaveWithTheTable) {
  EnterTable();
  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->onSubscribePressed.listenerCount(), 1);
  const uint64_t bot = SomeBot();
  bool completed = false;
  std::string failure;
  card->onSubscribePressed.Invoke(bot, [&] { completed = true; }, [&](const std::string& e) { failure = e.empty() ? "failed" : e; }, "mini_profile");
  ASSERT_TRUE(StepUntil([&] { return completed || !failure.empty(); }, 600)) << "the follow never ended";
  EXPECT_FALSE(completed);
  EXPECT_GE(server.RequestCount("api/followers/add_follow"), 1);
  bool counted = false;
  for (const auto& e : statistics->sent) counted |= e.key == "user_subscriptions_button_click" && e.value == "subscribe";
  EXPECT_TRUE(counted);

  PressLeave();
  EXPECT_EQ(card->onSubscribePressed.listenerCount(), 0) << "a hidden table still follows";
  EXPECT_EQ(card->onKickPressed.listenerCount(), 0);
  PressPlay();
  EXPECT_EQ(card->onKickPressed.listenerCount(), 1);
}

// The card of a player without a seat opens the shop for that player, anchored at its picture:
// only with both, and for a copy of the player's profile that the table does not hold.
TEST_F(RoomMenuAndCardEndToEndTest, TheShopForAPlayerWithoutASeatNeedsThePlayerAndThePicture) {
  EnterTable();
  auto gone = std::make_shared<Vorl::Profile>();
  gone->userId = 777001;
  gone->firstName = "Gone";
  auto player = std::make_shared<Vorl::Player>(gone, 11);
  Vorl::Widgets::PlayerIcon* icon = View()->playerSlots()[0]->icon();
  ASSERT_TRUE(icon);
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  struct Case {
    const char* name;
    Vorl::Widgets::PlayerIcon* icon;
    Vorl::PlayerReadOnly player;
    bool opens;
  };
  for (const Case& c : {Case{"no picture", nullptr, player->readOnly(), false}, Case{"no player", icon, Vorl::PlayerReadOnly(), false},
                        Case{"both", icon, player->readOnly(), true}}) {
    SCOPED_TRACE(c.name);
    Model()->ShowGiftsAndCollectionsShopForUserNoRoom(c.icon, "fromRoomContextMenu", c.player);
    Step(5);
    ASSERT_EQ(shop->IsVisible(), c.opens);
  }
  ASSERT_EQ(shop->profilesTargets().size(), 1u);
  EXPECT_EQ(shop->profilesTargets()[0].profile->userId, 777001u);
  EXPECT_EQ(shop->profilesTargets()[0].profile->firstName, "Gone");
  EXPECT_NE(shop->profilesTargets()[0].profile, gone) << "the shop shares the caller's profile";
  EXPECT_FALSE(Model()->roomState()->FindUserPlayer(777001)) << "the player took a seat";
}

// A nudge received at the table opens the conversation with its sender over the table; the
// room stays the screen.
TEST_F(RoomMenuAndCardEndToEndTest, ANudgeAtTheTableOpensTheConversationWithItsSender) {
  EnterTable();
  const uint64_t bot = SomeBot();
  Vorl::RoomPersonalDialogsPanel* panel = View()->personalDialogsPanel();
  ASSERT_TRUE(panel);
  ASSERT_FALSE(panel->isShown());
  socket.Push("shake.received", nlohmann::json{{"sender", {{"userId", bot}, {"firstName", "Bo"}}}, {"isWard", false}}.dump());
  ASSERT_TRUE(StepUntil([&] { return panel->isShown() && panel->messenger() && panel->messenger()->partner(); }, 600))
      << "the nudge opened no conversation";
  EXPECT_EQ(panel->messenger()->partner()->userId, bot);
  EXPECT_EQ(CurrentScreen(), "RoomScreen");
  bool counted = false;
  for (const auto& e : statistics->sent) counted |= e.key == "shake_receive" && e.value == "room";
  EXPECT_TRUE(counted);
}

// A story quest in progress opens the card's gift shop at the quest's gift category.
TEST_F(RoomMenuAndCardEndToEndTest, TheCardsShopOpensAtTheStoryQuestsGiftCategory) {
  EnterTable();
  // A seated bot whose card opens the ordinary shop (no newbie or league gift form).
  Vorl::Room::PlayerSlot* seat = nullptr;
  for (Vorl::Room::PlayerSlot* slot : View()->playerSlots()) {
    const Vorl::ProfileReadOnly* p = slot && !slot->isEmpty() ? slot->player().profile() : nullptr;
    if (p && p->userId() != world.player.userId && !p->canReceiveFreeNewbieGift() && !p->canReceiveLeagueFreeGift()) seat = slot;
  }
  ASSERT_TRUE(seat);
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  auto* card = View()->selectedUserHud();
  auto open = [&] {
    seat->onClicked.Invoke();
    ASSERT_TRUE(StepUntil([&] { return shop->IsVisible() && shop->view(); }, 120)) << "the card opened no shop";
  };
  open();
  const std::vector<std::string> keys = shop->view()->groupKeys();
  ASSERT_GE(keys.size(), 2u);
  EXPECT_NE(shop->view()->currentGroup(), static_cast<int>(keys.size()) - 1);
  card->Hide();
  ASSERT_TRUE(StepUntil([&] { return !shop->IsVisible(); }, 120));

  // The story's hidden quest asks for a gift of the last group.
  auto story = Vorl::GameConfig::ModuleConfig<Vorl::Config::SaveTheGirlConfig>();
  ASSERT_TRUE(story);
  auto quest = std::make_shared<Vorl::Config::SaveTheGirlDailyTaskHiddenData>();
  quest->taskId = 61;
  quest->fulfillConditions = std::make_shared<Vorl::Config::FulfillConditions>();
  quest->fulfillConditions->giftCategory = keys.back();
  story->tasksHidden = std::vector<std::shared_ptr<Vorl::Config::SaveTheGirlDailyTaskHiddenData>>{quest};
  Vorl::DailyTaskHiddenStgService& hidden = game().saveTheGirlController->dailyTaskHiddenStgService();
  hidden.active = true;
  Vorl::Config::DailyTaskView<Vorl::Config::SaveTheGirlDailyTaskHiddenData> chosen(quest);
  hidden.SetTask(&chosen);
  open();
  EXPECT_EQ(shop->view()->currentGroup(), static_cast<int>(keys.size()) - 1) << "the shop is not at the quest's category";
  card->Hide();
  hidden.active = false;
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// The open roulette covers the whole table, its title and the controls beside it too: no press on
// the card reaches the table under it, while the panel's close takes a real tap. Closed, the table takes its taps
// again.
TEST_F(RoomMenuAndCardEndToEndTest, TheOpenRouletteCoversTheWholeTableAndTheTableTakesTapsAgainOnceItCloses) {
  EnterTable();
  auto* chat = View()->chatView();
  ASSERT_TRUE(chat);
  Step(30);
  ASSERT_TRUE(engine::UiProbe::TapPointOfObject("_roomMenuButton").has_value()) << "the room's menu shows beside its title";
  chat->onFruitRouletteMsgClicked.Invoke();
  ASSERT_TRUE(StepUntil([&] { return View()->isFruitRouletteIsShowed(); }, 120));
  Step(60);
  for (const char* part : {"_leaveButton", "_changeRoomButton", "_roomMenuButton", "_playerSlot3", "_bottle"})
    EXPECT_FALSE(engine::UiProbe::TapPointOfObject(part).has_value()) << part << " is reachable over the open roulette";
  // Painted last of all the room's texts: the title and the banners lie under the card.
  const auto texts = engine::UiProbe::ShownTexts();
  const auto title = std::find(texts.begin(), texts.end(), "Room " + std::to_string(table->roomId()));
  const auto round = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Round ", 0) == 0; });
  ASSERT_NE(title, texts.end());
  ASSERT_NE(round, texts.end());
  EXPECT_LT(title, round) << "the table's title draws over the open roulette";
  const auto close = engine::UiProbe::TapPointOfObject("_closeButton");
  ASSERT_TRUE(close.has_value()) << "the roulette's close is covered";
  engine::Ui::TapAt(*close);
  ASSERT_TRUE(StepUntil([&] { return !View()->fruitRoulettePanel()->sceneObject()->isActive(); }, 120)) << "the close did not take its tap";
  EXPECT_FALSE(View()->isFruitRouletteIsShowed());
  EXPECT_TRUE(engine::UiProbe::TapPointOfObject("_roomMenuButton").has_value());
  const auto leave = engine::UiProbe::TapPointOfObject("_leaveButton");
  ASSERT_TRUE(leave.has_value()) << "the table's leave is covered after the roulette closed";
  engine::Ui::TapAt(*leave);
  ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 900)) << "the leave did not take its tap, current " << CurrentScreen();
}

}  // namespace
}  // namespace startup_test
