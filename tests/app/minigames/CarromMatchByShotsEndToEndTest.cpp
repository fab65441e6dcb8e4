// A carrom match played to its end by shots, as a player's fingers play it against the sandbox's
// short match (three pieces a colour, wide pockets, a bot that aims to miss and draws the same
// chances every time): the striker slid along its line and pulled back, each shot playing at once,
// the foul of a potted striker pointed out, the bot's answers, and the player's own last piece
// winning the match, whose prize the balance then holds once.

#include "app/minigames/CarromMatchEndToEndFixture.h"

#include <set>

namespace Vorl::CarromEndToEnd {

namespace {

// One shot of the script: where the slider goes first (1 or -1: that end of its track; 0: it stays),
// the pull from the striker in layout units (right, up), and the move after which the board is the
// player's again (0: the shot ends the match).
struct CarromScriptedShot {
  int slideToEnd;
  float dx;
  float dy;
  int readyAfterMove;
};

// The journey carrom-match plays the same shots.
constexpr CarromScriptedShot kCarromShortMatchShots[] = {
    {0, -80, -104, 2},  // pots the striker: a foul, and the bot's turn
    {1, -142, -52, 5},  // nothing of the player's; the bot pots one of its own and misses
    {-1, 146, -58, 6},  // the red piece
    {1, 116, -46, 7},   // a piece of the player's covers it
    {0, 152, 26, 8},    // along the line: the piece behind it
    {0, -148, -36, 0},  // the player's last piece
};

}  // namespace

TEST_F(CarromMatchEndToEndTest, AMatchPlayedByShotsPointsOutThePottedStrikerAndItsWinPaysThePrizeOnce) {
  sandbox::UseCarromShortMatch(games);
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  auto bets = Bets();
  ASSERT_TRUE(bets);
  EXPECT_EQ(bets->tokenAmount().value(), 2500) << "the stake of 500 went in";
  auto* view = dynamic_cast<MiniGames::CarromScreenView*>(screen->view());
  ASSERT_TRUE(view);
  auto* container = screen->gameContainer();
  EXPECT_EQ(container->coloredPiecesCount(), 3) << "the first match after the tutorial is the short one";
  const auto& local = screen->localPlayerGuid();
  auto* slider = view->strikerPositioner();
  ASSERT_TRUE(slider);

  // Every text the queued messages show on the way; and the turn's words, which name the turn
  // whose clock runs, so they keep naming the turn a shot was played in while it plays out.
  std::set<std::string> messages;
  std::string turnWhilePlaying;
  std::vector<std::string> turnChangedWhilePlaying;
  const auto watch = [&] {
    const std::string text = TextIn("_queuedMessagesPanel", "_additionalText");
    if (!text.empty()) messages.insert(text);
    const std::string turn = TextOf("_turnText");
    if (!view->isPlaying()) {
      turnWhilePlaying.clear();
    } else if (turnWhilePlaying.empty()) {
      turnWhilePlaying = turn;
    } else if (turn != turnWhilePlaying) {
      turnChangedWhilePlaying.push_back(turnWhilePlaying + " -> " + turn);
      turnWhilePlaying = turn;
    }
  };
  int shot = 0;
  for (const CarromScriptedShot& step : kCarromShortMatchShots) {
    ++shot;
    ASSERT_TRUE(StepUntil([&] {
      watch();
      return container->IsPlayersTurn(local) && view->awaitsShot() && !view->isPlaying();
    }, 60 * 60)) << "shot " << shot;
    if (step.slideToEnd != 0) {
      ASSERT_TRUE(SlideStrikerTo(slider, step.slideToEnd > 0 ? 1.0f : 0.0f));
      EXPECT_FLOAT_EQ(slider->currentStrikerPos(), static_cast<float>(step.slideToEnd)) << "shot " << shot;
    }
    const int before = container->rules().LastMoveNum();
    ASSERT_TRUE(PullStrikerBy(step.dx, step.dy)) << "shot " << shot;
    EXPECT_TRUE(view->isPlaying()) << "shot " << shot << " plays at once";
    if (step.readyAfterMove == 0) break;
    ASSERT_TRUE(StepUntil([&] {
      watch();
      return view->lastPlayedMove() >= step.readyAfterMove && view->awaitsShot();
    }, 60 * 60)) << "shot " << shot << ": the board as the script expects, move " << container->rules().LastMoveNum();
    EXPECT_GT(container->rules().LastMoveNum(), before);
    if (shot == 1) {
      EXPECT_EQ(container->LastMove().PlayerIndex, 1) << "the bot answered the foul";
    }
  }
  EXPECT_EQ(messages.count("Potting the Striker is foul"), 1u);
  EXPECT_TRUE(turnChangedWhilePlaying.empty()) << turnChangedWhilePlaying.front();

  // The last piece goes in as the shot plays out; then "Victory!" and the stake's result.
  ASSERT_TRUE(StepUntil([&] { return screen->gameResult().has_value(); }, 60 * 30));
  EXPECT_TRUE(screen->gameResult()->isWin);
  ASSERT_TRUE(StepUntil([&] { return TextOf("_mainText") == "Victory!"; }, 60 * 10));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 60 * 20));
  EXPECT_EQ(Outcome(), "Victory!");
  EXPECT_FALSE(Part("_reasonText")->isActive()) << "won by play, not by a concession";
  EXPECT_EQ(bets->tokenAmount().value(), 3500) << "the prize of 1000";
  engine::Engine::Step(60 * 5);
  EXPECT_EQ(server.RequestCount("api/games_meta/finish"), 1);
  EXPECT_EQ(Sent("carrom_game_start"), 1);
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return TextOf("_playerTokensText") == "1000"; }, 300)) << "the pot goes to the winner";
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  EXPECT_EQ(TextOf("_tokensAmount"), "3500");
  EXPECT_EQ(bets->tokenAmount().value(), 3500) << "paid once";
}

}  // namespace Vorl::CarromEndToEnd
