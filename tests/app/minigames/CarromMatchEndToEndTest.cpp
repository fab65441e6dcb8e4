// Carrom as a new player plays it, against the sandbox on the stepped clock: the mini-games lobby
// under its first overlay, the bets lobby, matchmaking with a bot and the stake going in, the
// match on the in-process server (the own shot plays at once, the bot answers), a concede as
// the end, and the stake's result; and a start the server turns down, which charges nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/Game.h"
#include "app/shell/GameAudio.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/CarromDebugVisuals.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/CarromPeriodicalRewardsDialog.h"
#include "games/minigames/CarromReplayViewer.h"
#include "games/minigames/CarromResultScreens.h"
#include "games/minigames/CarromScreen.h"
#include "games/minigames/CarromTokenShopDialog.h"
#include "games/minigames/CarromTutorialScreen.h"
#include "games/minigames/WebGameScreen.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "games/session/LocalEnterPoint.h"
#include "platform/BackKey.h"
#include "platform/UrlOpener.h"
#include "sandbox/Damage.h"
#include "sandbox/GameServerRoutes.h"
#include "sandbox/MiniGamesRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PaymentRoutes.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "shop/payments/StoreTestSupport.h"
#include "shop/payments/store/UnreleasedPayments.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/WebPage.h"

namespace startup_test {
namespace {

using namespace Vorl;

class CarromMatchEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    games.ownUserId = world.player.userId;
    sandbox::InstallMiniGamesRoutes(server, socket, games);
    sandbox::InstallGameServerRoutes(server, gameServers);
    // The options carry the carrom game: the start-up routes are made again with it.
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
  }
  void TearDown() override {
    StopApp();
    StartupTest::TearDown();
  }
  Game& game() const { return initializer->game(); }
  std::shared_ptr<MiniGames::BetsModel> Bets() const { return game().miniGamesController->GetBetsModel("carrom"); }
  engine::SceneObject* Part(const std::string& name) const {
    auto* screen = uiManager->currentScreen();
    return screen && screen->view() ? screen->view()->sceneObject()->FindChild(name) : nullptr;
  }
  void Press(const std::string& name) {
    auto* part = Part(name);
    ASSERT_TRUE(part) << name;
    auto* button = part->FindComponent<engine::Button>();
    ASSERT_TRUE(button) << name;
    button->Click();
  }
  std::string TextOf(const std::string& name) const {
    auto* part = Part(name);
    auto* text = part ? part->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // A text inside one named part of the screen.
  std::string TextIn(const std::string& part, const std::string& name) const {
    auto* inside = Part(part);
    auto* object = inside ? inside->FindChild(name, true) : nullptr;
    auto* text = object ? object->FindComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  // The start-up routes made again with the carrom world as it stands, then the bets lobby.
  void ToBetsLobby() {
    world.options.miniGames = games.ModuleParameters();
    sandbox::InstallStartupRoutes(server, socket, world);
    ToLobby();
    UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", {});
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  }
  // The result screen's caption on display.
  std::string Outcome() const {
    auto* part = Part("_resultInfo");
    auto* panel = part ? part->FindComponent<MiniGames::MiniGamesResultTextInfoPanel>() : nullptr;
    return panel ? panel->shownText() : std::string();
  }
  // The bets lobby's ratings, once their day's top shows its `rows` players; none otherwise.
  MiniGames::CarromRatingsScreenView* ToRatings(size_t rows) {
    Press("_ratingsButton");
    if (!StepUntil([&] { return ScreenUp("CarromRatingsScreen"); }, 900)) return nullptr;
    auto* ratings = dynamic_cast<MiniGames::CarromRatingsScreenView*>(uiManager->currentScreen()->view());
    if (!ratings || !StepUntil([&] { return ratings->shown().size() == rows; }, 600)) return nullptr;
    return ratings;
  }
  bool ScreenUp(const std::string& name) const { return CurrentScreen() == name && !LoadingVisible(); }
  void ToLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    ASSERT_TRUE(StepUntil([&] { return game().miniGamesController->enabled() && !LoadingVisible(); }, 900)) << "no carrom";
  }
  int Sent(const std::string& statistic) const {
    int count = 0;
    for (const auto& entry : statistics->sent)
      if (entry.key == statistic) ++count;
    return count;
  }

  // A drag by the engine's pointer from one canvas point to another, in a few moves.
  static void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::PointerEvents::SendPointerDown(from);
    engine::Engine::Step(1);
    for (int i = 1; i <= 10; ++i) {
      const float k = static_cast<float>(i) / 10.0f;
      engine::PointerEvents::SendPointerMove({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
      engine::Engine::Step(1);
    }
    engine::PointerEvents::SendPointerUp(to);
    engine::Engine::Step(1);
  }
  engine::Vector2 CentreOf(const std::string& name) const {
    auto* rect = engine::RectTransform::Of(Part(name));
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The bets lobby's play into a match, once the match is connected; none otherwise.
  MiniGames::CarromScreen* ToMatch() {
    ToBetsLobby();
    Press("_playButton");
    if (!StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15)) return nullptr;
    auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
    if (!screen || !StepUntil([&] { return screen->readyCount() >= 1 && screen->gameContainer(); }, 60 * 15)) return nullptr;
    return screen;
  }
  // The striker's slider moved as a finger moves it: down on the track, a small move up that
  // starts the drag and moves nothing along it, then the way along the track to `value` (0 its
  // left end, 1 its right).
  bool SlideStrikerTo(MiniGames::CarromStrikerPositionerView* slider, float value) {
    const engine::Vector2 at = CentreOf("_strikerPositionerView");
    const auto onSlider = [&] {
      for (auto* o = engine::PointerEvents::RaycastObject(at); o; o = o->parent())
        if (o->name() == "_strikerPositionerView") return true;
      return false;
    };
    if (!slider || !StepUntil(onSlider, 60 * 10)) return false;
    const float half = engine::RectTransform::Of(slider->sceneObject())->width() / 2;
    engine::PointerEvents::SendPointerDown(at);
    engine::Engine::Step(1);
    engine::PointerEvents::SendPointerMove({at.x, at.y + 12.0f});
    engine::Engine::Step(1);
    const float x = at.x + (value * 2.0f - 1.0f - slider->currentStrikerPos()) * half;
    engine::PointerEvents::SendPointerMove({x, at.y + 12.0f});
    engine::Engine::Step(1);
    engine::PointerEvents::SendPointerUp({x, at.y + 12.0f});
    engine::Engine::Step(1);
    return true;
  }
  // A pull back from the striker as a finger does it, once no message lies over the board;
  // `aimShown`: whether the aim showed while the finger pulled.
  bool PullStrikerBack(bool* aimShown) {
    const engine::Vector2 from = CentreOf("_striker");
    const auto onBoard = [&] {
      for (auto* o = engine::PointerEvents::RaycastObject(from); o; o = o->parent())
        if (o->name() == "_board") return true;
      return false;
    };
    if (!StepUntil(onBoard, 60 * 10)) return false;
    engine::PointerEvents::SendPointerDown(from);
    engine::Engine::Step(1);
    *aimShown = false;
    for (int i = 1; i <= 10; ++i) {
      engine::PointerEvents::SendPointerMove({from.x, from.y - 16.0f * static_cast<float>(i)});
      engine::Engine::Step(1);
      *aimShown |= Part("_aimLine")->isActiveInTree();
    }
    engine::PointerEvents::SendPointerUp({from.x, from.y - 160.0f});
    engine::Engine::Step(1);
    return true;
  }
  // How often the app's sound player started a sound of `type`.
  static int Played(Audio::GameAudio::SoundTypes type) {
    if (!Audio::GameAudio::hasInstance()) return -1;
    for (const auto& row : Audio::GameAudio::instance()->sounds())
      if (row.type == type && row.audioSource.get()) return row.audioSource->playCount();
    return -1;
  }
  using Sound = Audio::GameAudio::SoundTypes;
  int StepsSent(int step) const {
    int count = 0;
    for (const auto& body : games.steps)
      if (body.value("stepId", 0) == step) ++count;
    return count;
  }
  MiniGames::CarromBaseTutorialScreenView* ToTutorial() {
    ToLobby();
    UI::VorlUI::instance()->ShowScreenNamed("MiniGamesLobbyScreen", {});
    if (!StepUntil([&] { return ScreenUp("MiniGamesLobbyScreen"); }, 600)) return nullptr;
    Press("_playButton");
    if (!StepUntil([&] { return ScreenUp("CarromBaseTutorialScreen"); }, 600)) return nullptr;
    auto* view = dynamic_cast<MiniGames::CarromBaseTutorialScreenView*>(uiManager->currentScreen()->view());
    if (!view || !StepUntil([&] { return view->stage() == MiniGames::CarromBaseTutorialScreenView::Stage::PlaceStriker; }, 120))
      return nullptr;
    return view;
  }

  sandbox::MiniGamesWorld games;
  std::shared_ptr<sandbox::GameServerWorld> gameServers = std::make_shared<sandbox::GameServerWorld>();
};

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
  const auto corners = striker->GetWorldCorners();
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

// The bets lobby's token shop, with a store that sells the sandbox's token packs and a server that
// verifies them.
class CarromTokenShopEndToEndTest : public CarromMatchEndToEndTest {
 protected:
  void SetUp() override {
    CarromMatchEndToEndTest::SetUp();
    // The store's files of an earlier test of this process would be delivered at this start.
    for (const char* file : {"/storeTransactions.json", "/portalPurchases.json"})
      std::filesystem::remove(engine::Folders::persistentDataPath() + file);
    std::filesystem::remove_all(Payments::UnreleasedPayments::FolderPath());
    payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = paytest::kSigningKey;
    std::vector<platform::PlatformStore::CatalogProduct> catalog;
    for (const auto& pack : sandbox::CarromTokenPacks()) {
      payments->featureSkus.insert(pack.sku);
      catalog.push_back({pack.sku, pack.price, pack.title, ""});
    }
    payments->onCredited = [this](const std::string& sku, const nlohmann::json&) { games.CreditTokenPack(sku); };
    games.finishedSteps = {200, 300, 301};
    world.options.miniGames = games.ModuleParameters();
    world.options.paymentShop = sandbox::CarromPaymentShop();
    const auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::InstallPaymentRoutes(server, nlohmann::json::parse(snapshot["products"]["coins"]["packs"].dump()), payments);
    paytest::UseStore(catalog);
    sandbox::InstallStartupRoutes(server, socket, world);
  }
  void TearDown() override {
    StopApp();
    paytest::ForgetStore();
    CarromMatchEndToEndTest::TearDown();
  }
  MiniGames::CarromTokenShopDialogView* Shop() const {
    for (auto* shown : uiManager->visibleDialogs())
      if (auto* shop = dynamic_cast<MiniGames::CarromTokenShopDialog*>(shown))
        return dynamic_cast<MiniGames::CarromTokenShopDialogView*>(shop->view());
    return nullptr;
  }

  std::shared_ptr<sandbox::PaymentWorld> payments;
};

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
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen") && DialogShown("MessageDialog"); }, 60 * 50)) << CurrentScreen();
  auto* dialog = Dialog<UI::Dialogs::MessageDialog>();
  ASSERT_TRUE(dialog && dialog->view());
  auto* title = dialog->view()->sceneObject()->FindChild("_title");
  ASSERT_TRUE(title && title->FindComponent<engine::Text>());
  EXPECT_EQ(title->FindComponent<engine::Text>()->text(), "Connection problems");
  engine::Engine::Step(60 * 3);
  EXPECT_EQ(bets->tokenAmount().value(), 2500) << "the stake stays with the match";
  EXPECT_FALSE(bets->heldCharge().has_value());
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
// bought, its tokens come with the server's yes and the offer stays; the player's close leads to
// the error dialog.
TEST_F(CarromTokenShopEndToEndTest, AShortBalanceOffersThePackThatCoversTheStakeAndClosingItExplains) {
  games.dailyTasks = false;
  games.tokens = 100;
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  ToLobby();
  ASSERT_TRUE(StepUntil([&] { return game().mobilePayments->isInitialized(); }, 600));
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  auto bets = Bets();
  ASSERT_TRUE(bets && bets->GetCurrentBet(false));
  EXPECT_EQ(bets->GetCurrentBet(false)->chargeValue, 500);
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromNotEnoughTokensDialog"); }, 300));
  auto* dialog = Dialog<MiniGames::CarromNotEnoughTokensDialog>();
  ASSERT_TRUE(dialog);
  auto* view = dynamic_cast<MiniGames::CarromNotEnoughTokensDialogView*>(dialog->view());
  ASSERT_TRUE(view && view->packView());
  ASSERT_TRUE(StepUntil([&] { return view->packView()->shownTitle() == "A handful"; }, 300)) << "1000 covers the lack of 400";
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
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromErrorTokensDialog"); }, 300));
  EXPECT_FALSE(DialogShown("CarromNotEnoughTokensDialog"));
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
  uiManager->ShowDialog<UI::Dialogs::PersonalDataDialog>(UI::Dialogs::PersonalDataDialogParameters{});
  UI::Dialogs::PersonalDataDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* shown : uiManager->visibleDialogs())
      if ((dialog = dynamic_cast<UI::Dialogs::PersonalDataDialog*>(shown))) return true;
    return false;
  }, 300));
  Step(30);
  dialog->Logout();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }, 1800)) << CurrentScreen();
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

// What a hostile server may push as the match's status: an unknown status, a match with no session,
// no opponent or no profile for it, ids that are no GUIDs, impossible ports. Each ends in a lobby
// or leaves the search as it was; nothing is charged, nothing crashes.
TEST_F(CarromMatchEndToEndTest, AHostileMatchStatusIsSkippedOrEndsInALobbyWithNothingCharged) {
  const nlohmann::json bot = {{"userId", 777}, {"firstName", "<b>bot</b>"}};
  auto session = [&](const std::string& playerGuid, int port, nlohmann::json players, const std::string& rules = "{}") {
    return nlohmann::json{{"sessionGuid", sandbox::NewGuidText()}, {"gameType", "carrom"}, {"modeType", "carrom"}, {"gameVersion", 1},
                          {"gameRulesSettings", rules},
                          {"clientData", {{"serverIp", "127.0.0.1"}, {"serverPort", port}, {"playerGuid", playerGuid}}},
                          {"serverData", {{"guidPass", "x"}, {"players", players}}}};
  };
  const uint64_t own = world.player.userId;
  const nlohmann::json both = {{{"uid", own}, {"playerId", "not-a-guid"}}, {{"uid", 777}, {"playerId", "nor-this"}, {"isBot", true}}};
  struct Case {
    const char* what;
    nlohmann::json push;
    bool staysSearching;
  };
  // A crowd of 100,000 players, the own one among them, each with a profile.
  nlohmann::json crowd = nlohmann::json::array(), crowdProfiles = nlohmann::json::array();
  crowd.push_back({{"uid", own}, {"playerId", sandbox::NewGuidText()}});
  for (int i = 0; i < 100000; ++i) {
    crowd.push_back({{"uid", 10000 + i}, {"playerId", sandbox::NewGuidText()}, {"isBot", true}});
    crowdProfiles.push_back({{"userId", 10000 + i}, {"firstName", "<b>bot</b>"}});
  }
  const nlohmann::json guids = {{{"uid", own}, {"playerId", sandbox::NewGuidText()}},
                                {{"uid", 777}, {"playerId", sandbox::NewGuidText()}, {"isBot", true}}};
  const std::vector<Case> cases = {
      {"an unknown status", {{"status", "exploded"}, {"users", nlohmann::json::array()}}, true},
      {"matched without a session", {{"status", "matched"}, {"users", {bot}}}, false},
      {"matched with only the player", {{"status", "matched"}, {"users", {bot}}, {"sessionData", session("a", 5000, {{{"uid", own}}})}}, false},
      {"matched with no profile of the opponent", {{"status", "matched"}, {"users", {{{"userId", 5}}}}, {"sessionData", session("a", 5000, both)}}, false},
      {"non-GUID ids and port 0", {{"status", "matched"}, {"users", {bot}}, {"sessionData", session("not-a-guid", 0, both)}}, false},
      {"port 70000", {{"status", "matched"}, {"users", {bot}}, {"sessionData", session(sandbox::NewGuidText(), 70000, both)}}, false},
      {"100,000 players", {{"status", "matched"}, {"users", crowdProfiles}, {"sessionData", session(crowd[0]["playerId"].get<std::string>(), 5000, crowd)}}, false},
      {"unreadable rules",
       {{"status", "matched"}, {"users", {bot}}, {"sessionData", session(guids[0]["playerId"].get<std::string>(), sandbox::FreeUdpPort(), guids, "{\"nope")}},
       false},
  };
  games.cancelPushesStatus = false;
  ToLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::lock_guard lock(games.mutex);
      games.statusOverride = c.push;
      games.tokens = 3000;
      games.held = false;
    }
    UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
    const int64_t balance = bets->tokenAmount().value();
    Press("_playButton");
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromMatchmakingScreen"); }, 600));
    engine::Engine::Step(60 * 8);
    if (c.staysSearching) {
      EXPECT_EQ(CurrentScreen(), "CarromMatchmakingScreen");
      EXPECT_NE(TextOf("_statusText"), "Opponent found!");
      // The player gives up: home once the cancel is answered, its status never sent.
      Press("_exitButton");
      EXPECT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 60 * 10)) << CurrentScreen();
      EXPECT_EQ(games.cancels.size(), 1u);
    } else {
      EXPECT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 60 * 10)) << CurrentScreen();
    }
    EXPECT_EQ(bets->tokenAmount().value(), balance) << "nothing charged";
    EXPECT_FALSE(bets->heldCharge().has_value());
    UI::VorlUI::instance()->OpenLobbyScreen();
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600));
  }
}


// The sandbox's damaging mode from the bets lobby on: answers and frames broken as a hostile server
// would break them (the start's answer, the match's status push among them) while the player
// starts a match. Whatever a seed breaks, the app goes on, ends in a lobby or in the match, asks the
// server for one start and charges the stake at most once.
TEST_F(CarromMatchEndToEndTest, DamagedAnswersAndFramesAroundAStartEndInALobbyOrTheMatchWithOneCharge) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  const std::set<std::string> places = {"LobbyScreen", "CarromBetsLobbyScreen", "CarromMatchmakingScreen", "CarromScreen",
                                        "CarromBetsGameResultScreen", "CarromGameResultsScreen"};
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("damage seed " + std::to_string(seed));
    {
      std::lock_guard lock(games.mutex);
      games.tokens = 3000;
      games.held = false;
      games.starts.clear();
    }
    ToBetsLobby();
    auto bets = Bets();
    ASSERT_TRUE(bets);
    ASSERT_EQ(bets->tokenAmount().value(), 3000);
    auto damage = std::make_unique<sandbox::Damage>(server, socket, sandbox::Damage::Options{seed, 60, 60});
    Press("_playButton");
    engine::Engine::Step(60 * 15);
    damage.reset();
    engine::Engine::Step(60 * 10);
    EXPECT_TRUE(places.count(CurrentScreen())) << CurrentScreen();
    // A status the app could not read leaves the search as it was: its cancel leads home.
    if (CurrentScreen() == "CarromMatchmakingScreen") {
      Press("_exitButton");
      EXPECT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen") || ScreenUp("CarromBetsLobbyScreen"); }, 600)) << CurrentScreen();
      EXPECT_EQ(bets->tokenAmount().value(), 3000) << "nothing charged for a search that found nothing";
    }
    {
      std::lock_guard lock(games.mutex);
      EXPECT_LE(games.starts.size(), 1u) << "one start for one press";
    }
    EXPECT_GE(bets->tokenAmount().value(), 2500) << "charged at most once";
    EXPECT_LE(bets->tokenAmount().value(), 3000);
    StopApp();
  }
}

// What a hostile server may put in the game's own data: a top of 100,000 players with markup for
// names, stakes of a negative or huge charge, tutorial steps the app does not know. The top
// scrolls with its names plain, a stake that cannot be charged starts nothing, the unknown steps
// are never sent.
TEST_F(CarromMatchEndToEndTest, AHostileTopStakesAndStepsAreShownPlainOrSkipped) {
  const std::vector<std::string> names = {"<b>Bold</b>", "<img src=\"x\">", "[color=red]red[/color]", "&lt;amp&gt;"};
  {
    std::lock_guard lock(games.mutex);
    games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
    games.extraSteps = {999, -5, 2147483647};
    games.topRows = 100000;
    games.topNames = names;
    // The first stake charges less than nothing, the second more than any balance.
    games.bets = {{1, {-500, 1000}}, {2, {2147483647, 5000}}, {3, {500, -1000}}};
  }
  ToBetsLobby();
  EXPECT_EQ(TextOf("_tokensAmount"), "3000");

  // The top: every row kept, only a screenful of items made, the names as typed.
  auto* ratings = ToRatings(100000);
  ASSERT_TRUE(ratings);
  std::vector<engine::Text*> texts;
  Part("_listAdapter")->FindComponentsInChildren<engine::Text>(texts, true);
  EXPECT_LT(texts.size(), 400u) << "the list makes only the items in view";
  int hostile = 0;
  for (auto* text : texts) {
    if (std::find(names.begin(), names.end(), text->text()) == names.end()) continue;
    ++hostile;
    EXPECT_FALSE(text->showsMarkup()) << text->text();
  }
  EXPECT_GE(hostile, 4) << "the names show as typed";
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));

  // Each stake in turn: none is charged, none starts a search.
  auto bets = Bets();
  ASSERT_TRUE(bets);
  for (uint32_t betId : {1u, 2u, 3u}) {
    SCOPED_TRACE("bet " + std::to_string(betId));
    bets->SetBetAsCurrent(betId);
    Press("_playButton");
    engine::Engine::Step(60 * 3);
    EXPECT_EQ(server.RequestCount("api/games_home/start"), 0);
    EXPECT_EQ(bets->tokenAmount().value(), 3000);
    EXPECT_FALSE(bets->heldCharge().has_value());
    uiManager->HideAllDialogs();
    UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen") && uiManager->visibleDialogs().empty(); }, 600))
        << CurrentScreen();
  }
  for (const auto& body : games.steps) EXPECT_LE(body.value("stepId", 0), 510) << body.dump();
}

// A peer's emoji off the picker, relayed by the match's server to both players: nothing shows, and
// the picker's own still does.
TEST_F(CarromMatchEndToEndTest, AnEmojiOffThePickerRelayedByTheMatchShowsNothing) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  auto* container = game().miniGamesController->localEnterPoint()->CurrentContainer();
  ASSERT_TRUE(container);
  std::vector<MiniGames::CarromEmojiAnimator*> animators;
  screen->view()->sceneObject()->FindComponentsInChildren<MiniGames::CarromEmojiAnimator>(animators, true);
  ASSERT_FALSE(animators.empty());
  for (const char* foreign : {"<b>bad</b>", "walk", "Base Layer.Idle"}) {
    container->SendEmoji(foreign);
    engine::Engine::Step(90);
    for (auto* animator : animators) EXPECT_EQ(animator->playing(), "") << foreign;
  }
  container->SendEmoji(MiniGames::CarromEmojis().front().emojiId);
  EXPECT_TRUE(StepUntil([&] {
    return std::any_of(animators.begin(), animators.end(), [](auto* a) { return a->playing() == MiniGames::CarromEmojis().front().emojiId; });
  }, 120)) << "the picker's own emoji still shows";
}

// A new player's carrom starts with the tutorial on a board of its own: the slider places the
// striker, a shot that misses brings the black piece back after a pause, a shot that pots it wins;
// each step reaches the server once, and the player goes on to matchmaking.
TEST_F(CarromMatchEndToEndTest, ANewPlayerPlaysTheTutorialsShotsAndGoesOnToMatchmakingWithEachStepSentOnce) {
  using Stage = MiniGames::CarromBaseTutorialScreenView::Stage;
  // Beside the tutorial's steps the server offers some the app does not know: they change nothing.
  games.extraSteps = {999, -5, 2147483647};
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  auto* view = ToTutorial();
  ASSERT_TRUE(view) << "the lobby's Play opens the tutorial on the first visit";
  auto* screen = dynamic_cast<MiniGames::CarromBaseTutorialScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen && screen->gameContainer());
  auto* container = screen->gameContainer();
  EXPECT_TRUE(view->overlayShown());
  EXPECT_TRUE(Part("_playersTopPanel")->isActiveInTree()) << "the first version shows both players";
  EXPECT_FALSE(Part("_textTopPanel")->isActiveInTree());
  EXPECT_EQ(TextOf("_opponentNameText"), "Opponent");
  EXPECT_EQ(TextOf("_playerTokensText"), "3000");
  for (int id = 1; id <= container->rules().MaxPieceId(); ++id) EXPECT_FALSE(container->GetPiecePosition(id)) << id;
  ASSERT_TRUE(container->GetPiecePosition(Carrom::StrikerId));

  // The slider: a drag to the right and back to the middle places the striker where it began.
  const engine::Vector2 slider = CentreOf("_strikerPositionerView");
  // The finger goes down once the loading cover has faded.
  ASSERT_TRUE(StepUntil([&] {
    for (auto* o = engine::PointerEvents::RaycastObject(slider); o; o = o->parent())
      if (o->name() == "_strikerPositionerView") return true;
    return false;
  }, 60 * 3));
  const int slideBefore = Played(Sound::carromStrikerSliderMove);
  engine::PointerEvents::SendPointerDown(slider);
  engine::Engine::Step(1);
  for (int i = 1; i <= 6; ++i) {
    engine::PointerEvents::SendPointerMove({slider.x + 20.0f * static_cast<float>(i), slider.y});
    engine::Engine::Step(1);
  }
  EXPECT_FALSE(view->overlayShown()) << "the hint goes as the finger takes the slider";
  EXPECT_GT(container->GetPiecePosition(Carrom::StrikerId)->x, 0.3f) << "the striker follows the slider";
  engine::PointerEvents::SendPointerMove(slider);
  engine::Engine::Step(1);
  engine::PointerEvents::SendPointerUp(slider);
  engine::Engine::Step(1);
  EXPECT_EQ(Played(Sound::carromStrikerSliderMove), slideBefore + 1) << "a quick drag sounds once: the slider rests 0.3 s";
  ASSERT_EQ(view->stage(), Stage::HitStriker);
  EXPECT_TRUE(view->overlayShown());
  EXPECT_TRUE(Part("_selection")->isActive()) << "the pocket to aim for pulses";
  const int32_t black = container->FirstBlackPieceId();
  ASSERT_GE(black, 0);
  ASSERT_TRUE(container->GetPiecePosition(black));
  const engine::Vector2 chipStart = *container->GetPiecePosition(black);
  ASSERT_TRUE(StepUntil([&] { return StepsSent(200) == 1; }, 300)) << "the placement step reached the server";

  // A soft shot sideways misses: the piece stays, and after the pause step 2 comes again.
  const engine::Vector2 striker = CentreOf("_striker");
  Drag(striker, {striker.x - 70.0f, striker.y});
  EXPECT_TRUE(view->isPlaying()) << "the shot plays at once";
  EXPECT_FALSE(Part("_selection")->isActive()) << "the pulse stops with the shot";
  EXPECT_EQ(view->shots(), 1);
  EXPECT_GT(container->blackChipsLeftCount(), 0);
  engine::Engine::Step(60 * 2);
  EXPECT_FALSE(view->aimEnabled()) << "no aim while the result is shown";
  ASSERT_TRUE(StepUntil([&] { return view->aimEnabled(); }, 60 * 2)) << "step 2 again after three seconds";
  EXPECT_EQ(*container->GetPiecePosition(black), chipStart) << "the piece is back where it began";
  EXPECT_EQ(StepsSent(300), 0);

  // A full pull straight at the piece, on the line to the top-left pocket, pots it.
  const engine::Vector2 at = CentreOf("_striker");
  const engine::Vector2 chip = CentreOf("_piece" + std::to_string(black));
  const engine::Vector2 d{chip.x - at.x, chip.y - at.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  const int potsBefore = Played(Sound::carromChipsPocketed);
  const int hitsBefore = Played(Sound::carromChipsCollided);
  Drag(at, {at.x - d.x / length * 220.0f, at.y - d.y / length * 220.0f});
  EXPECT_EQ(view->shots(), 2);
  EXPECT_EQ(container->blackChipsLeftCount(), 0) << "the black piece is potted";
  ASSERT_TRUE(StepUntil([&] { return StepsSent(300) == 1; }, 120)) << "the aim step goes at once";
  auto* exitButton = Part("_exitButton")->FindComponent<engine::Button>();
  EXPECT_FALSE(exitButton->interactable()) << "no leaving between the winning shot and the end";
  EXPECT_EQ(StepsSent(301), 0);
  ASSERT_TRUE(StepUntil([&] { return view->stage() == Stage::Finished; }, 60 * 4));
  EXPECT_EQ(TextOf("_messageTitleText"), "Victory!");
  EXPECT_EQ(Played(Sound::carromChipsCollided), hitsBefore + 1) << "the striker meets the piece once";
  EXPECT_EQ(Played(Sound::carromChipsPocketed), potsBefore + 1) << "the pot sounds once";
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromMatchmakingScreen"); }, 60 * 5)) << "on to matchmaking";
  engine::Engine::Step(60);
  EXPECT_EQ(StepsSent(200), 1);
  EXPECT_EQ(StepsSent(300), 1);
  EXPECT_EQ(StepsSent(301), 1) << "the tutorial's own step, once";
  for (int unknown : games.extraSteps) EXPECT_EQ(StepsSent(unknown), 0) << unknown;
  EXPECT_FALSE(game().miniGamesController->CheckTutorialStepAvailable("carrom", 301));
}

// Leaving the tutorial asks first; yes goes back with the progress at its last checkpoint, and
// the tutorial's steps stay to be played.
TEST_F(CarromMatchEndToEndTest, LeavingTheTutorialAsksFirstAndKeepsItsStepsToPlay) {
  auto* view = ToTutorial();
  ASSERT_TRUE(view);
  // The back key asks as the exit button does.
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageConfirmationDialog"); }, 300));
  auto* dialog = Dialog<UI::Dialogs::MessageConfirmationDialog>();
  ASSERT_TRUE(dialog && dialog->view());
  auto* no = dialog->view()->sceneObject()->FindChild("_noButton");
  ASSERT_TRUE(no && no->FindComponent<engine::Button>());
  no->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("MessageConfirmationDialog"); }, 300));
  EXPECT_EQ(CurrentScreen(), "CarromBaseTutorialScreen");
  EXPECT_TRUE(Part("_exitButton")->FindComponent<engine::Button>()->interactable());

  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MessageConfirmationDialog"); }, 300));
  dialog = Dialog<UI::Dialogs::MessageConfirmationDialog>();
  ASSERT_TRUE(dialog && dialog->view());
  auto* yes = dialog->view()->sceneObject()->FindChild("_yesButton");
  ASSERT_TRUE(yes && yes->FindComponent<engine::Button>());
  yes->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("MiniGamesLobbyScreen"); }, 600)) << "back where the player came from, not " << CurrentScreen();
  engine::Engine::Step(60 * 4);
  EXPECT_EQ(CurrentScreen(), "MiniGamesLobbyScreen") << "nothing the tutorial started opens a screen later";
  EXPECT_TRUE(game().miniGamesController->CheckTutorialStepAvailable("carrom", 301));
  EXPECT_EQ(StepsSent(301), 0);
}

// The second version of the tutorial shows its instructions in a banner in place of the players.
TEST_F(CarromMatchEndToEndTest, TheTutorialsSecondVersionShowsItsBannerInPlaceOfThePlayers) {
  games.offerSecondTutorial = true;
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  auto* view = ToTutorial();
  ASSERT_TRUE(view);
  EXPECT_FALSE(Part("_playersTopPanel")->isActiveInTree());
  ASSERT_TRUE(Part("_textTopPanel")->isActiveInTree());
  auto* banner = Part("_textTopPanel")->FindComponent<MiniGames::CarromTutorialTextPanel>();
  ASSERT_TRUE(banner);
  EXPECT_TRUE(banner->isShown());
  EXPECT_EQ(TextOf("_text"), "Drag the slider to select where you want to place the striker");
  engine::Engine::Step(60);
  EXPECT_FLOAT_EQ(Part("_text")->FindComponent<engine::Text>()->alpha(), 1.0f) << "the text has faded in";
}


// The server's two offers to a carrom player: the to-bottle dialog shows the player it names and
// the server's texts as they came; declined, it leads to the carrom lobby. The game-mode dialog's
// carrom button leads there too, its bottle button towards the room; each button's statistic
// goes once, named as the dialog's, and the dialog hides.
TEST_F(CarromMatchEndToEndTest, TheServersOffersShowTheirTextsPlainAndLeadToTheChosenGame) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  ToLobby();
  const auto dialogPart = [&](const char* dialog, const std::string& name) -> engine::SceneObject* {
    for (auto* shown : uiManager->visibleDialogs())
      if (shown->typeName() == dialog && shown->view()) return shown->view()->sceneObject()->FindChild(name);
    return nullptr;
  };
  const auto dialogText = [&](const char* dialog, const std::string& name) {
    auto* part = dialogPart(dialog, name);
    return part ? part->FindComponent<engine::Text>() : nullptr;
  };
  const auto clicks = [&](const std::string& button) {
    int count = 0;
    for (const auto& entry : statistics->sent)
      if (entry.key == "popup_button_click" && entry.plc == button) ++count;
    return count;
  };

  socket.Push("minigames.carrom.showToBottlePopup",
              R"({"profile":{"userId":777,"firstName":"<b>Lena</b>"},"title":"<i>Spin?</i>","text":"Come <b>play</b>","buttonText":"Go &amp; spin"})");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromToBottleDialog"); }, 300));
  for (const auto& [name, expected] : std::vector<std::pair<std::string, std::string>>{
           {"_playerName", "<b>Lena</b>"}, {"_title", "<i>Spin?</i>"}, {"_message", "Come <b>play</b>"}, {"_buttonText", "Go &amp; spin"}}) {
    auto* text = dialogText("CarromToBottleDialog", name);
    ASSERT_TRUE(text) << name;
    EXPECT_EQ(text->text(), expected) << name;
    EXPECT_FALSE(text->showsMarkup()) << name;
  }
  dialogPart("CarromToBottleDialog", "_noButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen") && !DialogShown("CarromToBottleDialog"); }, 600));
  EXPECT_EQ(clicks("GoToLobbyButton"), 1);
  EXPECT_EQ(clicks("GoToBottleButton"), 0);

  // The game-mode choice, twice: carrom from home, then the bottle.
  uiManager->ShowHomeScreen();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600));
  socket.Push("minigames.carrom.showPopup", "{}");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromSelectGameModeDialog"); }, 300));
  dialogPart("CarromSelectGameModeDialog", "_carromButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen") && !DialogShown("CarromSelectGameModeDialog"); }, 600));
  EXPECT_EQ(clicks("CarromGameMode"), 1);

  socket.Push("minigames.carrom.showPopup", "{}");
  ASSERT_TRUE(StepUntil([&] { return DialogShown("CarromSelectGameModeDialog"); }, 300));
  dialogPart("CarromSelectGameModeDialog", "_bottleButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return !DialogShown("CarromSelectGameModeDialog"); }, 300));
  EXPECT_EQ(clicks("BottleGameMode"), 1);
  EXPECT_EQ(clicks("CarromGameMode"), 1);
  for (const auto& entry : statistics->sent) {
    if (entry.key == "popup_button_click" && (entry.plc == "BottleGameMode" || entry.plc == "CarromGameMode")) {
      EXPECT_EQ(entry.value, "CarromSelectGameModeDialog");
    }
  }
}

// The ratings: the day's top first, its own line below it as the player is not in it and places
// beyond 30 read "30+"; the month's top holds the player, so its own line hides; each tab shown
// sends its statistic once, and an active tab takes no press. A top the server cannot give
// sends the player back with the error.
TEST_F(CarromMatchEndToEndTest, TheRatingsTabsShowEachTopWithTheOwnLineOnlyWhereThePlayerIsNotListed) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  ToBetsLobby();
  const auto tabs = [&] {
    int count = 0;
    for (const auto& entry : statistics->sent)
      if (entry.key == "mini_games_button_click" && entry.value == "ratingsButton" && entry.plc == "CarromRatingsScreenView") ++count;
    return count;
  };
  engine::Preferences::DeleteKey("ratingScreenShown");
  auto* ratings = ToRatings(3);
  ASSERT_TRUE(ratings);
  EXPECT_FALSE(ratings->isMonthlyTop());
  EXPECT_TRUE(Part("_playerRatingPanel")->isActive());
  EXPECT_EQ(TextIn("_playerRatingPanel", "_placeText"), "30+");
  EXPECT_EQ(engine::Preferences::GetInt("ratingScreenShown"), 1);
  EXPECT_EQ(tabs(), 1);
  EXPECT_FALSE(Part("_dayTabButton")->FindComponent<engine::Button>()->interactable()) << "the active tab";
  EXPECT_TRUE(Part("_dayTabButton")->FindChild("_activeOutline")->isActive());

  Press("_monthTabButton");
  EXPECT_TRUE(ratings->isMonthlyTop());
  ASSERT_EQ(ratings->shown().size(), 4u);
  EXPECT_FALSE(Part("_playerRatingPanel")->isActive()) << "the player is in the month's top";
  EXPECT_FALSE(Part("_emptyHint")->isActive());
  EXPECT_EQ(tabs(), 2);
  EXPECT_TRUE(Part("_dayTabButton")->FindComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Part("_monthTabButton")->FindComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Part("_dayTabButton")->FindChild("_activeOutline")->isActive());
  EXPECT_TRUE(Part("_dayTabButton")->FindChild("_inactiveOutline")->isActive());
  Press("_dayTabButton");
  EXPECT_EQ(ratings->shown().size(), 3u);
  EXPECT_EQ(tabs(), 3);
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));

  {
    std::lock_guard lock(games.mutex);
    games.refuseTop = true;
  }
  Press("_ratingsButton");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/games_home/getTop") == 2; }, 600));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 900));
  engine::Engine::Step(60);
  EXPECT_EQ(CurrentScreen(), "CarromBetsLobbyScreen") << "back with the error";
}

// The striker's line runs through the start table, so the striker at the slider's middle stands
// on the red piece: it shows red, and a pull there shoots nothing. Slid to where it fits it shows
// yellow and the same pull shoots; the shot switches the highlight off.
TEST_F(CarromMatchEndToEndTest, AStrikerOnAPieceShowsRedAndShootsNothingUntilSlidWhereItFits) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  games.rulesSettings = R"({"strikerPlacementLineRelOffset":0.1})";
  auto* screen = ToMatch();
  ASSERT_TRUE(screen) << "the match is connected";
  auto* container = screen->gameContainer();
  auto* view = dynamic_cast<MiniGames::CarromScreenView*>(screen->view());
  ASSERT_TRUE(view);
  const auto& local = screen->localPlayerGuid();
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 40)) << "the player's turn";
  engine::Engine::Step(60 * 2);
  ASSERT_TRUE(container->IsPlayersTurn(local));
  auto* slider = view->strikerPositioner();
  ASSERT_TRUE(slider);
  bool aimShown = false;
  const auto slideTo = [&](float value) { return SlideStrikerTo(slider, value); };
  const auto pull = [&] { return PullStrikerBack(&aimShown); };


  // Along the slider: a place on a piece, then the nearest place beside it that fits.
  using Carrom::Visual::HighlightColor;
  const auto highlightAt = [&](float value) {
    EXPECT_TRUE(slideTo(value)) << "the slider takes the finger";
    EXPECT_NEAR(slider->currentStrikerPos(), value * 2.0f - 1.0f, 1e-3f);
    return view->strikerHighlight();
  };
  std::optional<float> onPiece, fits;
  for (int i = 0; i <= 40 && !onPiece; ++i)
    if (highlightAt(static_cast<float>(i) / 40.0f) == HighlightColor::Red) onPiece = static_cast<float>(i) / 40.0f;
  for (int step = 1; onPiece && step <= 40 && !fits; ++step)
    for (const float value : {*onPiece + 0.025f * static_cast<float>(step), *onPiece - 0.025f * static_cast<float>(step)})
      if (!fits && value >= 0.0f && value <= 1.0f && highlightAt(value) == HighlightColor::Yellow) fits = value;
  ASSERT_TRUE(onPiece) << "the line runs through the start table";
  ASSERT_TRUE(fits) << "the line's end is clear";

  const int32_t before = container->rules().LastMoveNum();
  ASSERT_TRUE(slideTo(*onPiece));
  EXPECT_EQ(view->strikerHighlight(), HighlightColor::Red);
  ASSERT_TRUE(pull()) << "the board takes the finger";
  EXPECT_FALSE(aimShown) << "a striker on a piece takes no aim";
  engine::Engine::Step(30);
  EXPECT_FALSE(view->isPlaying());
  EXPECT_EQ(container->rules().LastMoveNum(), before);
  ASSERT_TRUE(container->IsPlayersTurn(local));

  ASSERT_TRUE(slideTo(*fits));
  EXPECT_EQ(view->strikerHighlight(), HighlightColor::Yellow);
  ASSERT_TRUE(pull()) << "the board takes the finger";
  EXPECT_TRUE(aimShown);
  EXPECT_TRUE(view->isPlaying()) << "where it fits the pull shoots, the prediction at once";
  EXPECT_EQ(view->strikerHighlight(), HighlightColor::Unknown);
  EXPECT_FALSE(view->isVisualizationDone()) << "no second shot until this one has played out";
  ASSERT_TRUE(StepUntil([&] { return container->rules().LastMoveNum() > before; }, 60 * 20));
  // The next turn of the player's takes the finger again.
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying() && view->isVisualizationDone(); }, 60 * 40));
  engine::Engine::Step(2);
  EXPECT_TRUE(slider->dragEnabled());
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A match before the tutorial's slider and aim steps: the overlay points at the slider, its first
// drag ends step 200 and its end points at the board; the first pull ends step 300, each sent once.
TEST_F(CarromMatchEndToEndTest, TheMatchsTutorialPointsAtTheSliderThenAtTheBoardAndSendsEachStepOnce) {
  games.finishedSteps = {100, 301, 302, 303, 401};
  auto* screen = ToMatch();
  ASSERT_TRUE(screen) << "the match is connected";
  auto* view = dynamic_cast<MiniGames::CarromScreenView*>(screen->view());
  ASSERT_TRUE(view);
  auto* container = screen->gameContainer();
  const auto& local = screen->localPlayerGuid();
  EXPECT_TRUE(view->tutorialOverlayShown());
  EXPECT_EQ(view->tutorialOverlayText(), "Place the striker");
  EXPECT_EQ(view->tutorialOverlayTarget(), Part("_strikerPositionerView"));
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 40)) << "the player's turn";
  engine::Engine::Step(60 * 2);
  ASSERT_TRUE(SlideStrikerTo(view->strikerPositioner(), 0.55f));
  EXPECT_TRUE(view->tutorialOverlayShown()) << "the slide's end points at the aim";
  EXPECT_EQ(view->tutorialOverlayText(), "Pull the striker back and release");
  EXPECT_EQ(view->tutorialOverlayTarget(), Part("_board"));
  ASSERT_TRUE(SlideStrikerTo(view->strikerPositioner(), 0.5f));
  bool aimShown = false;
  ASSERT_TRUE(PullStrikerBack(&aimShown));
  EXPECT_TRUE(aimShown);
  EXPECT_FALSE(view->tutorialOverlayShown()) << "the aim's first pull ends the step";
  ASSERT_TRUE(StepUntil([&] { return StepsSent(200) == 1 && StepsSent(300) == 1; }, 300));
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 60));
  engine::Engine::Step(60 * 2);
  ASSERT_TRUE(SlideStrikerTo(view->strikerPositioner(), 0.45f));
  EXPECT_FALSE(view->tutorialOverlayShown()) << "done steps show nothing";
  EXPECT_EQ(StepsSent(200), 1);
  EXPECT_EQ(StepsSent(300), 1);
}

// A web game: its address asked for once a show, opened only as an https page on the content
// hosts (here in the browser, as a machine without the web engine does), and the page's closing
// goes back; any other answer opens nothing and goes back; a show without a game asks nothing.
TEST_F(CarromMatchEndToEndTest, AWebGameOpensOnlyAnHttpsPageOnTheContentHostsAndGoesBackWhenItCloses) {
  setenv("VORL_CONTENT_HOSTS", "content.vorl.test", 1);
  struct WebGameHostsBack {
    ~WebGameHostsBack() {
      unsetenv("VORL_CONTENT_HOSTS");
      Vorl::UI::WebPage::SetEmbeddedViewAllowedForTests(true);
    }
  } hostsBack;
  Vorl::UI::WebPage::SetEmbeddedViewAllowedForTests(false);
  platform::UrlOpener::ResetForTests();
  ToLobby();
  const auto requests = [&] {
    std::lock_guard lock(games.mutex);
    return games.webGameUrlRequests.size();
  };
  const auto play = [&](const std::string& url) {
    {
      std::lock_guard lock(games.mutex);
      games.webGameUrl = url;
    }
    const size_t before = requests();
    UI::VorlUI::instance()->ShowScreenNamed("WebGameScreen", MiniGames::WebGameParameter{"domino", "fromMeta"});
    EXPECT_TRUE(StepUntil([&] { return requests() == before + 1; }, 600)) << url;
    EXPECT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600)) << url << ": back where it came from";
  };
  play("https://content.vorl.test/web/domino/index.html");
  ASSERT_EQ(platform::UrlOpener::openedForTests().size(), 1u);
  EXPECT_EQ(platform::UrlOpener::openedForTests().back(), "https://content.vorl.test/web/domino/index.html");
  {
    std::lock_guard lock(games.mutex);
    EXPECT_EQ(games.webGameUrlRequests.back().value("gameType", std::string()), "domino");
  }
  for (const char* hostile : {"javascript:alert(1)", "http://content.vorl.test/web/domino/index.html",
                              "https://elsewhere.example/domino", "https://content.vorl.test.elsewhere.example/x", ""})
    play(hostile);
  EXPECT_EQ(platform::UrlOpener::openedForTests().size(), 1u) << "nothing else opened";
  EXPECT_EQ(Sent("mini_games_close"), 6);

  const size_t before = requests();
  UI::VorlUI::instance()->ShowScreenNamed("WebGameScreen", {});
  engine::Engine::Step(60);
  EXPECT_EQ(requests(), before) << "no game, no request";
}

// The developer's table: a game against the bot on the device's own server, the keys moving the
// striker, a pull over the board shooting, the bot answering, R starting again; its results go
// nowhere (no finish, no statistics, the balance untouched).
TEST_F(CarromMatchEndToEndTest, TheDevelopersTablePlaysTheBotOnTheDeviceAndReportsNothing) {
  ToLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets);
  const int64_t balance = bets->tokenAmount().value();
  UI::VorlUI::instance()->ShowScreenNamed("CarromDebugVisuals", {});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromDebugVisuals"); }, 600));
  auto* view = dynamic_cast<MiniGames::CarromDebugVisualsView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(view);
  ASSERT_TRUE(StepUntil([&] { return view->ready(); }, 60 * 10)) << "the table's game is connected";
  auto* container = view->gameContainer();
  ASSERT_TRUE(container);
  const Session::GameGuid local = view->localPlayerGuid();
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 20));
  EXPECT_NE(view->statusText().find("Score: 0:0"), std::string::npos) << view->statusText();
  EXPECT_EQ(view->strikerHighlight(), Carrom::Visual::HighlightColor::Yellow);

  const auto press = [](engine::Key key) {
    engine::Keyboard::NotifyKey(key, true);
    engine::Keyboard::NotifyKey(key, false);
    engine::Engine::Step(1);
  };
  press(engine::Key::Right);
  press(engine::Key::Right);
  press(engine::Key::Left);
  press(engine::Key::Right);
  EXPECT_NEAR(view->targetShift(), 0.1f, 1e-4f);
  for (int i = 0; i < 30; ++i) press(engine::Key::Right);
  EXPECT_FLOAT_EQ(view->targetShift(), 1.0f) << "the line's end stops it";
  for (int i = 0; i < 20; ++i) press(engine::Key::Left);
  EXPECT_NEAR(view->targetShift(), 0.0f, 1e-4f);

  // A pull up the board from below its centre shoots; the bot answers.
  const int32_t before = container->rules().LastMoveNum();
  const engine::Vector2 centre = CentreOf("_board");
  ASSERT_TRUE(StepUntil([&] {
    for (auto* o = engine::PointerEvents::RaycastObject(centre); o; o = o->parent())
      if (o->name() == "_board") return true;
    return false;
  }, 60 * 3));
  Drag({centre.x, centre.y - 60.0f}, {centre.x, centre.y + 60.0f});
  EXPECT_FALSE(Part("_direction")->isActiveInTree()) << "the arrow shows only while the finger is down";
  ASSERT_TRUE(StepUntil([&] { return container->rules().LastMoveNum() > before; }, 60 * 20)) << "the shot was played";
  ASSERT_TRUE(StepUntil([&] { return container->rules().LastMoveNum() > before + 1; }, 60 * 60)) << "the bot answered";

  // Conceded, the game ends on the table: the result is shown and sent nowhere.
  container->Concede();
  ASSERT_TRUE(StepUntil([&] { return !view->gameOverText().empty(); }, 60 * 20));
  EXPECT_NE(view->gameOverText().find("lost: " + local.ToString()), std::string::npos) << view->gameOverText();
  engine::Engine::Step(60);
  EXPECT_EQ(CurrentScreen(), "CarromDebugVisuals") << "no result screen";
  EXPECT_EQ(server.RequestCount("api/games_meta/finish"), 0);
  EXPECT_EQ(server.RequestCount("api/games_meta/gameAction"), 0);
  EXPECT_EQ(bets->tokenAmount().value(), balance);

  press(engine::Key::R);
  ASSERT_TRUE(StepUntil([&] { return view->gamesStarted() == 2 && view->ready(); }, 60 * 10)) << "R starts a new game";
  EXPECT_TRUE(view->gameOverText().empty());
  EXPECT_FALSE(view->localPlayerGuid() == local) << "a new player for the new game";
  Press("_backButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600));
  EXPECT_EQ(server.RequestCount("api/games_meta/finish"), 0);
}

}  // namespace
}  // namespace startup_test
