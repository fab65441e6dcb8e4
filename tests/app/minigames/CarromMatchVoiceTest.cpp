// A carrom match's voice, against the sandbox on the stepped clock: the matched session names a
// voice channel, the match joins it over the app's voice room (the speakers room's), the
// microphone buttons switch the own microphone and the opponent's sound, the player's speaking
// time is reported at the end, and the channel is left with the match and with a logout. A
// session without a channel runs the match with the buttons off and asks nothing.

#include "app/minigames/CarromMatchEndToEndFixture.h"

#include <cmath>

#include "data/player/IMicrophonePermission.h"
#include "engine/device/Preferences.h"
#include "games/minigames/CarromVoice.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "platform/VoiceChannel.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "ui/dialogs/account/ProfileDialogs.h"

namespace Vorl::CarromEndToEnd {

namespace {

using MiniGames::MicButtonState;

// The device's microphone permission before the player gave it: a request is answered as the
// system's dialog would be, granted.
class NotYetGrantedMicrophone : public IMicrophonePermission {
 public:
  // The answer comes inside the call itself, with no step between. The flag is set before the
  // callback runs, so a callback that asks HasUserPermission already gets true.
  void RequestPermission(std::function<void(bool)> callback) override {
    ++requests;
    granted = true;
    if (callback) callback(true);
  }
  bool HasUserPermission() override { return granted; }
  bool granted = false;
  // Counts the calls, not the grants, so a test can tell one ask from repeated ones.
  int requests = 0;
};

class CarromMatchVoiceTest : public CarromMatchEndToEndTest {
 protected:
  // Static, so that the captureless lambdas given to StepUntil can call it without the test
  // object.
  static platform::VoiceChannel& Channel() { return platform::VoiceChannel::instance(); }
  // The statistics of one key, in order.
  std::vector<startup_test::StatisticsLog::Entry> SentOf(const std::string& key) const {
    // The entries are copied: a result taken earlier does not grow with what is sent later, so a
    // test calls again to see newer ones.
    std::vector<startup_test::StatisticsLog::Entry> entries;
    for (const auto& entry : statistics->sent)
      if (entry.key == key) entries.push_back(entry);
    return entries;
  }
  // Counts since the log began, not since the last call: switching on, off and on again makes 3.
  int Clicks(const std::string& value) const {
    int count = 0;
    for (const auto& entry : SentOf("mini_games_button_click"))
      if (entry.value == value) ++count;
    return count;
  }
  // Null for a missing screen and also for a view of another type, so the tests assert the result
  // before they use it.
  MiniGames::CarromScreenView* ViewOf(MiniGames::CarromScreen* screen) const {
    return screen ? dynamic_cast<MiniGames::CarromScreenView*>(screen->view()) : nullptr;
  }
  // A failed ASSERT leaves only this helper, not the test that called it; it also requires the
  // helper to return void.
  static void Click(engine::SceneObject* object) {
    ASSERT_TRUE(object);
    auto* button = object->FindComponent<engine::Button>();
    ASSERT_TRUE(button);
    button->Click();
  }
  // Leaves the match through its warning; true once the result is there.
  bool Concede(MiniGames::CarromScreen* screen) {
    Press("_leaveButton");
    // The press alone does not end the match: the warning has to come up and be confirmed. False
    // here means it did not show within 120 steps.
    if (!StepUntil([&] { return DialogShown("MessageConfirmationDialogExtended"); }, 120)) return false;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* yes = dialog->view() ? dialog->view()->sceneObject()->FindChild("_yesButton", true) : nullptr) {
        yes->FindComponent<engine::Button>()->Click();
        // One confirmation is enough. Going on would press the same button in a further dialog and
        // walk a list the click may have changed.
        break;
      }
    // Returns at the first step that has a result, so a caller can check what is already true at
    // that moment, before the result screen is waited for.
    return StepUntil([&] { return screen->gameResult().has_value(); }, 60 * 10);
  }
};

TEST_F(CarromMatchVoiceTest, TheMatchJoinsItsChannelTheButtonsSwitchTheMicrophoneAndTheOpponentAndTheEndLeavesIt) {
  games.finishedSteps = {200, 300, 301};
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view && view->playerMainMicButton() && view->playerMicButton() && view->opponentMicButton());
  // The join may finish some steps after the match is up, so it is waited for; the checks below
  // need the connected channel.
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
  // The start statistic carries the microphone button's state: "Off" here, "Disabled" in a match
  // without a channel, "Default" while the permission is not given.
  EXPECT_EQ(starts[0].plc, "Off");

  // The large button: on, then off again; the choice is kept for the next match.
  Press("_playerMainMicButton");
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::On);
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::On);
  EXPECT_TRUE(Channel().micEnabled()) << "a speaker with the microphone on";
  // The fallback is the opposite of the expected value, 0 for 1 here and 1 for 0 below, so a key
  // that was not written fails the check.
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
  // Two separate effects of one press: the room's mute of this one user, and the sound of the
  // whole channel.
  EXPECT_TRUE(room->IsRemoteUserMuted(opponentVoice));
  EXPECT_FALSE(Channel().soundEnabled());
  Click(view->opponentMicButton()->sceneObject());
  EXPECT_EQ(view->opponentMicButton()->state(), MicButtonState::On);
  EXPECT_FALSE(room->IsRemoteUserMuted(opponentVoice));
  EXPECT_TRUE(Channel().soundEnabled());
  EXPECT_EQ(Clicks("opponentMicButton"), 2);

  // Speaking moves the speaker's volume bar and counts the seconds from loud to silent.
  const uint32_t ownVoice = VoiceRooms::VoiceIdOf(games.ownUserId);
  // No step lies between this reading and the first report, nor between the silent report and the
  // second reading, so the difference is exactly the stretch the match should count.
  const double from = engine::Time::realtimeSinceStartup();
  Channel().ReportSpeaking({{ownVoice, 120}, {opponentVoice, 0}});
  engine::Engine::Step(3);
  EXPECT_GT(view->GetPlayerSlider(true)->value(), 0.0f);
  EXPECT_FLOAT_EQ(view->GetPlayerSlider(false)->value(), 0.0f);
  // Still loud, only quieter. The stretch is 3 + 90 steps, about 1.55 s at 60 steps a second;
  // restarting here would give 1.5 s, which the tolerance of 1e-3 tells apart.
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
  // Checked with no further step after the result appears: the channel is left by then, not later
  // with the screen.
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromBetsGameResultScreen"); }, 60 * 10));
  // Leaves time for a second report to show up before the entries are counted.
  engine::Engine::Step(60 * 5);
  const auto voice = SentOf("carrom_player_voice");
  ASSERT_EQ(voice.size(), 1u);
  EXPECT_EQ(voice[0].value, games.lastSessionGuid);
  // Sent as whole seconds in text, rounded to the nearest: 1.55 becomes "2".
  EXPECT_EQ(voice[0].plc, std::to_string(static_cast<long long>(std::nearbyint(spoke))));
  EXPECT_FALSE(game().miniGamesController->carromVoice()->IsEnabled()) << "the match's channel is forgotten";
}

TEST_F(CarromMatchVoiceTest, AMatchWithoutAChannelShowsTheMicrophonesOffAndAsksNothing) {
  games.finishedSteps = {200, 300, 301};
  // Set before the match is searched, since the matched session is what names the channel.
  games.voiceChannel = false;
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view && view->playerMainMicButton());
  // Gives a join or a permission dialog time to appear; without these steps the checks that
  // nothing happened would prove little.
  engine::Engine::Step(30);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Disabled);
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::Disabled);
  EXPECT_EQ(view->opponentMicButton()->state(), MicButtonState::Disabled);
  Press("_playerMainMicButton");
  Click(view->opponentMicButton()->sceneObject());
  engine::Engine::Step(5);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Disabled) << "no voice: the presses do nothing";
  // Neither count can be negative, so a sum of 0 means both are 0.
  EXPECT_EQ(Clicks("playerMicButton") + Clicks("opponentMicButton"), 0);
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  EXPECT_FALSE(DialogShown("MicAccessDialog"));
  const auto starts = SentOf("carrom_game_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].plc, "Disabled");
  ASSERT_TRUE(Concede(screen));
  // A late voice report would have these steps to arrive in.
  engine::Engine::Step(60);
  EXPECT_TRUE(SentOf("carrom_player_voice").empty());
}

TEST_F(CarromMatchVoiceTest, WithoutThePermissionTheMatchAsksForItAndAGrantTurnsTheMicrophoneOn) {
  games.finishedSteps = {200, 300, 301};
  NotYetGrantedMicrophone microphone;
  ToBetsLobby();
  // Swapped in the lobby, before the play button, so the match meets the missing permission from
  // its start. That is why the way to the match is spelled out here instead of using ToMatch.
  game().voiceChannelRoom->SetupDependencies(&microphone);
  Press("_playButton");
  ASSERT_TRUE(StepUntil([&] { return ScreenUp("CarromScreen"); }, 60 * 15));
  auto* screen = dynamic_cast<MiniGames::CarromScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen && StepUntil([&] { return screen->readyCount() >= 1; }, 60 * 15));
  auto* view = ViewOf(screen);
  ASSERT_TRUE(view);
  // Neither Off nor Disabled: there is a channel, but the permission is still open.
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::Default);
  ASSERT_TRUE(StepUntil([&] { return DialogShown("MicAccessDialog"); }, 120)) << "the match asks for the microphone";
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected) << "not joined without the permission";
  // The access by at throws when nothing was sent, so a missing statistic fails the test instead
  // of reading past the end.
  EXPECT_EQ(SentOf("carrom_game_start").at(0).plc, "Default");

  // Stays null when no visible dialog has the button, and Click then reports the failure.
  engine::SceneObject* yes = nullptr;
  for (auto* dialog : uiManager->visibleDialogs())
    if (dialog->view() && (yes = dialog->view()->sceneObject()->FindChild("_yesButton", true))) break;
  Click(yes);
  ASSERT_TRUE(StepUntil([] { return Channel().state() == platform::VoiceChannelState::Connected; }, 60));
  EXPECT_EQ(microphone.requests, 1);
  // The grant switches the microphone on by itself, with no press of the button; with the
  // permission there from the start it begins off.
  EXPECT_EQ(view->playerMicButton()->state(), MicButtonState::On);
  EXPECT_EQ(view->playerMainMicButton()->state(), MicButtonState::On);
  EXPECT_TRUE(Channel().micEnabled()) << "shown on is on";
  // The room was given the address of a local object, so the app's own provider is put back before
  // that object goes.
  game().voiceChannelRoom->SetupDependencies(game().microphonePermissionProvider.get());
}

TEST_F(CarromMatchVoiceTest, ALogoutMidMatchLeavesTheChannel) {
  games.finishedSteps = {200, 300, 301};
  auto* screen = ToMatch();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(StepUntil([] { return Channel().state() == platform::VoiceChannelState::Connected; }, 60));
  uiManager->ShowDialog<UI::Dialogs::PersonalDataDialog>(UI::Dialogs::PersonalDataDialogParameters{});
  // Declared outside the lambda, which fills it by reference. A dialog of another type sets it to
  // null, so it is set exactly when the wait succeeds.
  UI::Dialogs::PersonalDataDialog* dialog = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* shown : uiManager->visibleDialogs())
      if ((dialog = dynamic_cast<UI::Dialogs::PersonalDataDialog*>(shown))) return true;
    return false;
  }, 300));
  Step(30);
  dialog->Logout();
  // Both conditions are needed: the login screen may be current while the loading still covers it.
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }, 1800)) << CurrentScreen();
  // The match was not conceded here, so leaving the channel has to come from the logout.
  EXPECT_EQ(Channel().state(), platform::VoiceChannelState::Disconnected);
  EXPECT_FALSE(game().miniGamesController->carromVoice()->IsEnabled());
}

}  // namespace

}  // namespace Vorl::CarromEndToEnd
