// The speakers room's bar and panels in the running app: a listener's bar has the favourite toggle
// and no owner marks, the room's icon opens the read-only spectator block with the room's known
// hashtags in its order, the player list puts the seated players first and the top listeners by
// points, a line covers the input for the rest (a press and a mention tell the seconds left and
// add nothing), a bot's gifts fly to the speakers with their answer line once per interval, the
// sub-menu offers the clan search to a player outside a clan, and the chat's join-slot line seats
// the player on the first free slot. The owner's
// bar has the settings mark and the message button, his lines never rest, his empty-message
// prompt comes into the chat, and an empty slot's invitation seats the chosen listener there. The
// room list's second page holds the favourites; the hashtags switched on narrow both pages to
// the rooms with any of them, and a page's tab switches them off. The menus' buttons are made
// from the template with their kind's look (a muted or locked slot's way back), a clan member's
// sub-menu shows the clan's emblem, and a button given an end counts down to it.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "data/player/IVoiceRoom.h"
#include "dialogs/games/FruitRouletteDialogs.h"
#include "engine/loop/ApplicationState.h"
#include "games/dating/DatingRoutesRoomButton.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomSelectionScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceGameTopPanel.h"
#include "platform/VoiceChannel.h"
#include "room/screen/VoicePanelView.h"
#include "sandbox/DatingRoutesRoutes.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/PetsRoutes.h"
#include "sandbox/ProfileRoutes.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "sandbox/OffersRoutes.h"
#include "shop/offers/FruitRoulettePanel.h"
#include "shop/offers/RichEffectsRoomPlayer.h"
#include "ui/framework/RoomButtonPanelFeed.h"
#include "ui/widgets/effects/RoomButtonPanel.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace startup_test {
namespace {

namespace VoicePanelsApp = Vorl;

class SpeakersRoomPanelsEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    sandbox::InstallLobbyRoutes(server);
    speakers = sandbox::SpeakersRoomWorld::Default();
    speakers.ownUserId = world.player.userId;
    speakers.ownName = "Mira";
    // Room 3's hashtags in its order, one the configuration does not know.
    speakers.Find(3)->hashTags = {3, 99, 1};
    speakers.Find(3)->players.push_back({7100, "Top <b>Tess</b>", 0, 40});
  }
  void InstallAndEnter(int roomId) {
    sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    VoicePanelsApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(VoicePanelsApp::SpeakersRoomIdData{roomId, "test"}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    screen = dynamic_cast<VoicePanelsApp::SpeakersRoomScreen*>(uiManager->currentScreen());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->activeRoom() != nullptr; }, 600));
    view = dynamic_cast<VoicePanelsApp::SpeakersRoomScreenView*>(screen->view());
    ASSERT_TRUE(view && view->topPanel() && view->settingsPanel() && view->playerListPanel() && view->menuButtonsPanel());
  }
  engine::SceneObject* Part(const char* name) const { return engine::TemplateParts(view->sceneObject()).FindObject(name); }
  bool Shown(const char* name) const {
    auto* part = Part(name);
    return part && part->isActiveInTree();
  }
  void Press(const char* name) {
    auto* button = engine::TemplateParts(view->sceneObject()).Find<engine::Button>(name);
    ASSERT_TRUE(button) << name;
    button->Click();
    Step(2);
  }
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const auto& row : view->playerListPanel()->rows()) names.push_back(row.player.profile ? row.player.profile->firstName : "");
    return names;
  }
  const VoicePanelsApp::SpeakersPlayerData* Row(const std::string& name) const {
    for (const auto& row : view->playerListPanel()->rows())
      if (row.player.profile && row.player.profile->firstName == name) return &row;
    return nullptr;
  }
  // The names the list's active rows show, sorted.
  std::vector<std::string> ShownRowNames() const {
    std::vector<std::string> names;
    auto* list = engine::TemplateParts(view->playerListPanel()->sceneObject()).FindObject("_playerList");
    std::vector<VoicePanelsApp::SpeakersPlayerListWidget*> widgets;
    list->FindComponentsInChildren<VoicePanelsApp::SpeakersPlayerListWidget>(widgets, false);
    for (auto* widget : widgets)
      if (auto* text = engine::TemplateParts(widget->sceneObject()).Find<engine::Text>("_name")) names.push_back(text->text());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> SortedRowNames() const {
    auto names = RowNames();
    std::sort(names.begin(), names.end());
    return names;
  }
  // The profiles of the rooms' players answer, so that a complaint about one is taken.
  void InstallProfiles() {
    profiles = sandbox::ProfileWorld::Generate(server.baseUrl());
    profiles.findCard = [this](uint64_t id) { return speakers.PlayerCard(id); };
    sandbox::InstallProfileRoutes(server, profiles, world.player);
  }
  // The line menu's shown row of that wording; null when the menu does not show it.
  static VoicePanelsApp::Chat::ChatPopupMenuRow* MenuRow(const std::string& text) {
    if (!VoicePanelsApp::Chat::ChatPopupMenu::isShown()) return nullptr;
    for (auto* row : VoicePanelsApp::Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActive() && row->shownText() == text) return row;
    return nullptr;
  }
  static std::vector<std::string> MenuRows() {
    std::vector<std::string> shown;
    if (!VoicePanelsApp::Chat::ChatPopupMenu::isShown()) return shown;
    for (auto* row : VoicePanelsApp::Chat::ChatPopupMenu::GetMenuInstance()->rows())
      if (row->sceneObject()->isActive()) shown.push_back(row->shownText());
    return shown;
  }
  const VoicePanelsApp::SpeakersChatLine* LineSaying(const std::string& text) const {
    for (const auto& l : view->lines())
      if (l.text == text) return &l;
    return nullptr;
  }
  int Toasts(const std::string& text) const {
    int n = 0;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<VoicePanelsApp::UI::Dialogs::ToastDialog*>(dialog))
        n += VoicePanelsApp::UI::Dialogs::ToastDialog::TextOf(toast->parameter()) == text;
    return n;
  }
  sandbox::ProfileWorld profiles;
  sandbox::SpeakersRoomWorld speakers;
  VoicePanelsApp::SpeakersRoomScreen* screen = nullptr;
  VoicePanelsApp::SpeakersRoomScreenView* view = nullptr;
};

TEST_F(SpeakersRoomPanelsEndToEndTest, AListenersBarSpectatorBlockListsRestAndSubMenu) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  EXPECT_EQ(view->topPanel()->title(), "Room 3");
  EXPECT_FALSE(Shown("_settingsIcon"));
  EXPECT_FALSE(Shown("_adminMessageButton"));
  EXPECT_TRUE(Shown("_favoriteView"));

  // The icon opens what the room is about, read-only: its known hashtags in its order, all on.
  Press("_settingsButton");
  auto* spectator = view->settingsPanel()->spectatorBlock();
  ASSERT_TRUE(spectator && spectator->sceneObject()->isActiveInTree());
  EXPECT_FALSE(view->settingsPanel()->ownerBlock()->sceneObject()->isActiveInTree());
  std::vector<int32_t> ids;
  for (auto* tag : spectator->hashTags()->hashTagsInGroupList()) {
    ids.push_back(tag->id());
    EXPECT_TRUE(tag->isOn());
    EXPECT_FALSE(tag->toggle()->interactable());
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1}));
  auto* name = engine::TemplateParts(spectator->sceneObject()).Find<VoicePanelsApp::SpeakersRoomCreationInputFieldView>("_nameInput");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "Room 3");
  EXPECT_FALSE(name->Interactable());
  engine::TemplateParts(spectator->sceneObject()).Find<engine::Button>("_cancelButton")->Click();
  EXPECT_FALSE(view->settingsPanel()->isShown());

  // The room's players: the seated ones first, then by points; a listener kicks nobody.
  Press("_playersButton");
  ASSERT_TRUE(view->playerListPanel()->isShown());
  EXPECT_EQ(view->playerListPanel()->tabTitle(), "In the room");
  const auto names = RowNames();
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"Clara", "Bot 3a", "Top <b>Tess</b>"}));
  ASSERT_TRUE(Row("Mira") && Row("Bot 3a"));
  EXPECT_FALSE(Row("Bot 3a")->isOwner);
  EXPECT_EQ(Row("Mira")->ownUserId, world.player.userId);
  view->playerListPanel()->Hide();

  // The top listeners by points, highest first.
  Press("_topListenersButton");
  EXPECT_EQ(view->playerListPanel()->tabTitle(), "Top listeners");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Top <b>Tess</b>", "Clara", "Bot 3a"}));
  view->playerListPanel()->Hide();

  // A line covers the input for the rest; a mention meanwhile tells the seconds and adds nothing.
  auto* input = engine::TemplateParts(view->sceneObject()).Find<engine::InputField>("_messageInput");
  input->SetText("Hi all");
  Press("_sendButton");
  EXPECT_TRUE(view->isChatLocked());
  EXPECT_TRUE(Shown("_lockedArea"));
  Press("_lockedArea");
  EXPECT_NE(view->cooldownHint().find("You will be able to send a message in"), std::string::npos) << view->cooldownHint();
  ASSERT_TRUE(StepUntil([&] { return speakers.chatSent.size() == 1; }, 300));
  input->SetText("");
  screen->SlotPressedHandle(2);
  engine::TemplateParts(view->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuMention")->Click();
  EXPECT_EQ(input->text(), "") << "nothing added during the rest";
  ASSERT_TRUE(StepUntil([&] { return !view->isChatLocked(); }, 60 * 5)) << "the sandbox's rest is 2 s";
  EXPECT_FALSE(Shown("_lockedArea"));
  screen->SlotPressedHandle(2);
  engine::TemplateParts(view->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuMention")->Click();
  EXPECT_EQ(input->text(), "Bot 3a, ");

  // A bot's gifts to every speaker: its answer line once within the interval, flights to the slots.
  auto answerLines = [&] {
    size_t n = 0;
    for (const auto& line : view->lines()) n += line.text == "Bot 3a gave gifts to every speaker";
    return n;
  };
  speakers.BotGiftsSpeakers(socket, 7031, 1, 3);
  ASSERT_TRUE(StepUntil([&] { return answerLines() == 1; }, 300));
  speakers.BotGiftsSpeakers(socket, 7031, 1, 3);
  ASSERT_TRUE(StepUntil([&] { return view->giftAnimations()->startedFlights().size() == 6; }, 600)) << "three to Clara, twice";
  EXPECT_EQ(answerLines(), 1u) << "the second answer line within the interval is dropped";
  // The answer line's press opens its sender's menu.
  for (const auto& line : view->lines())
    if (line.text == "Bot 3a gave gifts to every speaker") {
      EXPECT_TRUE(line.giftAnswer);
      EXPECT_EQ(line.userId, 7031u);
      const VoicePanelsApp::SpeakersChatLine answer = line;
      view->OnChatLinePressed(answer);
      break;
    }
  Step(5);
  EXPECT_TRUE(view->menuButtonsPanel()->sceneObject()->isActiveInTree()) << "the gift's sender's menu";
  view->menuButtonsPanel()->Hide();
  Step(5);
  for (const auto& flight : view->giftAnimations()->startedFlights()) {
    EXPECT_EQ(flight.fromSlot, 2);
    EXPECT_EQ(flight.toSlot, 1);
  }

  // The sub-menu: outside a clan only the clan search.
  Press("_subMenuButton");
  using B = VoicePanelsApp::SpeakersButtonType;
  EXPECT_EQ(view->menuButtonsPanel()->shownButtons(), (std::vector<B>{B::ClanSearch}));
  view->menuButtonsPanel()->Hide();

  // Twenty seconds in, the chat offers a free slot; its press seats the player on the first one.
  auto joinLine = [&]() -> const VoicePanelsApp::SpeakersChatLine* {
    for (const auto& line : view->lines())
      if (line.joinSlot) return &line;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return joinLine() != nullptr; }, 60 * 25));
  EXPECT_EQ(joinLine()->text, "Join Slot >>");
  view->OnChatLinePressed(*joinLine());
  ASSERT_TRUE(StepUntil([&] {
    auto* own = screen->controller()->roomState()->GetPlayerByUserId(world.player.userId);
    return own && own->voiceSlot == 3;
  }, 600)) << "slot 3 is the first free one";
  view->OnChatLinePressed(*joinLine());
  Step(30);
  EXPECT_EQ(server.RequestCount("api/speakersRoom/setSpeaker"), 1) << "seated already: nothing more";
}

// A press on a player's chat line opens that player's menu with its statistic; once the player
// has left the room, a press on the old line opens nothing.
TEST_F(SpeakersRoomPanelsEndToEndTest, APressOnALinesAuthorOpensHisMenuWhileHeIsInTheRoom) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  speakers.BotSays(socket, 7031, "hello <b>all</b>");
  auto botLine = [&]() -> const VoicePanelsApp::SpeakersChatLine* {
    for (const auto& line : view->lines())
      if (line.text == "hello <b>all</b>") return &line;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return botLine() != nullptr; }, 300));
  EXPECT_EQ(botLine()->userId, 7031u);
  auto pressed = [&] {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const auto& e) {
      return e.key == "speakers_room_button_click" && e.value == "user_in_chat_avatar_clicked";
    });
  };
  const VoicePanelsApp::SpeakersChatLine line = *botLine();
  view->OnChatLineAuthorPressed(line);
  Step(5);
  EXPECT_TRUE(view->menuButtonsPanel()->sceneObject()->isActiveInTree()) << "the author's menu";
  EXPECT_FALSE(view->menuButtonsPanel()->shownButtons().empty());
  EXPECT_EQ(pressed(), 1);
  view->menuButtonsPanel()->Hide();
  Step(5);

  speakers.BotLeaves(socket, 7031);
  ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->GetPlayerByUserId(7031) == nullptr; }, 300));
  view->OnChatLineAuthorPressed(line);
  Step(5);
  EXPECT_FALSE(view->menuButtonsPanel()->sceneObject()->isActiveInTree());
  EXPECT_EQ(pressed(), 1) << "nothing for an author who has gone";
}

TEST_F(SpeakersRoomPanelsEndToEndTest, TheOwnersBarPromptAndAnEmptySlotsInvitationSeatTheChosenListener) {
  // The player owns room 3; its former owner stays as a listener.
  auto* room = speakers.Find(3);
  room->ownerId = world.player.userId;
  room->players[0].slot = 0;
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  EXPECT_TRUE(Shown("_settingsIcon"));
  EXPECT_TRUE(Shown("_adminMessageButton"));
  EXPECT_FALSE(Shown("_favoriteView"));

  // The owner's lines never rest.
  auto* input = engine::TemplateParts(view->sceneObject()).Find<engine::InputField>("_messageInput");
  input->SetText("Welcome");
  Press("_sendButton");
  EXPECT_FALSE(view->isChatLocked());

  // Without a message the owner is asked to write one, five seconds in.
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& line : view->lines())
      if (line.text.find("You should write a room alert") != std::string::npos) return true;
    return false;
  }, 60 * 7));

  // An empty slot's invitation lists the players without a slot and seats the one chosen.
  screen->SlotPressedHandle(5);
  using B = VoicePanelsApp::SpeakersButtonType;
  EXPECT_EQ(view->menuButtonsPanel()->shownButtons(), (std::vector<B>{B::SlotLock, B::SlotMute, B::SlotInvite}));
  engine::TemplateParts(view->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuSlotInvite")->Click();
  ASSERT_TRUE(view->playerListPanel()->isShown());
  EXPECT_EQ(view->playerListPanel()->tabTitle(), "To invite a friend");
  for (const auto& row : view->playerListPanel()->rows()) {
    EXPECT_TRUE(row.forInvite);
    EXPECT_EQ(row.player.voiceSlot, 0) << row.player.profile->firstName;
  }
  const auto* bot = Row("Bot 3b");
  ASSERT_TRUE(bot && bot->isOwner);
  Step(3);
  EXPECT_EQ(ShownRowNames(), SortedRowNames()) << "each row shows its player";
  bot->onButtonClick(B::SlotInviteFromPlayerList, bot->player);
  EXPECT_FALSE(view->playerListPanel()->isShown());
  ASSERT_TRUE(StepUntil([&] {
    auto* p = screen->controller()->roomState()->GetPlayerBySlotId(5);
    return p && p->profile && p->profile->firstName == "Bot 3b";
  }, 600)) << "seated by the server's push";
  EXPECT_EQ(server.RequestCount("api/speakersRoom/setSpeaker"), 1);
  Step(3);
  EXPECT_EQ(engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_slot5Text")->text(), "Bot 3b");
}

TEST_F(SpeakersRoomPanelsEndToEndTest, TheListsFavouritesPageAndItsHashtagFilterNarrowBothPagesUntilATabClearsThem) {
  speakers.Find(3)->isFavorite = true;
  speakers.Find(5)->isFavorite = true;
  sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  VoicePanelsApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomSelectionScreen", std::any(std::string("test")));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900));
  auto* list = dynamic_cast<VoicePanelsApp::SpeakersRoomSelectionScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(list && list->hashTags());
  auto ids = [](const std::vector<VoicePanelsApp::Config::SpeakersRoomShort>& rooms) {
    std::vector<int32_t> out;
    for (const auto& r : rooms) out.push_back(r.roomId);
    return out;
  };
  ASSERT_TRUE(StepUntil([&] { return list->shownAllRooms().size() == 12; }, 300));
  EXPECT_EQ(ids(list->shownFavoriteRooms()), (std::vector<int32_t>{3, 5}));
  Step(2);
  EXPECT_FALSE(engine::TemplateParts(list->sceneObject()).FindObject("_emptyText")->isActiveInTree()) << "the rooms are listed";
  {
    std::vector<VoicePanelsApp::SpeakersRoomListItem*> rows;
    engine::TemplateParts(list->sceneObject()).FindObject("_roomsList")->FindComponentsInChildren<VoicePanelsApp::SpeakersRoomListItem>(rows, false);
    ASSERT_FALSE(rows.empty());
    for (auto* row : rows)
      EXPECT_EQ(engine::TemplateParts(row->sceneObject()).Find<engine::Text>("_points")->text(), "15") << "room " << row->roomId();
  }
  EXPECT_EQ(list->currentTabName(), "all_rooms");
  // The favourites' rows show their rooms once the page is turned to.
  auto shownTitles = [&](const char* listName) {
    std::vector<std::string> titles;
    auto* root = engine::TemplateParts(list->sceneObject()).FindObject(listName);
    std::vector<VoicePanelsApp::SpeakersRoomListItem*> rows;
    if (root) root->FindComponentsInChildren<VoicePanelsApp::SpeakersRoomListItem>(rows, false);
    for (auto* row : rows)
      if (auto* t = engine::TemplateParts(row->sceneObject()).Find<engine::Text>("_title")) titles.push_back(t->text());
    std::sort(titles.begin(), titles.end());
    return titles;
  };
  engine::TemplateParts(list->sceneObject()).Find<engine::Button>("_favoriteRoomsTab")->Click();
  Step(60);
  EXPECT_EQ(shownTitles("_favoriteRoomsList"), (std::vector<std::string>{"Room 3", "Room 5"}));
  engine::TemplateParts(list->sceneObject()).Find<engine::Button>("_allRoomsTab")->Click();
  Step(60);

  // A room marked in the room itself is among the favourites when the player comes back.
  VoicePanelsApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(VoicePanelsApp::SpeakersRoomIdData{6, "favorite_rooms"}));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  auto* room = dynamic_cast<VoicePanelsApp::SpeakersRoomScreen*>(uiManager->currentScreen());
  ASSERT_TRUE(StepUntil([&] { return room->controller()->roomState()->activeRoom() != nullptr; }, 600));
  room->FavoriteButtonHandle();
  ASSERT_TRUE(StepUntil([&] { return speakers.Find(6)->isFavorite; }, 600));
  room->Leave();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  list = dynamic_cast<VoicePanelsApp::SpeakersRoomSelectionScreenView*>(uiManager->currentScreen()->view());
  ASSERT_TRUE(StepUntil([&] { return list->shownFavoriteRooms().size() == 3; }, 300));
  Step(10);
  {
    const auto all = shownTitles("_roomsList");
    ASSERT_FALSE(all.empty());
    EXPECT_FALSE(all.front().empty()) << "the first page's rows show their rooms";
  }
  engine::TemplateParts(list->sceneObject()).Find<engine::Button>("_favoriteRoomsTab")->Click();
  Step(60);
  EXPECT_EQ(shownTitles("_favoriteRoomsList"), (std::vector<std::string>{"Room 3", "Room 5", "Room 6"}));
  engine::TemplateParts(list->sceneObject()).Find<engine::Button>("_allRoomsTab")->Click();
  Step(60);

  auto tag = [&](int32_t id) -> VoicePanelsApp::HashTagView* {
    for (auto* view : list->hashTags()->hashTagsInGroupList())
      if (view->id() == id) return view;
    return nullptr;
  };
  ASSERT_TRUE(tag(2) && tag(3));
  // Room r carries tag 1 + r % 3; room 3 carries 3 and 1.
  tag(3)->SetIsOn(true);
  Step(2);
  EXPECT_EQ(ids(list->shownAllRooms()), (std::vector<int32_t>{2, 3, 5, 8, 11}));
  EXPECT_EQ(ids(list->shownFavoriteRooms()), (std::vector<int32_t>{3, 5}));
  tag(2)->SetIsOn(true);
  Step(2);
  EXPECT_EQ(ids(list->shownAllRooms()), (std::vector<int32_t>{1, 2, 3, 4, 5, 7, 8, 10, 11})) << "either tag";

  // The favourites' tab: the selection goes, both pages whole again.
  engine::TemplateParts(list->sceneObject()).Find<engine::Button>("_favoriteRoomsTab")->Click();
  Step(60);
  EXPECT_FALSE(tag(2)->isOn());
  EXPECT_FALSE(tag(3)->isOn());
  EXPECT_EQ(list->shownAllRooms().size(), 12u);
  EXPECT_EQ(list->currentTabName(), "favorite_rooms");
}

// The voice channel's report lights the slot of each speaker it hears; a listener heard lights
// none, and silence puts the slot out again. Joining the channel is counted once.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheChannelsReportLightsTheSlotsOfTheSpeakersItHears) {
  InstallAndEnter(3);
  if (HasFatalFailure()) return;
  auto& channel = platform::VoiceChannel::instance();
  ASSERT_TRUE(StepUntil([&] { return channel.state() == platform::VoiceChannelState::Connected; }, 300)) << "the room's channel";
  Step(2);
  const VoicePanelsApp::Config::SpeakerPlayer* seated = nullptr;
  const VoicePanelsApp::Config::SpeakerPlayer* listener = nullptr;
  for (const auto& p : screen->controller()->roomState()->activeRoom()->players) {
    if (!p.profile || p.profile->userId == world.player.userId) continue;
    if (p.voiceSlot != 0 && !seated) seated = &p;
    if (p.voiceSlot == 0 && !listener) listener = &p;
  }
  ASSERT_TRUE(seated && listener);
  const int32_t slot = seated->voiceSlot;
  const uint32_t speakerVoice = VoicePanelsApp::VoiceRooms::VoiceIdOf(seated->profile->userId);
  const uint32_t listenerVoice = VoicePanelsApp::VoiceRooms::VoiceIdOf(listener->profile->userId);
  auto lit = [&] {
    std::vector<int32_t> slots;
    for (int32_t s = 1; s <= VoicePanelsApp::SpeakersRoomScreen::kSlotCount; ++s)
      if (view->slotSpeaking(s)) slots.push_back(s);
    return slots;
  };
  struct Case { std::vector<platform::VoiceSpeaker> heard; std::vector<int32_t> lit; };
  for (const Case& c : {Case{{{speakerVoice, 80}, {listenerVoice, 60}}, {slot}}, Case{{{speakerVoice, 0}}, {}}, Case{{{listenerVoice, 60}}, {}}}) {
    channel.ReportSpeaking(c.heard);
    Step(2);
    EXPECT_EQ(lit(), c.lit);
  }
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
              return e.key == "voice_audio_switch_click" && e.value == "enabled" && e.plc == "auto";
            }), 1);
}

// A player the viewer has blocked is not heard in the room's chat: neither the lines the room
// kept nor those that come while the room shows.
TEST_F(SpeakersRoomPanelsEndToEndTest, ABlockedPlayersLinesNeverReachTheChat) {
  auto* room = speakers.Find(3);
  ASSERT_TRUE(room && room->players.size() >= 2);
  const uint64_t blocked = room->players[0].userId;
  const uint64_t other = room->players[1].userId;
  ASSERT_NE(blocked, world.player.userId);
  world.player.profile["black_list"].push_back(blocked);
  InstallAndEnter(3);
  if (HasFatalFailure()) return;
  speakers.BotSays(socket, blocked, "A blocked line");
  speakers.BotSays(socket, other, "A heard line");
  auto has = [&](const std::string& text) {
    return std::any_of(view->lines().begin(), view->lines().end(), [&](const VoicePanelsApp::SpeakersChatLine& l) { return l.text == text; });
  };
  ASSERT_TRUE(StepUntil([&] { return has("A heard line"); }, 600));
  Step(10);
  EXPECT_FALSE(has("A blocked line"));
  for (const auto& line : view->lines()) EXPECT_NE(line.userId, blocked) << line.text;
}

// The sub-menu's clan search is counted from this room and opens the search; the room stays the
// player's.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheSubMenusClanSearchIsCountedFromTheRoomAndOpensTheSearch) {
  InstallAndEnter(3);
  if (HasFatalFailure()) return;
  Press("_subMenuButton");
  if (HasFatalFailure()) return;
  Press("_menuClanSearch");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(std::any_of(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
    return e.key == "clan_search_screen_click" && e.plc == "fromSpeakersRoom";
  }));
  EXPECT_FALSE(view->menuButtonsPanel()->sceneObject()->isActive()) << "the menu went";
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() != "SpeakersRoomScreen"; }, 900)) << "the search opens";
  EXPECT_TRUE(screen->controller()->roomState()->activeRoom()) << "the room stays the player's";
}

// The menu's card of a player: his points and, while he has a slot, the microphone; its report
// closes the menu and its gift shop and opens the report of that player. The viewer's own card
// has no report.
TEST_F(SpeakersRoomPanelsEndToEndTest, APlayersCardShowsHisPointsAndSlotAndItsReportOpensTheReport) {
  InstallAndEnter(3);
  if (HasFatalFailure()) return;
  const auto& room = *screen->controller()->roomState()->activeRoom();
  const VoicePanelsApp::Config::SpeakerPlayer* seated = nullptr;
  const VoicePanelsApp::Config::SpeakerPlayer* own = nullptr;
  for (const auto& p : room.players) {
    if (!p.profile) continue;
    if (p.profile->userId == world.player.userId) own = &p;
    else if (p.voiceSlot != 0 && !seated) seated = &p;
  }
  ASSERT_TRUE(seated && own);
  auto* menu = view->menuButtonsPanel();
  auto cardPart = [&](const char* name) { return engine::TemplateParts(menu->profilePanel()->sceneObject()).FindObject(name); };
  view->OnChatAvatarClicked(own->profile->userId);
  Step(2);
  ASSERT_TRUE(menu->profilePanel() && menu->profilePanel()->sceneObject()->isActive()) << "the own card";
  EXPECT_FALSE(cardPart("_complainButton")->isActive()) << "no report of oneself";
  menu->HideWithShop();
  const uint64_t seatedId = seated->profile->userId;
  const int32_t points = seated->voicePoint;
  view->OnChatAvatarClicked(seatedId);
  Step(2);
  ASSERT_TRUE(menu->profilePanel()->sceneObject()->isActive());
  auto* pointsText = cardPart("_userPoints")->FindComponent<engine::Text>();
  ASSERT_TRUE(pointsText);
  EXPECT_EQ(pointsText->text(), std::to_string(points));
  EXPECT_TRUE(cardPart("_micIcon")->isActive()) << "on a slot";
  ASSERT_TRUE(cardPart("_complainButton")->isActive());
  cardPart("_complainButton")->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "ComplainScreen"; }, 900)) << CurrentScreen();
  EXPECT_FALSE(menu->sceneObject()->isActive()) << "the menu went";
  EXPECT_FALSE(menu->shopType()) << "and its shop";
}

// Beside the chat the dating routes' banner shows where the routes have a location whose progress
// is open, and the pets' tile stays away; without the routes the pets' tile shows. Each leads to
// its screen, and the room stays the player's.
class SpeakersRoomBannersEndToEndTest : public SpeakersRoomPanelsEndToEndTest {
 protected:
  void EnterWith(bool routes) {
    sandbox::OptionsWorldSpec spec = world.options;
    if (!routes) spec.disabledModules.push_back("dating_routes");
    auto options = sandbox::MakeOptionsSnapshot(spec);
    if (routes) {
      dating = sandbox::DatingRoutesWorld::Generate(server.baseUrl(), world.player.userId);
      sandbox::PutDatingRoutesIntoOptions(options, dating);
      sandbox::InstallDatingRoutesRoutes(server, socket, dating);
    }
    sandbox::SetOptionsSnapshot(server, options);
    pets = sandbox::PetsWorld::Default(world.options.serverTime);
    sandbox::InstallPetsRoutes(server, socket, pets);
    InstallAndEnter(3);
  }
  sandbox::DatingRoutesWorld dating;
  sandbox::PetsWorld pets;
};

TEST_F(SpeakersRoomBannersEndToEndTest, WithTheRoutesOpenTheirBannerShowsInPlaceOfThePetsAndLeadsToTheRoutes) {
  EnterWith(true);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(view->datingRoutesButtonShown()) << "the routes' banner";
  EXPECT_FALSE(view->petsButtonShown()) << "the pets' tile makes way for the routes";
  auto* banner = Part("_datingRoutesRoomButton")->FindComponent<VoicePanelsApp::DatingRoutesRoomButton>();
  ASSERT_TRUE(banner);
  EXPECT_FALSE(banner->titleText().empty()) << "what the routes expect now";
  const int roomId = screen->controller()->roomState()->activeRoom()->roomId;
  Press("_datingRoutesRoomButton");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DatingRoutesScreen"; }, 900)) << CurrentScreen();
  ASSERT_TRUE(screen->controller()->roomState()->activeRoom());
  EXPECT_EQ(screen->controller()->roomState()->activeRoom()->roomId, roomId) << "the room stays the player's";
}

TEST_F(SpeakersRoomBannersEndToEndTest, WithoutTheRoutesThePetsTileShowsAndLeadsToThePets) {
  EnterWith(false);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(view->datingRoutesButtonShown());
  ASSERT_TRUE(view->petsButtonShown()) << "the pets' tile";
  Press("_petsLobbyButton");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen"; }, 900)) << CurrentScreen();
  EXPECT_TRUE(std::any_of(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
    return e.key == "pets_screen_click" && e.value == "my_location" && e.plc == "fromSpeakersRoom";
  }));
  EXPECT_TRUE(screen->controller()->roomState()->activeRoom()) << "the room stays the player's";
}

// The owner's menus are made anew at each showing from the button template, one button a kind in
// the set's order, each with the look its kind has in the template's table: a muted slot's mute
// and a locked slot's lock show their way back, with the other picture.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheOwnersMenusAreMadeFromTheTemplateWithTheLookOfEachKind) {
  auto* room = speakers.Find(3);
  room->ownerId = world.player.userId;
  room->players[0].slot = 0;
  room->slotList[1].isMuted = true;    // slot 2, Bot 3a's
  room->slotList[4].isBlocked = true;  // slot 5, empty
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  using B = VoicePanelsApp::SpeakersButtonType;
  struct Case {
    int slotId;
    std::vector<B> buttons;
    std::string muteSprite, muteTitle, lockSprite, lockTitle;
  };
  const Case cases[] = {
      {2, {B::Profile, B::Message, B::RoomKick, B::SlotLock, B::SlotMute, B::SlotFree, B::Mention}, "emoji:🔊", "Unmute", "emoji:🔒", "Lock slot"},
      {5, {B::SlotLock, B::SlotMute, B::SlotInvite}, "emoji:🔇", "Mute", "emoji:🔓", "Unlock slot"},
      {6, {B::SlotLock, B::SlotMute, B::SlotInvite}, "emoji:🔇", "Mute", "emoji:🔒", "Lock slot"},
  };
  auto* menu = view->menuButtonsPanel();
  auto* placeholder = engine::TemplateParts(menu->sceneObject()).FindObject("_menuButtonPlaceholder");
  ASSERT_TRUE(placeholder);
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slotId));
    screen->SlotPressedHandle(c.slotId);
    Step(2);
    EXPECT_EQ(menu->shownButtons(), c.buttons);
    std::vector<VoicePanelsApp::SpeakersButtonView*> made;
    placeholder->FindComponentsInChildren<VoicePanelsApp::SpeakersButtonView>(made, false);
    ASSERT_EQ(made.size(), c.buttons.size()) << "only this showing's buttons are left";
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->type(), c.buttons[i]) << i;
    auto* mute = menu->buttonView(B::SlotMute);
    auto* lock = menu->buttonView(B::SlotLock);
    ASSERT_TRUE(mute && lock && mute->icon() && mute->title() && lock->icon() && lock->title());
    EXPECT_EQ(mute->icon()->sprite(), c.muteSprite);
    EXPECT_EQ(mute->title()->text(), c.muteTitle);
    EXPECT_EQ(lock->icon()->sprite(), c.lockSprite);
    EXPECT_EQ(lock->title()->text(), c.lockTitle);
    EXPECT_EQ(engine::TemplateParts(menu->sceneObject()).Find<engine::Button>("_menuSlotMute"), mute->button()) << "named by its kind";
    EXPECT_TRUE(menu->GetButtonRect(B::SlotLock));
    EXPECT_FALSE(menu->GetButtonRect(B::Albums));
    EXPECT_FALSE(mute->timer()->sceneObject()->isActive()) << "no countdown without parameters";
    menu->HideWithShop();
    Step(2);
  }

  // The lock of the locked slot unlocks it, and the menu is gone before the server answers.
  screen->SlotPressedHandle(5);
  Step(2);
  menu->buttonView(B::SlotLock)->button()->Click();
  EXPECT_FALSE(menu->sceneObject()->isActive());
  ASSERT_TRUE(StepUntil([&] {
    const auto* slot = screen->controller()->roomState()->GetSlotById(5);
    return slot && !slot->isBlocked;
  }, 600));
}

// The sub-menu of a clan member: his clan with its emblem and no search. A button given an end
// counts down to it with the countdown picture of its kind; a kind without one shows no countdown,
// and an emblem from outside the content hosts is not fetched.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheSubMenusClanShowsItsEmblemAndAnOfferCountsDownToItsEnd) {
  world.player.profile["clan_id"] = 77;
  world.player.profile["clan_icon_id"] = 3;
  world.player.profile["clan_name"] = "Night Owls";
  // The sandbox's content server is this run's content host.
  const std::string base = server.baseUrl();  // "http://127.0.0.1:PORT/"
  setenv("VORL_CONTENT_HOSTS", base.substr(7, base.size() - 8).c_str(), 1);
  struct Unset {
    ~Unset() { unsetenv("VORL_CONTENT_HOSTS"); }
  } unset;
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  using B = VoicePanelsApp::SpeakersButtonType;
  auto* menu = view->menuButtonsPanel();
  Press("_subMenuButton");
  EXPECT_EQ(menu->shownButtons(), (std::vector<B>{B::Clans}));
  auto* clans = menu->buttonView(B::Clans);
  ASSERT_TRUE(clans && clans->remoteIcon() && clans->title());
  ASSERT_TRUE(VoicePanelsApp::GameConfig::instance()->clans);
  EXPECT_EQ(clans->remoteIcon()->url(), VoicePanelsApp::GameConfig::instance()->clans->GetClanEmblemUrl(3));
  EXPECT_TRUE(clans->remoteIcon()->sceneObject()->isActive());
  EXPECT_EQ(clans->title()->text(), "My clan");
  menu->HideWithShop();
  Step(2);

  const auto end = VoicePanelsApp::Widgets::TimerBase::Now().AddSeconds(3600);
  menu->Show(VoicePanelsApp::SpeakersUserPermissions::UserClicksOnSubmenuButtonPanel, nullptr, std::nullopt, nullptr,
             {{B::OffersBlock, true, end, ""}, {B::Albums, true, end, "http://elsewhere.example/emblem.png"}, {B::Clans, false}, {B::ClanSearch, false}});
  Step(2);
  EXPECT_EQ(menu->shownButtons(), (std::vector<B>{B::Albums, B::OffersBlock}));
  auto* offers = menu->buttonView(B::OffersBlock);
  ASSERT_TRUE(offers && offers->timer() && offers->timerIcon());
  EXPECT_TRUE(offers->timer()->sceneObject()->isActiveInTree());
  EXPECT_EQ(offers->timer()->endTime(), end);
  EXPECT_EQ(offers->timerIcon()->sprite(), "emoji:⏰");
  EXPECT_FALSE(offers->timer()->text()->text().empty());
  auto* albums = menu->buttonView(B::Albums);
  ASSERT_TRUE(albums);
  EXPECT_FALSE(albums->timer()->sceneObject()->isActive()) << "its kind has no countdown picture";
  EXPECT_FALSE(albums->remoteIcon()->sceneObject()->isActive()) << "not a content host's picture";
  menu->HideWithShop();
}

// Without the voice game a room entered from the lobby is left for the room list, and the step
// back from the list leads to the lobby, not into the room left.
TEST_F(SpeakersRoomPanelsEndToEndTest, LeavingARoomOpensTheRoomListAndBackSkipsTheRoomLeft) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  ASSERT_FALSE(initializer->game().voiceGameController->isEnabled());
  Press("_leaveButton");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomSelectionScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_EQ(server.RequestCount("api/speakersRoom/exitRoom"), 1);
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  Step(30);
  EXPECT_EQ(CurrentScreen(), "LobbyScreen");
}

// The room's sound switch over the chat: it shows with the room, its spinner goes once the
// channel has joined, and a switch by the player silences the room's channel and is counted.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheSoundSwitchShowsWithTheRoomAndSilencesItsChannel) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  auto& channel = platform::VoiceChannel::instance();
  ASSERT_TRUE(StepUntil([&] { return channel.state() == platform::VoiceChannelState::Connected; }, 300));
  Step(2);
  auto* panel = dynamic_cast<VoicePanelsApp::Room::VoicePanelView*>(view->voicePanel());
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->sceneObject()->isActiveInTree());
  EXPECT_FALSE(panel->isConnecting());
  auto switched = [&](const char* value) {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == "voice_audio_switch_click" && e.value == value && e.plc == "manual";
    });
  };
  auto* sound = engine::TemplateParts(panel->sceneObject()).Find<engine::Toggle>("_soundButton");
  ASSERT_TRUE(sound);
  sound->SetIsOn(!sound->isOn());
  Step(2);
  EXPECT_FALSE(panel->isSoundEnabled());
  EXPECT_FALSE(channel.soundEnabled()) << "the room goes quiet";
  EXPECT_EQ(switched("disabled"), 1);
  sound->SetIsOn(!sound->isOn());
  Step(2);
  EXPECT_TRUE(channel.soundEnabled());
  EXPECT_EQ(switched("enabled"), 1);
}

// The server's flirtation change of a player reaches his entry in the room where its profile has
// relationship data; another player's entry, and one without the data, stay as they were.
TEST_F(SpeakersRoomPanelsEndToEndTest, AFlirtationChangeReachesThePlayersEntryInTheRoom) {
  auto* room = speakers.Find(3);
  room->players[1].relationship = true;  // Bot 3a
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  auto entry = [&](uint64_t userId) { return screen->controller()->roomState()->GetPlayerByUserId(userId); };
  ASSERT_TRUE(entry(7031) && entry(7031)->profile->relationship);
  ASSERT_TRUE(entry(7032) && !entry(7032)->profile->relationship);
  const nlohmann::json flirtation = {{"canAdmire", true}, {"price", 30}, {"duration", 3600}};
  socket.Push("relationship.flirtationStateChanged", nlohmann::json{{"relationUserId", 7032}, {"flirtation", flirtation}}.dump());
  socket.Push("relationship.flirtationStateChanged", nlohmann::json{{"relationUserId", 7031}, {"flirtation", flirtation}}.dump());
  ASSERT_TRUE(StepUntil([&] { return entry(7031)->profile->relationship->flirtation != nullptr; }, 300));
  EXPECT_EQ(entry(7031)->profile->relationship->flirtation->price, 30);
  EXPECT_FALSE(entry(7031)->profile->relationship->loveHouse) << "an absent love house is stored as absent";
  EXPECT_FALSE(entry(7032)->profile->relationship) << "no relationship data to update";
  EXPECT_EQ(entry(9003)->profile->relationship, nullptr);
}

TEST_F(SpeakersRoomPanelsEndToEndTest, RichEntrancesPlayOverTheRoomForTheViewerAndForAGuestWhoWearsThem) {
  speakers.ownRichEffects = true;
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  engine::SceneObject* layer = view->richEffectsLayer();
  auto* effects = layer ? layer->FindComponent<Vorl::UI::RichEffects::RichEffectsRoomPlayer>() : nullptr;
  ASSERT_TRUE(effects && view->RichEffects()) << "the room lays its effects out and the app hands it the effects";
  ASSERT_TRUE(StepUntil([&] { return !effects->played.empty(); }, 600)) << "the viewer's own entrance plays";
  EXPECT_EQ(effects->played, (std::vector<std::string>{"RoomEnter_5"}));

  // A guest without effects comes in quietly; one who wears them is shown coming in.
  speakers.BotEnters(socket, 5190, "Plain", 0);
  sandbox::SpeakersRoomWorld::Player rich{5191, "Rada", 0, 0};
  rich.richEffects = true;
  speakers.Find(3)->players.push_back(rich);
  socket.Push("speakersRoom.userEnter", nlohmann::json{{"user", speakers.PlayerJson(rich)}}.dump());
  ASSERT_TRUE(StepUntil([&] { return effects->played.size() == 2; }, 900)) << "the guest's entrance plays";
  EXPECT_EQ(effects->played, (std::vector<std::string>{"RoomEnter_5", "RoomEnter_5"}));
  ASSERT_TRUE(screen->controller()->roomState()->GetPlayerByUserId(5190));

  // Back from the pets the room is shown as it stands: nobody's entrance plays again.
  screen->GoToPets();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  Step(60 * 6);
  EXPECT_EQ(effects->played.size(), 2u);
}

// A line taken back by the server goes from the chat: the first of that player with that text,
// and nothing of another player or another text.
TEST_F(SpeakersRoomPanelsEndToEndTest, ALineTheServerTakesBackGoesFromTheChat) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  const auto& room = *screen->controller()->roomState()->activeRoom();
  std::vector<uint64_t> bots;
  for (const auto& p : room.players)
    if (p.profile && p.profile->userId != world.player.userId) bots.push_back(p.profile->userId);
  ASSERT_GE(bots.size(), 2u);
  auto texts = [&] {
    std::vector<std::string> all;
    for (const auto& l : view->lines())
      if (l.userId == bots[0] || l.userId == bots[1]) all.push_back(std::to_string(l.userId == bots[0]) + l.text);
    return all;
  };
  const size_t before = texts().size();
  speakers.BotSays(socket, bots[0], "spam <b>");
  speakers.BotSays(socket, bots[1], "spam <b>");
  speakers.BotSays(socket, bots[0], "hello");
  speakers.BotSays(socket, bots[0], "spam <b>");
  ASSERT_TRUE(StepUntil([&] { return texts().size() == before + 4; }, 300));
  socket.Push("speakersRoom.deleteMessage", nlohmann::json{{"authorId", bots[0]}, {"text", "spam <b>"}}.dump());
  socket.Push("speakersRoom.deleteMessage", nlohmann::json{{"authorId", bots[0]}, {"text", "not said"}}.dump());
  ASSERT_TRUE(StepUntil([&] { return texts().size() == before + 3; }, 300));
  Step(10);
  const auto left = texts();
  EXPECT_EQ(std::vector<std::string>(left.end() - 3, left.end()), (std::vector<std::string>{"0spam <b>", "1hello", "1spam <b>"}));
  EXPECT_EQ(view->chatListCount(), static_cast<int>(view->lines().size())) << "the list and its rows part";
}

// A press on a guest's line opens its menu: the translation is asked for once however often it
// is pressed while on its way, and the row then shows it; a silent complaint takes the line from
// the chat at once and tells the player once the server took it, and nothing when it did not.
// The player's own line, in his own language, offers neither a translation nor a complaint, and a
// listener has no deletion.
TEST_F(SpeakersRoomPanelsEndToEndTest, ALinesMenuTranslatesItOnceAndReportsItSilently) {
  InstallProfiles();
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  server.SetHandler("api/translator/translate", [](const sandbox::ReceivedRequest& r) {
    return sandbox::Answer::Envelope({{"translation", "[" + r.Json().value("to", std::string()) + "] " + r.Json().value("text", std::string())},
                                      {"error", ""}});
  });
  const uint64_t guest = 9003;
  speakers.BotSays(socket, guest, "hola <b>todos</b>");
  speakers.BotSays(socket, guest, "spam spam");
  socket.Push("speakersRoom.chatNew", nlohmann::json{{"message", speakers.ChatLine(77777, "Ghost", "boo")}}.dump());
  socket.Push("speakersRoom.chatNew", nlohmann::json{{"message", speakers.ChatLine(world.player.userId, "Mira", "my own")}}.dump());
  ASSERT_TRUE(StepUntil([&] { return LineSaying("hola <b>todos</b>") && LineSaying("spam spam") && LineSaying("boo") && LineSaying("my own"); }, 300));

  view->OnChatLinePressed(*LineSaying("my own"));
  Step(2);
  EXPECT_EQ(MenuRows(), (std::vector<std::string>{"Cancel"})) << "the own line, in the player's language";
  MenuRow("Cancel")->OnClick();
  Step(2);
  EXPECT_EQ(view->chatLineMenuLine(), 0u);

  server.HoldAnswers("api/translator/translate");
  for (int press = 0; press < 2; ++press) {
    view->OnChatLinePressed(*LineSaying("hola <b>todos</b>"));
    Step(2);
    ASSERT_EQ(MenuRows(), (std::vector<std::string>{"Translate", "Complain", "Cancel"}));
    MenuRow("Translate")->OnClick();
    Step(5);
    EXPECT_FALSE(VoicePanelsApp::Chat::ChatPopupMenu::isShown());
  }
  ASSERT_TRUE(StepUntil([&] { return server.HeldCount("api/translator/translate") == 1; }, 300));
  Step(10);
  EXPECT_EQ(server.HeldCount("api/translator/translate"), 1) << "a second press asked again";
  const auto asked = server.LastRequest("api/translator/translate")->Json();
  EXPECT_EQ(asked.value("from", std::string()), "es");
  EXPECT_EQ(asked.value("to", std::string()), "en");
  server.StopHolding("api/translator/translate");
  ASSERT_TRUE(StepUntil([&] { return !LineSaying("hola <b>todos</b>")->translatedText.empty(); }, 300));
  EXPECT_EQ(LineSaying("hola <b>todos</b>")->translatedText, "[en] hola <b>todos</b>") << "shown as the server wrote it";
  EXPECT_EQ(LineSaying("hola <b>todos</b>")->text, "hola <b>todos</b>");
  EXPECT_EQ(server.RequestCount("api/translator/translate"), 1);
  view->OnChatLinePressed(*LineSaying("hola <b>todos</b>"));
  Step(2);
  EXPECT_EQ(MenuRows(), (std::vector<std::string>{"Complain", "Cancel"})) << "a translated line is not translated again";
  MenuRow("Cancel")->OnClick();
  Step(2);

  const std::string taken = "We will process your complaint as soon as possible.";
  view->OnChatLinePressed(*LineSaying("spam spam"));
  Step(2);
  MenuRow("Complain")->OnClick();
  EXPECT_EQ(LineSaying("spam spam"), nullptr) << "the reported line stays";
  EXPECT_EQ(view->chatListCount(), static_cast<int>(view->lines().size()));
  ASSERT_TRUE(StepUntil([&] { return Toasts(taken) == 1; }, 600)) << "the player was not told";
  ASSERT_EQ(profiles.complaints.size(), 1u);
  EXPECT_EQ(profiles.complaints[0]["userId"], guest);
  EXPECT_EQ(profiles.complaints[0]["reason"], "4");
  EXPECT_EQ(profiles.complaints[0]["comment"], "spam spam");

  // A complaint the server refuses (a player it does not know) tells nothing.
  view->OnChatLinePressed(*LineSaying("boo"));
  Step(2);
  MenuRow("Complain")->OnClick();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/user/complain") == 2; }, 300));
  Step(30);
  EXPECT_EQ(profiles.complaints.size(), 1u);
  EXPECT_LE(Toasts(taken), 1);
  EXPECT_EQ(server.RequestCount("api/speakersRoom/DeleteMessage"), 0);
}

// The owner's line menu also takes a guest's line back: the server is asked once however often
// the owner presses before it answered, and its push takes the line from the chat.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheOwnerTakesAGuestsLineBackThroughTheServerOnce) {
  auto* room = speakers.Find(3);
  room->ownerId = world.player.userId;
  room->players[0].slot = 0;
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  const uint64_t guest = 7100;
  speakers.BotSays(socket, guest, "rude");
  speakers.BotSays(socket, guest, "fine");
  ASSERT_TRUE(StepUntil([&] { return LineSaying("rude") && LineSaying("fine"); }, 300));
  // Two presses before the server has answered the first.
  const VoicePanelsApp::SpeakersChatLine rude = *LineSaying("rude");
  for (int press = 0; press < 2; ++press) {
    view->OnChatLinePressed(rude);
    ASSERT_EQ(MenuRows(), (std::vector<std::string>{"Translate", "Delete", "Complain", "Cancel"}));
    MenuRow("Delete")->OnClick();
    EXPECT_TRUE(LineSaying("rude")) << "the line waits for the server's word";
  }
  ASSERT_TRUE(StepUntil([&] { return LineSaying("rude") == nullptr; }, 300)) << "the server's push did not take it";
  Step(30);
  EXPECT_TRUE(LineSaying("fine"));
  EXPECT_EQ(view->chatListCount(), static_cast<int>(view->lines().size()));
  EXPECT_EQ(server.RequestCount("api/speakersRoom/DeleteMessage"), 1) << "a second press asked again";
  const auto asked = server.LastRequest("api/speakersRoom/DeleteMessage")->Json();
  EXPECT_EQ(asked.value("text", std::string()), "rude");
  EXPECT_EQ(asked.value("authorId", uint64_t{0}), guest);
}

// The room's opening is counted with the place it came from and its id; shown again (back from
// another screen) it is counted without either.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheRoomsShowingsAreCountedWithThePlaceAndTheRoomOnlyWhenItIsEntered) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  auto opened = [&] {
    std::vector<std::string> seen;
    for (const StatisticsLog::Entry& e : statistics->sent)
      if (e.key == "speakers_room_screen_open") seen.push_back(e.value + "|" + e.plc + "|" + e.reff);
    return seen;
  };
  EXPECT_EQ(opened(), (std::vector<std::string>{"not_favorite_room|test|3"}));
  screen->GoToPets();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_EQ(opened(), (std::vector<std::string>{"not_favorite_room|test|3", "not_favorite_room||0"}));
}

// The bar's league tile shows the player's own tour points and follows the server's changes of
// them, also after the room was hidden and shown again; it leads to the leagues.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheLeagueTileShowsTheOwnTourPointsAsTheServerChangesThem) {
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  auto* tile = engine::TemplateParts(view->sceneObject()).Find<VoicePanelsApp::SpeakerRoomLeagueStatPanel>("_leagueStatPanel");
  auto* value = engine::TemplateParts(view->sceneObject()).Find<engine::Text>("_valueText");
  ASSERT_TRUE(tile && value);
  const uint64_t own = initializer->game().playerStats->profile().tourPoints;
  EXPECT_EQ(tile->value(), static_cast<int64_t>(own));
  auto points = [&](uint64_t userId, uint64_t tour) {
    socket.Push("room.league_points", nlohmann::json{{"roomId", 0}, {"points", 10}, {"tour_points", tour}, {"userId", userId}}.dump());
  };
  points(world.player.userId, own + 250);
  ASSERT_TRUE(StepUntil([&] { return tile->value() == static_cast<int64_t>(own + 250); }, 300)) << tile->value();
  EXPECT_EQ(value->text(), std::to_string(own + 250));
  points(world.player.userId + 1, 99999);  // another player's
  Step(10);
  EXPECT_EQ(tile->value(), static_cast<int64_t>(own + 250));

  // Away and back: it follows once more, from the points of now.
  screen->GoToPets();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  points(world.player.userId, own + 400);
  Step(5);
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_EQ(tile->value(), static_cast<int64_t>(own + 400));
  points(world.player.userId, own + 500);
  ASSERT_TRUE(StepUntil([&] { return tile->value() == static_cast<int64_t>(own + 500); }, 300)) << tile->value();

  Press("_leagueStatPanel");
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LeaguesScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
}

// Entrances play one at a time: a guest who leaves before his turn is not shown coming in, while
// one who stays is.
TEST_F(SpeakersRoomPanelsEndToEndTest, AGuestWhoLeavesBeforeHisEntrancePlaysIsNotShownComingIn) {
  speakers.ownRichEffects = true;
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  engine::SceneObject* layer = view->richEffectsLayer();
  auto* effects = layer ? layer->FindComponent<Vorl::UI::RichEffects::RichEffectsRoomPlayer>() : nullptr;
  ASSERT_TRUE(effects);
  ASSERT_TRUE(StepUntil([&] { return !effects->played.empty(); }, 600)) << "the viewer's own entrance plays";
  auto richGuest = [&](uint64_t userId, const char* name) {
    sandbox::SpeakersRoomWorld::Player guest{userId, name, 0, 0};
    guest.richEffects = true;
    speakers.Find(3)->players.push_back(guest);
    socket.Push("speakersRoom.userEnter", nlohmann::json{{"user", speakers.PlayerJson(guest)}}.dump());
  };
  // While the viewer's entrance plays, two come in; the first leaves at once, the second stays.
  // Another part of the room (the player list, a menu) may still hold a leaver's profile.
  std::vector<std::shared_ptr<const Vorl::Profile>> held;
  auto leaves = [&](uint64_t userId) {
    const auto* player = screen->controller()->roomState()->GetPlayerByUserId(userId);
    ASSERT_TRUE(player && player->profile);
    held.push_back(player->profile);
    speakers.BotLeaves(socket, userId);
    ASSERT_TRUE(StepUntil([&] { return !screen->controller()->roomState()->GetPlayerByUserId(userId); }, 300));
  };
  richGuest(5191, "Rada");
  richGuest(5192, "Vera");
  ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->GetPlayerByUserId(5192) != nullptr; }, 300));
  ASSERT_NO_FATAL_FAILURE(leaves(5191));
  ASSERT_TRUE(StepUntil([&] { return effects->played.size() == 2; }, 900)) << "the staying guest's entrance plays";
  EXPECT_EQ(effects->queued(), 0u) << "the leaver's entrance waits behind it";
  // A third who waits behind a playing entrance and leaves goes from the queue at once.
  richGuest(5193, "Olga");
  ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->GetPlayerByUserId(5193) != nullptr; }, 300));
  ASSERT_TRUE(StepUntil([&] { return effects->queued() == 1; }, 120)) << "the third waits while the second plays";
  ASSERT_NO_FATAL_FAILURE(leaves(5193));
  EXPECT_EQ(effects->queued(), 0u) << "the leaver's waiting entrance stays queued";
  Step(60 * 12);
  EXPECT_EQ(effects->played.size(), 2u) << "a leaver's entrance played";
}

// The room's side panel: its feature buttons show as their data says (the sub-menu always, the
// roulette while it is on, the messages with the unread count a push raises), its messages button
// leads to the conversations and back, its sub-menu button opens the sub-menu and its roulette
// button the roulette over the room, which leaving closes.
TEST_F(SpeakersRoomPanelsEndToEndTest, TheSidePanelsButtonsFollowTheirDataAndLeadToTheSubMenuAndTheRoulette) {
  auto offers = std::make_shared<sandbox::OffersWorld>();
  sandbox::InstallOffersRoutes(server, socket, offers);
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  using Vorl::Widgets::ButtonTypes;
  Vorl::Widgets::RoomButtonPanel* panel = view->buttonPanel();
  ASSERT_TRUE(panel && screen->buttonPanelDataProvider() && screen->buttonPanelDataProvider()->bound());
  EXPECT_EQ(view->buttonPanelElementViews().size(), 8u) << "one view a feature of the panel's data";
  auto shown = [&](ButtonTypes type) {
    const auto& on = panel->activatedButtons();
    return std::any_of(on.begin(), on.end(), [&](const auto& b) { return b.type == type; });
  };
  auto tilePress = [&](const char* tile) {
    engine::SceneObject* object = engine::TemplateParts(panel->sceneObject()).FindObject(tile);
    auto* button = object ? engine::TemplateParts(object).Find<engine::Button>("_button") : nullptr;
    ASSERT_TRUE(button) << tile;
    button->Click();
    Step(2);
  };
  EXPECT_TRUE(shown(ButtonTypes::submenu));
  EXPECT_TRUE(shown(ButtonTypes::fruitRoulette)) << "the roulette is on in the world";
  EXPECT_TRUE(shown(ButtonTypes::eventContest)) << "the world's event contest runs";

  // A message pushed while the room shows raises the messages button's count.
  auto* counter = engine::TemplateParts(engine::TemplateParts(panel->sceneObject()).FindObject("messagesButton")).Find<engine::Text>("_counterText");
  ASSERT_TRUE(counter);
  socket.Push("messenger.receive_message", nlohmann::json{{"message", {{"unreaded_count", 1}}}}.dump());
  ASSERT_TRUE(StepUntil([&] { return counter->text() == "1" && counter->sceneObject()->isActiveInTree(); }, 300)) << counter->text();

  // The messages button leads to the conversations, counted from the room; back is the room.
  ASSERT_NO_FATAL_FAILURE(tilePress("messagesButton"));
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
              return e.key == "speakers_room_button_click" && e.value == "dialogs_button_chat" && e.plc == "3";
            }), 1);
  ASSERT_TRUE(uiManager->TryShowPreviousScreen());
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();

  ASSERT_NO_FATAL_FAILURE(tilePress("submenuButton"));
  EXPECT_TRUE(view->menuButtonsPanel()->sceneObject()->isActiveInTree()) << "the sub-menu";
  view->menuButtonsPanel()->Hide();

  ASSERT_NO_FATAL_FAILURE(tilePress("fruitRouletteButton"));
  ASSERT_TRUE(StepUntil([&] { return view->isFruitRouletteIsShowed(); }, 300)) << "the roulette opens over the room";
  EXPECT_EQ(std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
              return e.key == "fruit_roulette_screen_click" && e.value.empty() && e.plc == "fromSpeakersRoom";
            }), 1);
  auto* roulette = engine::Scene::FindFirstOfType<Vorl::FruitRoulettePanel>(false);
  ASSERT_TRUE(roulette);
  for (engine::SceneObject* o = roulette->sceneObject(); o != view->sceneObject(); o = o->parent())
    ASSERT_TRUE(o) << "the roulette's panel lives on the room's screen";

  // Off the room the roulette closes with it.
  screen->GoToPets();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_FALSE(roulette->isShowed);
}

// Other players' luck at the roulette reaches the room while it shows: a big win is a chat line
// that opens the roulette, a jackpot its news, whose play button opens the roulette where it is
// not showing yet. Back from the background a showing roulette joins its channel again; off the
// room nothing more is told there.
TEST_F(SpeakersRoomPanelsEndToEndTest, OthersRouletteWinsReachTheRoomAndAShowingRouletteJoinsAgainAfterAResume) {
  auto offers = std::make_shared<sandbox::OffersWorld>();
  sandbox::InstallOffersRoutes(server, socket, offers);
  ASSERT_NO_FATAL_FAILURE(InstallAndEnter(3));
  auto sandboxVerb = [&](const char* path) { server.HandlerFor(path)(sandbox::ReceivedRequest{}); };
  auto winLines = [&] {
    return std::count_if(view->lines().begin(), view->lines().end(), [](const auto& line) { return line.fruitRoulette; });
  };
  auto subscribes = [&] {
    int n = 0;
    for (const std::string& m : socket.received()) n += m.find("channel.subscribe") != std::string::npos && m.find("fruitRoulette") != std::string::npos;
    return n;
  };
  auto opened = [&](const std::string& val) {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == "fruit_roulette_screen_click" && e.value == val && e.plc == "fromSpeakersRoom";
    });
  };
  auto jackpotNews = [] { return engine::Scene::FindFirstOfType<VoicePanelsApp::FeatureDialogs::FruitRouletteJackpotWinDialogView>(false); };

  sandboxVerb("sandbox/roulette/big-win");
  ASSERT_TRUE(StepUntil([&] { return winLines() == 1; }, 300)) << "no win line";
  const VoicePanelsApp::SpeakersChatLine line = *std::find_if(view->lines().begin(), view->lines().end(), [](const auto& l) { return l.fruitRoulette; });
  EXPECT_EQ(line.author, "Lada");
  EXPECT_EQ(line.text, "Won 🪙 12 500");
  view->OnChatLinePressed(line);
  ASSERT_TRUE(StepUntil([&] { return view->isFruitRouletteIsShowed(); }, 300)) << "the line opens the roulette";
  EXPECT_EQ(opened("fromChat"), 1);

  // A jackpot while the roulette shows: its news has no play button.
  sandboxVerb("sandbox/roulette/jackpot-win");
  VoicePanelsApp::FeatureDialogs::FruitRouletteJackpotWinDialogView* news = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (news = jackpotNews()) != nullptr; }, 300)) << "no jackpot news";
  EXPECT_EQ(news->winnerName(), "Lada");
  EXPECT_FALSE(news->isPlayShown());
  ASSERT_TRUE(StepUntil([&] { return !jackpotNews(); }, 60 * 8)) << "the news stays past its time";

  // Back from the background the showing roulette subscribes once more, without a second panel.
  const int before = subscribes();
  engine::ApplicationState::NotifyPause(true);
  Step(5);
  engine::ApplicationState::NotifyPause(false);
  ASSERT_TRUE(StepUntil([&] { return subscribes() == before + 1; }, 300)) << "the roulette did not join again";
  EXPECT_EQ(opened(""), 1) << "a resume's connection counts without a place";
  EXPECT_TRUE(view->isFruitRouletteIsShowed());

  // With the roulette closed the news offers to play, and play opens it.
  engine::Scene::FindFirstOfType<VoicePanelsApp::FruitRoulettePanel>(false)->Hide();
  ASSERT_TRUE(StepUntil([&] { return !view->isFruitRouletteIsShowed(); }, 300));
  sandboxVerb("sandbox/roulette/jackpot-win");
  ASSERT_TRUE(StepUntil([&] { return (news = jackpotNews()) != nullptr; }, 300)) << "no jackpot news";
  ASSERT_TRUE(news->isPlayShown());
  news->OnPlayPressed();
  ASSERT_TRUE(StepUntil([&] { return view->isFruitRouletteIsShowed(); }, 300)) << "play did not open the roulette";
  EXPECT_EQ(opened("FruitRouletteJackpotWinDialog"), 1);

  // Off the room its watch ends: nothing more reaches it.
  screen->GoToPets();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PetsScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  const auto linesBefore = view->lines().size();
  sandboxVerb("sandbox/roulette/big-win");
  sandboxVerb("sandbox/roulette/jackpot-win");
  Step(60);
  EXPECT_EQ(view->lines().size(), linesBefore);
  EXPECT_FALSE(jackpotNews()) << "the room's news showed off the room";
}

}  // namespace
}  // namespace startup_test
