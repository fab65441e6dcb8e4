// Carrom against a hostile server, and its tutorials, the lobby's offers and ratings and the side
// screens as a player meets them, against the sandbox on the stepped clock: hostile match statuses,
// damaged answers around a start, hostile tops, stakes and steps, an emoji off the picker; the
// first tutorial's shots and its leave warning, the match's own tutorial, the server's offers, the
// ratings' tabs, a striker placed on a piece, a web game's page and the developers' table.

#include "app/minigames/CarromMatchEndToEndFixture.h"

#include <functional>
#include <set>

#include "engine/device/Preferences.h"
#include "engine/ui/Keyboard.h"
#include "games/minigames/CarromDebugVisuals.h"
#include "games/minigames/WebGameScreen.h"
#include "games/session/LocalEnterPoint.h"
#include "platform/UrlOpener.h"
#include "sandbox/Damage.h"
#include "ui/framework/WebPage.h"

namespace Vorl::CarromEndToEnd {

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

// The carrom pushes as a hostile server may send them: fields missing, of the wrong kind or huge,
// bodies that do not parse, markup everywhere. Each is skipped or shown plain; the app goes on,
// its lobby and the bets lobby still open.
TEST_F(CarromMatchEndToEndTest, DamagedCarromPushesAreSkippedOrShownPlainAndTheAppGoesOn) {
  games.finishedSteps = {100, 200, 300, 301, 302, 303, 401};
  world.options.miniGames = games.ModuleParameters();
  sandbox::InstallStartupRoutes(server, socket, world);
  ToLobby();
  const std::string huge(100000, '<');
  std::string manyResults = R"({"playerResults":[)";
  for (int i = 0; i < 100000; ++i) manyResults += std::string(i ? "," : "") + R"({"userId":)" + std::to_string(i) + R"(,"name":"<b>p</b>","score":-1})";
  manyResults += "]}";
  struct Case {
    const char* method;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"minigames.carrom.showToBottlePopup", R"({"title":"<b>no profile</b>","text":"x","buttonText":"y"})"},
      {"minigames.carrom.showToBottlePopup", R"({"profile":"not a profile","title":7,"text":[1,2],"buttonText":{"a":1}})"},
      {"minigames.carrom.showToBottlePopup", R"({"profile":{"userId":-1,"firstName":")" + huge + R"("},"title":")" + huge + R"(","text":"<img src=x>"})"},
      {"minigames.carrom.showToBottlePopup", R"({"profile":{"userId":777,"firstName":)"},
      {"minigames.carrom.showPopup", "[1,2,3]"},
      {"minigames.carrom.showPopup", R"({"unknown":")" + huge + R"("})"},
      {"minigames.carrom.questProgress", R"({"taskId":"<b>x</b>","completedStages":-5})"},
      {"minigames.carrom.questProgress", R"({"taskId":"1","completedStages":99999999999999})"},
      {"minigames.carrom.questProgress", R"({"completedStages":"many"})"},
      {"minigames.carrom.questProgress", "null"},
      // A match's results and status with no match or search running.
      {"games.send_finish_data", manyResults},
      {"games.send_finish_data", R"({"playerResults":"none"})"},
      {"games.game_status", R"({"status":"matched","users":"<b>x</b>","sessionData":[]})"},
  };
  int markupTextsSeen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.body.substr(0, 80));
    socket.Push(c.method, c.body);
    engine::Engine::Step(60);
    // Whatever a dialog shows of the push, it shows as typed.
    for (auto* shown : uiManager->visibleDialogs()) {
      if (!shown->view()) continue;
      std::function<void(engine::SceneObject*)> plain = [&](engine::SceneObject* object) {
        if (auto* text = object->FindComponent<engine::Text>(); text && text->text().find('<') != std::string::npos) {
          ++markupTextsSeen;
          EXPECT_FALSE(text->showsMarkup()) << shown->typeName() << " " << object->name();
        }
        for (auto* child : object->children()) plain(child);
      };
      plain(shown->view()->sceneObject());
    }
    uiManager->HideAllDialogs();
    engine::Engine::Step(30);
    uiManager->ShowHomeScreen();
    ASSERT_TRUE(StepUntil([&] { return ScreenUp("LobbyScreen"); }, 600)) << CurrentScreen();
  }
  // The to-bottle popups with a profile came, their markup as typed.
  EXPECT_GT(markupTextsSeen, 0);
  UI::VorlUI::instance()->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{"test", false});
  EXPECT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600)) << CurrentScreen();
}

}  // namespace Vorl::CarromEndToEnd
