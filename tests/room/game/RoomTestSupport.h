/*
 * Provides the fixture and event recorder for room state tests that run without a server. SetUp
 * builds the player state and the room on one object and registers the log for five event
 * interfaces; a test then loads a Snapshot, calls the room and reads the log's lines in the order
 * the events came. TearDown takes the log out again before the engine is torn down.
 */
#pragma once
// A room state on a boot object with a signed-in player state, and a listener that writes down
// every room event as a short text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "room/game/RoomState.h"
#include "support/TestSupport.h"

namespace room_test {

using namespace Vorl;

// Positions in the lines are seat indices, not user ids, and -1 means no seat. Tests compare these
// texts exactly, so changing a wording here breaks them.
struct EventLog : IRoomLoopEvents, IRoomTransportEvents, IRoomKickEvents, IRoomDecorEvents, IRoomUserEvents {
  std::vector<std::string> lines;
  int lastTimeoutChance = -1;
  bool lastResuming = false;

  void Put(std::string s) { lines.push_back(std::move(s)); }
  void OnRoundStarted() override { Put("started"); }
  void OnChanceTimeout() override { Put("chanceTimeout"); }
  void OnRoundSpinBottle() override { Put("spin"); }
  void OnRoundSpinEnd() override { Put("spinEnd"); }
  void OnRoundFinished() override { Put("finished"); }
  void OnRoundAnsweringEnd() override { Put("answeringEnd"); }
  void OnRoundPlayerAnswered(int position, PlayerAnswer answer) override {
    Put("answered " + std::to_string(position) + " " + Records::EnumName(answer));
  }
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int timeoutChance, int, int, int, int, bool isResuming,
                   const std::string&, int) override {
    lastTimeoutChance = timeoutChance;
    lastResuming = isResuming;
    Put(isResuming ? "enter resuming" : "enter");
  }
  void OnRoomExit() override { Put("exit"); }
  void OnUserEnter(int position, const std::shared_ptr<Player>&) override { Put("userEnter " + std::to_string(position)); }
  void OnUserExit(int position, const std::shared_ptr<Player>&) override { Put("userExit " + std::to_string(position)); }
  // The kicker's seat comes first, then the kicked player's: "kick 1 3" means seat 1 kicked seat
  // 3.
  void OnUserKick(int sender, int receiver, bool golden) override {
    Put("kick " + std::to_string(sender) + " " + std::to_string(receiver) + (golden ? " golden" : ""));
  }
  void OnUserKickSaved(int position) override { Put("saved " + std::to_string(position)); }
  void OnBackgroundChanged(int id) override { Put("background " + std::to_string(id)); }
  void OnSpinningUserChanged(int position, const std::shared_ptr<Player>&) override { Put("spinner " + std::to_string(position)); }
  void OnSpinnedToUserChanged(int position, const std::shared_ptr<Player>&) override { Put("chosen " + std::to_string(position)); }
  void OnUserIncrementChance(int position, int percent) override {
    Put("chance " + std::to_string(position) + " " + std::to_string(percent));
  }
  void OnUserMatchChanged(int position) override { Put("match " + std::to_string(position)); }

  // Matches a whole line, not a part: "enter" does not find "enter resuming".
  bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
  int Count(const std::string& s) const { return static_cast<int>(std::count(lines.begin(), lines.end(), s)); }
};

// Makes a new object on every call, so two profiles with the same user id share no counters or
// flags.
inline std::shared_ptr<Profile> MakeProfile(uint64_t userId, Vorl::Gender gender = Vorl::Gender::Female) {
  auto p = std::make_shared<Profile>();
  p->userId = userId;
  p->gender = gender;
  p->firstName = "P" + std::to_string(userId);
  return p;
}

class RoomStateTest : public vorltest::EngineTest {
 protected:
  static constexpr uint64_t kOwnId = 1;

  void SetUp() override {
    EngineTest::SetUp();
    auto* boot = engine::SceneObject::Create("Boot");
    playerStats = boot->MakeComponent<PlayerStats>();
    // Must equal the id of the first player in Snapshot, so that the room recognises seat 0 as the
    // own player.
    playerStats->profile().userId = kOwnId;
    playerStats->profile().firstName = "Me";
    room = boot->MakeComponent<RoomState>();
    room->SetupDependencies(playerStats, nullptr);
    // Each interface needs its own registration. If one were left out, its events would be missing
    // from the log and checks for an empty log would pass without proving anything.
    room->AddRoomLoopEventsDelegate(&log);
    room->AddTransportEventsDelegate(&log);
    room->AddKickEventsDelegate(&log);
    room->AddDecorEventsDelegate(&log);
    room->AddRoomUserEventsDelegate(&log);
  }
  void TearDown() override {
    // The room holds the address of a fixture member, so every registration in SetUp needs its
    // removal here, while the room still exists.
    room->RemoveRoomLoopEventsDelegate(&log);
    room->RemoveTransportEventsDelegate(&log);
    room->RemoveKickEventsDelegate(&log);
    room->RemoveDecorEventsDelegate(&log);
    room->RemoveRoomUserEventsDelegate(&log);
    EngineTest::TearDown();
  }

  // Room 7 with players 1 (own) to `count` at seats 0.. and timeouts 2, 3, 4, 1 seconds.
  std::shared_ptr<RoomStartState> Snapshot(int count = 12) {
    // Everything is built anew, so a test may change the result before passing it on, and loading
    // a second one acts as a reload of the same room.
    auto s = std::make_shared<RoomStartState>();
    s->roomId = 7;
    s->gameSettings = std::make_shared<RoomStartState::GameSettings>();
    s->gameSettings->timeoutChance = 2;
    s->gameSettings->timeoutSpinning = 3;
    s->gameSettings->timeoutAnswer = 4;
    s->gameSettings->timeoutAfterAnswer = 1;
    // User i lands at seat i - 1 when no position map is given. Odd ids are male and even ids
    // female, so the usual round pair 3 and 4 is a man and a woman. With a count of 4, seats 4 and
    // up stay free for entering players.
    for (int i = 1; i <= count; ++i) s->players.push_back(MakeProfile(static_cast<uint64_t>(i), i % 2 ? Vorl::Gender::Male : Vorl::Gender::Female));
    return s;
  }

  PlayerStats* playerStats = nullptr;
  RoomState* room = nullptr;
  EventLog log;
};

}  // namespace room_test
