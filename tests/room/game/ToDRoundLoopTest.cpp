// The truth-or-dare round as a room mirrors it: pushes and snapshots read from their wire text go
// through the controller into the round state and the room's loop, whose steps, seat roles, chat
// lines and answer wait are checked here.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareActivityRecords.h"
#include "games/room_games/PartyLoopContainers.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "games/room_games/ToDCentralInfoPanel.h"
#include "games/room_games/ToDController.h"
#include "games/room_games/ToDLoopPanel.h"
#include "games/room_games/ToDPanel.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/TruthOrDareEventsRecords.h"
#include "room/game/Player.h"
#include "room/game/RoomTestSupport.h"

namespace room_test {
namespace {

using nlohmann::json;
namespace E = Vorl::Network::Events;

template <class T>
T ReadTodWire(const json& j) {
  T record;
  std::string error;
  EXPECT_TRUE(Records::ReadJson(j.dump(), record, error)) << error << " in " << j.dump();
  return record;
}

struct ToDSteps : IToDLoopEvents, IToDChatEvents {
  std::vector<std::string> steps;
  std::vector<std::shared_ptr<Config::ShortToDContext>> lines;
  std::vector<bool> canVote;
  int fails = 0;
  void OnWaiting() override { steps.push_back("waiting"); }
  void OnRoundStarted() override { steps.push_back("started"); }
  void OnRoundSpinBottle(int s) override { steps.push_back("spin " + std::to_string(s)); }
  void OnRoundSpinEndStartChoice(int s) override { steps.push_back("choose " + std::to_string(s)); }
  void OnChoiced() override { steps.push_back("choiced"); }
  void OnActivityDoingEndStartVote() override { steps.push_back("doing"); }
  void OnRoundResult() override { steps.push_back("result"); }
  void OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& c, const std::shared_ptr<ToDVoting>&, bool vote) override {
    lines.push_back(c);
    canVote.push_back(vote);
  }
  void OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>&) override { ++fails; }
};

class ToDRoundLoopTest : public RoomStateTest {
 protected:
  void SetUp() override {
    RoomStateTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({{"truth_or_dare", true, {"{}"}}});
    auto s = Snapshot(6);
    s->roomPlayType = 1;
    room->InitializeRoom(s, false, false);
    tod.SetupDependencies(nullptr, room, &room->toDLoopContainer(), playerStats, nullptr);
    tod.Initialize();
    room->toDLoopContainer().AddToDLoopEventsDelegate(&seen);
    room->toDLoopContainer().AddToDChatEventsDelegate(&seen);
    // The channel connection hands the snapshot's state to the room, as the room state's connect does.
    tod.ConnectChannel("party-7", [this](std::shared_ptr<Network::AChannelData> data) { room->OnConnectedChannel(data); });
  }
  void TearDown() override {
    room->toDLoopContainer().RemoveToDLoopEventsDelegate(&seen);
    room->toDLoopContainer().RemoveToDChatEventsDelegate(&seen);
    tod.Clear();
    Config::ModulesConfig::instance().DisableModules({"truth_or_dare"});
    RoomStateTest::TearDown();
  }
  static void Seconds(double n) { engine::Engine::Step(static_cast<int>(n * 60), 1.0f / 60); }
  ToDLoopContainer& loop() { return room->toDLoopContainer(); }
  ToDRoundLoopStateEnum step() { return loop().roundState().roundState(); }

  void Started(const std::string& round, int roomId = 7) {
    tod.OnRoundStarted(ReadTodWire<E::ToDRoundStarted>(
        {{"roundId", round}, {"roomId", roomId}, {"stageId", 1}, {"usersAtStart", {1, 2, 3}}, {"usersCanVote", {1, 2, 3}}}));
  }
  void Spinned(const std::string& round, uint64_t to, int roomId = 7) {
    tod.OnRoundSpinned(ReadTodWire<E::ToDRoundSpinned>({{"roundId", round}, {"roomId", roomId}, {"stageId", 3}, {"player", to}}));
  }
  void Choiced(const std::string& round, uint64_t to, int choice, const json& activity, int seconds = 30) {
    tod.OnRoundChoiced(ReadTodWire<E::ToDRoundChoiced>({{"roundId", round}, {"roomId", 7}, {"stageId", 4}, {"player", to},
                                                        {"choice", choice}, {"nextStageDuration", seconds}, {"activity", activity}}));
  }
  void Doing(const std::string& round, uint64_t to, int type, const json& context) {
    tod.OnRoundDoing(ReadTodWire<E::ToDRoundDoing>({{"roundId", round}, {"roomId", 7}, {"stageId", 5}, {"player", to},
                                                    {"todContextType", type}, {"todContext", context}}));
  }
  void Snap(const json& j) { tod.OnSnapshot(ReadTodWire<E::ToDStateData>(j)); }

  GameConfig* config = nullptr;
  ToDController tod;
  ToDSteps seen;
};

// One round per activity kind: the loop's steps, the seat roles, the chat line and who may vote.
TEST_F(ToDRoundLoopTest, EachActivityKindPlaysItsRoundIntoALineThatTheOthersVoteOn) {
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  const json user = {{"userId", 3}, {"firstName", "Rita"}};
  struct Row {
    int type;
    json data;
    json context;
    const char* shows;
  } rows[] = {
      {1, nullptr, {{"user", user}, {"imageId", "ugly"}}, ""},
      {2, nullptr, {{"user", user}, {"text", "my answer"}}, "my answer"},
      {3, nullptr, {{"user", user}, {"imageId", "mask"}}, ""},
      {4, nullptr, {{"user", user}, {"count", 5}}, ""},
      {5, {{"imageId", "who"}}, {{"user", user}, {"anotherUser", {{"userId", 4}}}}, ""},
      {6, nullptr, {{"user", user}, {"anotherUser", {{"userId", 4}}}}, ""},
      {7, {{"activityProfile", {{"userId", 5}}}}, {{"user", user}, {"text", "to you"}}, "to you"},
      {8, {{"images", {"a", "b", "c"}}}, {{"user", user}, {"imageId", "b"}}, ""},
      {9, {{"prescripts", {{{"prescriptId", 1}, {"text", "yes"}}}}}, {{"user", user}, {"text", "yes"}}, "yes"},
  };
  int round = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("activity type " + std::to_string(r.type));
    const std::string id = "r" + std::to_string(++round);
    seen.steps.clear();
    Started(id);
    Spinned(id, 3);
    EXPECT_EQ(room->spinningPlayer(), nullptr) << "a truth-or-dare round has no spinner";
    ASSERT_NE(room->spinnedToPlayer(), nullptr);
    EXPECT_EQ(room->spinnedToPlayer()->userId(), 3u);
    Seconds(3.1);
    json activity = {{"id", r.type}, {"text", "task"}, {"type", r.type}};
    if (!r.data.is_null()) activity["activityData"] = r.data;
    Choiced(id, 3, 2, activity);
    EXPECT_FALSE(tod.isChatOverrideActivitySend()) << "another player's task is not answered in the own chat";
    ASSERT_NE(tod.state().currentActivity, nullptr);
    EXPECT_EQ(static_cast<int>(tod.state().currentActivity->type), r.type);
    if (r.type == 8) {
      auto pictures = std::dynamic_pointer_cast<Config::ToDActivityDataSelectImage>(tod.state().activityData);
      ASSERT_NE(pictures, nullptr);
      EXPECT_EQ(pictures->images.size(), 3u);
    }
    Doing(id, 3, r.type, r.context);
    EXPECT_EQ(seen.steps, (std::vector<std::string>{"started", "spin 3", "choose 3", "choiced", "doing"}));
    ASSERT_EQ(seen.lines.size(), static_cast<size_t>(round));
    ASSERT_NE(seen.lines.back(), nullptr);
    EXPECT_EQ(seen.lines.back()->text, r.shows);
    ASSERT_NE(seen.lines.back()->user, nullptr);
    EXPECT_EQ(seen.lines.back()->user->userId, 3u);
    EXPECT_TRUE(seen.canVote.back()) << "the own player is among those who may vote";
    tod.OnRoundResult(ReadTodWire<E::ToDRoundResult>({{"roundId", id}, {"roomId", 7}, {"stageId", 7}}));
    EXPECT_EQ(step(), ToDRoundLoopStateEnum::DoingEndStartVote) << "the result leaves the step";
    EXPECT_EQ(tod.state().currentActivity, nullptr);
  }
  EXPECT_EQ(room->players[2]->profile->todPointsCount, 9u) << "each dare counts once";
}

// Events of another room and of the tutorial round change nothing; an unknown kind's context is
// skipped with a log line and the round goes on.
TEST_F(ToDRoundLoopTest, OtherRoomsTutorialEventsAndUnknownKindsAreDroppedWithoutStoppingTheRound) {
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  Started("a");
  seen.steps.clear();
  Spinned("a", 3, 99);
  Started("b", 99);
  EXPECT_TRUE(seen.steps.empty());
  EXPECT_EQ(tod.state().roundId, "a");
  GameConfig::ModuleConfig<Config::ToDConfig>()->tutorialRoundEnabled = true;
  ASSERT_TRUE(tod.tutorialRoundService.isActive());
  Spinned("a", 3);
  EXPECT_TRUE(seen.steps.empty()) << "the tutorial round plays alone";
  GameConfig::ModuleConfig<Config::ToDConfig>()->tutorialRoundEnabled = false;

  // A kind, a stage or a vote this build does not know fails the push's reading: the push is
  // skipped whole, logged by the delivery.
  for (const json& wire : {json{{"roomId", 7}, {"todContextType", 42}, {"todContext", json::object()}},
                           json{{"roomId", 7}, {"stageId", 42}}}) {
    E::ToDRoundDoing doing;
    std::string error;
    EXPECT_FALSE(Records::ReadJson(wire.dump(), doing, error)) << wire.dump();
  }
  // A context whose kind the parser has no reader for is skipped with a log line.
  vorltest::LogCapture logs;
  EXPECT_EQ(Config::ParseChatContext(static_cast<ActivityTypeEnum>(42), "{}"), nullptr);
  EXPECT_TRUE(logs.Contains("Type:42 not found"));
  // A context of the wrong shape gives no line; the round still reaches its vote.
  int doings = 0;
  tod.onRoundDoing.Add([&] { ++doings; });
  Spinned("a", 3);
  Doing("a", 3, 2, json::array({1, 2}));
  EXPECT_TRUE(seen.lines.empty()) << "no line for a context it cannot read";
  EXPECT_EQ(doings, 1) << "the handler finishes";
  EXPECT_EQ(step(), ToDRoundLoopStateEnum::DoingEndStartVote);
  // Markup and a 1 MB task text are kept as typed.
  const std::string big(1 << 20, 'x');
  Choiced("a", 3, 2, {{"id", 1}, {"text", "<b>" + big}, {"type", 2}});
  ASSERT_NE(tod.state().currentActivity, nullptr);
  EXPECT_EQ(tod.state().currentActivity->text.size(), big.size() + 3);
  // A stage length below zero reads as none.
  Snap({{"roomId", 7}, {"stageId", 0}, {"nextStageDuration", -5}});
  EXPECT_EQ(tod.state().currentStageDuration(), 0);
}

// The snapshot and the room view, in either order, replay the stage once; a reconnect in the
// chosen player's choice shows the task's pictures and does not count the dare again.
TEST_F(ToDRoundLoopTest, AReconnectInTheChoiceShowsTheTaskAndCountsTheDareOnce) {
  const json choiced = {{"roomId", 7}, {"stageId", 4}, {"roundId", "r1"}, {"player", 3}, {"choice", 2},
                        {"activity", {{"id", 8}, {"type", 8}, {"text", "pick"}, {"activityData", {{"images", {"a", "b"}}}}}},
                        {"activeVotingList", {{{"todContextType", 2}, {"todContext", {{"text", "open"}, {"user", {{"userId", 4}}}}}}}}};
  Snap(choiced);
  EXPECT_EQ(seen.steps, (std::vector<std::string>{"waiting"})) << "the view is not there yet";
  EXPECT_EQ(room->spinnedToPlayer()->userId(), 3u);
  tod.SetupReadyState();
  EXPECT_EQ(seen.steps.back(), "choiced");
  auto pictures = std::dynamic_pointer_cast<Config::ToDActivityDataSelectImage>(tod.state().activityData);
  ASSERT_NE(pictures, nullptr) << "the snapshot's task shows its pictures";
  EXPECT_EQ(pictures->images, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(tod.activeVotingContextList().size(), 1u);
  EXPECT_EQ(room->players[2]->profile->todPointsCount, 1u);
  // The same round again (a reconnect): the choice shows, the point stays one.
  Snap(choiced);
  EXPECT_EQ(room->players[2]->profile->todPointsCount, 1u) << "a dare counts once per round";
  EXPECT_EQ(room->players[2]->todChoice, ToDTypeEnum::Dare);

  // Another room's answer is dropped; this room's snapshot without open votings empties the list.
  json other = choiced;
  other["roomId"] = 8;
  other["activity"] = {{"id", 2}, {"type", 2}, {"text", "other"}};
  Snap(other);
  EXPECT_EQ(tod.state().currentActivity->text, "pick");
  Snap({{"roomId", 7}, {"stageId", 1}, {"roundId", "r2"}});
  EXPECT_TRUE(tod.activeVotingContextList().empty()) << "the last room's votings do not come into this chat";
  EXPECT_EQ(tod.state().activityData, nullptr) << "a snapshot without a task shows none of the last one's data";
  EXPECT_EQ(step(), ToDRoundLoopStateEnum::Started);

  // A spin, then leaving within its 3 s: no choice step follows, and the open votings go.
  Snap(choiced);
  Spinned("r1", 4);
  EXPECT_EQ(step(), ToDRoundLoopStateEnum::Spinned);
  loop().ResetConnect();
  EXPECT_TRUE(tod.activeVotingContextList().empty());
  Seconds(4);
  EXPECT_EQ(step(), ToDRoundLoopStateEnum::Waiting);
  EXPECT_FALSE(loop().isSpinWaitRunning());

  // The snapshot's competition, in which the player answered, holds the player; a room without one
  // holds nobody.
  Snap({{"roomId", 7}, {"stageId", 0}, {"competitionData", {{"id", "c1"}, {"totalRounds", 1000000000}, {"usersAnswered", {kOwnId}}}}});
  EXPECT_TRUE(tod.toDCompetitionService.isLockToExitRoom);
  Snap({{"roomId", 7}, {"stageId", 0}});
  EXPECT_FALSE(tod.toDCompetitionService.isActive);
  EXPECT_FALSE(tod.toDCompetitionService.isLockToExitRoom);

  // 100,000 voters, the player last of them: read whole, and the player may vote.
  json voters = json::array();
  for (uint64_t id = 1000; id < 1000 + 99'999; ++id) voters.push_back(id);
  voters.push_back(kOwnId);
  Snap({{"roomId", 7}, {"stageId", 0}, {"usersCanVote", voters}});
  EXPECT_EQ(tod.state().usersCanVote.size(), 100'000u);
  EXPECT_TRUE(tod.state().canOwnUserVote());
}

// The own text answer's wait: 29 s of a 30 s stage while the choice stands; leaving the room, a new
// round or a logout in between sends nothing.
TEST_F(ToDRoundLoopTest, TheOwnTextAnswerIsSentAtTheStagesEndOnlyWhileThatChoiceStands) {
  int sent = 0;
  tod.onAutoSubmit.Add([&] { ++sent; });
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  const json text = {{"id", 2}, {"type", 2}, {"text", "tell"}};
  struct Case {
    const char* what;
    std::function<void()> between;
    int expected;
  } cases[] = {
      {"staying", [] {}, 1},
      {"the room changed", [&] {
         loop().ResetConnect();
         EXPECT_FALSE(tod.autoSubmitService.isWaiting()) << "the wait stops with the room";
       }, 0},
      {"the room left", [&] {
         room->OnRoomExit();
         EXPECT_FALSE(tod.autoSubmitService.isWaiting()) << "the wait stops with the room";
       }, 0},
      {"a logout", [&] { tod.ClearForLogout(); }, 0},
      {"the options reloaded", [&] { tod.Initialize(); }, 0},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sent = 0;
    if (room->roomId != 7) {
      auto s = Snapshot(6);
      s->roomPlayType = 1;
      room->InitializeRoom(s, false, false);
      tod.SetupReadyState();
      tod.ConnectChannel("party-7", [this](std::shared_ptr<Network::AChannelData> data) { room->OnConnectedChannel(data); });
      Snap({{"roomId", 7}, {"stageId", 0}});
    }
    const std::string id = "t" + std::to_string(++round);
    Started(id);
    Spinned(id, kOwnId);
    Seconds(3.1);
    Choiced(id, kOwnId, 2, text, 30);
    EXPECT_TRUE(tod.isChatOverrideActivitySend());
    Seconds(28.5);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(tod.autoSubmitService.isWaiting());
    c.between();
    Seconds(1);
    EXPECT_EQ(sent, c.expected);
  }
  // A picture task is not answered in the chat: no wait.
  sent = 0;
  Started("p");
  Spinned("p", kOwnId);
  Choiced("p", kOwnId, 2, {{"id", 8}, {"type", 8}, {"activityData", {{"images", {"a"}}}}}, 30);
  EXPECT_FALSE(tod.isChatOverrideActivitySend());
  Seconds(31);
  EXPECT_EQ(sent, 0);
}

// Where the player's chat line goes: to the task's answer only in the round's own truth-or-dare
// room while the own text task stands, and to the tutorial's answer only in a truth-or-dare room;
// everywhere else to the room's chat.
TEST_F(ToDRoundLoopTest, AChatLineAnswersATaskOnlyInTheRoundsOwnTruthOrDareRoom) {
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  const json text = {{"id", 2}, {"type", 2}, {"text", "tell"}};
  auto enter = [&](int roomId, int playType) {
    room->OnRoomExit();
    auto s = Snapshot(6);
    s->roomId = roomId;
    s->roomPlayType = playType;
    room->InitializeRoom(s, false, false);
  };
  Started("w1");
  Spinned("w1", kOwnId);
  Seconds(3.1);
  Choiced("w1", kOwnId, 2, text, 30);
  ASSERT_TRUE(tod.isChatOverrideActivitySend()) << "the own text task is answered in the chat";

  struct Case {
    const char* where;
    int roomId;
    int playType;
  } cases[] = {
      {"a bottle room after leaving during the task", 8, 0},
      {"another truth-or-dare room after leaving during the task", 9, 1},
      {"the same room entered again after leaving", 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    enter(c.roomId, c.playType);
    EXPECT_FALSE(tod.isChatOverrideActivitySend()) << "the left round's task is not answered here";
    EXPECT_EQ(tod.state().state, ToDRoundStateEnum::Waiting) << "the left room's round is over";
    EXPECT_EQ(tod.state().toUserId, 0u);
    EXPECT_EQ(tod.state().currentActivity, nullptr);
  }

  // The tutorial round is answered in a truth-or-dare room only.
  auto& tutorial = GameConfig::ModuleConfig<Config::ToDConfig>()->tutorialRoundEnabled;
  tutorial = true;
  enter(8, 0);
  EXPECT_FALSE(tod.isChatOverrideActivitySend()) << "a bottle room's chat stays the room's";
  enter(9, 1);
  EXPECT_TRUE(tod.isChatOverrideActivitySend()) << "the tutorial's answer in a truth-or-dare room";
  room->OnRoomExit();
  EXPECT_FALSE(tod.isChatOverrideActivitySend()) << "outside rooms nothing is answered";
  tutorial = false;
}

// The server's inactivity check: only the player's own is answered, and its buttons swap sides each
// time it shows; the answer goes out with the room's id.
TEST_F(ToDRoundLoopTest, TheInactivityCheckIsTheOwnPlayersAndSwapsItsButtonsEachTime) {
  auto& dialogs = tod.socketDialogsService;
  EXPECT_FALSE(dialogs.isOnlineCheckButtonsReversed);
  dialogs.OnUserOnlineCheck(ReadTodWire<E::ToDUserOnlineCheck>({{"userId", 3}}));
  EXPECT_FALSE(dialogs.isOnlineCheckButtonsReversed) << "another player's check is not this player's";
  dialogs.OnUserOnlineCheck(ReadTodWire<E::ToDUserOnlineCheck>({{"userId", kOwnId}}));
  EXPECT_TRUE(dialogs.isOnlineCheckButtonsReversed);
  dialogs.OnUserOnlineCheck(ReadTodWire<E::ToDUserOnlineCheck>({{"userId", kOwnId}}));
  EXPECT_FALSE(dialogs.isOnlineCheckButtonsReversed) << "the second check shows the buttons swapped back";
}

// The first matches: a seated match is marked and kept once; they show from the last shown on,
// one step further each time; writing to one takes it off.
TEST_F(ToDRoundLoopTest, FirstMatchesShowOneAfterAnotherAndWritingToOneTakesItOff) {
  Config::ModulesConfig::instance().UpdateModules({{"truth_or_dare", true, {R"({"matching":{"isEnabled":true,"counters":{"countOfMatching":4,"countOfUnwatchedMatching":2}}})"}}});
  tod.Initialize();
  auto& matching = tod.matchingService;
  EXPECT_EQ(tod.unwatchedMatchingCount(), 2);
  EXPECT_EQ(tod.countOfMatchingCount(), 4);
  for (uint64_t user : {3u, 4u, 3u, 99u})
    matching.OnMatchStarted(ReadTodWire<E::ToDMatchStarted>({{"userId", user}, {"matching", {{"isMatch", true}, {"isFirstMatch", true}}}}));
  EXPECT_EQ(matching.firstMatches, (std::vector<uint64_t>{3, 4})) << "once each, and only seated players";
  ASSERT_TRUE(room->players[2]->profile->tod);
  EXPECT_TRUE(room->players[2]->profile->tod->isMatch);
  tod.CheckFirstMatches();
  tod.CheckFirstMatches();
  EXPECT_EQ(matching.currentFirstMatchUserIdx, 2);
  tod.CheckFirstMatches();
  EXPECT_EQ(matching.matchDialogsShown, 3);
  EXPECT_EQ(matching.lastShownProfiles, 2u);
  EXPECT_EQ(matching.currentFirstMatchUserIdx, 2) << "past the end it shows the last again";
  tod.RemoveFromFirstMatches(77);
  EXPECT_EQ(matching.currentFirstMatchUserIdx, 2) << "a user not listed changes nothing";
  tod.RemoveFromFirstMatches(3);
  EXPECT_EQ(matching.firstMatches, (std::vector<uint64_t>{4}));
  EXPECT_EQ(matching.currentFirstMatchUserIdx, 1);
  matching.OnMatchEnded(ReadTodWire<E::ToDMatchEnded>({{"userId", 3}, {"counters", {{"countOfMatching", 3}}}}));
  EXPECT_FALSE(room->players[2]->profile->tod->isMatch);
  EXPECT_EQ(tod.countOfMatchingCount(), 3);
}

// Fast matching keeps no list: a seated first match shows the dialog at once, alone, with the
// server's counters; a match that is not a first one, or a player not seated here, shows none.
TEST_F(ToDRoundLoopTest, AFastMatchShowsAtOnceAloneAndKeepsNoList) {
  Config::ModulesConfig::instance().UpdateModules({{"truth_or_dare", true, {R"({"matching":{"isEnabled":true,"isFastMatch":true}})"}}});
  tod.Initialize();
  auto& matching = tod.matchingService;
  struct Row {
    uint64_t user;
    bool first;
    int dialogs;
  } rows[] = {{3, false, 0}, {99, true, 0}, {3, true, 1}, {4, true, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.user);
    matching.OnMatchStarted(ReadTodWire<E::ToDMatchStarted>(
        {{"userId", row.user}, {"matching", {{"isMatch", true}, {"isFirstMatch", row.first}}}, {"counters", {{"countOfMatching", 7}}}}));
    EXPECT_EQ(matching.matchDialogsShown, row.dialogs);
    EXPECT_EQ(tod.countOfMatchingCount(), 7);
  }
  EXPECT_EQ(matching.lastShownProfiles, 1u);
  EXPECT_TRUE(matching.firstMatches.empty());
  ASSERT_TRUE(room->players[2]->profile->tod);
  EXPECT_TRUE(room->players[2]->profile->tod->isMatch);
  tod.CheckFirstMatches();
  EXPECT_EQ(matching.matchDialogsShown, 2) << "nothing waits to be shown";
}

}  // namespace
}  // namespace room_test

namespace room_test {
namespace {

// A panel that never woke (its object stayed hidden, as the room screen's does out of a
// truth-or-dare room) lets go of the round loop when it goes: the next reset, at a logout, tells
// only the panels that are there.
TEST_F(ToDRoundLoopTest, APanelThatNeverWokeLetsGoOfTheLoopWhenItGoes) {
  engine::SceneObject* hidden = engine::SceneObject::Create("hidden");
  hidden->SetActive(false);
  auto* root = engine::Prefabs::Instantiate("ToDLoopTestPanel", hidden);
  ASSERT_TRUE(root);
  auto* panel = root->FindChild("_toDLoopPanel")->FindComponent<ToDLoopPanel>();
  ASSERT_TRUE(panel);
  panel->Attach(&loop(), &tod, room->lifeToken());
  engine::SceneObject::Destroy(hidden);
  engine::Engine::Step(2);
  // Told a panel that is gone, this reset would call into freed memory.
  loop().ResetConnect();
  EXPECT_EQ(step(), ToDRoundLoopStateEnum::Waiting);
}

// The middle of the table, as every player of the room sees it: the stage, the chosen player and
// their choice's icon (a truth shows the truth's, a dare the dare's), the task's short name, Truth
// and Dare only for the chosen player, who chooses once; an automatic task's result.
TEST_F(ToDRoundLoopTest, TheMiddleOfTheTableShowsEachStepWithTheChoiceMadeAndTheOwnButtonsOnce) {
  auto* root = engine::Prefabs::Instantiate("ToDLoopTestPanel", engine::Ui::canvas());
  ASSERT_TRUE(root);
  auto* panel = root->FindChild("_toDLoopPanel")->FindComponent<ToDLoopPanel>();
  ASSERT_TRUE(panel);
  ToDCentralInfoPanel* middle = panel->toDCentralInfoPanel();
  ASSERT_TRUE(middle);
  panel->Attach(&loop(), &tod, room->lifeToken());
  std::vector<std::pair<ToDTypeEnum, std::string>> chosen;
  panel->onChoicePressed.AddListener([&](ToDTypeEnum c, const std::string& place) { chosen.emplace_back(c, place); });
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  const std::string rita = room->SeatedProfile(3)->firstName;
  const auto info = [&] { return middle->timerInfoPanel().infoLine(); };
  const auto activityLine = [&] { return middle->timerInfoPanel().activityLine(); };

  struct Row {
    int choice;
    ToDTypeEnum icon;
    bool automatic;
  } rows[] = {{1, ToDTypeEnum::Truth, false}, {2, ToDTypeEnum::Dare, false}, {2, ToDTypeEnum::None, true}};
  int round = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("choice " + std::to_string(r.choice) + (r.automatic ? " automatic" : ""));
    const std::string id = "m" + std::to_string(++round);
    Started(id);
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(info(), "The bottle chooses the next player");
    Spinned(id, 3);
    EXPECT_FALSE(panel->isShown()) << "nothing covers the bottle's turn";
    Seconds(3.1);
    ASSERT_TRUE(middle->isShown());
    EXPECT_EQ(info(), rita);
    EXPECT_EQ(activityLine(), "Selects Truth or Dare");
    EXPECT_FALSE(panel->isChoiceShown()) << "another player's choice is theirs";
    EXPECT_EQ(middle->avatarZone().iconShown(), ToDTypeEnum::None);
    Choiced(id, 3, r.choice, {{"id", 2}, {"type", 2}, {"text", "Tell a story"}, {"shortText", "Story"}, {"isAutomatic", r.automatic}});
    if (r.automatic) {
      EXPECT_EQ(activityLine(), "Selects Truth or Dare") << "an automatic task leaves the middle as it was";
    } else {
      EXPECT_EQ(info(), rita);
      EXPECT_EQ(activityLine(), "completes the task");
      EXPECT_EQ(middle->statusPanel().text(), "Story");
      EXPECT_EQ(middle->avatarZone().iconShown(), r.icon) << "the icon is the choice made";
    }
    EXPECT_FALSE(panel->isTaskShown());
    Doing(id, 3, 2, {{"user", {{"userId", 3}}}, {"text", "once upon a time"}});
    if (r.automatic) {
      EXPECT_EQ(info(), rita);
      EXPECT_EQ(activityLine(), "once upon a time") << "an automatic task shows its result";
    } else {
      EXPECT_EQ(info(), "Rate the answer");
      EXPECT_EQ(activityLine(), rita);
    }
    EXPECT_EQ(middle->avatarZone().iconShown(), ToDTypeEnum::None);
    tod.OnRoundResult(ReadTodWire<E::ToDRoundResult>({{"roundId", id}, {"roomId", 7}, {"stageId", 7}}));
    EXPECT_FALSE(panel->isShown());
  }

  // The own round: Truth and Dare with the stage's countdown less the bottle's turn; one choice.
  Started("own");
  Spinned("own", kOwnId);
  Seconds(3.1);
  ASSERT_TRUE(panel->isChoiceShown());
  EXPECT_EQ(info(), "Select Truth or Dare");
  const int stage = tod.state().currentStageDuration();
  EXPECT_EQ(middle->timerInfoPanel().secondsShown(), stage > 3 ? stage - 3 : -1);
  auto* dare = engine::TemplateParts(middle->sceneObject()).Find<engine::Button>("_dareButton");
  auto* truth = engine::TemplateParts(middle->sceneObject()).Find<engine::Button>("_truthButton");
  ASSERT_TRUE(dare && truth);
  dare->Click();
  truth->Click();
  EXPECT_EQ(chosen, (std::vector<std::pair<ToDTypeEnum, std::string>>{{ToDTypeEnum::Dare, "tod"}}));
  EXPECT_FALSE(panel->isChoiceShown());
  Choiced("own", kOwnId, 2, {{"id", 2}, {"type", 2}, {"text", "Tell a story"}, {"shortText", "Story"}});
  EXPECT_TRUE(panel->isTaskShown()) << "the own task shows in place of the middle";
  EXPECT_FALSE(middle->isShown());
  Doing("own", kOwnId, 2, {{"user", {{"userId", kOwnId}}}, {"text", "mine"}});
  EXPECT_FALSE(panel->isTaskShown());
  EXPECT_EQ(info(), "wait players");
  EXPECT_EQ(activityLine(), "rate your answer");
  // No choice at all: the middle stays as it was.
  Started("none");
  Spinned("none", 3);
  Seconds(3.1);
  Choiced("none", 3, 0, {{"id", 2}, {"type", 2}, {"text", "t"}});
  EXPECT_EQ(activityLine(), "Selects Truth or Dare");
  loop().ResetConnect();
  EXPECT_EQ(info(), "Waiting for other player");
  // Out of a truth-or-dare room (the room left for a bottle room) the table's middle goes.
  panel->isToDRoomShown = [] { return false; };
  loop().ResetConnect();
  EXPECT_FALSE(panel->isShown());
  panel->Detach();
  engine::SceneObject::Destroy(root);
}

// The own task, drawn by its kind: the answers a tap gives (a listed player, a look-alike player,
// a picture, a prepared answer) or the chat's keyboard for a task in words; one answer a task.
TEST_F(ToDRoundLoopTest, TheOwnTaskShowsTheAnswersOfItsKindAndSendsOneAnswer) {
  auto* root = engine::Prefabs::Instantiate("ToDLoopTestPanel", engine::Ui::canvas());
  ASSERT_TRUE(root);
  auto* panel = root->FindChild("_toDLoopPanel")->FindComponent<ToDLoopPanel>();
  ASSERT_TRUE(panel && panel->toDPanel());
  ToDPanel* task = panel->toDPanel();
  panel->Attach(&loop(), &tod, room->lifeToken());
  int keyboards = 0, messageButtons = 0;
  panel->showKeyboard = [&] { ++keyboards; };
  panel->onMessageButtonPressed = [&] { ++messageButtons; };
  std::vector<std::string> sent;
  panel->onImageSelected.AddListener([&](const std::string& id) { sent.push_back("image " + id); });
  panel->onPrescriptSelected.AddListener([&](int id) { sent.push_back("prescript " + std::to_string(id)); });
  panel->onProfileSelected.AddListener([&](uint64_t id) { sent.push_back("profile " + std::to_string(id)); });
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  // Seat 2 empties: its item hides, the others keep their places in the room's list.
  room->players[1] = nullptr;
  int round = 0;
  const auto own = [&](int choice, const json& activity) {
    const std::string id = "t" + std::to_string(++round);
    Started(id);
    Spinned(id, kOwnId);
    Seconds(3.1);
    Choiced(id, kOwnId, choice, activity);
  };
  const auto tap = [](engine::SceneObject* object) {
    auto* button = object ? object->FindComponent<engine::Button>() : nullptr;
    ASSERT_TRUE(button);
    button->Click();
  };

  // A task naming a player: the own seat and the empty one hide; the first tap sends, a second nothing.
  own(2, {{"id", 6}, {"type", 6}, {"text", "Name the kindest"}});
  ASSERT_TRUE(panel->isTaskShown());
  EXPECT_TRUE(task->isDareBackground());
  EXPECT_EQ(task->headerPanel().infoText(), "Name the kindest");
  auto& players = task->selectPlayerPanel().items();
  ASSERT_GE(players.size(), 6u);
  EXPECT_TRUE(task->selectPlayerPanel().isShown());
  EXPECT_FALSE(players[0].isShown()) << "not the player";
  EXPECT_FALSE(players[1].isShown()) << "an empty seat";
  EXPECT_TRUE(players[2].isShown());
  EXPECT_EQ(players[2].userId(), 3u);
  EXPECT_FALSE(players[6].isShown()) << "six seats taken";
  tap(players[3].sceneObject());
  tap(players[2].sceneObject());
  EXPECT_EQ(sent, (std::vector<std::string>{"profile 4"}));
  EXPECT_TRUE(task->isSpinnerShown());
  EXPECT_EQ(keyboards, 0);

  // Pictures: the ones the task has, the rest hidden.
  sent.clear();
  own(1, {{"id", 8}, {"type", 8}, {"text", "Which picture?"}, {"activityData", {{"images", {"p1", "p2", "p3"}}}}});
  EXPECT_FALSE(task->isDareBackground());
  EXPECT_FALSE(task->selectPlayerPanel().isShown()) << "one way to answer at a time";
  auto& pictures = task->selectImagePanel().items();
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_EQ(pictures[2].imageId(), "p3");
  EXPECT_FALSE(pictures[3].isShown());
  EXPECT_FALSE(task->isSpinnerShown()) << "a new task starts without the last one's spinner";

  // Prepared answers: as many as the task has; a shorter list sends the rest back hidden.
  own(2, {{"id", 9}, {"type", 9}, {"text", "Pick one"},
          {"activityData", {{"prescripts", {{{"prescriptId", 11}, {"text", "<b>Yes</b>"}}, {{"prescriptId", 12}, {"text", "No"}},
                                            {{"prescriptId", 13}, {"text", "Maybe"}}}}}}});
  auto& texts = task->selectTextPanel();
  ASSERT_EQ(texts.shownItems().size(), 3u);
  EXPECT_EQ(texts.shownItems()[0]->text(), "<b>Yes</b>") << "shown as typed";
  own(2, {{"id", 9}, {"type", 9}, {"text", "Pick one"}, {"activityData", {{"prescripts", {{{"prescriptId", 21}, {"text", "Only"}}}}}}});
  ASSERT_EQ(texts.shownItems().size(), 1u);
  EXPECT_EQ(texts.pooledCount(), 2u);
  tap(texts.shownItems()[0]->sceneObject());
  EXPECT_EQ(sent.back(), "prescript 21");

  // Who looks like the picture, with fewer players than the pre-selected place: the last one
  // listed is selected, and confirming sends it; a tap selects another.
  for (size_t seat = 4; seat < room->players.size(); ++seat) room->players[seat] = nullptr;
  own(2, {{"id", 5}, {"type", 5}, {"text", "Who looks like it?"}, {"activityData", {{"imageId", "face"}}}});
  auto& look = task->lookLikeImagePanel();
  EXPECT_FALSE(look.isConfirmEnabled()) << "nobody chosen yet";
  Seconds(0.2);
  EXPECT_EQ(look.currentPlayerId(), 4u) << "the pre-selection stays among the players listed";
  EXPECT_TRUE(look.isConfirmEnabled());
  tap(look.items()[0].sceneObject());
  EXPECT_EQ(look.currentPlayerId(), 3u);
  EXPECT_TRUE(look.items()[0].isSelected());
  EXPECT_FALSE(look.items()[1].isSelected());
  look.OnConfirmPressed();
  look.OnConfirmPressed();
  EXPECT_EQ(sent.back(), "profile 3");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "profile 3"), 1);

  // A task in words about a player: that player's icon, the keyboard opened, the chat's button.
  own(2, {{"id", 7}, {"type", 7}, {"text", "Say something nice"},
          {"activityData", {{"activityProfile", {{"userId", 3}, {"firstName", "Rita <i>"}}}}}});
  EXPECT_EQ(task->playerIconName(), "Rita <i>");
  EXPECT_FALSE(task->isTextMessageIconShown());
  EXPECT_TRUE(task->isKeyboardButtonShown());
  EXPECT_EQ(keyboards, 1);
  task->OnMessageButtonPressed();
  EXPECT_EQ(messageButtons, 1);
  own(1, {{"id", 2}, {"type", 2}, {"text", "Tell a secret"}});
  EXPECT_TRUE(task->isTextMessageIconShown()) << "about nobody: the message icon";
  EXPECT_EQ(task->playerIconName(), "");
  // Its refusal shows over the spinner; the keyboard button stays.
  panel->ShowSpinner();
  panel->ShowModerationError();
  EXPECT_FALSE(panel->isSpinnerShown());
  EXPECT_TRUE(panel->isModerationErrorShown());
  EXPECT_TRUE(task->isKeyboardButtonShown());
  Doing("t" + std::to_string(round), kOwnId, 2, {{"user", {{"userId", kOwnId}}}, {"text", "mine"}});
  EXPECT_FALSE(panel->isTaskShown());
  panel->Detach();
  engine::SceneObject::Destroy(root);
}

// The increase-chance button before the spin: only for a player at the table at the start, of the
// gender the round asks for, never in a competition round; each step bought raises the own seat's
// chance by ten more percent, and the next round starts again at the first step.
TEST_F(ToDRoundLoopTest, TheChanceButtonShowsForAPlayerWhoMayBeChosenAndEachStepRaisesTheChance) {
  auto* root = engine::Prefabs::Instantiate("ToDLoopTestPanel", engine::Ui::canvas());
  ASSERT_TRUE(root);
  auto* panel = root->FindChild("_toDLoopPanel")->FindComponent<ToDLoopPanel>();
  ToDCentralInfoPanel* middle = panel->toDCentralInfoPanel();
  ASSERT_TRUE(middle);
  panel->Attach(&loop(), &tod, room->lifeToken());
  std::vector<std::string> shown;
  std::vector<int> percents;
  int refusals = 0;
  bool refuse = false;
  const auto price = [](int step) { return ToDCentralInfoPanel::ChancePrice{Products(ProductType::Coins, 10u << step), 1}; };
  middle->getCurrentIncrementChancePrice = price;
  middle->tryIncreaseChances = [&](int step, std::function<void(bool)> ended) {
    if (refuse) {
      ++refusals;
      if (ended) ended(false);
      return ToDCentralInfoPanel::ChancePrice{};
    }
    return price(step + 1);
  };
  middle->showChanceButton = [&](uint64_t count, bool coins, int) { shown.push_back(std::to_string(count) + (coins ? " coins" : "")); };
  middle->showOwnChance = [&](int percent) { percents.push_back(percent); };
  tod.SetupReadyState();
  Snap({{"roomId", 7}, {"stageId", 0}});
  const auto start = [&](const std::string& id, int gender, const json& users, bool competition) {
    tod.OnRoundStarted(ReadTodWire<E::ToDRoundStarted>({{"roundId", id}, {"roomId", 7}, {"stageId", 1}, {"targetGender", gender},
                                                         {"usersAtStart", users}, {"usersCanVote", users}, {"isCompetition", competition}}));
  };
  // The player (a man) is not asked for, not at the table, or the round is a competition's.
  room->SeatedProfile(kOwnId)->gender = Gender::Male;
  start("a", 0, {1, 2, 3}, false);
  EXPECT_TRUE(shown.empty()) << "another gender's round";
  start("b", 2, {2, 3}, false);
  EXPECT_TRUE(shown.empty()) << "not at the table";
  start("c", 2, {1, 2, 3}, true);
  EXPECT_TRUE(shown.empty()) << "a competition round";
  EXPECT_FALSE(middle->isChanceButtonShown());
  start("d", 1, {1, 2, 3}, false);
  EXPECT_TRUE(middle->isChanceButtonShown());
  EXPECT_EQ(shown, (std::vector<std::string>{"10 coins"}));
  middle->OnIncrementChancePressed();
  middle->OnIncrementChancePressed();
  EXPECT_EQ(percents, (std::vector<int>{10, 20}));
  EXPECT_EQ(shown, (std::vector<std::string>{"10 coins", "20 coins", "40 coins"}));
  refuse = true;
  middle->OnIncrementChancePressed();
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(middle->incrementChanceStep(), 2) << "a refused payment buys no step";
  // The spin takes the button away; the next round offers the first step again.
  Spinned("d", 3);
  EXPECT_FALSE(middle->isChanceButtonShown());
  tod.OnRoundResult(ReadTodWire<E::ToDRoundResult>({{"roundId", "d"}, {"roomId", 7}, {"stageId", 7}}));
  start("e", 2, {1, 2, 3}, false);
  EXPECT_EQ(middle->incrementChanceStep(), 0);
  EXPECT_EQ(shown.back(), "10 coins");
  panel->Detach();
  engine::SceneObject::Destroy(root);
}

}  // namespace
}  // namespace room_test
