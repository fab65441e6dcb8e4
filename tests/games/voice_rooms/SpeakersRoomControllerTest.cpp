// The speakers rooms against the sandbox on real sockets: loading a room joins its voice channel
// through the stand-in channel, a slot is taken through the server's "slotUse", a line comes back
// as its echo, a refused favourite is taken back, and leaving (by the player, by the server's
// removal, at logout) ends room and channel once.
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "dialogs/social/JoinFriendDialog.h"
#include "core/utils/common/SystemInfoEx.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/player/JoinFriendElementWidget.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "net/records/Profile.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "platform/VoiceChannel.h"
#include "social/messages/MicrophonePermissionProvider.h"
#include "room/game/RoomSandboxSupport.h"
#include "sandbox/SpeakersRoomRoutes.h"

namespace voice_rooms_test {
namespace {

using namespace Vorl;
using room_test::kMe;

// The toasts asked for and the watcher's starts and stops, in order ("invite 3 from 77", "start").
struct SpeakersNoticesLog : ISpeakersRoomToasts, ISpeakersRoomWatch {
  // One log for both interfaces, so a test can compare toasts and watcher calls in the order they
  // came.
  std::vector<std::string> lines;
  // The sender tells the two toasts apart: with one the line reads "invite 3 Room 3 from 77", with
  // null it reads "owner 5 Room 5". A null room is written as id 0 with an empty title.
  void CreateSpeakersRoomToast(std::shared_ptr<Profile> sender, std::shared_ptr<Config::SpeakersRoomShort> room) override {
    const std::string where = std::to_string(room ? room->roomId : 0) + " " + (room ? room->title : "");
    lines.push_back(sender ? "invite " + where + " from " + std::to_string(sender->userId) : "owner " + where);
  }
  void ShowVoiceGameGlobalGift(const std::vector<Network::Events::VoiceGameGlobalGiftNotify>* notifies) override {
    lines.push_back("gifts " + std::to_string(notifies ? notifies->size() : 0));
  }
  void StartSpeakersRoomWatch() override { lines.push_back("start"); }
  void StopSpeakersRoomWatch() override { lines.push_back("stop"); }
};

struct SpeakersStatisticLines : IStatisticsChannel {
  std::vector<std::string> lines;
  // The number argument is left out of the line. An empty value leaves two bars side by side:
  // "speakers_room_invite_notification||3|77" has no value, place 3 and referrer field 77.
  void Send(const std::string& keyName, int, const std::string& val, const std::string& plc, const std::string& reff) override {
    lines.push_back(keyName + "|" + val + "|" + plc + "|" + reff);
  }
};

// Fixture with both ends of the connection: world is the sandbox server's state, while voice and
// speakers are the client under test. A test acts on one end and steps the engine with Until until
// the other has followed, since requests and pushes travel over sockets and nothing arrives within
// the call itself.
class SpeakersRoomControllerTest : public room_test::RoomSandboxTest {
 protected:
  void SetUp() override {
    RoomSandboxTest::SetUp();
    platform::VoiceChannel::ResetForTests();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({{"speakers_room", true, {R"({"chatMessageDelay":2})"}}});
    world = sandbox::SpeakersRoomWorld::Default();
    world.ownUserId = kMe;
    // The routes work on the fixture's own world, which lets tests set failures in it and read its
    // rooms and refusals afterwards. The own user id is set first so that the server side knows
    // which player is signed in.
    sandbox::InstallSpeakersRoomRoutes(server, socket, world);
    // A desktop's permission: granted at once; the join goes under the signed-in player's id.
    voice.SetupDependencies(&permission, playerStats);
    voice.Initialize();
    // The log is passed twice, once as the toasts and once as the watcher.
    speakers.SetupDependencies(backend, &voice, playerStats, nullptr, &notices, &notices);
    // Read through the fixture at each call, so a test can move the player to another screen after
    // Initialize by assigning screen.
    speakers.currentScreenName = [this] { return screen; };
    speakers.Initialize();
    // Registered once per test, so a line that shows up twice in lines was delivered twice by the
    // controller.
    speakers.roomState()->onChatMessageReceived.AddListener([this](const ChatMessageData& m) { lines.push_back(m.json.text); });
  }
  void TearDown() override {
    // The controller was given a pointer to voice, so it leaves its room before voice is disposed.
    speakers.ClearForLogout();
    voice.Dispose();
    platform::VoiceChannel::ResetForTests();
    Config::ModulesConfig::instance().DisableModules({"speakers_room"});
    RoomSandboxTest::TearDown();
  }
  VoiceRooms::SpeakersRoomState& state() { return *speakers.roomState(); }
  SpeakersNoticesLog notices;
  int Requests(const std::string& path) const { return server.RequestCount(path); }
  // Loads the room and then joins its voice channel as a separate step, returning once the channel
  // is connected. The ASSERTs end only this helper: after a failure here the calling test still
  // runs on.
  void Enter(int roomId) {
    auto loaded = Run([&](auto s) { return speakers.LoadRoom(s, roomId); });
    ASSERT_TRUE(loaded->isSuccess());
    ASSERT_NE(state().activeRoom(), nullptr);
    state().TryConnectVoice();
    ASSERT_TRUE(Until([&] { return voice.IsConnected(); }));
  }

  GameConfig* config = nullptr;
  sandbox::SpeakersRoomWorld world;
  MicrophonePermissionProvider permission{std::make_unique<StubMicrophonePermission>()};
  VoiceRooms::VoiceChannelRoom voice;
  // Declared after notices, permission and voice, whose addresses were handed out in SetUp.
  // Members are destroyed in reverse order, so the controller goes before the objects it points
  // to.
  SpeakersRoomController speakers;
  std::string screen = "SpeakersRoomScreen";
  std::vector<std::string> lines;
};

TEST_F(SpeakersRoomControllerTest, ARoomJoinsItsChannelASlotMakesTheOwnPlayerSpeakAndALineComesBack) {
  Enter(4);
  EXPECT_EQ(platform::VoiceChannel::instance().channelName(), "speakers-4");
  EXPECT_EQ(voice.role(), VoiceRooms::UserRoleType::Audience);
  EXPECT_FALSE(platform::VoiceChannel::instance().micEnabled()) << "a listener sends nothing";
  EXPECT_EQ(state().activeRoom()->players.size(), 4u);

  speakers.SetSpeaker(kMe, 3);
  // SetSpeaker only asks; the slot changes in the room state when the server has agreed. The voice
  // role follows from that slot, from Audience to Broadcaster.
  ASSERT_TRUE(Until([&] { return state().GetPlayerByUserId(kMe)->voiceSlot == 3; }));
  EXPECT_EQ(voice.role(), VoiceRooms::UserRoleType::Broadcaster);
  EXPECT_TRUE(platform::VoiceChannel::instance().micEnabled());

  // A taken slot is refused by the server and changes nothing here.
  speakers.SetSpeaker(kMe, 2);
  // The wait is on the server's list of refusals, because the client's slot is expected to stay at
  // 3 and offers nothing to wait for.
  ASSERT_TRUE(Until([&] { return world.refusals.size() == 1; }));
  EXPECT_EQ(state().GetPlayerByUserId(kMe)->voiceSlot, 3);

  SendChatParameters line;
  line.message = "<b>hello</b> & welcome";
  auto sent = Run([&](auto s) { return speakers.ChatSend(s, line); });
  EXPECT_TRUE(sent->isSuccess());
  // The success of ChatSend does not put the line in the chat; the echo comes as a push of its own
  // and needs its own wait.
  ASSERT_TRUE(Until([&] { return lines.size() == 1; }));
  EXPECT_NE(lines[0].find("<b>hello</b> & welcome"), std::string::npos) << "the text travels as typed";

  // Bots come, speak and go through the room's pushes.
  world.BotEnters(socket, 555, "Zoe");
  world.BotTakesSlot(socket, 555, 5);
  world.BotEarns(socket, 555, 7);
  // The points are the last of the three pushes, so once they have reached the top list, the entry
  // and the slot sent before them have been handled too, and the slot check below needs no wait.
  ASSERT_TRUE(Until([&] { return state().activeRoom()->top.size() == 3; }));
  EXPECT_EQ(state().activeRoom()->top.back().voicePoint, 7);
  EXPECT_EQ(state().GetPlayerByUserId(555)->voiceSlot, 5);
  world.BotLeaves(socket, 555);
  ASSERT_TRUE(Until([&] { return !state().GetPlayerByUserId(555); }));
  // Another player's leaving must not make this client send an exit request.
  EXPECT_EQ(Requests("api/speakersRoom/exitRoom"), 0);
}

TEST_F(SpeakersRoomControllerTest, OnASystemBelowTheVoiceChannelsMinimumASlotNeverOpensTheMicrophone) {
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 4.4 / API-19 (KTU84P)");
  // Reset after the system string is replaced and before the room is entered, so that what
  // SystemInfoEx reports comes from the new string.
  Utils::SystemInfoEx::ResetForTests();
  Enter(4);
  speakers.SetSpeaker(kMe, 3);
  ASSERT_TRUE(Until([&] { return state().GetPlayerByUserId(kMe)->voiceSlot == 3; }));
  // The server grants the slot as usual, and only the voice side holds back. A few more frames
  // give a late role change the chance to show, which the slot's arrival alone would not.
  engine::Engine::Step(5, 1.0f / 60);
  EXPECT_EQ(voice.role(), VoiceRooms::UserRoleType::Audience);
  EXPECT_FALSE(platform::VoiceChannel::instance().micEnabled());
  // Both overrides are static and would outlast the fixture, so they are undone here.
  engine::DeviceInfo::ResetForTests();
  Utils::SystemInfoEx::ResetForTests();
}

TEST_F(SpeakersRoomControllerTest, ANewRoomIsPaidByTheServerOnceAndItsOwnerEditsIt) {
  sandbox::Answer::SetStatusMoney(150);
  std::vector<Network::SpeakersRoomEditResponse> answers;
  auto keep = [&](const Network::SpeakersRoomEditResponse& a) { answers.push_back(a); };
  // The last argument is the room id: 0 asks for a new room, while the later calls pass an
  // existing id to edit that room.
  CreateEditSpeakersRoomData create("My <b>room</b>", "Songs & talks", "", {1, 3}, 0);
  // A double press sends one paid creation.
  speakers.CreateEditRoom(create, keep);
  // Sent with no frame in between, while the first request is still unanswered. It is dropped
  // without an answer of its own, which is why answers stays at one.
  speakers.CreateEditRoom(create, keep);
  ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
  // Time for a wrong second answer to arrive; checking right after the first would pass too early.
  engine::Engine::Step(20, 1.0f / 60);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(Requests("api/speakersRoom/editRoom"), 1);
  ASSERT_TRUE(answers[0].success && answers[0].room);
  const int32_t mine = answers[0].room->roomId;
  EXPECT_EQ(answers[0].room->title, "My <b>room</b>") << "as typed";
  EXPECT_EQ(answers[0].room->hashTags, (std::vector<int32_t>{1, 3}));
  // A room costs 100: 150 less 100 leaves 50, which is 50 short of the next one.
  EXPECT_EQ(playerStats->money().value(), 50u) << "the balance shown is the server's";

  // Fifty coins short of a second room: refused by the server, nothing taken.
  speakers.CreateEditRoom(create, keep);
  ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
  EXPECT_FALSE(answers[1].success);
  EXPECT_EQ(answers[1].error, "not_enough_money");
  EXPECT_EQ(playerStats->money().value(), 50u);

  // The icon, then the owner's edit; a title the moderation refuses changes nothing.
  std::vector<Network::SpeakersRoomAddIconResponse> icons;
  speakers.AddIcon(Network::FileVorl("icon.png", {0x89, 'P', 'N', 'G'}), [&](const auto& a) { icons.push_back(a); });
  speakers.AddIcon(Network::FileVorl("empty.png", {}), [&](const auto& a) { icons.push_back(a); });
  ASSERT_TRUE(Until([&] { return icons.size() == 2; }));
  // Two uploads are under way at once and may be answered in either order, so the answers are told
  // apart by their error code and not by position.
  const auto& loaded = icons[0].errorCode.empty() ? icons[0] : icons[1];
  const auto& rejected = icons[0].errorCode.empty() ? icons[1] : icons[0];
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // address begins with the icon host.
  EXPECT_EQ(loaded.url.rfind(world.iconHost, 0), 0u);
  EXPECT_EQ(rejected.errorCode, "rejected");
  speakers.CreateEditRoom(CreateEditSpeakersRoomData("badword", "x", loaded.url, {}, mine), keep);
  ASSERT_TRUE(Until([&] { return answers.size() == 3; }));
  EXPECT_EQ(answers[2].error, "moderation_name_error");
  EXPECT_EQ(world.rooms[mine].title, "My <b>room</b>");
  speakers.CreateEditRoom(CreateEditSpeakersRoomData("Evening", "Songs", loaded.url, {2}, mine), keep);
  ASSERT_TRUE(Until([&] { return answers.size() == 4; }));
  ASSERT_TRUE(answers[3].success && answers[3].room);
  EXPECT_EQ(answers[3].room->iconUrl, loaded.url);
  EXPECT_EQ(world.rooms[mine].title, "Evening");
  EXPECT_EQ(playerStats->money().value(), 50u) << "an edit is free";

  // Another owner's room is refused outright.
  std::string failure;
  // This refusal arrives through the failure callback, whereas the missing money and the refused
  // title came as answers carrying an error.
  speakers.CreateEditRoom(CreateEditSpeakersRoomData("Mine now", "x", "", {}, 3), keep, [&](const std::string& e) { failure = e; });
  ASSERT_TRUE(Until([&] { return !failure.empty(); }));
  EXPECT_EQ(world.rooms[3].title, "Room 3");
  // A failed request has to end the editing state just as an answer does.
  EXPECT_FALSE(speakers.isEditingRoom());
  sandbox::Answer::SetStatusMoney(sandbox::Answer::kStartMoney);
}

TEST_F(SpeakersRoomControllerTest, InitializingTwiceListensOnceAndTheModuleOffListensToNothing) {
  // SetUp has already initialized the controller, so this is the second call. Listening twice
  // would turn the two lines below into four.
  speakers.Initialize();
  Enter(2);
  world.BotSays(socket, 7021, "one");
  world.BotSays(socket, 7021, "two");
  // At least two, not exactly two: doubled lines could jump past an exact count. The frames after
  // it let any extra ones in before the exact check.
  ASSERT_TRUE(Until([&] { return lines.size() >= 2; }));
  engine::Engine::Step(30, 1.0f / 60);
  EXPECT_EQ(lines.size(), 2u);
  Config::ModulesConfig::instance().DisableModules({"speakers_room"});
  // With the module off, Initialize also drops the listening set up earlier, although the room is
  // still active; the third line is therefore not received.
  speakers.Initialize();
  EXPECT_FALSE(speakers.listening());
  world.BotSays(socket, 7021, "three");
  engine::Engine::Step(60, 1.0f / 60);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(SpeakersRoomControllerTest, ARefusedFavouriteIsTakenBackAndAnAcceptedOneStays) {
  Enter(5);
  // One failure only: the first request is refused and the second, sent the same way, is accepted.
  world.failing["setFavorite"] = 1;
  auto refused = Run([&](auto s) { return speakers.SetFavorite(s); });
  EXPECT_TRUE(refused->isFailed());
  EXPECT_FALSE(state().activeRoom()->isFavorite);
  auto accepted = Run([&](auto s) { return speakers.SetFavorite(s); });
  EXPECT_TRUE(accepted->isSuccess());
  EXPECT_TRUE(state().activeRoom()->isFavorite);
  // The server's own record is checked as well, since the client's flag alone would not prove that
  // the request was accepted.
  EXPECT_TRUE(world.rooms[5].isFavorite);
}

TEST_F(SpeakersRoomControllerTest, TheOwnRemovalOnAnotherScreenLeavesRoomAndChannelWithOneExitRequest) {
  Enter(6);
  screen = "LobbyScreen";
  // The push names the signed-in player, so to the client it is its own removal from the room.
  world.BotLeaves(socket, kMe);
  ASSERT_TRUE(Until([&] { return state().activeRoom() == nullptr; }));
  // Waited for separately, because the room is cleared on the client while the exit request still
  // has to reach the server.
  ASSERT_TRUE(Until([&] { return Requests("api/speakersRoom/exitRoom") == 1; }));
  EXPECT_EQ(platform::VoiceChannel::instance().state(), platform::VoiceChannelState::Disconnected);
  // Nothing is left to leave: no second request.
  speakers.ExitRoom();
  // About a second of frames, enough for a wrong second request to be counted.
  engine::Engine::Step(60, 1.0f / 60);
  EXPECT_EQ(Requests("api/speakersRoom/exitRoom"), 1);
}

TEST_F(SpeakersRoomControllerTest, LogoutLeavesTheRoomAndTheChannelAndAStaleListAnswerIsDropped) {
  Enter(7);
  auto list = std::make_shared<Merovint::Utils::ProgressState>();
  // Started but not awaited, so the logout on the next line falls while the list request is still
  // running.
  auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(speakers.GetRoomList(list));
  speakers.ClearForLogout();
  // The coroutine has to finish even though its answer is dropped. Checking the list only after
  // that makes sure the late answer has had its chance to fill it.
  ASSERT_TRUE(Until([&] { return !h.IsRunning(); }));
  EXPECT_TRUE(speakers.roomList().empty()) << "the last account's list answer reaches nobody";
  EXPECT_EQ(state().activeRoom(), nullptr);
  EXPECT_EQ(platform::VoiceChannel::instance().state(), platform::VoiceChannelState::Disconnected);
  EXPECT_FALSE(speakers.listening());

  // The controller can be used again after a logout, and the full list below shows that only the
  // request from before it was dropped.
  speakers.Initialize();
  auto fresh = Run([&](auto s) { return speakers.GetRoomList(s); });
  EXPECT_TRUE(fresh->isSuccess());
  EXPECT_EQ(speakers.roomList().size(), 12u);
}

// An invitation and an owner's entry arrive wherever the player is: each becomes its toast, and
// only the invitation is counted, with its room and its sender. Leaving a room stops the popups'
// watcher, once.
TEST_F(SpeakersRoomControllerTest, InvitationsAndOwnersEntriesBecomeToastsAndLeavingStopsThePopupsWatcher) {
  auto statistics = std::make_shared<SpeakersStatisticLines>();
  Statistic::AddChannel(statistics);
  Statistic::SetDebugStatisticsEnabled(true);
  // No room has been entered at this point: both pushes are handled outside any room.
  world.BotInvites(socket, 77, "Ann", 3);
  world.OwnerEnters(socket, 5);
  ASSERT_TRUE(Until([&] { return notices.lines.size() == 2; }));
  EXPECT_EQ(notices.lines, (std::vector<std::string>{"invite 3 Room 3 from 77", "owner 5 Room 5"}));
  EXPECT_EQ(statistics->lines, (std::vector<std::string>{"speakers_room_invite_notification||3|77"}));

  // Cleared before the room is entered, so the single "stop" expected at the end also shows that
  // entering logged no start. That check takes no frames, as ExitRoom stops the watcher within the
  // call.
  notices.lines.clear();
  Enter(6);
  screen = "SpeakersRoomScreen";
  speakers.ExitRoom();
  // Nothing left to leave: the watcher is not stopped twice.
  speakers.ExitRoom();
  EXPECT_EQ(notices.lines, (std::vector<std::string>{"stop"}));
  // Channels are registered statically; without the removal this one would go on collecting lines
  // from later tests.
  Statistic::RemoveChannel(statistics);
}

// The friends online are offered in their dialog, titled for an invitation; a press invites that
// friend once and closes it. A list that fails to load opens nothing; each run completes.
TEST_F(SpeakersRoomControllerTest, InvitingOffersTheFriendsOnlineAndAPressInvitesThatFriendOnce) {
  using FeatureDialogs::JoinFriendDialog;
  using FeatureDialogs::JoinFriendDialogView;
  auto* manager = engine::SceneObject::Create("UIManager")->MakeComponent<UI::UIManager>();
  playerStats->contacts().SetupDependencies(backend);
  bool failing = true;
  // The handler reads failing by reference, so flipping the flag later changes the answer without
  // a new handler.
  server.SetHandler("api/contacts/get_online", [&](const sandbox::ReceivedRequest&) {
    if (failing) return sandbox::Answer::Error(500, 500, "down");
    return sandbox::Answer::Envelope({{"result", {{{"userId", 77}, {"firstName", "Ann"}}, {{"userId", 78}, {"firstName", "Bob"}}}}});
  });
  // Looks through the visible dialogs afresh at each call and gives null while none is a friends
  // dialog, so it can be polled and no stale view is kept.
  auto friends = [&]() -> JoinFriendDialogView* {
    for (auto* dialog : manager->visibleDialogs())
      if (auto* shown = dynamic_cast<JoinFriendDialog*>(dialog)) return dynamic_cast<JoinFriendDialogView*>(shown->view());
    return nullptr;
  };
  Enter(6);
  auto refused = Run([&](auto s) { return speakers.InviteFriend(s); });
  // The run counts as a success though the list answered 500; the failure shows only in that no
  // dialog opens in the frames that follow.
  EXPECT_TRUE(refused->isSuccess());
  engine::Engine::Step(30, 1.0f / 60);
  EXPECT_EQ(friends(), nullptr);

  failing = false;
  auto offered = Run([&](auto s) { return speakers.InviteFriend(s); });
  EXPECT_TRUE(offered->isSuccess());
  ASSERT_TRUE(Until([&] { return friends() != nullptr && friends()->elementCount() == 2; }));
  EXPECT_EQ(friends()->titleText(), "To invite a friend");
  auto* button = friends()->element(1)->button();
  ASSERT_TRUE(button);
  button->Click();
  // Pressed again before any frame has passed, so the second press comes before the dialog has had
  // a frame to close.
  button->Click();
  ASSERT_TRUE(Until([&] { return Requests("api/speakersRoom/invite") == 1; }));
  engine::Engine::Step(60, 1.0f / 60);
  EXPECT_EQ(Requests("api/speakersRoom/invite"), 1);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(world.refusals.empty()) << world.refusals.front();
  engine::SceneObject::Destroy(manager->sceneObject());
}

}  // namespace
}  // namespace voice_rooms_test

