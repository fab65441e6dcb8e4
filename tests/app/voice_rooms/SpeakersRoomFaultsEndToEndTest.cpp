// What the running app does when the server refuses or loses a room under it: a mute the server
// refuses is taken back (the owner's on any slot, a speaker's on his own); coming back from the
// background loads the room afresh, and a room the server no longer gives is left (the server
// told once) for the lobby; a room change whose load fails leaves the old room without a second
// exit; showing the screen for another room changes rooms; a megabyte line with markup is shown
// as typed; a chat line the server refuses or loses is told of and stays in the field; slot
// presses are counted with whom they concern.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/IVoiceRoom.h"
#include "app/startup/StartupTestSupport.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/InGameNotificationSetting.h"
#include "notifications/NotificationCommands.h"
#include "notifications/NotificationProcessors.h"
#include "notifications/PopupsController.h"
#include "platform/VoiceChannel.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "ui/framework/Openers.h"
#include "ui/dialogs/common/ToastDialog.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

namespace FaultsApp = Vorl;

// The slot presses with their references, which the shared log leaves out.
struct SpeakersSlotPressLog : FaultsApp::IStatisticsChannel {
  struct Press {
    std::string value, plc, reff;
  };
  std::vector<Press> presses;
  void Send(const std::string& key, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    if (key == "speakers_room_button_click") presses.push_back({val, plc, reff});
  }
};

class SpeakersRoomFaultsEndToEndTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    FaultsApp::Statistic::AddChannel(slotPresses);
    sandbox::InstallLobbyRoutes(server);
    speakers = sandbox::SpeakersRoomWorld::Default();
    speakers.ownUserId = world.player.userId;
  }
  void Open(int roomId) {
    sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
    ShowRoom(roomId);
  }
  // The player owns the room in place of its owner, then opens it.
  void OpenOwnRoom(int roomId) {
    auto* room = speakers.Find(roomId);
    ASSERT_TRUE(room);
    std::erase_if(room->players, [&](const auto& p) { return p.userId == room->ownerId; });
    room->ownerId = world.player.userId;
    Open(roomId);
  }
  // The player sits on a slot of the room, then opens it.
  void OpenSeated(int roomId, int slot) {
    auto* room = speakers.Find(roomId);
    ASSERT_TRUE(room);
    room->players.push_back({world.player.userId, "Me", slot, 0});
    Open(roomId);
  }
  void ShowRoom(int roomId) {
    FaultsApp::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(FaultsApp::SpeakersRoomIdData{roomId, "test"}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible() && ActiveRoomId() == roomId; }, 900))
        << CurrentScreen();
    screen = dynamic_cast<FaultsApp::SpeakersRoomScreen*>(uiManager->currentScreen());
    ASSERT_TRUE(screen);
  }
  int ActiveRoomId() const {
    const auto& room = initializer->game().speakersRoomController->roomState()->activeRoom();
    return room ? room->roomId : 0;
  }
  const FaultsApp::Config::VoiceSlot* Slot(int slotId) const { return initializer->game().speakersRoomController->roomState()->GetSlotById(slotId); }
  void Resume() {
    engine::ApplicationState::NotifyPause(true);
    Step(5);
    engine::ApplicationState::NotifyPause(false);
  }
  void MuteRefusedThenStands(int slot) {
    const int before = server.RequestCount("api/speakersRoom/updateSlot");
    speakers.failing["updateSlot"] = 1;
    screen->MuteSlot(slot);
    EXPECT_TRUE(Slot(slot)->isMuted) << "shown at once";
    ASSERT_TRUE(StepUntil([&] { return !Slot(slot)->isMuted; }, 600)) << "taken back after the refusal";
    screen->MuteSlot(slot);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/speakersRoom/updateSlot") == before + 2; }, 600));
    Step(30);
    EXPECT_TRUE(Slot(slot)->isMuted);
    EXPECT_TRUE(speakers.Find(ActiveRoomId())->slotList[slot - 1].isMuted) << "the server holds it";
  }
  // The slot presses counted with this value and whom they concern (the place for a lock, the
  // reference for a mute).
  int SlotPresses(const std::string& value, const std::string& concerned) const {
    const auto& all = slotPresses->presses;
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const SpeakersSlotPressLog::Press& e) {
      return e.value == value &&
             (value == "slot_block_button_clicked" ? e.plc == concerned : e.plc == std::to_string(ActiveRoomId()) && e.reff == concerned);
    }));
  }
  std::shared_ptr<SpeakersSlotPressLog> slotPresses = std::make_shared<SpeakersSlotPressLog>();
  sandbox::SpeakersRoomWorld speakers;
  FaultsApp::SpeakersRoomScreen* screen = nullptr;
};

// The owner mutes a bot's slot, a speaker his own: a refusal takes the mark back, the next one
// stands and the server holds it.
TEST_F(SpeakersRoomFaultsEndToEndTest, TheOwnersMuteTheServerRefusesIsTakenBackAndTheNextStands) {
  OpenOwnRoom(1);
  if (HasFatalFailure()) return;
  MuteRefusedThenStands(2);
}

// The room lives on the server's clock: a guest comes, talks, takes the last slot, a speaker earns
// points and gives gifts, a guest invites the player elsewhere; a guest the owner banned is
// turned away at the door and the next guest comes instead.
TEST_F(SpeakersRoomFaultsEndToEndTest, TheRoomLivesOnItsClockAndABannedGuestStaysOut) {
  speakers.alive = true;
  speakers.lifeStep = 1;
  struct Clock {
    int hook;
    ~Clock() { engine::Engine::RemoveFrameHook(hook); }
  } clock{engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { speakers.Advance(engine::Time::deltaTime(), socket); })};
  OpenOwnRoom(1);
  if (HasFatalFailure()) return;
  auto* c = initializer->game().speakersRoomController.get();
  auto inRoom = [&](uint64_t id) { return c->roomState()->GetPlayerByUserId(id) != nullptr; };
  ASSERT_TRUE(StepUntil([&] { return inRoom(5150); }, 60 * 5)) << "a guest comes";
  c->KickFromRoomWithBan(5150);
  ASSERT_TRUE(StepUntil([&] { return !inRoom(5150); }, 600));
  const int points = c->roomState()->activeRoom()->points;
  auto* toasts = initializer->game().inGameNotificationController->settings();
  ASSERT_TRUE(toasts && toasts->notificationProcessorSpeakerInvite());
  auto& invoker = toasts->notificationProcessorSpeakerInvite()->commandsInvoker;
  auto* view = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view);
  bool bannedBack = false, invited = false;
  ASSERT_TRUE(StepUntil([&] {
    bannedBack = bannedBack || inRoom(5150);
    invited = invited || (invoker.model().room && invoker.model().room->roomId != 1);
    return speakers.doorRefusals >= 1 && inRoom(5190) && invited;
  }, 60 * 20)) << "turned away " << speakers.doorRefusals << ", invited " << invited;
  EXPECT_FALSE(bannedBack) << "the banned guest stays out";
  EXPECT_GT(c->roomState()->activeRoom()->points, points) << "a speaker earned points";
  EXPECT_TRUE(std::any_of(view->lines().begin(), view->lines().end(), [](const FaultsApp::SpeakersChatLine& l) { return l.text == "Good evening, everyone!"; }));
  EXPECT_TRUE(std::any_of(view->lines().begin(), view->lines().end(), [](const FaultsApp::SpeakersChatLine& l) {
    return l.text.find("gave gifts to every speaker") != std::string::npos;
  }));
  // Stilled, the room stands.
  speakers.alive = false;
  const auto players = c->roomState()->activeRoom()->players.size();
  Step(60 * 5);
  EXPECT_EQ(c->roomState()->activeRoom()->players.size(), players);
}

// The owner's lock and mute presses are counted with the slot's player, or "empty".
TEST_F(SpeakersRoomFaultsEndToEndTest, TheOwnersSlotPressesAreCountedWithTheSlotsPlayer) {
  OpenOwnRoom(1);
  if (HasFatalFailure()) return;
  screen->LockSlot(4);
  screen->LockSlot(2);
  screen->MuteSlot(2);
  screen->MuteSlot(5);
  EXPECT_EQ(SlotPresses("slot_block_button_clicked", "empty"), 1);
  EXPECT_EQ(SlotPresses("slot_block_button_clicked", "7011"), 1);
  EXPECT_EQ(SlotPresses("slot_mute_button_clicked", "7011"), 1);
  EXPECT_EQ(SlotPresses("slot_mute_button_clicked", "empty"), 1);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/speakersRoom/updateSlot") == 4; }, 600));
}

TEST_F(SpeakersRoomFaultsEndToEndTest, ASpeakersOwnMuteTheServerRefusesIsTakenBackAndTheNextStands) {
  OpenSeated(2, 3);
  if (HasFatalFailure()) return;
  MuteRefusedThenStands(3);
  EXPECT_EQ(SlotPresses("slot_mute_button_clicked", "unmuted"), 2) << "the own slot's state before each press";
  screen->MuteSlot(3);
  EXPECT_EQ(SlotPresses("slot_mute_button_clicked", "muted"), 1);
}

// The player joins the room's channel under his own id, so his muted microphone is his: his seat
// stays dark whatever the channel hears from it.
TEST_F(SpeakersRoomFaultsEndToEndTest, TheOwnSeatStaysDarkWhileTheOwnMicrophoneIsMuted) {
  OpenSeated(2, 3);
  if (HasFatalFailure()) return;
  auto& channel = platform::VoiceChannel::instance();
  ASSERT_TRUE(StepUntil([&] { return channel.state() == platform::VoiceChannelState::Connected; }, 300));
  EXPECT_EQ(channel.playerId(), FaultsApp::VoiceRooms::VoiceIdOf(world.player.userId)) << "joined under the own id";
  screen->MuteSlot(3);
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/speakersRoom/updateSlot") == 1; }, 600));
  Step(30);
  ASSERT_TRUE(Slot(3)->isMuted);
  auto* view = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view);
  channel.ReportSpeaking({{FaultsApp::VoiceRooms::VoiceIdOf(world.player.userId), 80}});
  Step(2);
  EXPECT_FALSE(view->slotSpeaking(3)) << "a muted microphone sends nothing";
}

// Back from the background the room loads afresh: what changed meanwhile shows.
TEST_F(SpeakersRoomFaultsEndToEndTest, ComingBackLoadsTheRoomAfresh) {
  Open(1);
  if (HasFatalFailure()) return;
  const int loads = server.RequestCount("api/speakersRoom/room");
  speakers.Find(1)->title = "Renamed while away";
  Resume();
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/speakersRoom/room") == loads + 1; }, 600));
  ASSERT_TRUE(StepUntil([&] { return initializer->game().speakersRoomController->roomState()->activeRoom()->title == "Renamed while away"; }, 600));
  auto* view = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view && view->topPanel());
  EXPECT_EQ(view->topPanel()->title(), "Renamed while away");
  EXPECT_EQ(CurrentScreen(), "SpeakersRoomScreen");
  EXPECT_EQ(speakers.exitRequests, 0);
}

// A reload the server refuses after a resume leaves the room (the server told once) for the lobby.
TEST_F(SpeakersRoomFaultsEndToEndTest, AFailedReloadAfterAResumeLeavesTheRoomForTheLobby) {
  Open(1);
  if (HasFatalFailure()) return;
  speakers.failing["room"] = 1;
  Resume();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  EXPECT_EQ(ActiveRoomId(), 0) << "no room left live behind the lobby";
  ASSERT_TRUE(StepUntil([&] { return speakers.exitRequests == 1; }, 600));
  EXPECT_EQ(speakers.currentRoomId, 0);
  Step(30);
  EXPECT_EQ(speakers.exitRequests, 1);
  // Another resume in the lobby reloads nothing.
  const int loads = server.RequestCount("api/speakersRoom/room");
  Resume();
  Step(30);
  EXPECT_EQ(server.RequestCount("api/speakersRoom/room"), loads);
}

// A room change whose load fails: the server has left the old room already, the app follows
// without a second exit and opens the lobby.
TEST_F(SpeakersRoomFaultsEndToEndTest, ARoomChangeWhoseLoadFailsLeavesTheOldRoomWithoutASecondExit) {
  // The server's popups count the rooms' rounds, the speakers room's by the pings.
  auto options = sandbox::MakeOptionsSnapshot(world.options);
  for (auto& module : options["modules"])
    if (module.value("type", std::string()) == "popups") module["parameters"]["startConfig"] = {{"enabled", true}};
  sandbox::SetOptionsSnapshot(server, options);
  Open(1);
  if (HasFatalFailure()) return;
  auto* popups = initializer->game().popupsController.get();
  auto pings = [&] {
    const auto methods = socket.receivedMethods();
    return std::count(methods.begin(), methods.end(), "ping.send");
  };
  const auto pingsInRoom = pings();
  ASSERT_TRUE(StepUntil([&] { return popups->roundCount() > 0 && pings() > pingsInRoom; }, 60 * 120)) << "the room's pings count rounds";
  FaultsApp::LocalizationData::instance().LoadStrings({{"ostrel_speakers_room_open_error", "La sala no se pudo abrir"}});
  speakers.failing["room"] = 1;
  screen->ChangeRoom(2);
  bool told = false;
  ASSERT_TRUE(StepUntil([&] {
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<FaultsApp::UI::Dialogs::ToastDialog*>(dialog))
        told = told || FaultsApp::UI::Dialogs::ToastDialog::TextOf(toast->parameter()) == "La sala no se pudo abrir";
    return told && CurrentScreen() == "LobbyScreen" && !LoadingVisible();
  }, 900)) << CurrentScreen() << (told ? "" : ": the player is not told in his language");
  EXPECT_EQ(ActiveRoomId(), 0);
  Step(30);
  EXPECT_EQ(speakers.exitRequests, 1) << "the change's exit only";
  EXPECT_EQ(speakers.currentRoomId, 0);
  // Out of the room its watch has ended: the lobby's pings count no rounds.
  const int rounds = popups->roundCount();
  const auto pingsInLobby = pings();
  ASSERT_TRUE(StepUntil([&] { return pings() >= pingsInLobby + 2; }, 60 * 240));
  Step(30);
  EXPECT_EQ(popups->roundCount(), rounds);
}

// Showing the screen for another room while the player's room is live behind another screen
// (a toast of room 2 pressed in a conversation opened from room 1) changes rooms; for the room
// the player is in it loads nothing.
TEST_F(SpeakersRoomFaultsEndToEndTest, ShowingTheScreenForAnotherRoomChangesRooms) {
  Open(1);
  if (HasFatalFailure()) return;
  const int loads = server.RequestCount("api/speakersRoom/room");
  auto* roomView = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(roomView && roomView->menuButtonsPanel());
  screen->SlotPressedHandle(2);
  auto* write = engine::TemplateParts(roomView->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuMessage");
  ASSERT_TRUE(write && write->sceneObject()->isActiveInTree());
  write->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PersonalDialogScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ASSERT_EQ(ActiveRoomId(), 1);
  ShowRoom(2);
  if (HasFatalFailure()) return;
  EXPECT_EQ(speakers.exitRequests, 1);
  EXPECT_EQ(speakers.currentRoomId, 2);
  EXPECT_EQ(server.RequestCount("api/speakersRoom/room"), loads + 1);
  EXPECT_EQ(screen->roomId(), 2);
  auto* room1 = speakers.Find(1);
  EXPECT_FALSE(std::any_of(room1->players.begin(), room1->players.end(), [&](const auto& p) { return p.userId == world.player.userId; }))
      << "the server let the player out of room 1";

  // Back to the conversation and the room 2 shown again: as it stands, nothing loaded.
  screen->SlotPressedHandle(2);
  auto* again = engine::TemplateParts(roomView->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuMessage");
  ASSERT_TRUE(again);
  again->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PersonalDialogScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  ShowRoom(2);
  if (HasFatalFailure()) return;
  Step(30);
  EXPECT_EQ(server.RequestCount("api/speakersRoom/room"), loads + 1) << "the room the player is in is shown as it stands";
  EXPECT_EQ(speakers.exitRequests, 1);
}

// The offer of a free slot comes 20 s into a showing: a screen gone before then gets none while it
// is away, and the next showing makes its own.
TEST_F(SpeakersRoomFaultsEndToEndTest, TheJoinSlotLineComesOnlyWhileTheScreenShows) {
  Open(1);
  if (HasFatalFailure()) return;
  auto* roomView = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(roomView && roomView->menuButtonsPanel());
  auto offers = [&] {
    return std::count_if(roomView->lines().begin(), roomView->lines().end(), [](const FaultsApp::SpeakersChatLine& l) { return l.joinSlot; });
  };
  screen->SlotPressedHandle(2);
  auto* write = engine::TemplateParts(roomView->menuButtonsPanel()->sceneObject()).Find<engine::Button>("_menuMessage");
  ASSERT_TRUE(write && write->sceneObject()->isActiveInTree());
  write->Click();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "PersonalDialogScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  Step(60 * 25);
  EXPECT_EQ(offers(), 0) << "no offer while the screen is away";
  ShowRoom(1);
  if (HasFatalFailure()) return;
  EXPECT_EQ(offers(), 0);
  ASSERT_TRUE(StepUntil([&] { return offers() == 1; }, 60 * 25)) << "the showing's own offer";
}

// An invitation into room 2 pressed while room 1's screen is open changes rooms.
TEST_F(SpeakersRoomFaultsEndToEndTest, AnInvitationPressedInTheRoomScreenChangesRooms) {
  Open(1);
  if (HasFatalFailure()) return;
  auto* toasts = initializer->game().inGameNotificationController->settings();
  ASSERT_TRUE(toasts && toasts->notificationProcessorSpeakerInvite());
  speakers.BotInvites(socket, 7011, "Bot 1a", 2);
  auto& invoker = toasts->notificationProcessorSpeakerInvite()->commandsInvoker;
  ASSERT_TRUE(StepUntil([&] { return invoker.model().room && invoker.model().room->roomId == 2; }, 600)) << "the invitation shows";
  invoker.Execute(FaultsApp::NotificationCommandTap<FaultsApp::NotificationModelSpeakerInvite>());
  ASSERT_TRUE(StepUntil([&] { return ActiveRoomId() == 2 && !LoadingVisible(); }, 900)) << ActiveRoomId();
  EXPECT_EQ(CurrentScreen(), "SpeakersRoomScreen");
  EXPECT_EQ(speakers.exitRequests, 1);
  EXPECT_EQ(speakers.currentRoomId, 2);
}

// A megabyte line with markup is shown as typed.
TEST_F(SpeakersRoomFaultsEndToEndTest, AMegabyteLineWithMarkupIsShownAsTyped) {
  Open(1);
  if (HasFatalFailure()) return;
  auto* view = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view);
  const std::string line = "<b>loud</b> & " + std::string(1 << 20, 'x');
  speakers.BotSays(socket, 7011, line);
  ASSERT_TRUE(StepUntil([&] { return !view->lines().empty() && view->lines().back().text == line; }, 600));
  EXPECT_EQ(CurrentScreen(), "SpeakersRoomScreen");
}

// Another player's sticker and previewed picture show in the chat with their pictures; a picture
// without its preview does not.
TEST_F(SpeakersRoomFaultsEndToEndTest, OthersStickersAndPreviewedPicturesShowInTheChat) {
  Open(1);
  if (HasFatalFailure()) return;
  auto* view = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view);
  const nlohmann::json user = {{"userId", 7011}, {"firstName", "Bot 1a"}};
  const std::string preview = server.baseUrl() + "content/image/pic_1.png";
  auto push = [&](const nlohmann::json& line) { socket.Push("speakersRoom.chatNew", nlohmann::json{{"message", line}}.dump()); };
  push({{"id", "p1"}, {"type", "ChatStickerMessage"}, {"stickerId", 3}, {"user", user}});
  push({{"id", "p2"}, {"type", "ChatImageMessage"}, {"attachment", {{"image", {{"urlPreview", ""}, {"urlFull", preview}}}}}, {"user", user}});
  push({{"id", "p3"}, {"type", "ChatImageMessage"}, {"attachment", {{"image", {{"urlPreview", preview}, {"urlFull", preview}}}}}, {"user", user}});
  auto pictures = [&] {
    std::vector<std::string> urls;
    for (const auto& l : view->lines())
      if (!l.pictureUrl.empty()) urls.push_back(l.pictureUrl);
    return urls;
  };
  ASSERT_TRUE(StepUntil([&] { return pictures().size() == 2; }, 600));
  Step(30);
  const auto urls = pictures();
  ASSERT_EQ(urls.size(), 2u) << "the picture without a preview is not shown";
  EXPECT_NE(urls[0].find("stickers/"), std::string::npos) << urls[0];
  EXPECT_NE(urls[0].find("3"), std::string::npos) << urls[0];
  EXPECT_EQ(urls[1], preview);
  EXPECT_EQ(view->lines().back().author, "Bot 1a");
  // The rows show them.
  std::vector<FaultsApp::SpeakersChatLineItem*> rows;
  view->sceneObject()->FindComponentsInChildren(rows, false);
  int shown = 0;
  for (auto* row : rows)
    if (!row->data().pictureUrl.empty())
      if (auto* picture = engine::TemplateParts(row->sceneObject()).FindObject("_picture"); picture && picture->isActive()) ++shown;
  EXPECT_EQ(shown, 2);
}

// A line the server answers "no" to, then one whose request fails: each is sent once for its
// press, counted under the server's reason or none, the second told by a toast, and the line
// stays in the field for another try; the next press sends it and empties the field.
TEST_F(SpeakersRoomFaultsEndToEndTest, AChatLineTheServerRefusesOrLosesIsToldOfAndStaysInTheField) {
  Open(1);
  if (HasFatalFailure()) return;
  auto* view = dynamic_cast<FaultsApp::SpeakersRoomScreenView*>(screen->view());
  ASSERT_TRUE(view);
  auto* input = engine::TemplateParts(view->sceneObject()).Find<engine::InputField>("_messageInput");
  auto* send = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_sendButton");
  ASSERT_TRUE(input && send);
  auto errSends = [&](const std::string& plc) {
    return std::count_if(statistics->sent.begin(), statistics->sent.end(), [&](const StatisticsLog::Entry& e) {
      return e.key == "messageErrSend" && e.value == "speakers_chat_room" && e.plc == plc;
    });
  };
  auto toasts = [&] {
    int n = 0;
    for (auto* dialog : uiManager->visibleDialogs())
      if (auto* toast = dynamic_cast<FaultsApp::UI::Dialogs::ToastDialog*>(dialog))
        n += FaultsApp::UI::Dialogs::ToastDialog::TextOf(toast->parameter()) == "Message could not be sent";
    return n;
  };
  // Two presses, then the answer's outcome: exactly one request went.
  auto pressAndWait = [&](int requests, const std::function<bool()>& outcome) {
    ASSERT_TRUE(StepUntil([&] { return !view->isChatLocked(); }, 60 * 5));
    send->Click();
    send->Click();
    ASSERT_TRUE(StepUntil(outcome, 900)) << "after request " << requests;
    Step(10);
    EXPECT_EQ(server.RequestCount("api/speakersRoom/chatSend"), requests) << "one request a press";
  };
  // The own lines of these words in the chat, and how many of them are marked as not gone.
  auto ownLines = [&](const std::string& text, bool failed) {
    return std::count_if(view->lines().begin(), view->lines().end(), [&](const FaultsApp::SpeakersChatLine& l) {
      return l.text == text && l.userId == world.player.userId && l.failed == failed;
    });
  };
  speakers.chatRefusals.push_back("muted_by_owner");
  input->SetText("Hello room");
  send->Click();
  EXPECT_EQ(ownLines("Hello room", false), 1) << "the line shows before the answer";
  send->Click();
  ASSERT_TRUE(StepUntil([&] { return errSends("muted_by_owner") == 1; }, 900));
  Step(10);
  EXPECT_EQ(server.RequestCount("api/speakersRoom/chatSend"), 1) << "one request a press";
  EXPECT_EQ(input->text(), "Hello room") << "the line is not lost";
  EXPECT_TRUE(speakers.chatSent.empty());
  EXPECT_EQ(ownLines("Hello room", true), 1) << "the refused line is marked";

  speakers.failing["chatSend"] = 1;
  pressAndWait(2, [&] { return errSends("") == 1 && toasts() == 1; });
  if (HasFatalFailure()) return;
  EXPECT_EQ(input->text(), "Hello room");
  EXPECT_EQ(ownLines("Hello room", true), 2) << "the lost line is marked";

  pressAndWait(3, [&] { return input->text().empty(); });
  if (HasFatalFailure()) return;
  ASSERT_EQ(speakers.chatSent.size(), 1u);
  EXPECT_EQ(speakers.chatSent[0].value("message", std::string()), "Hello room");
  EXPECT_EQ(errSends("muted_by_owner") + errSends(""), 2);
  Step(60);
  EXPECT_EQ(ownLines("Hello room", false), 1) << "the line that went shows once, its copy in its place";
  EXPECT_EQ(ownLines("Hello room", true), 2);

  // A line whose copy never comes shows once too; the same words later are a line of their own.
  speakers.copiesLost = 1;
  input->SetText("Still here");
  pressAndWait(4, [&] { return input->text().empty(); });
  if (HasFatalFailure()) return;
  Step(60 * 12);
  EXPECT_EQ(ownLines("Still here", false), 1);
  input->SetText("Still here");
  pressAndWait(5, [&] { return input->text().empty(); });
  if (HasFatalFailure()) return;
  Step(60);
  EXPECT_EQ(ownLines("Still here", false), 2);
}

}  // namespace
}  // namespace startup_test
