// The speakers room state under its pushes, with a recording voice channel and with none: the
// room record, the raised events and what the channel is told, push sequence by push sequence.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/IVoiceRoom.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "net/records/Profile.h"
#include "platform/VoiceChannel.h"
#include "support/TestSupport.h"

namespace voice_rooms_test {
namespace {

using namespace Vorl;
using VoiceRooms::SpeakersRoomState;
using VoiceRooms::UserRoleType;

// Drives a room state with hand-made pushes and compares two logs with exact lists: the events its
// listeners heard and the calls its voice channel got. Most state tests run twice, with a
// recording channel and with a null one, so that the room and its events prove independent of
// voice. One fixture swaps in the device channel to follow a join over time, and the last tests
// call the slot look and menu functions directly, without a state. Some expected strings spell out
// 4242, so they must change together with this constant.
constexpr uint64_t kOwnId = 4242;

// Writes down each call the state makes; the permission answers when the test says.
class RecordingVoiceRoom : public VoiceRooms::IVoiceRoom {
 public:
  // Tests compare the whole list, so the order counts and an extra call fails as surely as a
  // missing one. Tests clear it between steps to see only what the next step causes.
  std::vector<std::string> calls;
  bool connected = false;
  // Answering a prompt does not change this flag. A test that wants permission to be there
  // beforehand sets it by hand.
  bool permission = false;
  // Holds the latest callback only; a second request would replace the first.
  std::function<void(bool)> pendingAnswer;

  void SetupDependencies(IMicrophonePermission*) override {}
  void Initialize() override {}
  void Dispose() override {}
  // Connects at once and notes only the channel name, so a test sees the join's place among the
  // other calls but not the rest of the connection info.
  int Connect(const VoiceRooms::VoiceConnectionInfo& info) override {
    calls.push_back("connect " + info.channelName);
    connected = true;
    return 0;
  }
  int Disconnect() override {
    calls.push_back("disconnect");
    connected = false;
    return 0;
  }
  bool IsConnected() override { return connected; }
  // No expected list holds this call, so a state that began muting remote users here would fail
  // the comparisons.
  int SetMuteRemoteUser(uint32_t uid, bool m) override {
    calls.push_back("muteRemote " + std::to_string(uid) + (m ? " on" : " off"));
    return 0;
  }
  // Keeps the callback instead of answering, so a test can let other pushes, or leaving the room,
  // come between the question and the answer.
  void RequestPermission(std::function<void(bool)> callback) override {
    calls.push_back("ask");
    pendingAnswer = std::move(callback);
  }
  bool HasUserPermission() override { return permission; }
  int Mute(bool m) override {
    calls.push_back(m ? "mute" : "unmute");
    return 0;
  }
  int SoundEnabled(bool) override { return 0; }
  void SetRole(UserRoleType role) override { calls.push_back(role == UserRoleType::Broadcaster ? "broadcaster" : "audience"); }
  int GetDeviceVolume() override { return 100; }
};

// Slot 0 means not seated. The first name is "P" plus the id, which the caption checks rely on:
// 9001 shows as "P9001".
Config::SpeakerPlayer SpeakerOf(uint64_t id, int slot, int points = 0) {
  Config::SpeakerPlayer p;
  p.profile = std::make_shared<Profile>();
  p.profile->userId = id;
  p.profile->firstName = "P" + std::to_string(id);
  p.voiceSlot = slot;
  p.voicePoint = points;
  return p;
}

// Builds a fresh room per call, so changes by one test row cannot reach the next. The player order
// is fixed and checks index into it: 0 is the owner on slot 1, 1 the own player without a slot, 2
// player 77 on slot 2. Passing one of those ids as the owner puts that id in the list twice.
std::shared_ptr<Config::SpeakersRoom> RoomWithSlots(uint64_t ownerId) {
  auto room = std::make_shared<Config::SpeakersRoom>();
  room->roomId = 3;
  room->ownerId = ownerId;
  // The flags are muted, then blocked. Ids start at 1, so slot s sits at index s - 1.
  for (int s = 1; s <= 4; ++s) room->slots.push_back({s, false, false});
  room->players = {SpeakerOf(ownerId, 1, 10), SpeakerOf(kOwnId, 0), SpeakerOf(77, 2, 5)};
  // Takes the pointed-to type from the field itself, so the helper need not name it.
  room->voiceCommunication = std::make_shared<decltype(room->voiceCommunication)::element_type>();
  room->voiceCommunication->channelName = "speakers-3";
  room->voiceCommunication->token = "secret";
  return room;
}

// What the listeners heard.
struct HeardEvents {
  std::vector<std::string> lines;
  // The listeners capture this object's address, so it must stay in place while the state raises
  // events.
  void Listen(SpeakersRoomState& s) {
    s.onUserEnter.AddListener([this](const std::shared_ptr<Profile>& p) { lines.push_back("enter " + std::to_string(p->userId)); });
    s.onOtherUserExit.AddListener([this](uint64_t id, int32_t slot, const std::shared_ptr<Profile>& p) {
      // Tells whether a profile came with the exit: for a player who is not in the room the
      // pointer is null.
      lines.push_back("exit " + std::to_string(id) + " slot " + std::to_string(slot) + (p ? " known" : " unknown"));
    });
    s.onChatMessageReceived.AddListener([this](const ChatMessageData&) { lines.push_back("line"); });
    s.onPointUpdate.AddListener([this](uint64_t id, int32_t points) { lines.push_back("points " + std::to_string(id) + "=" + std::to_string(points)); });
    s.onSlotUpdate.AddListener([this](const Config::VoiceSlot& slot) { lines.push_back("slot " + std::to_string(slot.slotId)); });
    s.onSlotUse.AddListener([this](const Config::SpeakerPlayer& p, int32_t previous) {
      // Logs the slot left and the slot taken, so "2->0" is a player losing slot 2.
      lines.push_back("use " + std::to_string(p.profile->userId) + " " + std::to_string(previous) + "->" + std::to_string(p.voiceSlot));
    });
    s.onFreeGiftDeactivated.AddListener([this](int32_t slot) { lines.push_back("free gift " + std::to_string(slot)); });
    s.onRoomExit.AddListener([this] { lines.push_back("room exit"); });
  }
};

class SpeakersRoomStateTest : public vorltest::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    // Made even when the state gets no channel, so that tests can set its permission or clear its
    // calls without a check.
    voice = std::make_unique<RecordingVoiceRoom>();
    state = std::make_unique<SpeakersRoomState>(GetParam() ? voice.get() : nullptr);
    state->ownUserId = [] { return kOwnId; };
    heard.Listen(*state);
  }
  bool withVoice() const { return GetParam(); }
  // The calls the channel got, or none without one.
  std::vector<std::string> Calls(std::vector<std::string> expected) const {
    // Without a channel both this and VoiceCalls give an empty list, so one expectation serves
    // both runs.
    return withVoice() ? expected : std::vector<std::string>{};
  }
  std::vector<std::string> VoiceCalls() const { return withVoice() ? voice->calls : std::vector<std::string>{}; }

  // Declared before the state, which holds a raw pointer to it, so it is destroyed after the
  // state.
  std::unique_ptr<RecordingVoiceRoom> voice;
  std::unique_ptr<SpeakersRoomState> state;
  HeardEvents heard;
};

TEST_P(SpeakersRoomStateTest, PushSequencesChangeTheRoomAndRaiseTheirEvents) {
  struct Row {
    const char* name;
    std::function<void(SpeakersRoomState&)> pushes;
    std::vector<std::string> events;
    std::function<void(const Config::SpeakersRoom&)> check;
  } rows[] = {
      {"a player entering twice has one entry, the second one's",
       [](SpeakersRoomState& s) {
         s.OnUserEnter(SpeakerOf(500, 0));
         // The second entry replaces the first: three players plus one make four, and the last one
         // carries the 9 points of the second push.
         s.OnUserEnter(SpeakerOf(500, 0, 9));
       },
       {"enter 500", "enter 500"},
       [](const Config::SpeakersRoom& r) {
         EXPECT_EQ(r.players.size(), 4u);
         EXPECT_EQ(r.userCount, 4);
         EXPECT_EQ(r.players.back().voicePoint, 9);
       }},
      {"the owner entering on slot 1 is also seated there",
       [](SpeakersRoomState& s) { s.OnUserEnter(SpeakerOf(9001, 1)); },
       {"enter 9001", "use 9001 1->1"},
       nullptr},
      {"a point push not above the total is skipped; one for a player not in the top joins the top",
       [](SpeakersRoomState& s) {
         // Player 77 already has 5 points, so neither 5 nor 3 is above the total and no event
         // follows.
         s.OnPointUpdate(77, 5);
         s.OnPointUpdate(77, 3);
         s.OnPointUpdate(kOwnId, 4);
         // This id is not in the room: the event is still raised, but the top keeps one entry and
         // the room's points stay at 4.
         s.OnPointUpdate(123456, 8);
       },
       {"points 4242=4", "points 123456=8"},
       [](const Config::SpeakersRoom& r) {
         ASSERT_EQ(r.top.size(), 1u);
         EXPECT_EQ(r.top[0].profile->userId, kOwnId);
         EXPECT_EQ(r.points, 4);
       }},
      {"blocking slot 1 keeps the owner; blocking slot 2 frees its holder",
       [](SpeakersRoomState& s) {
         s.OnUpdateSlot({1, true, true});
         // Player 77 sat here and ends on slot 0. Only the slot event is raised, with no "use"
         // event for the lost seat.
         s.OnUpdateSlot({2, false, true});
       },
       {"slot 1", "slot 2"},
       [](const Config::SpeakersRoom& r) {
         EXPECT_EQ(r.players[0].voiceSlot, 1);
         EXPECT_TRUE(r.slots[0].isBlocked && r.slots[0].isMuted);
         EXPECT_EQ(r.players[2].voiceSlot, 0);
       }},
      {"another's free gift is ignored; one without a sender and the own one are applied",
       [](SpeakersRoomState& s) {
         // Set to true first, so that false at the end shows that a push was applied.
         s.GetPlayerByUserId(77)->profile->canReceiveFreeNewbieGift = true;
         s.OnFreeGiftDeactivated(555, 77);
         s.OnFreeGiftDeactivated(0, 77);
         // The own id passes the sender rule, but 999 is not in the room, so the single event
         // comes from the push before, for slot 2 of player 77.
         s.OnFreeGiftDeactivated(kOwnId, 999);
       },
       {"free gift 2"},
       [](const Config::SpeakersRoom& r) { EXPECT_FALSE(r.players[2].profile->canReceiveFreeNewbieGift); }},
      {"a picture line without its preview never reaches the listeners",
       [](SpeakersRoomState& s) {
         // Three lines go in and two come out: the picture with a preview and the plain text.
         s.OnChatMessageReceived({{R"({"type":"ChatImageMessage","attachment":{"image":{}}})"}});
         s.OnChatMessageReceived({{R"({"type":"ChatImageMessage","attachment":{"image":{"urlPreview":"https://p"}}})"}});
         s.OnChatMessageReceived({{R"({"type":"ChatMessage","message":"<b>hi</b>"})"}});
       },
       {"line", "line"},
       nullptr},
      {"unknown players and slots change nothing",
       [](SpeakersRoomState& s) {
         s.OnSlotUse(31337, 2);
         s.OnOtherUserExit(31337, 0);
         // The room has no slot 99, so the player is moved off slot 2 to 0 instead. The check
         // below it covers only the number of players.
         s.OnSlotUse(77, 99);
       },
       {"exit 31337 slot 0 unknown", "use 77 2->0"},
       [](const Config::SpeakersRoom& r) { EXPECT_EQ(r.players.size(), 3u); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared before the room is set, so an event raised by SetRoomData itself would also show up
    // in the row.
    heard.lines.clear();
    state->SetRoomData(RoomWithSlots(9001));
    row.pushes(*state);
    EXPECT_EQ(heard.lines, row.events);
    // Rows that pass nullptr hold an empty function, and calling one would throw.
    if (row.check) row.check(*state->activeRoom());
  }
  // Without a room every push but the line, the admin text and the gifts is dropped.
  state->ExitActiveRoom();
  // Drops the "room exit" line that leaving has just logged.
  heard.lines.clear();
  state->OnUserEnter(SpeakerOf(1, 0));
  state->OnPointUpdate(1, 5);
  state->OnSlotUse(1, 2);
  state->OnChatMessageReceived({{R"({"type":"ChatMessage"})"}});
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"line"}));
}

TEST_P(SpeakersRoomStateTest, TheOwnSlotDecidesTheRoleAndABlockedSlotMakesTheOwnPlayerListen) {
  voice->permission = true;
  state->SetRoomData(RoomWithSlots(9001));
  state->TryConnectVoice();
  // The role is set before the join, so the player enters the channel already as a listener.
  EXPECT_EQ(VoiceCalls(), Calls({"audience", "connect speakers-3"}));
  voice->calls.clear();
  state->OnSlotUse(kOwnId, 3);
  EXPECT_EQ(VoiceCalls(), Calls({"broadcaster", "unmute"}));
  voice->calls.clear();
  // The owner mutes the slot, then blocks it: the own player loses the slot and only listens.
  state->OnUpdateSlot({3, true, false});
  // A change to the own slot sends the role again, followed by the slot's mute flag.
  EXPECT_EQ(VoiceCalls(), Calls({"broadcaster", "mute"}));
  voice->calls.clear();
  state->OnUpdateSlot({3, true, true});
  EXPECT_EQ(state->GetPlayerByUserId(kOwnId)->voiceSlot, 0);
  // A listener gets the role alone; no mute call goes with it.
  EXPECT_EQ(VoiceCalls(), Calls({"audience"}));
  voice->calls.clear();
  state->TryConnectVoice();
  EXPECT_EQ(VoiceCalls(), Calls({})) << "a connected channel is not joined twice";
  state->ExitActiveRoom();
  EXPECT_EQ(VoiceCalls(), Calls({"disconnect"}));
  EXPECT_EQ(heard.lines.back(), "room exit");
  EXPECT_EQ(state->activeRoom(), nullptr);
}

TEST_P(SpeakersRoomStateTest, AnOwnSlotWithoutPermissionAsksOnceAndAnAnswerAfterLeavingChangesNothing) {
  state->SetRoomData(RoomWithSlots(9001));
  state->OnSlotUse(kOwnId, 3);
  // Moving to another slot while the prompt is open must not open a second one.
  state->OnSlotUse(kOwnId, 4);
  EXPECT_EQ(VoiceCalls(), Calls({"ask"})) << "one prompt at a time";
  EXPECT_EQ(state->isRequestPermission(), withVoice());
  if (withVoice()) {
    voice->calls.clear();
    voice->pendingAnswer(true);
    EXPECT_FALSE(state->isRequestPermission());
    // The answer itself decides, since the recorder's permission flag is still false here.
    EXPECT_EQ(voice->calls, (std::vector<std::string>{"broadcaster", "unmute"}));
    // Asked again in the next room; the player leaves before answering.
    state->OnSlotUse(kOwnId, 0);
    voice->permission = false;
    voice->calls.clear();
    state->OnSlotUse(kOwnId, 2);
    ASSERT_TRUE(state->isRequestPermission());
    // Copied, so the answer can still be given after the room is gone.
    auto late = voice->pendingAnswer;
    state->ExitActiveRoom();
    EXPECT_FALSE(state->isRequestPermission()) << "an open prompt never holds the next room back";
    voice->calls.clear();
    late(true);
    EXPECT_TRUE(voice->calls.empty());
  }
  // Another player's slot asks nothing.
  state->SetRoomData(RoomWithSlots(9001));
  if (withVoice()) voice->calls.clear();
  state->OnSlotUse(77, 4);
  EXPECT_EQ(VoiceCalls(), Calls({}));
}

TEST_P(SpeakersRoomStateTest, TheOwnerConnectsAsBroadcasterWithPermissionAndAsksWithoutIt) {
  state->SetRoomData(RoomWithSlots(kOwnId));
  // The owner's id is in this room twice, seated and unseated, so the entry the lookup returns is
  // put on slot 1.
  state->GetPlayerByUserId(kOwnId)->voiceSlot = 1;
  EXPECT_TRUE(state->isOwner());
  state->TryConnectVoice();
  // The join does not wait for the answer to the prompt.
  EXPECT_EQ(VoiceCalls(), Calls({"ask", "connect speakers-3"}));
  if (!withVoice()) return;
  voice->calls.clear();
  voice->pendingAnswer(false);
  EXPECT_TRUE(voice->calls.empty()) << "a refused permission leaves the role as it was";
  // Without this the channel still counts as connected, and the next attempt would make no calls.
  state->TryDisconnectVoice();
  voice->permission = true;
  voice->calls.clear();
  state->TryConnectVoice();
  EXPECT_EQ(voice->calls, (std::vector<std::string>{"broadcaster", "unmute", "connect speakers-3"}));
}

// What a slot shows and what a press does, by viewer and slot.
// Over the device's voice channel: a room left while its join is still connecting leaves the
// channel, so the join never completes into the left room.
class SpeakersRoomVoiceJoinTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    // The channel is shared through instance(), so it is reset before and after the test to keep a
    // join from leaking into another one.
    platform::VoiceChannel::ResetForTests();
  }
  void TearDown() override {
    platform::VoiceChannel::ResetForTests();
    vorltest::EngineTest::TearDown();
  }
};

TEST_F(SpeakersRoomVoiceJoinTest, ARoomLeftWhileItsJoinConnectsLeavesTheChannel) {
  auto& channel = platform::VoiceChannel::instance();
  VoiceRooms::VoiceChannelRoom voice;
  voice.Initialize();
  // Declared after the voice room it points to, so it is destroyed first.
  SpeakersRoomState state(&voice);
  state.ownUserId = [] { return kOwnId; };
  for (bool leaveAtOnce : {true, false}) {
    SCOPED_TRACE(leaveAtOnce ? "left while connecting" : "left once connected");
    state.SetRoomData(RoomWithSlots(77));
    state.TryConnectVoice();
    ASSERT_EQ(channel.state(), platform::VoiceChannelState::Connecting);
    if (!leaveAtOnce) {
      // Two steps are enough to complete a join, so the five steps after leaving would give a
      // surviving join time to finish.
      Step(2);
      ASSERT_EQ(channel.state(), platform::VoiceChannelState::Connected);
    }
    state.ExitActiveRoom();
    EXPECT_EQ(channel.state(), platform::VoiceChannelState::Disconnected);
    Step(5);
    EXPECT_EQ(channel.state(), platform::VoiceChannelState::Disconnected) << "no join completes into the left room";
  }
  voice.Dispose();
}

TEST(SpeakersSlotLookTest, ASlotsCaptionAndPressFollowTheViewerTheHolderAndTheSlotsFlags) {
  auto room = RoomWithSlots(9001);
  room->players[1].voiceSlot = 3;  // the own player on slot 3
  room->slots[3].isBlocked = true;  // slot 4 locked
  room->slots[1].isMuted = true;    // slot 2 muted, held by 77
  struct Row {
    uint64_t viewer;
    int slot;
    bool ownerAway;
    const char* caption;
    SpeakersSlotAction action;
  } rows[] = {
      {kOwnId, 1, false, "P9001", SpeakersSlotAction::OpenPlayerMenu},
      {kOwnId, 1, true, "Owner", SpeakersSlotAction::None},
      {9001, 1, true, "Owner", SpeakersSlotAction::TakeSlot},
      {9001, 1, false, "P9001", SpeakersSlotAction::OpenPlayerMenu},
      {kOwnId, 2, false, "P77", SpeakersSlotAction::OpenPlayerMenu},
      {kOwnId, 3, false, "P4242", SpeakersSlotAction::OpenPlayerMenu},
      {9001, 3, false, "P4242", SpeakersSlotAction::OpenPlayerMenu},
      {kOwnId, 4, false, "Locked", SpeakersSlotAction::None},
      {9001, 4, false, "Locked", SpeakersSlotAction::OpenSlotMenu},
      {0, 2, false, "P77", SpeakersSlotAction::None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("viewer " + std::to_string(r.viewer) + " slot " + std::to_string(r.slot));
    // The rows share one room, so the owner's seat is set again for each of them.
    room->players[0].voiceSlot = r.ownerAway ? 0 : 1;
    const SpeakersSlotLook look = SpeakersSlotLookOf(*room, room->slots[static_cast<size_t>(r.slot - 1)], r.viewer);
    EXPECT_EQ(look.caption, r.caption);
    EXPECT_EQ(look.action, r.action);
    EXPECT_EQ(look.muted, r.slot == 2);
    EXPECT_EQ(look.locked, r.slot == 4);
  }
  // A free slot: the owner's menu; a listener takes it; a player seated elsewhere gets nothing.
  room->players[0].voiceSlot = 1;
  // Slot 5 lands at index 4, unlocked and without a holder. The own player still sits on slot 3,
  // so a press gives nothing until that seat is given up below.
  room->slots.push_back({5, false, false});
  EXPECT_EQ(SpeakersSlotLookOf(*room, room->slots[4], kOwnId).caption, "Free");
  EXPECT_EQ(SpeakersSlotLookOf(*room, room->slots[4], kOwnId).action, SpeakersSlotAction::None);
  EXPECT_EQ(SpeakersSlotLookOf(*room, room->slots[4], 9001).action, SpeakersSlotAction::OpenSlotMenu);
  room->players[1].voiceSlot = 0;
  EXPECT_EQ(SpeakersSlotLookOf(*room, room->slots[4], kOwnId).action, SpeakersSlotAction::TakeSlot);
}

// Viewer x target x seated: the set of menu buttons a press opens.
TEST(SpeakersSlotLookTest, TheMenuOfAPressFollowsTheViewersRoleTheTargetAndItsSlot) {
  using B = SpeakersButtonType;
  struct Row {
    // The table leaves out the owner pressing on himself without a slot.
    bool owner, self, seated;
    std::vector<B> buttons;
  } rows[] = {
      {true, true, true, {B::Profile, B::SlotMute}},
      {true, false, true, {B::Profile, B::Message, B::RoomKick, B::SlotLock, B::SlotMute, B::SlotFree, B::Mention}},
      {true, false, false, {B::Profile, B::Message, B::RoomKick, B::Mention}},
      {false, true, true, {B::Profile, B::SlotMute, B::SlotFree}},
      {false, true, false, {B::Profile}},
      {false, false, true, {B::Profile, B::Message, B::Mention}},
      {false, false, false, {B::Profile, B::Message, B::Mention}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.owner ? "owner" : "player") + (r.self ? " on himself" : " on another") + (r.seated ? " seated" : ""));
    // Compares vectors, so the order of the buttons counts as well as the set.
    EXPECT_EQ(SpeakersMenuButtonsOf(SpeakersPermissionsFor(r.owner, r.self, r.seated)), r.buttons);
  }
  // An empty slot has no target player, so its permissions are named directly rather than worked
  // out from the three flags.
  EXPECT_EQ(SpeakersMenuButtonsOf(SpeakersUserPermissions::AdminClicksSlotEmpty),
            (std::vector<B>{B::SlotLock, B::SlotMute, B::SlotInvite}));
}

// Runs the suite for false and true. The names become part of the test names, where gtest wants
// them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(VoiceChannel, SpeakersRoomStateTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Recording" : "None"; });

}  // namespace
}  // namespace voice_rooms_test
