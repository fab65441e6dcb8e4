// Carrom as a new player plays it, against the sandbox on the stepped clock: the mini-games lobby
// under its first overlay, the bets lobby, matchmaking with a bot and the stake going in, the
// match on the in-process server (the own shot plays at once, the bot answers), a concede as
// the end, and the stake's result; and a start the server turns down, which charges nothing.

#include "app/minigames/CarromMatchEndToEndFixture.h"
#include "app/minigames/CarromTokenShopFixture.h"

#include <filesystem>

#include "engine/device/Folders.h"
#include "games/minigames/CarromPeriodicalRewardsDialog.h"
#include "games/minigames/CarromReplayViewer.h"
#include "games/minigames/CarromTokenShopDialog.h"
#include "games/session/LocalEnterPoint.h"
#include "platform/BackKey.h"
#include "sandbox/PaymentRoutes.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/store/UnreleasedPayments.h"
#include "ui/facade/dialogs/ConnectionProblemDialog.h"

namespace Vorl::CarromEndToEnd {

TEST_F(CarromMatchEndToEndTest, TheLobbyToAWholeMatchAgainstTheBotChargesTheStakeOnceAndLeavingIsADefeat) {
  // A player who has been through the tutorial.
  games.finishedSteps = {200, 300, 301};
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  ToLobby();
  UI::VorlUI::instance()->ShowScreenNamed("MiniGamesLobbyScreen", {});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("MiniGamesLobbyScreen"); }, 600));
  EXPECT_TRUE(Part("_hardLockTutorial")->isActiveInTree()) << "the first visit's overlay";
  EXPECT_EQ(TextOf("_hintText"), "Carrom is here! Tap Play to learn the game.");
  EXPECT_EQ(TextOf("_title"), "Carrom") << "the first page";
  EXPECT_EQ(TextOf("_playButtonTitle"), "Play");

  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return !game().miniGamesController->CheckTutorialStepAvailable("carrom", 100); }, 300))
      << "the first step is the server's once it took it";
  auto bets = Bets();
  ASSERT_TRUE(bets && bets->IsValidData());
  EXPECT_EQ(bets->tokenAmount().value(), 3000);
  ASSERT_TRUE(bets->GetCurrentBet(false));
  EXPECT_EQ(bets->GetCurrentBet(false)->betId, 1u) << "the stake the balance reaches";
  EXPECT_EQ(TextOf("_tokensAmount"), "3000");
  EXPECT_FALSE(Part("_dailyTaskTutorialPanel")->isActive()) << "no task is done yet";

  // Two presses and a start straight after: one search, one start.
  Press("_playButton");
  Press("_playButton");
  if (auto* lobby = dynamic_cast<MiniGames::CarromBetsLobbyScreen*>(uiManager->currentScreen())) lobby->GoToMatchmakingScreen();
  const int coinsBefore = Played(Sound::carromFlyingCoins);
  ASSERT_GE(coinsBefore, 0) << "the app's sounds are there";
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromMatchmakingScreen"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 12)) << "matched, the stake animation, the match";
  EXPECT_EQ(Played(Sound::carromFlyingCoins), coinsBefore + 1) << "the stakes fly into the pot with their sound, once";
  EXPECT_EQ(server.RequestCount("api/games_home/start"), 1);
  EXPECT_EQ(games.starts.back()["betId"], 1);
  EXPECT_EQ(bets->tokenAmount().value(), 2500) << "the stake left the balance once";

  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  ASSERT_TRUE(StepUntil([&] { return screen->readyCount() >= 1 && screen->gameContainer(); }, 60 * 15));
  auto* container = screen->gameContainer();
  auto* view = dynamic_cast<MiniGames::CarromScreenView*>(screen->view());
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->topPanel() && view->topPanel()->opponent() && view->topPanel()->opponent()->playerPanel());
  EXPECT_EQ(view->topPanel()->opponent()->playerPanel()->shownName(), "Carrom bot");
  EXPECT_EQ(Sent("carrom_game_start"), 1);
  // Who plays first comes up big; the stake's prize sits between the cards.
  EXPECT_TRUE(TextOf("_mainText") == "You play first!" || TextOf("_mainText") == "Opponent plays first!") << TextOf("_mainText");
  ASSERT_TRUE(view->topPanel()->prize());
  EXPECT_TRUE(view->topPanel()->prize()->sceneObject()->isActive());
  EXPECT_EQ(view->topPanel()->prize()->shownAmount(), std::to_string(bets->GetCurrentBet(false)->prizeValue));

  // Whoever begins, the player shoots on their turn: the shot plays at once, then the bot answers.
  const auto& local = screen->localPlayerGuid();
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 40)) << "the player's turn";
  engine::Engine::Step(2);
  EXPECT_TRUE(view->topPanel()->player()->turnTimer()->shown()) << "the player's clock runs";
  EXPECT_FALSE(view->topPanel()->opponent()->turnTimer()->shown());
  EXPECT_GT(view->topPanel()->player()->turnTimer()->fill(), 0.0f);
  // The player holds the striker where the slider put it, and the pieces shine now and then.
  ASSERT_TRUE(view->boardView().forcedStrikerPos().has_value());
  EXPECT_TRUE(view->chipsShineRunning());
  ASSERT_TRUE(StepUntil([&] { return view->boardView().chipsShineRunning(); }, 60 * 6)) << "a sweep within 5 s";
  EXPECT_TRUE(Part("_chipsShine")->isActive());
  ASSERT_TRUE(StepUntil([&] { return !Part("_chipsShine")->isActive(); }, 60)) << "a sweep takes 0.8 s";
  const int32_t before = container->rules().LastMoveNum();
  // A pull back from the striker, as a finger does it.
  auto* striker = engine::RectTransform::Of(Part("_striker"));
  ASSERT_TRUE(striker);
  const auto corners = striker->worldCorners();
  const engine::Vector2 from{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // The finger goes down once the loading cover has faded from the match.
  const auto onBoard = [&] {
    for (auto* o = engine::PointerEvents::RaycastObject(from); o; o = o->parent())
      if (o->name() == "_board") return true;
    return false;
  };
  ASSERT_TRUE(StepUntil(onBoard, 60 * 3)) << "the board takes the finger";
  engine::PointerEvents::SendPointerDown(from);
  engine::Engine::Step(1);
  for (int i = 1; i <= 10; ++i) {
    engine::PointerEvents::SendPointerMove({from.x, from.y - 16.0f * static_cast<float>(i)});
    engine::Engine::Step(1);
  }
  EXPECT_TRUE(Part("_aimLine")->isActiveInTree()) << "the aim shows while the finger pulls";
  const int knocksBefore = Played(Sound::carromChipsCollided) + Played(Sound::carromChipsBoardCollided);
  engine::PointerEvents::SendPointerUp({from.x, from.y - 160.0f});
  engine::Engine::Step(1);
  EXPECT_TRUE(view->isPlaying()) << "the prediction plays at once";
  ASSERT_TRUE(StepUntil([&] { return Played(Sound::carromChipsCollided) + Played(Sound::carromChipsBoardCollided) > knocksBefore; }, 60 * 5))
      << "the striker knocks a piece or the board's edge, and it sounds";
  ASSERT_TRUE(StepUntil([&] { return container->rules().LastMoveNum() > before; }, 60 * 20));
  bool opponentAimSeen = false;
  ASSERT_TRUE(StepUntil([&] {
    opponentAimSeen |= view->opponentAimShown() && Part("_aimLine")->isActive();
    return container->rules().LastMoveNum() > before + 1;
  }, 60 * 60)) << "the bot plays";
  engine::Engine::Step(1);
  opponentAimSeen |= view->opponentAimShown() && Part("_aimLine")->isActive();
  if (container->LastMove().PlayerIndex != container->GetPlayerIndex(local) && !container->LastMove().IsTimeout) {
    EXPECT_TRUE(opponentAimSeen) << "the bot's shot shows its aim from where its striker stood";
  }
  ASSERT_TRUE(StepUntil([&] { return view->lastPlayedMove() >= container->rules().LastMoveNum(); }, 60 * 10));
  EXPECT_EQ(view->playedMoves(), container->rules().LastMoveNum()) << "each confirmed move played once";

  // The app pauses long enough for the game server to let the player go: the session reconnects,
  // and neither the start nor any move runs a second time.
  Session::LocalEnterPoint* entry = game().miniGamesController->localEnterPoint();
  ASSERT_TRUE(entry);
  const int readyBefore = screen->readyCount();
  // A pause drops the link only while a reliable message waits for its acknowledgement (the
  // in-process server pauses with the app): the pause comes right after an emoji went out, so
  // the player's side finds it unanswered for longer than the link allows and connects again.
  view->SendEmoji("smileA");
  engine::Engine::Step(1);
  entry->SetEnabled(false);
  engine::Engine::Step(5 * 60);
  entry->SetEnabled(true);
  bool popupSeen = false;
  ASSERT_TRUE(StepUntil([&] {
    popupSeen |= view->connectionPopupShown();
    return screen->readyCount() > readyBefore;
  }, 60 * 20)) << "connected again";
  EXPECT_TRUE(popupSeen) << "the popup shows while the link is made again";
  ASSERT_TRUE(StepUntil([&] { return !view->connectionPopupShown(); }, 60)) << "and goes once it is back";
  engine::Engine::Step(60);
  EXPECT_EQ(Sent("carrom_game_start"), 1);
  // The bot may have shot twice while the player was away: the synchronised state holds only the
  // last shot, which plays; none plays twice.
  ASSERT_TRUE(StepUntil([&] { return view->lastPlayedMove() >= container->rules().LastMoveNum(); }, 60 * 10));
  EXPECT_LE(view->playedMoves(), container->rules().LastMoveNum()) << "no move played twice";
  EXPECT_EQ(screen->gameContainer(), container);

  // After the bot's shots and the reconnect the clock is the player's on their turn.
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 40));
  engine::Engine::Step(2);
  EXPECT_TRUE(view->topPanel()->player()->turnTimer()->shown()) << "the player's clock after the bot's shot";
  EXPECT_FALSE(view->topPanel()->opponent()->turnTimer()->shown());

  // An emoji from the picker: sent once, shown once on the player's own card when the match
  // relays it; one the picker does not offer is never sent.
  const int clicksBefore = Sent("mini_games_button_click");
  Press("_chatButton");
  ASSERT_TRUE(view->chatPopup()->isShown());
  auto* smile = Part("_emoji_smileB");
  ASSERT_TRUE(smile && smile->FindComponent<engine::Button>());
  smile->FindComponent<engine::Button>()->Click();
  EXPECT_FALSE(view->chatPopup()->isShown());
  EXPECT_EQ(Sent("mini_games_button_click"), clicksBefore + 1);
  ASSERT_TRUE(StepUntil([&] { return view->topPanel()->player()->emoji()->playing() == "smileB"; }, 60 * 3));
  EXPECT_EQ(view->topPanel()->opponent()->emoji()->playing(), "");
  ASSERT_TRUE(StepUntil([&] { return view->topPanel()->player()->emoji()->playing().empty(); }, 60 * 5));
  view->SendEmoji("<b>walk</b>");
  engine::Engine::Step(60 * 2);
  EXPECT_EQ(Sent("mini_games_button_click"), clicksBefore + 1);
  EXPECT_EQ(view->topPanel()->player()->emoji()->playing(), "");

  // Leaving asks first, naming the stake that leaving loses; Continue plays on with the button
  // back, Leave concedes: "Defeat!", then the stake's result with no prize.
  const auto warningPart = [&](const std::string& name) -> engine::SceneObject* {
    auto* warning = Dialog<UI::Dialogs::MessageConfirmationDialogExtended>();
    return warning && warning->view() ? warning->view()->sceneObject()->FindChild(name, true) : nullptr;
  };
  const auto warningText = [&](const std::string& name) {
    auto* part = warningPart(name);
    auto* text = part ? part->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  };
  Press("_leaveButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageConfirmationDialogExtended"); }, 120));
  EXPECT_FALSE(Part("_leaveButton")->FindComponent<engine::Button>()->interactable()) << "off while the warning shows";
  EXPECT_EQ(warningText("_rewardText"), "-500");
  EXPECT_EQ(warningText("_title"), "Leave the match?");
  warningPart("_noButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("MessageConfirmationDialogExtended"); }, 120));
  engine::Engine::Step(30);
  EXPECT_FALSE(screen->gameResult().has_value()) << "Continue plays on";
  EXPECT_TRUE(Part("_leaveButton")->FindComponent<engine::Button>()->interactable());
  // The back key asks as the button does.
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageConfirmationDialogExtended"); }, 120));
  EXPECT_EQ(CurrentScreen(), "CarromScreen");
  warningPart("_yesButton")->FindComponent<engine::Button>()->Click();
  const auto leaveClicks = [&](const std::string& value) {
    int count = 0;
    for (const auto& entry : statistics->sent)
      if (entry.key == "mini_games_button_click" && entry.value == value) ++count;
    return count;
  };
  EXPECT_EQ(leaveClicks("carromLeaveMatchWarningNo"), 1);
  EXPECT_EQ(leaveClicks("carromLeaveMatchWarningYes"), 1);
  ASSERT_TRUE(StepUntil([&] { return screen->gameResult().has_value(); }, 60 * 10));
  EXPECT_FALSE(screen->gameResult()->isWin);
  EXPECT_EQ(TextOf("_mainText"), "Defeat!");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 60 * 10));
  EXPECT_EQ(Outcome(), "Defeat!");
  EXPECT_EQ(TextOf("_reasonText"), "You have left the game");
  engine::Engine::Step(60 * 5);
  EXPECT_EQ(bets->tokenAmount().value(), 2500) << "a loss pays nothing and the session's second end is dropped";
  EXPECT_EQ(server.RequestCount("api/games_meta/finish"), 1);

  // Back to the bets lobby, on to the ratings and back.
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  EXPECT_EQ(TextOf("_tokensAmount"), "2500");
  auto* ratings = ToRatings(3);
  ASSERT_TRUE(ratings);
  EXPECT_EQ(TextIn("_playerRatingPanel", "_placeText"), "30+");
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
}

// Without daily tasks the bets lobby offers the free rewards: the ready one is taken once
// however often it is pressed, its tokens come with the server's yes, and it then counts down;
// a refusal gives nothing and leaves it to take again.
TEST_F(CarromMatchEndToEndTest, AFreeRewardIsTakenOnceAPressAndThenCountsDown) {
  games.finishedSteps = {200, 300, 301};
  games.dailyTasks = false;
  games.refusePeriodicalReward = true;
  ToBetsLobby();
  EXPECT_FALSE(Part("_dailyTaskButton")->isActive());
  ASSERT_TRUE(Part("_dailyRewardButton")->isActive());
  EXPECT_TRUE(Part("_dailyRewardBadge")->isActive());
  auto bets = Bets();
  ASSERT_TRUE(bets);
  EXPECT_EQ(bets->tokenAmount().value(), 3000);

  Press("_dailyRewardButton");
  Press("_dailyRewardButton");
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible<MiniGames::CarromPeriodicalRewardsDialog>(); }, 300));
  MiniGames::CarromPeriodicalRewardsDialog* dialog = nullptr;
  for (auto* shown : uiManager->visibleDialogs())
    if (auto* rewards = dynamic_cast<MiniGames::CarromPeriodicalRewardsDialog*>(shown)) dialog = rewards;
  ASSERT_TRUE(dialog);
  EXPECT_EQ(uiManager->visibleDialogs().size(), 1u) << "two presses, one dialog";
  EXPECT_FALSE(dialog->canClose()) << "the back key leaves it open";
  int shownFromTheLobby = 0;
  for (const auto& entry : statistics->sent)
    if (entry.key == "popup_show" && entry.value == "CarromPeriodicalRewardsDialog" && entry.plc == "fromCarromBetsLobby") ++shownFromTheLobby;
  EXPECT_EQ(shownFromTheLobby, 1) << "its statistics carry the lobby's place";
  auto* view = dynamic_cast<MiniGames::CarromPeriodicalRewardsDialogView*>(dialog->view());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->items().size(), 1u);
  auto* reward = view->items().front();
  EXPECT_TRUE(reward->isReady());
  EXPECT_EQ(reward->shownAmount(), "300");

  // Refused: nothing given, the reward still ready and its button usable again.
  reward->button()->Click();
  reward->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return reward->button()->interactable(); }, 300));
  EXPECT_EQ(games.periodicalRewards.size(), 1u);
  EXPECT_TRUE(reward->isReady());
  EXPECT_EQ(bets->tokenAmount().value(), 3000);

  games.refusePeriodicalReward = false;
  reward->button()->Click();
  reward->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return !reward->isReady(); }, 300));
  EXPECT_EQ(games.periodicalRewards.size(), 2u) << "one claim a press";
  int rewardClicks = 0;
  for (const auto& entry : statistics->sent)
    if (entry.key == "popup_button_click" && entry.value == "CarromPeriodicalRewardsDialogView") ++rewardClicks;
  EXPECT_EQ(rewardClicks, 2) << "one a claim sent, the refused one and this";
  EXPECT_EQ(games.periodicalRewards.back()["rewardId"], 5);
  EXPECT_EQ(bets->tokenAmount().value(), 3300) << "the reward's tokens, once";
  EXPECT_TRUE(reward->shownTimer() == "24:00:00" || reward->shownTimer().substr(0, 3) == "23:") << "locked for its day: " << reward->shownTimer();
  reward->button()->Click();
  engine::Engine::Step(60);
  EXPECT_EQ(games.periodicalRewards.size(), 2u);

  view->Hide();
  ASSERT_TRUE(StepUntil([&] { return !uiManager->IsDialogVisible<MiniGames::CarromPeriodicalRewardsDialog>(); }, 300));
  EXPECT_FALSE(Part("_dailyRewardBadge")->isActive()) << "nothing left to take";
  // The balance counts up from the old one to the new.
  const std::string counting = TextOf("_tokensAmount");
  EXPECT_NE(counting, "3300");
  EXPECT_GE(std::stoll(counting), 3000);
  ASSERT_TRUE(StepUntil([&] { return TextOf("_tokensAmount") == "3300"; }, 300));
}

// Each pack shows its tokens, its bonus and its price; a press buys once, the tokens come only
// with the server's verification, the shop stays for another; a purchase the store cancels
// gives nothing.
TEST_F(CarromTokenShopEndToEndTest, APackIsBoughtOnceAPressAndItsTokensComeWithTheServersVerification) {
  ToLobby();
  ASSERT_TRUE(StepUntil([&] { return game().mobilePayments->isInitialized(); }, 600));
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", {});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  auto bets = Bets();
  ASSERT_TRUE(bets);
  EXPECT_EQ(bets->tokenAmount().value(), 3000);

  Press("_shopButton");
  Press("_shopButton");
  ASSERT_TRUE(StepUntil([&] { return Shop() && Shop()->items().size() == 3; }, 300));
  EXPECT_EQ(uiManager->visibleDialogs().size(), 1u) << "two presses, one shop";
  const auto items = Shop()->items();
  EXPECT_EQ(items[0]->shownTitle(), "A handful");
  EXPECT_EQ(items[0]->shownCount(), "1 000");
  EXPECT_EQ(items[1]->shownCount(), "6 000");
  EXPECT_EQ(items[1]->shownOldCount(), "5 000");
  EXPECT_EQ(items[1]->shownPrice(), "Buy for 4.99 €");
  EXPECT_EQ(items[2]->shownPrice(), "Buy for 9.9 €") << "the trailing zero goes";

  // The server's answer is held: nothing is credited before it, and no second purchase starts.
  server.HoldAnswers("api/payment/googlePlay");
  const int clicks = Sent("popup_button_click");
  items[1]->buyButton()->Click();
  items[1]->buyButton()->Click();
  items[2]->buyButton()->Click();
  EXPECT_EQ(Sent("popup_button_click"), clicks + 1);
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/payment/googlePlay") == 1; }, 600));
  engine::Engine::Step(30);
  EXPECT_EQ(bets->tokenAmount().value(), 3000) << "nothing before the server's yes";
  server.StopHolding("api/payment/googlePlay");
  ASSERT_TRUE(StepUntil([&] { return bets->tokenAmount().value() != 3000; }, 600));
  engine::Engine::Step(60);
  EXPECT_EQ(bets->tokenAmount().value(), 9000) << "the pouch's tokens, once";
  EXPECT_EQ(payments->credits, 1);
  EXPECT_EQ(games.creditedPacks, std::vector<std::string>{"carrom_tokens_medium"});
  ASSERT_TRUE(Shop()) << "the shop stays open";
  EXPECT_TRUE(items[1]->buyButton()->interactable()) << "and sells again";

  // The store cancels the next one: no tokens, the button again.
  platform::PlatformStore::Script().next.push_back(platform::PlatformStore::Outcome::Cancel);
  items[0]->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return items[0]->buyButton()->interactable(); }, 600));
  engine::Engine::Step(30);
  EXPECT_EQ(bets->tokenAmount().value(), 9000);
  EXPECT_EQ(payments->credits, 1);

  Shop()->HideClick();
  ASSERT_TRUE(StepUntil([&] { return !Shop(); }, 300));
  EXPECT_EQ(TextOf("_tokensAmount"), "9000");
}

// The first task done points out the task button over everything else; its press takes the hint
// away for good (the tutorial step reaches the server once) and opens the tasks.
TEST_F(CarromMatchEndToEndTest, AFirstDoneTaskPointsOutTheTaskButtonUntilItIsPressed) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  games.completedTasks = 1;
  ToBetsLobby();
  ASSERT_TRUE(Part("_dailyTaskButton")->isActive());
  EXPECT_TRUE(Part("_dailyTaskTutorialPanel")->isActive());
  Press("_dailyTaskButton");
  EXPECT_FALSE(Part("_dailyTaskTutorialPanel")->isActive());
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromTasksDialog"); }, 300)) << "the tasks open";
  ASSERT_TRUE(StepUntil([&] { return StepsSent(501) == 1; }, 300));
  ASSERT_TRUE(StepUntil([&] { return !game().miniGamesController->CheckTutorialStepAvailable("carrom", 501); }, 300))
      << "the step is the server's once it took it";
  engine::Engine::Step(60);
  EXPECT_EQ(StepsSent(501), 1);
}

// A match whose server goes away: the popup shows while the link is tried again, and when it has
// not come back after the connection watch's time the player is home with the reason; the stake
// stays with the match the server plays out.
TEST_F(CarromMatchEndToEndTest, AMatchWhoseLinkStaysDownEndsAtHomeWithTheReason) {
  games.finishedSteps = {200, 300, 301};
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  ToLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets);
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", {});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 12));
  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  ASSERT_TRUE(StepUntil([&] { return screen->readyCount() >= 1; }, 60 * 15));
  auto* view = dynamic_cast<MiniGames::CarromScreenView*>(screen->view());
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->connectionPopupShown());
  EXPECT_EQ(bets->tokenAmount().value(), 2500);

  // One attempt's popup: half a second in, two seconds held, half a second out; an attempt while
  // it shows holds it on from where it is, without a flash.
  auto* popup = Part("_connectionPopup");
  ASSERT_TRUE(popup);
  const auto alpha = [&] {
    auto* group = popup->FindComponent<engine::OpacityGroup>();
    return group && popup->isActive() ? group->alpha() : -1.0f;
  };
  view->AnimateConnectionPopup();
  engine::Engine::Step(15);
  EXPECT_GT(alpha(), 0.2f);
  EXPECT_LT(alpha(), 0.8f);
  engine::Engine::Step(45);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  view->AnimateConnectionPopup();
  engine::Engine::Step(1);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "a second attempt does not flash it out";
  engine::Engine::Step(60 * 2);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "held two seconds from the second attempt";
  engine::Engine::Step(66);
  EXPECT_FALSE(view->connectionPopupShown()) << "faded out and hidden";

  // The game server stops taking the player; the link drops (a pause with an emoji unanswered).
  Session::LocalEnterPoint* entry = game().miniGamesController->localEnterPoint();
  ASSERT_TRUE(entry && entry->Resource());
  entry->Resource()->Dispose();
  view->SendEmoji("smileA");
  engine::Engine::Step(1);
  entry->SetEnabled(false);
  engine::Engine::Step(5 * 60);
  entry->SetEnabled(true);
  ASSERT_TRUE(StepUntil([&] { return view->connectionPopupShown(); }, 60 * 10)) << "the popup while the link is tried again";
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen") && DialogShown("ConnectionProblemDialog"); }, 60 * 50)) << CurrentScreen();
  auto* dialog = Dialog<UI::ConnectionProblemDialog>();
  ASSERT_TRUE(dialog && dialog->view());
  const auto textOf = [&](const char* name) {
    auto* part = dialog->view()->sceneObject()->FindChild(name, true);
    auto* text = part ? part->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("(none)");
  };
  EXPECT_EQ(textOf("_errorText"), "Connection problems");
  EXPECT_EQ(textOf("_description"), "No internet connection");
  EXPECT_EQ(textOf("_buttonName"), "OK");
  EXPECT_FALSE(DialogShown("MessageDialog")) << "one dialog tells of the loss";
  EXPECT_EQ(bets->tokenAmount().value(), 2500) << "the stake stays with the match";
  EXPECT_FALSE(bets->heldCharge().has_value());

  // Its button waits for the connection; the attempt finds the servers and brings the lobby back
  // on one session, the stake still with the match.
  auto* button = dialog->view()->sceneObject()->FindChild("_button", true);
  ASSERT_TRUE(button && button->FindComponent<engine::Button>());
  button->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "WaitingConnectionScreen"; }, 300)) << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen") && !LoadingVisible(); }, 60 * 30)) << CurrentScreen();
  EXPECT_FALSE(DialogShown("ConnectionProblemDialog"));
  EXPECT_EQ(socket.openSockets(), 1) << "one session after the wait";
  engine::Engine::Step(60 * 3);
  EXPECT_EQ(bets->tokenAmount().value(), 2500) << "nothing was charged twice nor given back";
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
}

// The developer's replay of a recorded match: each move from its start, one at a time, never
// before the first and nothing past the last; a text that is no history says so and shows nothing.
TEST_F(CarromMatchEndToEndTest, TheReplayViewerPlaysARecordedMatchMoveByMove) {
  ToLobby();
  // Two moves the in-process server recorded: the player's shot and the bot's.
  UI::VorlUI::instance()->ShowScreenNamed("CarromReplayViewer", std::string("AgAAAAAAAAAAAAAAAAAAAGIYhj8BAAAAAACAv8S67z7M0H6/"));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromReplayViewer"); }, 600));
  auto* view = dynamic_cast<MiniGames::CarromReplayViewerView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->error(), "");
  ASSERT_EQ(view->movesCount(), 2u);
  EXPECT_EQ(TextOf("_statusText"), "Move#: 0\nPocketed: ");
  EXPECT_TRUE(view->isPlaying());
  EXPECT_TRUE(Part("_striker")->isActive());
  ASSERT_TRUE(StepUntil([&] { return !view->isPlaying(); }, 60 * 10)) << "the move plays out and stays";
  EXPECT_TRUE(Part("_striker")->isActive());
  Press("_nextButton");
  EXPECT_EQ(view->moveNum(), 1);
  EXPECT_TRUE(view->isPlaying()) << "the next move from its start";
  Press("_nextButton");
  EXPECT_EQ(view->moveNum(), 2);
  EXPECT_FALSE(view->isPlaying()) << "past the last move nothing moves";
  EXPECT_FALSE(Part("_striker")->isActive());
  for (int i = 0; i < 3; ++i) Press("_previousButton");
  EXPECT_EQ(view->moveNum(), 0) << "never before the first";

  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600)) << "back where it was opened from";
  UI::VorlUI::instance()->ShowScreenNamed("CarromReplayViewer", std::string("not a history"));
  ASSERT_TRUE(StepUntil([&] {
    view = uiManager->currentScreen() ? dynamic_cast<MiniGames::CarromReplayViewerView*>(uiManager->currentScreen()->view()) : nullptr;
    return ScreenUp("CarromReplayViewer") && view && !view->error().empty();
  }, 600));
  EXPECT_EQ(view->movesCount(), 0u);
  EXPECT_EQ(view->error(), "the history cannot be read");
  EXPECT_FALSE(view->isPlaying());
}

// Short of tokens for the stake in a game without daily tasks: the one pack that covers the lack;
// bought, its tokens come with the server's yes and the offer stays; closed after the purchase it
// explains nothing (the player has the tokens).
TEST_F(CarromTokenShopEndToEndTest, AShortBalanceOffersThePackThatCoversTheStakeAndClosingItExplains) {
  ToBetsLobbyWithStore(100, false);
  auto bets = Bets();
  ASSERT_TRUE(bets && bets->GetCurrentBet(false));
  EXPECT_EQ(bets->GetCurrentBet(false)->chargeValue, 500);
  auto* view = OfferAtPlay();
  ASSERT_TRUE(view) << "1000 covers the lack of 400";
  auto* dialog = Dialog<MiniGames::CarromNotEnoughTokensDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(server.RequestCount("api/games_home/start"), 0) << "no search without the stake";
  EXPECT_FALSE(dialog->canClose()) << "the back key leaves it";

  view->packView()->buyButton()->Click();
  view->packView()->buyButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return bets->tokenAmount().value() == 1100; }, 600));
  engine::Engine::Step(60);
  EXPECT_EQ(bets->tokenAmount().value(), 1100) << "once";
  EXPECT_EQ(payments->credits, 1);
  EXPECT_TRUE(DialogShown("CarromNotEnoughTokensDialog")) << "the offer stays after a purchase";

  view->HideClick();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromNotEnoughTokensDialog"); }, 300));
  engine::Engine::Step(60);
  EXPECT_FALSE(DialogShown("CarromErrorTokensDialog")) << "no error after a purchase";
}

// A logout in the middle of a match ends the match and its in-process server with the account;
// the match screen lets go of a session that went before it.
TEST_F(CarromMatchEndToEndTest, ALogoutMidMatchEndsTheMatchWithTheAccount) {
  games.finishedSteps = {200, 300, 301};
  ToBetsLobby();
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 12));
  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  ASSERT_TRUE(StepUntil([&] { return screen->readyCount() >= 1; }, 60 * 15));
  ASSERT_TRUE(LogOutMidway()) << CurrentScreen();
  EXPECT_EQ(game().miniGamesController->localEnterPoint(), nullptr) << "the match's entry went with the account";
  engine::Engine::Step(60 * 3);
  EXPECT_EQ(CurrentScreen(), "AuthorizationScreen") << "nothing of the match opens a screen afterwards";
}

TEST_F(CarromMatchEndToEndTest, AStartTheServerTurnsDownChargesNothingAndEndsInTheLobby) {
  games.nextStatus = "canceled";
  ToLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets && bets->IsValidData());
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromMatchmakingScreen"); }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600)) << "canceled: back home";
  engine::Engine::Step(60 * 5);
  EXPECT_EQ(bets->tokenAmount().value(), 3000);
  EXPECT_FALSE(bets->heldCharge().has_value());
  EXPECT_EQ(CurrentScreen(), "LobbyScreen") << "a hidden search opens no match";
}

// A session the app cannot host (the server's rules unreadable) gives the stake back.
TEST_F(CarromMatchEndToEndTest, AMatchThatCannotStartGivesTheStakeBackAndReturnsHome) {
  games.rulesSettings = "not json";
  ToLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets);
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/games_home/start") == 1; }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen") && DialogShown("MessageDialog"); }, 60 * 15))
      << "home, with the reason";
  engine::Engine::Step(60 * 3);
  EXPECT_EQ(bets->tokenAmount().value(), 3000) << "charged at the switch, given back when no match came of it";
  EXPECT_FALSE(bets->heldCharge().has_value());
}

// A won stake pays its prize into the balance once: with the stake of 500 gone, the prize of 1000
// takes 2500 to 3500; the pot goes to the winner before the player may leave.
TEST_F(CarromMatchEndToEndTest, AWonStakePaysItsPrizeOnceAndThePlayerLeavesAfterThePot) {
  ToLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets && bets->GetCurrentBet(false));
  ASSERT_TRUE(bets->ChargeCurrentBet());
  bets->SettleCharge();
  ASSERT_EQ(bets->tokenAmount().value(), 2500);
  MiniGames::CarromBetsGameResultShowParameters won;
  won.isWin = true;
  won.betsModel = bets;
  won.opponent.profile.firstName = "Carrom bot";
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsGameResultScreen", won);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 600));
  EXPECT_EQ(bets->tokenAmount().value(), 3500);
  EXPECT_EQ(Outcome(), "Victory!");
  EXPECT_EQ(TextOf("_reasonText"), "");
  EXPECT_FALSE(Part("_reasonText")->isActive()) << "a match that was not conceded gives no reason";
  Press("_exitButton");
  engine::Engine::Step(2);
  EXPECT_EQ(CurrentScreen(), "CarromBetsGameResultScreen") << "not before the pot has gone";
  ASSERT_TRUE(StepUntil([&] { return TextOf("_playerTokensText") == "1000"; }, 300));
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  EXPECT_EQ(bets->tokenAmount().value(), 3500) << "paid once";
  EXPECT_EQ(TextOf("_tokensAmount"), "3500");
  // The back key leaves the stakes for the lobby, as their exit button does, not for the result.
  engine::Engine::Step(30);
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600)) << CurrentScreen();
  EXPECT_EQ(bets->tokenAmount().value(), 3500);
}

// A match played for no stake ends on the plain result: the outcome and the winner marked, the
// opponent's name as typed; Play searches again, the other button goes to the lobby, and a show
// with no result goes straight to the lobby.
TEST_F(CarromMatchEndToEndTest, ThePlainResultMarksTheWinnerAndLeadsToAnotherGameOrTheLobby) {
  ToLobby();
  UI::VorlUI::instance()->ShowScreenNamed("CarromGameResultsScreen", std::any(42));
  engine::Engine::Step(30);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600)) << "no result, no screen";

  MiniGames::CarromGameResultsShowParameters lost;
  lost.opponent.profile.firstName = "<b>Carrom</b> bot";
  const int wins = Played(Sound::carromVictory), losses = Played(Sound::carromLose);
  UI::VorlUI::instance()->ShowScreenNamed("CarromGameResultsScreen", lost);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromGameResultsScreen"); }, 600));
  EXPECT_EQ(Outcome(), "Defeat!");
  EXPECT_EQ(Played(Sound::carromLose), losses + 1);
  EXPECT_EQ(Played(Sound::carromVictory), wins);
  EXPECT_EQ(TextOf("_opponentNameText"), "<b>Carrom</b> bot");
  EXPECT_FALSE(Part("_opponentNameText")->FindComponent<engine::Text>()->showsMarkup());
  EXPECT_FALSE(Part("_playerWinnerBadge")->isActive());
  EXPECT_TRUE(Part("_opponentWinnerBadge")->isActive());
  EXPECT_EQ(Sent("mini_games_show"), 1) << "the result's show, once";
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600));

  MiniGames::CarromGameResultsShowParameters won = lost;
  won.isWin = true;
  UI::VorlUI::instance()->ShowScreenNamed("CarromGameResultsScreen", won);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromGameResultsScreen"); }, 600));
  EXPECT_EQ(Outcome(), "Victory!");
  EXPECT_EQ(Played(Sound::carromVictory), wins + 1) << "the win sounds its own sound";
  EXPECT_EQ(Played(Sound::carromLose), losses + 1);
  EXPECT_TRUE(Part("_playerWinnerBadge")->isActive());
  EXPECT_FALSE(Part("_opponentWinnerBadge")->isActive());
  const int starts = server.RequestCount("api/games_home/start");
  Press("_playButton");
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "CarromMatchmakingScreen"; }, 600));
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/games_home/start") > starts; }, 600));
  engine::Engine::Step(10);
  EXPECT_EQ(server.RequestCount("api/games_home/start"), starts + 1) << "one search for two presses";
}

}  // namespace Vorl::CarromEndToEnd
