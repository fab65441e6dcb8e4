#pragma once
// A signed-in client on real sockets beside the sandbox's bottle table, whose clock follows the
// engine's stepped frames, with a room state and a room controller wired as the app wires them.
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "net/backend/BackendTestSupport.h"
#include "room/game/RoomController.h"
#include "room/game/UserPresenceController.h"
#include "room/game/RoomTestSupport.h"
#include "sandbox/RoomTable.h"
#include "sandbox/SessionSocket.h"

namespace room_test {

using backend_test::BackendTest;
using Network::BackendEventDispatch;
using Network::SessionEnvironment;

constexpr uint64_t kMe = 4242;

class RoomSandboxTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignInThroughSocket(socket, kMe, "sid-room"));
    playerStats->profile().firstName = "Me";

    sandbox::RoomTable::Options options;
    options.ownUserId = kMe;
    // The own seat is the signed-in player.
    options.ownGender = static_cast<int>(playerStats->profile().gender);
    table = std::make_unique<sandbox::RoomTable>(server, socket, options);
    hook = engine::Engine::AddFrameHook(engine::FramePhase::EarlyUpdate, [this] { table->Advance(engine::Time::deltaTime()); });

    auto* boot = engine::SceneObject::Create("RoomBoot");
    room = boot->MakeComponent<RoomState>();
    room->SetupDependencies(playerStats, nullptr);
    room->AddRoomLoopEventsDelegate(&log);
    room->AddKickEventsDelegate(&log);
    controller = std::make_unique<RoomController>();
    RoomControllerDependencies deps;
    deps.roomState = room;
    deps.backendConnection = backend;
    deps.playerStats = playerStats;
    deps.userPresenceController = &presence;
    deps.ui.openLobbyWithCantFindRoomDialog = [this] { ++cantFindRoom; };
    controller->SetupDependencies(std::move(deps));
    ASSERT_TRUE(Connect()->isSuccess());
    // Start-up releases the pushes held while the first data loads.
    backend->ProcessDelayedEvents();
  }

  void TearDown() override {
    engine::Engine::RemoveFrameHook(hook);
    room->RemoveRoomLoopEventsDelegate(&log);
    room->RemoveKickEventsDelegate(&log);
    controller.reset();
    table.reset();
    BackendEventDispatch::ClearAllListenersForTests();
    engine::WebRequest::ClearCookies();
    BackendTest::TearDown();
  }

  Merovint::Utils::ProgressStatePtr Connect() {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = backend->StartRoutine(state->SafeContinue(backend->Reconnect(state)));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, 6000));
    return state;
  }

  // Runs a controller routine to its end.
  Merovint::Utils::ProgressStatePtr Run(std::function<engine::Routine(Merovint::Utils::ProgressStatePtr)> start,
                                        int maxFrames = 1200) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    auto h = Merovint::Utils::CoroutinesHost::StartCoroutine(start(state));
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return !h.IsRunning(); }, maxFrames)) << "the routine never ended";
    return state;
  }

  bool Until(const std::function<bool()>& done, int maxFrames = 1200) { return engine::Engine::StepUntil(done, maxFrames); }

  // The client's room equals the table: room, seats with their players and kick marks, round
  // players. `roundKnown` false: the client may not know the round's players yet (after a reload,
  // which names no round players), but any it holds are this table's.
  void ExpectSameTable(const std::string& when, bool roundKnown = true) {
    SCOPED_TRACE(when);
    ASSERT_EQ(room->roomId, table->roomId());
    ASSERT_TRUE(room->isRoomReady);
    const auto& seats = table->seats();
    ASSERT_EQ(room->players.size(), seats.size());
    for (size_t i = 0; i < seats.size(); ++i) {
      const auto& client = room->players[i];
      if (!seats[i]) {
        EXPECT_TRUE(!client || !client->profile) << "seat " << i;
        continue;
      }
      ASSERT_TRUE(client && client->profile) << "seat " << i;
      EXPECT_EQ(client->userId(), seats[i]->userId) << "seat " << i;
      EXPECT_EQ(client->kicked, seats[i]->kicked) << "seat " << i;
      EXPECT_EQ(client->isGoldenKicked, seats[i]->golden) << "seat " << i;
      EXPECT_EQ(static_cast<int>(client->profile->gender), seats[i]->gender) << "seat " << i;
      if (seats[i]->isBot) {
        EXPECT_EQ(client->profile->vorlesCount, seats[i]->vorles) << "seat " << i;
      }
    }
    // A round player is a seat of this table (an object of an earlier seat list would answer for
    // a player who no longer sits there), and the table's round player.
    const bool playing = table->phase() != sandbox::RoomTable::Phase::Idle;
    const std::pair<const std::shared_ptr<Player>*, uint64_t> roundPlayers[] = {
        {&room->spinningPlayer(), table->spinnerId()}, {&room->spinnedToPlayer(), table->chosenId()}};
    for (const auto& [client, expected] : roundPlayers) {
      if (!*client) {
        EXPECT_FALSE(playing && roundKnown && expected) << "round player " << expected << " unknown";
        continue;
      }
      EXPECT_EQ(client->get(), room->players[static_cast<size_t>((*client)->position)].get()) << "round player " << (*client)->userId();
      if (playing && expected) {
        EXPECT_EQ((*client)->userId(), expected);
      }
    }
  }

  uint64_t BotAt(int seat) const { return table->seats()[static_cast<size_t>(seat)]->userId; }

  sandbox::SessionSocket socket;
  std::unique_ptr<sandbox::RoomTable> table;
  int hook = 0;
  RoomState* room = nullptr;
  UserPresenceController presence;
  std::unique_ptr<RoomController> controller;
  EventLog log;
  int cantFindRoom = 0;
};

}  // namespace room_test
