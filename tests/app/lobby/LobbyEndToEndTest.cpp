// The lobby against the sandbox, as the app runs it: start-up reaches the lobby with the
// sandbox's player, play enters the sandbox's bottle table, leaving returns to the lobby. The
// lobby's pictures are kept in the build folder (lobby-after-room.png, lobby.png).
#include <algorithm>
#include <filesystem>

#include "app/room/TableTestSupport.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/device/Folders.h"
#include "engine/media/Texture.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/RoomTable.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/lobby/LobbyPlayButtonsPanel.h"
#include "ui/lobby/LobbyScreenView.h"
#include "ui/framework/UiTypes.h"

namespace startup_test {
namespace {

class LobbyEndToEndTest : public TableStartupTest {
 protected:
  // The own photo in the lobby, drawn on the window: the frame the player wears rings it and the
  // photo shows through the frame's middle (an opaque frame hid it under a square of colours).
  void ExpectOwnPhotoShowsThroughItsFrame() {
    Vorl::Widgets::PlayerIcon* icon = Lobby()->playerIcon();
    ASSERT_TRUE(icon);
    engine::SceneObject* frames = engine::TemplateParts(icon->sceneObject()).FindObject("_frameRoot");
    ASSERT_TRUE(frames);
    ASSERT_TRUE(StepUntil([&] { return !frames->children().empty() && frames->children().front()->isActiveInTree(); }, 600))
        << "the frame the player wears never showed";
    Step(10);
    const std::string path = vorltest::TestDataRoot() + "/lobby-photo.png";
    ASSERT_TRUE(engine::Ui::SaveScreenshot(path));
    std::string bytes;
    ASSERT_TRUE(engine::Folders::ReadFile(path, bytes));
    const auto shot = engine::Texture::FromImageBytes(bytes);
    ASSERT_TRUE(shot);
    const engine::Rect canvas = Vorl::Utils::Extensions::GetWorldRect(engine::RectTransform::Of(engine::Ui::canvas()));
    const engine::Rect at = Vorl::Utils::Extensions::GetWorldRect(engine::RectTransform::Of(icon->sceneObject()));
    const float scale = static_cast<float>(shot->width()) / canvas.width;
    const engine::Color32 middle = shot->GetPixel(static_cast<int>((at.x + at.width / 2 - canvas.x) * scale),
                                                  static_cast<int>((at.y + at.height / 2 - canvas.y) * scale));
    // The photo the sandbox serves at the own photo's address, not the placeholder (the icon's
    // photo part is made after the icon itself, which finds it on use).
    std::string asked;
    for (const auto& request : server.Requests())
      if (request.path.rfind("content/image/photo_p", 0) == 0)
        asked = request.path + (request.rawQuery.empty() ? "" : "?" + request.rawQuery);
    ASSERT_FALSE(asked.empty()) << "the lobby never asked for the own photo";
    auto served = engine::WebRequest::Get(server.baseUrl() + asked);
    served->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return served->isDone(); }, 600));
    const auto photo = engine::Texture::FromImageBytes(served->text());
    ASSERT_TRUE(photo) << asked;
    const engine::Color32 expected = photo->GetPixel(photo->width() / 2, photo->height() / 2);
    EXPECT_NEAR(middle.r, expected.r, 24) << "the middle of the own photo is not the photo";
    EXPECT_NEAR(middle.g, expected.g, 24);
    EXPECT_NEAR(middle.b, expected.b, 24);
  }
  Vorl::UI::LobbyScreenView* Lobby() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::UI::LobbyScreenView*>(screen->view()) : nullptr;
  }
  Vorl::Room::RoomScreen* Room() const { return dynamic_cast<Vorl::Room::RoomScreen*>(uiManager->currentScreen()); }
  bool AtLobby() const { return CurrentScreen() == "LobbyScreen" && !LoadingVisible() && Lobby(); }
  static std::string Shown(const engine::Text* text) { return text ? text->text() : std::string(); }

};

TEST_F(LobbyEndToEndTest, TheLobbyShowsThePlayerPlayEntersATableAndLeavingComesBack) {
  const std::string name = world.player.profile.value("firstName", std::string());
  vorltest::LogCapture walk;
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  ASSERT_TRUE(StepUntil([&] { return Shown(Lobby()->nameText()) == name; }, 600)) << "the real player never arrived";
  auto* lobby = Lobby();
  // The top panel's coins panel writes the balance in its own format (with or without groups).
  std::string coins = Shown(lobby->coinsText());
  std::erase(coins, ' ');
  EXPECT_EQ(coins, "1000");
  EXPECT_EQ(Shown(lobby->levelText()), std::to_string(playerStats->profile().leagueLevel));
  ASSERT_NE(lobby->playerIcon(), nullptr);
  ASSERT_NE(lobby->playerIcon()->profile(), nullptr) << "the profile card's icon shows the own profile";
  EXPECT_EQ(lobby->playerIcon()->profile()->userId(), playerStats->profile().userId);
  const auto* model = dynamic_cast<const Vorl::UI::LobbyScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->facts().photoUrl, server.baseUrl() + "content/image/photo_p100.png");
  backend->requestsCache().WaitForWrites();

  // Play: the bottle table of the sandbox, with its bots.
  auto* play = lobby->playButtonsPanel() ? lobby->playButtonsPanel()->vorlRoomButton() : nullptr;
  ASSERT_TRUE(play);
  vorltest::LogCapture log;
  play->Click();
  ASSERT_TRUE(StepUntil([&] { return Room() && Room()->isEntered() && !LoadingVisible(); }, 1500))
      << "current " << CurrentScreen() << ", searches " << server.RequestCount("api/room/search") << ", gets "
      << server.RequestCount("api/room/get");
  auto* room = engine::Scene::FindFirstOfType<Vorl::RoomState>(true);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->roomId, table->roomId());
  size_t seated = 0;
  for (const auto& p : room->players) seated += p && p->profile ? 1 : 0;
  EXPECT_GE(seated, 2u) << "the player and at least one bot";
  EXPECT_TRUE(log.Contains("[RoomScreen] Entered room " + std::to_string(table->roomId())));

  // The leave button returns to the lobby, which shows the player again.
  auto* leave = engine::TemplateParts(Room()->view()->sceneObject()).Find<engine::Button>("_leaveButton");
  ASSERT_TRUE(leave);
  const int left = table->roomId();
  leave->Click();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "current " << CurrentScreen();
  EXPECT_EQ(Shown(Lobby()->nameText()), name);
  Step(90);
  engine::Ui::SaveScreenshot("lobby-after-room.png");
  ExpectOwnPhotoShowsThroughItsFrame();
  // The sandbox's options offer the truth-or-dare, masters and mentor hints. Only the mentors'
  // tile is on the screen here (the player is no master in this world), so the one bubble is the
  // mentor's, pointing at that tile: none points at a button that is not there.
  auto* hint = Lobby()->sceneObject()->FindChild("_hint");
  ASSERT_TRUE(hint);
  if (hint->isActiveInTree()) {
    EXPECT_EQ(Lobby()->shownHint(), "Help your mentees") << "a hint shows for a button that is not on the screen";
    auto* mentors = Lobby()->sceneObject()->FindChild("_freeMentorsButton");
    ASSERT_TRUE(mentors);
    EXPECT_TRUE(mentors->isActiveInTree()) << "the mentor's hint points at a hidden tile";
  }
  EXPECT_NE(Lobby()->shownHint(), "Track your assignments with your mentees") << "the masters' hint without their button";
  ASSERT_TRUE(StepUntil([&] { return !table->ownPlayerSeated(); }, 300)) << "the table let the seat go";

  // Playing again searches a table: the one left has no seat for the player any more.
  lobby = Lobby();
  play = lobby->playButtonsPanel() ? lobby->playButtonsPanel()->vorlRoomButton() : nullptr;
  ASSERT_TRUE(play);
  play->Click();
  ASSERT_TRUE(StepUntil([&] { return Room() && Room()->isEntered() && !LoadingVisible(); }, 1500))
      << "current " << CurrentScreen() << ", searches " << server.RequestCount("api/room/search");
  EXPECT_EQ(server.RequestCount("api/room/search"), 2);
  EXPECT_NE(table->roomId(), left);
  EXPECT_EQ(room->roomId, table->roomId());
  EXPECT_TRUE(table->ownPlayerSeated());
  EXPECT_TRUE(table->refusals().empty()) << table->refusals().front();
  leave = engine::TemplateParts(Room()->view()->sceneObject()).Find<engine::Button>("_leaveButton");
  ASSERT_TRUE(leave);
  leave->Click();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "current " << CurrentScreen();
  // The season-pass slide tells the server of the tap, without waiting for the answer.
  Lobby()->OnSaleSlidePressed("vorl_pass");
  EXPECT_TRUE(StepUntil([&] { return server.RequestCount("api/vorlPass/metaSliderClicked") == 1; }, 300));

  // The picture once the loading cover has faded out.
  Step(90);
  engine::Ui::SaveScreenshot("lobby.png");
  // The world's pictures, photos and bundles all came from the sandbox.
  EXPECT_FALSE(walk.Contains("[LoopbackOnly] Refused")) << "a picture or request went to another host";
}

TEST_F(LobbyEndToEndTest, TakenOutOfATableWithTheExitBannerTheLobbySaysWhy) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  const Vorl::UI::UiTypePtr why = Vorl::UI::UiTypes::FindByName("WhyLeaveRoomInfoDialog");
  ASSERT_TRUE(why);
  auto* play = Lobby()->playButtonsPanel() ? Lobby()->playButtonsPanel()->vorlRoomButton() : nullptr;
  ASSERT_TRUE(play);
  play->Click();
  ASSERT_TRUE(StepUntil([&] { return Room() && Room()->isEntered() && !LoadingVisible(); }, 1500)) << CurrentScreen();
  EXPECT_FALSE(uiManager->IsDialogVisible(why));

  // The server takes the idle player out and sends the lobby back with its banner.
  table->Push("room.exitToMeta", {{"roomId", table->roomId()}, {"isForceChangeScreen", true}, {"isShowExitBanner", true}});
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "current " << CurrentScreen();
  ASSERT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(why); }, 300)) << "the lobby's show did not say why";
  // Its button goes back to a table, once.
  auto* told = uiManager->FindCachedDialog(why);
  ASSERT_TRUE(told && told->view());
  auto* back = engine::TemplateParts(told->view()->sceneObject()).Find<engine::Button>("_backToPlayButton");
  ASSERT_TRUE(back);
  back->Click();
  back->Click();
  ASSERT_TRUE(StepUntil([&] { return Room() && Room()->isEntered() && !LoadingVisible(); }, 1500)) << CurrentScreen();
  EXPECT_FALSE(uiManager->IsDialogVisible(why));
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(),
                          [](const auto& e) { return e.key == "popup_button_click" && e.plc == "back_to_game"; }),
            1);
}

}  // namespace
}  // namespace startup_test

namespace startup_test {
namespace {

// A table of two that plays by itself and takes out a player who leaves two rounds unanswered.
class IdleLobbyEndToEndTest : public LobbyEndToEndTest {
 protected:
  void Configure(sandbox::RoomTable::Options& options) override {
    options.autoPlay = true;
    options.seatsFilled = 2;
    options.botLeaveChance = 0;
    options.idleRoundsBeforeExit = 2;
  }
};

TEST_F(IdleLobbyEndToEndTest, RoundsLeftUnansweredSendThePlayerToTheLobbyWhichSaysWhy) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 900)) << "no lobby";
  const Vorl::UI::UiTypePtr why = Vorl::UI::UiTypes::FindByName("WhyLeaveRoomInfoDialog");
  ASSERT_TRUE(why);
  auto* play = Lobby()->playButtonsPanel() ? Lobby()->playButtonsPanel()->vorlRoomButton() : nullptr;
  ASSERT_TRUE(play);
  play->Click();
  ASSERT_TRUE(StepUntil([&] { return Room() && Room()->isEntered() && !LoadingVisible(); }, 1500)) << CurrentScreen();
  // Every round is the player's at a table of two; two of them pass without an answer.
  ASSERT_TRUE(StepUntil([&] { return AtLobby(); }, 60 * 60)) << "still at " << CurrentScreen();
  EXPECT_TRUE(StepUntil([&] { return uiManager->IsDialogVisible(why); }, 300)) << "the lobby's show did not say why";
}

}  // namespace
}  // namespace startup_test
