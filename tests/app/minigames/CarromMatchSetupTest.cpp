// What a carrom match sets up as it starts, against the sandbox on the stepped clock. Its voice:
// the matched session names a voice channel, the match joins it over the app's voice room (the
// speakers room's), the microphone buttons switch the own microphone and the opponent's sound,
// the player's speaking time is reported at the end, and the channel is left with the match and
// with a logout; a session without a channel runs the match with the buttons off and asks
// nothing. The player's striker: its skin in the match. The first match after the tutorial: the
// custom rules with fewer pieces, once. The game's entertainer: matched by the start's answer.

#include "app/minigames/CarromMatchEndToEndFixture.h"

#include <cmath>

#include "data/player/IMicrophonePermission.h"
#include "engine/device/Preferences.h"
#include "games/minigames/CarromVoice.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "platform/VoiceChannel.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::CarromEndToEnd {

namespace {

using MiniGames::MicButtonState;

// The device's microphone permission before the player gave it: a request is answered as the
// system's dialog would be, granted.
class NotYetGrantedMicrophone : public IMicrophonePermission {
 public:
  void RequestPermission(std::function<void(bool)> callback) override {
    ++requests;
    granted = true;
    if (callback) callback(true);
  }
  bool HasUserPermission() override { return granted; }
  bool granted = false;
  int requests = 0;
};

class CarromMatchSetupTest : public CarromMatchEndToEndTest {
 protected:
  static platform::VoiceChannel& Channel() { return platform::VoiceChannel::instance(); }
  // The statistics of one key, in order.
  std::vector<startup_test::StatisticsLog::Entry> SentOf(const std::string& key) const {
    std::vector<startup_test::StatisticsLog::Entry> entries;
    for (const auto& entry : statistics->sent)
      if (entry.key == key) entries.push_back(entry);
    return entries;
  }
  int Clicks(const std::string& value) const {
    int count = 0;
    for (const auto& entry : SentOf("mini_games_button_click"))
      if (entry.value == value) ++count;
    return count;
  }
  MiniGames::CarromScreenView* ViewOf(MiniGames::CarromScreen* screen) const {
    return screen ? dynamic_cast<MiniGames::CarromScreenView*>(screen->view()) : nullptr;
  }
  static void Click(engine::SceneObject* object) {
    ASSERT_TRUE(object);
    auto* button = object->FindComponent<engine::Button>();
    ASSERT_TRUE(button);
    button->Click();
  }
  // A match with the player's striker `strikerId`: the striker on the board and the slider's knob
  // wear `skin`.
  void ExpectStrikerSkin(int32_t strikerId, const std::string& skin) {
    games.finishedSteps = {200, 300, 301};
    games.currentStrikeId = strikerId;
    auto* screen = ToMatch();
    ASSERT_TRUE(screen);
    auto* view = ViewOf(screen);
    ASSERT_TRUE(view && view->boardView().strikerSkin());
    EXPECT_EQ(view->boardView().strikerSkin()->ToHtmlRGB(), skin);
    auto* face = Part("_striker")->FindChild("_strikerFace")->FindComponent<engine::Image>();
    EXPECT_EQ(face->color().ToHtmlRGB(), skin);
    auto* knob = Part("_strikerRt")->FindComponent<engine::Image>();
    EXPECT_EQ(knob->color().ToHtmlRGB(), skin) << "the slider's striker too";
  }
  // A match whose session names no usable voice channel: buttons off, presses and dialogs none.
  void ExpectMatchWithoutVoice(bool voiceChannel, std::optional<std::string> channelName);
  // Leaves the match through its warning; true once the result is there.
  bool Concede(MiniGames::CarromScreen* screen) {
    Press("_leaveButton");
    if (!StepUntil([&] { return DialogShown("MessageConfirmationDialogExtended"); }, 120)) return false;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* yes = dialog->view() ? dialog->view()->sceneObject()->FindChild("_yesButton", true) : nullptr) {
        yes->FindComponent<engine::Button>()->Click();
        break;
      }
    return StepUntil([&] { return screen->gameResult().has_value(); }, 60 * 10);
  }
};

TEST_F(CarromMatchSetupTest, TheMatchJoinsItsChannelTheButtonsSwitchTheMicrophoneAndTheOpponentAndTheEndLeavesIt) {
  games.finishedSteps = {200, 300, 301};
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view && view->playerMainMicButton() && view->playerMicButton() && view->opponentMicButton());
  ASSERT_TRUE(StepUntil([] { return Channel().state() == platform::VoiceChannelState::Connected; }, 60))
      << "the permission is there: the match joins its channel";
  EXPECT_EQ(Channel().channelName(), "carrom_" + games.lastSessionGuid);
  // The microphone as the player last left it (never switched: off), the opponent heard.
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Off);
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::Off);
  EXPECT_EQ(view->opponentMicButton()->state(), MicButtonState::On);
  EXPECT_FALSE(Channel().micEnabled());
  EXPECT_TRUE(Channel().soundEnabled());
  const auto starts = SentOf("carrom_game_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].value, games.lastSessionGuid);
  EXPECT_EQ(starts[0].plc, "Off");

  // The large button: on, then off again; the choice is kept for the next match.
  Press("_playerMainMicButton");
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::On);
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::On);
  EXPECT_TRUE(Channel().micEnabled()) << "a speaker with the microphone on";
  EXPECT_EQ(engine::Preferences::GetInt(MiniGames::CarromScreen::kLastLocalMicStateKey, 0), 1);
  Press("_playerMainMicButton");
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Off);
  EXPECT_FALSE(Channel().micEnabled());
  EXPECT_EQ(engine::Preferences::GetInt(MiniGames::CarromScreen::kLastLocalMicStateKey, 1), 0);
  Press("_playerMainMicButton");
  EXPECT_EQ(Clicks("playerMicButton"), 3);

  // The opponent's button mutes the opponent and the match's sound, and brings both back.
  auto* room = game().voiceChannelRoom.get();
  const uint32_t opponentVoice = VoiceRooms::VoiceIdOf(777);
  Click(view->opponentMicButton()->sceneObject());
  EXPECT_EQ(view->opponentMicButton()->state(), MicButtonState::Off);
  EXPECT_TRUE(room->IsRemoteUserMuted(opponentVoice));
  EXPECT_FALSE(Channel().soundEnabled());
  Click(view->opponentMicButton()->sceneObject());
  EXPECT_EQ(view->opponentMicButton()->state(), MicButtonState::On);
  EXPECT_FALSE(room->IsRemoteUserMuted(opponentVoice));
  EXPECT_TRUE(Channel().soundEnabled());
  EXPECT_EQ(Clicks("opponentMicButton"), 2);

  // Speaking moves the speaker's volume bar and counts the seconds from loud to silent.
  const uint32_t ownVoice = VoiceRooms::VoiceIdOf(games.ownUserId);
  const double from = engine::Time::realtimeSinceStartup();
  Channel().ReportSpeaking({{ownVoice, 120}, {opponentVoice, 0}});
  engine::Engine::Step(3);
  EXPECT_GT(view->GetPlayerSlider(true)->value(), 0.0f);
  EXPECT_FLOAT_EQ(view->GetPlayerSlider(false)->value(), 0.0f);
  Channel().ReportSpeaking({{ownVoice, 80}});
  engine::Engine::Step(90);
  Channel().ReportSpeaking({{ownVoice, 0}});
  const double spoke = engine::Time::realtimeSinceStartup() - from;
  ASSERT_TRUE(screen->voiceStatHandler());
  EXPECT_NEAR(screen->voiceStatHandler()->GetTotalSecondsByUser(games.ownUserId), spoke, 1e-3)
      << "a second loud report keeps the first start";
  EXPECT_EQ(screen->voiceStatHandler()->GetTotalSecondsByUser(777), 0.0f) << "only the player is counted";

  // The end leaves the channel and reports the seconds once, however often the session ends.
  ASSERT_TRUE(Concede(screen));
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 60 * 10));
  // Both players' photos on the result, the loser's dimmed.
  const auto photoAlpha = [&](const std::string& panel) {
    auto* group = Part(panel) ? Part(panel)->FindChild("_canvasGroup")->FindComponent<engine::OpacityGroup>() : nullptr;
    return group ? group->alpha() : -1.0f;
  };
  EXPECT_FLOAT_EQ(photoAlpha("_playerResultPanel"), 0.5f);
  EXPECT_FLOAT_EQ(photoAlpha("_opponentResultPanel"), 1.0f);
  EXPECT_TRUE(Part("_playerResultPanel")->FindChild("_playerAvatar")->FindComponent<Widgets::PlayerAvatar>());
  engine::Engine::Step(60 * 5);
  const auto voice = SentOf("carrom_player_voice");
  ASSERT_EQ(voice.size(), 1u);
  EXPECT_EQ(voice[0].value, games.lastSessionGuid);
  EXPECT_EQ(voice[0].plc, std::to_string(static_cast<long long>(std::nearbyint(spoke))));
  EXPECT_FALSE(game().miniGamesController->carromVoice()->IsEnabled()) << "the match's channel is forgotten";
}

// A session without a channel, or one whose channel has no name, is a match without voice.
TEST_F(CarromMatchSetupTest, AMatchWithoutAChannelShowsTheMicrophonesOffAndAsksNothing) { ExpectMatchWithoutVoice(false, std::nullopt); }

TEST_F(CarromMatchSetupTest, AChannelWithoutANameIsAMatchWithoutVoice) { ExpectMatchWithoutVoice(true, ""); }

void CarromMatchSetupTest::ExpectMatchWithoutVoice(bool voiceChannel, std::optional<std::string> channelName) {
  games.finishedSteps = {200, 300, 301};
  games.voiceChannel = voiceChannel;
  games.voiceChannelName = channelName;
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view && view->playerMainMicButton());
  engine::Engine::Step(30);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Disabled);
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::Disabled);
  EXPECT_EQ(view->opponentMicButton()->state(), MicButtonState::Disabled);
  Press("_playerMainMicButton");
  Click(view->opponentMicButton()->sceneObject());
  engine::Engine::Step(5);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Disabled) << "no voice: the presses do nothing";
  EXPECT_EQ(Clicks("playerMicButton") + Clicks("opponentMicButton"), 0);
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  EXPECT_FALSE(DialogShown("MicAccessDialog"));
  const auto starts = SentOf("carrom_game_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].plc, "Disabled");
  ASSERT_TRUE(Concede(screen));
  engine::Engine::Step(60);
  EXPECT_TRUE(SentOf("carrom_player_voice").empty());
}

TEST_F(CarromMatchSetupTest, WithoutThePermissionTheMatchAsksForItAndAGrantTurnsTheMicrophoneOn) {
  games.finishedSteps = {200, 300, 301};
  NotYetGrantedMicrophone microphone;
  ToBetsLobby();
  game().voiceChannelRoom->SetupDependencies(&microphone);
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15));
  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen && StepUntil([&] { return screen->readyCount() >= 1; }, 60 * 15));
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Default);
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MicAccessDialog"); }, 120)) << "the match asks for the microphone";
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected) << "not joined without the permission";
  EXPECT_EQ(SentOf("carrom_game_start").at(0).plc, "Default");

  engine::SceneObject* yes = nullptr;
  for (auto* dialog : uiManager->visibleDialogs())
    if (dialog->view() && (yes = dialog->view()->sceneObject()->FindChild("_yesButton", true))) break;
  Click(yes);
  ASSERT_TRUE(StepUntil([] { return Channel().state() == platform::VoiceChannelState::Connected; }, 60));
  EXPECT_EQ(microphone.requests, 1);
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::On);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::On);
  EXPECT_TRUE(Channel().micEnabled()) << "shown on is on";
  game().voiceChannelRoom->SetupDependencies(game().microphonePermissionProvider.get());
}

// The player's striker by the game's data: its skin on the board and on the slider's knob; a
// striker without a skin of its own wears the default one.
TEST_F(CarromMatchSetupTest, TheStrikerWearsThePlayersSkinOnTheBoardAndTheSlider) { ExpectStrikerSkin(2, "8FD3FF"); }

TEST_F(CarromMatchSetupTest, AStrikerWithoutASkinOfItsOwnWearsTheDefault) { ExpectStrikerSkin(99, "F4F1E8"); }

// The first match after the tutorial plays three pieces a colour on the server's pockets, on both
// ends (the app's own server reads the same session); its end completes that step, and the next
// match plays the server's rules.
TEST_F(CarromMatchSetupTest, TheFirstMatchAfterTheTutorialPlaysTheCustomPiecesOnceWithTheServersPockets) {
  games.finishedSteps = {200, 300, 301};
  games.rulesSettings = R"({"coloredPiecesCount": 6, "pocketDiameter": 0.5, "pocketShift": 0.02})";
  auto* screen = ToMatch();
  ASSERT_TRUE(screen && screen->gameContainer());
  const auto& rules = screen->gameContainer()->parameters();
  EXPECT_EQ(rules.coloredPiecesCount, 3);
  EXPECT_FLOAT_EQ(rules.pocketDiameter, 0.5f);
  EXPECT_FLOAT_EQ(rules.pocketShift, 0.02f);
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view);
  engine::Engine::Step(10);
  for (int32_t id = 2; id <= 7; ++id) EXPECT_TRUE(view->PieceTexturePos(id).has_value()) << id;
  EXPECT_FALSE(view->PieceTexturePos(8).has_value()) << "no fourth piece of a colour";
  // The server plays the same board: the bot's shots keep to the six pieces.
  const auto& local = screen->localPlayerGuid();
  auto* container = screen->gameContainer();
  ASSERT_TRUE(StepUntil([&] { return container->IsPlayersTurn(local) && !view->isPlaying(); }, 60 * 40));
  EXPECT_EQ(container->parameters().coloredPiecesCount, 3);
  ASSERT_TRUE(Concede(screen));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 60 * 10));
  ASSERT_TRUE(StepUntil([&] { return StepsSent(302) == 1; }, 300));
  EXPECT_FALSE(game().miniGamesController->CheckTutorialStepAvailable("carrom", 302));

  // The next match: the server's rules as they came.
  engine::Engine::Step(60 * 3);  // the stake's finish animation holds the exit
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsLobbyScreen"); }, 600));
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15));
  auto* next = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(next && StepUntil([&] { return next->readyCount() >= 1 && next->gameContainer(); }, 60 * 15));
  EXPECT_EQ(next->gameContainer()->parameters().coloredPiecesCount, 6);
  EXPECT_EQ(StepsSent(302), 1);
}

// The game's entertainer is matched by the answer to its start, plays for no stake, and after the
// result plays on at once.
TEST_F(CarromMatchSetupTest, AnEntertainerIsMatchedByTheAnswerPlaysForNoStakeAndPlaysOnAfterTheResult) {
  games.finishedSteps = {200, 300, 301, 302};
  games.isEntertainer = true;
  ToBetsLobby();
  auto bets = Bets();
  ASSERT_TRUE(bets && bets->IsValidData() && game().miniGamesController->IsEntertainer("carrom"));
  const int64_t before = bets->tokenAmount().value();
  UI::VorlUI::instance()->ShowScreenNamed("CarromMatchmakingScreen",
                                          MiniGames::CarromMatchmakingScreen::BetShowParameters{"", bets->GetCurrentBet(true)});
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15));
  EXPECT_EQ(server.RequestCount("api/games_home/HelloEntertainer"), 1);
  EXPECT_EQ(server.RequestCount("api/games_home/start"), 0) << "no search";
  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen && StepUntil([&] { return screen->readyCount() >= 1 && screen->gameContainer(); }, 60 * 15));
  EXPECT_EQ(bets->tokenAmount().value(), before) << "no stake left the balance";
  ASSERT_TRUE(Concede(screen));
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 60 * 10));
  engine::Engine::Step(60 * 3);
  Press("_exitButton");
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/games_home/HelloEntertainer") == 2; }, 600)) << "the next match at once";
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15));
  EXPECT_EQ(bets->tokenAmount().value(), before);
}

TEST_F(CarromMatchSetupTest, ALogoutMidMatchLeavesTheChannel) {
  games.finishedSteps = {200, 300, 301};
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(StepUntil([] { return Channel().state() == platform::VoiceChannelState::Connected; }, 60));
  ASSERT_TRUE(LogOutMidway()) << CurrentScreen();
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  EXPECT_FALSE(game().miniGamesController->carromVoice()->IsEnabled());
}

}  // namespace

}  // namespace Vorl::CarromEndToEnd
