// The own speakers room as the running app makes it: from the room list's Create room, one coin
// short of the price the missing coin is told and nothing is sent (the journey shows the bank's
// not-enough-money dialog asking for the one coin); with
// exactly the price a double press makes one room, the server's balance is the one shown, and the
// room opens as the player's own; the owner's message goes through the room message dialog, and a
// slot lock the server refuses is taken back. A seated player's menu writes to him, and the
// listener's favourite toggle flips at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/startup/StartupTestSupport.h"
#include "data/config/GameConfigAccess.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/EntertainersEditRoomMessageDialog.h"
#include "app/Game.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "net/records/VoiceRoomRecords.h"
#include "platform/GalleryPicker.h"
#include "sandbox/Content.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "social/messages/PersonalDialogScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "support/GalleryChoice.h"

namespace startup_test {
namespace {

namespace VoiceApp = Vorl;

class SpeakersRoomCreationEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    sandbox::InstallLobbyRoutes(server);
    offers = std::make_shared<sandbox::OffersWorld>();
    sandbox::InstallOffersRoutes(server, socket, offers);
    speakers = sandbox::SpeakersRoomWorld::Default();
    speakers.ownUserId = world.player.userId;
    speakers.iconHost = server.baseUrl() + "content/image/speakers-";
    sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
    platform::GalleryPicker::ResetForTests();
  }
  void TearDown() override {
    platform::GalleryPicker::ResetForTests();
    StartupTest::TearDown();
  }
  template <class T>
  T* View() const {
    auto* current = uiManager->currentScreen();
    return current ? dynamic_cast<T*>(current->view()) : nullptr;
  }
  // The icon the gallery gives next, uploaded at the panel's press; true once it is loaded.
  bool PickIcon(VoiceApp::BaseSpeakersRoomEditPanel* panel, uint32_t seed) {
    const auto file = std::filesystem::path(vorltest::TestDataRoot()) / ("icon" + std::to_string(seed) + ".png");
    std::ofstream(file, std::ios::binary) << sandbox::MakePng(64, 64, seed);
    gallery.ChooseNext(file.string());
    engine::TemplateParts(panel->sceneObject()).Find<engine::Button>("_chooseIconButton")->Click();
    return StepUntil([&] { return panel->isIconLoaded(); }, 900);
  }
  static void Type(VoiceApp::SpeakersRoomCreationInputFieldView* field, const std::string& text) {
    field->SetText(text);
    engine::TemplateParts(field->sceneObject()).Find<engine::InputField>("_inputField")->onEndEdit.Invoke(text);
  }
  sandbox::SpeakersRoomWorld speakers;
  std::shared_ptr<sandbox::OffersWorld> offers;
  vorltest::GalleryChoice gallery;
};

TEST_F(SpeakersRoomCreationEndToEndTest, OneCoinShortAsksForItExactlyThePriceMakesOneRoomAndTheServersBalanceStands) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  VoiceApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomSelectionScreen", std::any(std::string("test")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900));
  auto* list = View<VoiceApp::SpeakersRoomSelectionScreenView>();
  ASSERT_TRUE(list && list->createRoomView());
  engine::TemplateParts(list->sceneObject()).Find<engine::Button>("_createRoomButton")->Click();
  VoiceApp::CreateSpeakersRoomView* panel = list->createRoomView();
  ASSERT_TRUE(panel->sceneObject()->isActiveInTree());
  Type(panel->nameInput(), "Mine <b>too</b>");
  Type(panel->descriptionInput(), "Come in");

  // The icon's answer carries the balance: one coin short of the price.
  const long long cost = speakers.roomCreateCost;
  sandbox::Answer::SetStatusMoney(cost - 1);
  ASSERT_TRUE(PickIcon(panel, 3));
  ASSERT_TRUE(StepUntil([&] { return playerStats->money().value() == static_cast<uint64_t>(cost - 1); }, 300));
  ASSERT_TRUE(panel->confirmButton()->interactable());
  panel->confirmButton()->Click();
  // Without a store on this machine the bank cannot show: the coins are asked for in a message.
  ASSERT_TRUE(StepUntil([&] { return !uiManager->visibleDialogs().empty(); }, 300)) << "the missing coin is told";
  EXPECT_EQ(server.RequestCount("api/speakersRoom/editRoom"), 0);
  while (!uiManager->visibleDialogs().empty()) {
    uiManager->HideDialog(uiManager->visibleDialogs().front(), false);
    Step(30);
  }

  // Exactly the price: a double press makes one room, paid by the server.
  sandbox::Answer::SetStatusMoney(cost);
  ASSERT_TRUE(PickIcon(panel, 4));
  ASSERT_TRUE(StepUntil([&] { return playerStats->money().value() == static_cast<uint64_t>(cost); }, 300));
  panel->confirmButton()->Click();
  panel->confirmButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/speakersRoom/editRoom"), 1) << "a double press sends once";
  EXPECT_EQ(playerStats->money().value(), 0u) << "the balance is the server's";
  auto config = VoiceApp::Config::Current::speakersRoomConfig();
  ASSERT_TRUE(config);
  auto& game = initializer->game();
  const auto& room = game.speakersRoomController->roomState()->activeRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->title, "Mine <b>too</b>");
  EXPECT_EQ(config->personalRoomId, room->roomId);

  // The owner's message to the listeners, through the room message dialog.
  auto* roomView = View<VoiceApp::SpeakersRoomScreenView>();
  ASSERT_TRUE(roomView);
  auto* adminButton = engine::TemplateParts(roomView->sceneObject()).Find<engine::Button>("_adminMessageButton");
  ASSERT_TRUE(adminButton && adminButton->sceneObject()->isActiveInTree()) << "the owner may write one";
  ASSERT_TRUE(roomView->favoriteView());
  EXPECT_FALSE(roomView->favoriteView()->sceneObject()->isActiveInTree()) << "the owner has no favourite toggle";
  adminButton->Click();
  using VoiceApp::FeatureDialogs::EntertainersEditRoomMessageDialogView;
  ASSERT_TRUE(StepUntil([&] { return engine::Scene::FindFirstOfType<EntertainersEditRoomMessageDialogView>(false) != nullptr; }, 300));
  auto* dialog = engine::Scene::FindFirstOfType<EntertainersEditRoomMessageDialogView>(false);
  engine::TemplateParts parts(dialog->sceneObject());
  parts.Find<engine::InputField>("_input")->SetText("Quiet <i>please</i>");
  parts.Find<engine::Button>("_sendButton")->Click();
  ASSERT_TRUE(StepUntil([&] { return room->adminMessage == "Quiet <i>please</i>"; }, 600)) << "the server's push sets it";
  EXPECT_EQ(server.RequestCount("api/speakersRoom/setAdminMessage"), 1);
  auto* shown = engine::TemplateParts(roomView->sceneObject()).Find<engine::Text>("_adminMessageText");
  EXPECT_EQ(shown->text(), "Quiet <i>please</i>");

  // A lock the server refuses is taken back; the next one stands.
  auto* screen = dynamic_cast<VoiceApp::SpeakersRoomScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  auto slot3 = [&] { return game.speakersRoomController->roomState()->GetSlotById(3); };
  speakers.failing["updateSlot"] = 1;
  screen->LockSlot(3);
  EXPECT_TRUE(slot3()->isBlocked) << "shown at once";
  ASSERT_TRUE(StepUntil([&] { return !slot3()->isBlocked; }, 600)) << "taken back after the refusal";
  screen->LockSlot(3);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/speakersRoom/updateSlot") == 2; }, 600));
  Step(30);
  EXPECT_TRUE(slot3()->isBlocked);
  auto* slotText = engine::TemplateParts(roomView->sceneObject()).Find<engine::Text>("_slot3Text");
  EXPECT_EQ(slotText->text(), "Locked");
}

// A seated player's menu writes to him: the conversation with that player opens, and the room
// stays the one the player is in.
TEST_F(SpeakersRoomCreationEndToEndTest, TheMessageButtonOfAPlayersMenuOpensTheConversationWithThatPlayer) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  VoiceApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(VoiceApp::SpeakersRoomIdData{3, "test"}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* screen = dynamic_cast<VoiceApp::SpeakersRoomScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(screen);
  ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->activeRoom() != nullptr; }, 600));
  auto* roomView = View<VoiceApp::SpeakersRoomScreenView>();
  ASSERT_TRUE(roomView && roomView->menuButtonsPanel());

  // "Bot 3a" sits on slot 2: a listener may see his profile, write to him and mention him.
  screen->SlotPressedHandle(2);
  using B = VoiceApp::SpeakersButtonType;
  EXPECT_EQ(roomView->menuButtonsPanel()->shownButtons(), (std::vector<B>{B::Profile, B::Message, B::Mention}));
  auto* write = engine::TemplateParts(roomView->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuMessage");
  ASSERT_TRUE(write && write->sceneObject()->isActiveInTree());
  write->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PersonalDialogScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* dialog = dynamic_cast<VoiceApp::PersonalDialogScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(dialog && dialog->partner());
  EXPECT_EQ(dialog->partner()->userId, 7031u);
  EXPECT_EQ(dialog->partner()->firstName, "Bot 3a");
  EXPECT_EQ(server.RequestCount("api/speakersRoom/exitRoom"), 0) << "writing leaves nobody's room";
  ASSERT_TRUE(initializer->game().speakersRoomController->roomState()->activeRoom());
  EXPECT_EQ(initializer->game().speakersRoomController->roomState()->activeRoom()->roomId, 3);
}

// The listener's favourite toggle in the top bar flips its look at once, whatever the server says;
// the room's mark follows the server, a refused press is taken back there, and the points follow
// the point pushes.
TEST_F(SpeakersRoomCreationEndToEndTest, TheTopBarsFavouriteToggleFlipsAtOnceAndItsMarkAndPointsFollowTheServer) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  VoiceApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(VoiceApp::SpeakersRoomIdData{3, "test"}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.speakersRoomController->roomState()->activeRoom() != nullptr; }, 600));
  const auto room = game.speakersRoomController->roomState()->activeRoom();
  auto* roomView = View<VoiceApp::SpeakersRoomScreenView>();
  ASSERT_TRUE(roomView && roomView->favoriteView());
  VoiceApp::SpeakersRoomFavoriteButtonView* toggle = roomView->favoriteView();
  ASSERT_TRUE(toggle->sceneObject()->isActiveInTree()) << "a listener has the toggle";
  engine::TemplateParts parts(toggle->sceneObject());
  auto* button = parts.Find<engine::Button>("_favoriteButton");
  auto* on = parts.FindObject("_favorite");
  auto* off = parts.FindObject("_notFavorite");
  ASSERT_TRUE(button && on && off);
  EXPECT_FALSE(on->isActive());
  EXPECT_TRUE(off->isActive());

  button->Click();
  EXPECT_TRUE(toggle->isFavorite()) << "flipped before the answer";
  EXPECT_TRUE(on->isActive());
  EXPECT_FALSE(off->isActive());
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/speakersRoom/setFavorite") == 1; }, 600));
  Step(30);
  EXPECT_TRUE(room->isFavorite);
  EXPECT_TRUE(speakers.Find(3)->isFavorite) << "the server keeps the mark";

  // Refused: the look flipped at once all the same, the room's mark is the server's again.
  speakers.failing["setFavorite"] = 1;
  button->Click();
  EXPECT_FALSE(toggle->isFavorite());
  EXPECT_FALSE(room->isFavorite) << "shown at once";
  ASSERT_TRUE(StepUntil([&] { return room->isFavorite; }, 600)) << "taken back after the refusal";
  EXPECT_EQ(server.RequestCount("api/speakersRoom/setFavorite"), 2);

  // The room's points in the top bar follow the server's point pushes.
  auto* points = engine::TemplateParts(roomView->sceneObject()).Find<engine::Text>("_pointCounter");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->text(), std::to_string(room->points));
  const int32_t before = room->points;
  speakers.BotEarns(socket, 7031, 12);  // "Bot 3a" earns 12
  ASSERT_TRUE(StepUntil([&] { return room->points == before + 12; }, 600));
  Step(5);
  EXPECT_EQ(points->text(), std::to_string(before + 12));
}

}  // namespace
}  // namespace startup_test
