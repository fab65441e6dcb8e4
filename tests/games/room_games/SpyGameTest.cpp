// The spy word game as a room mirrors it: snapshots and pushes read from their wire text go
// through the controller into the game state and the room's spy loop, whose stage replays, answer
// dialog, round result and game end are checked here, with the ban check beside them.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/mapping/RecordReader.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyStatusChecker.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/SpeakersSpyEventsRecords.h"
#include "platform/Vibration.h"
#include "room/game/RoomTestSupport.h"

namespace room_test {
namespace {

using nlohmann::json;
namespace E = Vorl::Network::Events;

template <class T>
T ReadSpyWire(const json& j) {
  T record;
  std::string error;
  EXPECT_TRUE(Records::ReadJson(j.dump(), record, error)) << error << " in " << j.dump().substr(0, 300);
  return record;
}

// A seat: player `id` at seat id-1, with its status and role.
json SpySeat(uint64_t id, int gameStatus = 0, int onlineStatus = 1, int role = 1) {
  return {{"slotId", static_cast<int>(id) - 1}, {"userId", id}, {"user", {{"userId", id}, {"firstName", "P" + std::to_string(id)}}},
          {"onlineStatus", onlineStatus}, {"gameStatus", gameStatus}, {"role", role}};
}

json SpySeats(int count) {
  json seats = json::array();
  for (int i = 1; i <= count; ++i) seats.push_back(SpySeat(static_cast<uint64_t>(i)));
  return seats;
}

json SpyWith(json base, const json& more) {
  base.update(more);
  return base;
}

json SpyBase(int stage, int roomId = 7, int duration = 30) {
  return {{"stageId", stage}, {"gameId", "g-1"}, {"roundNumber", 1}, {"roomId", roomId}, {"stageDuration", duration}, {"spyAliveCount", 1}};
}

struct SpySteps : ISpyLoopEvents, ISpyUserEvents {
  std::vector<std::string> steps;
  std::vector<size_t> voterCounts;
  void OnConnected() override { steps.push_back("connected"); }
  void OnWaiting() override { steps.push_back("waiting"); }
  void OnReady() override { steps.push_back("ready"); }
  void OnRoundStarted() override { steps.push_back("started"); }
  void OnAnswerRound() override { steps.push_back("answer"); }
  void OnVotingRound() override { steps.push_back("voting"); }
  void OnShortAnswerRound() override { steps.push_back("shortAnswer"); }
  void OnVoteResultRound() override { steps.push_back("result"); }
  void OnShortVotingRound() override { steps.push_back("shortVoting"); }
  void OnGameEnd() override { steps.push_back("end"); }
  void OnUserVoted(const Config::SpySlotInfo&, const Config::SpySlotInfo&, const std::vector<Config::SpySlotInfo>& voters) override {
    voterCounts.push_back(voters.size());
  }
};

class SpyGameTest : public RoomStateTest {
 protected:
  void SetUp() override {
    RoomStateTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
    Config::ModulesConfig::instance().Setup();
    Config::ModulesConfig::instance().UpdateModules({{"spy_game", true, {"{}"}}});
    auto s = Snapshot(6);
    s->roomPlayType = 2;
    room->InitializeRoom(s, false, false);
    spy.SetupDependencies(nullptr, room, &room->spyLoopContainer(), nullptr, playerStats);
    spy.Initialize();
    loop().AddSpyLoopEventsDelegate(&seen);
    loop().AddSpyUserEventsDelegate(&seen);
    spy.ConnectChannel("party-7", [this](std::shared_ptr<Network::AChannelData> data) { room->OnConnectedChannel(data); });
  }
  void TearDown() override {
    loop().RemoveSpyLoopEventsDelegate(&seen);
    loop().RemoveSpyUserEventsDelegate(&seen);
    spy.Clear();
    Config::ModulesConfig::instance().DisableModules({"spy_game"});
    RoomStateTest::TearDown();
  }
  static void Seconds(double n) { engine::Engine::Step(static_cast<int>(n * 60), 1.0f / 60); }
  SpyLoopContainer& loop() { return room->spyLoopContainer(); }
  SpyGameState& state() { return spy.state(); }

  // A snapshot of room `roomId` in `stage` with six players; `edit` changes its JSON first.
  void Snap(int stage, const std::function<void(json&)>& edit = {}, int roomId = 7) {
    json j = SpyBase(stage, roomId);
    j["slotInfoList"] = SpySeats(6);
    j["word"] = "Lighthouse";
    if (edit) edit(j);
    spy.ChannelSubscribe(ReadSpyWire<E::SpyStateData>(j));
  }

  GameConfig* config = nullptr;
  SpyController spy;
  SpySteps seen;
};

// ---- Snapshots: each stage replays, with the own player in each situation

TEST_F(SpyGameTest, ASnapshotReplaysItsStageAndOpensTheAnswerOnlyForAPlayerStillToAnswer) {
  struct Case {
    int stage;
    const char* step;
    // The own player: "alive", "out", "answered", "tied", "none" (no entry).
    const char* own;
    bool answerDialog;
    bool lockExit;
  };
  const Case cases[] = {
      {0, "waiting", "alive", false, false},       {1, "ready", "alive", false, false},
      {2, "started", "alive", false, true},        {3, "answer", "alive", true, true},
      {3, "answer", "out", false, true},           {3, "answer", "answered", false, true},
      {3, "answer", "none", false, true},          {4, "voting", "alive", false, true},
      {5, "shortAnswer", "alive", false, true},    {5, "shortAnswer", "tied", true, true},
      {5, "shortAnswer", "none", false, true},     {6, "shortVoting", "tied", false, true},
      {7, "result", "out", false, true},           {8, "end", "alive", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " / " + c.own);
    seen.steps.clear();
    const size_t dialogsBefore = spy.opened.answer;
    const std::string own = c.own;
    Snap(c.stage, [&](json& j) {
      if (own == "out") j["slotInfoList"][0]["gameStatus"] = 1;
      if (own == "none") j["slotInfoList"].erase(0);
      if (own == "answered") j["answers"] = json::array({{{"slotInfo", SpySeat(1)}, {"answer", "Tall and white"}}});
      if (own == "tied") j["usersToDeparture"] = json::array({SpySeat(1), SpySeat(2)});
    });
    EXPECT_EQ(seen.steps, (std::vector<std::string>{"connected", c.step}));
    EXPECT_EQ(spy.opened.answer - dialogsBefore, c.answerDialog ? 1u : 0u);
    EXPECT_EQ(state().isLockExit(), c.lockExit);
  }
}

TEST_F(SpyGameTest, AReconnectInTheShortVotingTakesTheTiedPlayersAndALateSnapshotOfTheLastRoomIsDropped) {
  Snap(6, [](json& j) {
    j["isShortRound"] = true;
    j["usersToDeparture"] = json::array({SpySeat(3), SpySeat(4)});
    j["votedLists"] = json::array({{{"userChosen", SpySeat(3)}, {"userKillers", json::array({SpySeat(1), SpySeat(5)})}}});
  });
  EXPECT_EQ(seen.steps, (std::vector<std::string>{"connected", "shortVoting"}));
  ASSERT_EQ(state().usersToDeparture.size(), 2u);
  EXPECT_TRUE(state().IsToDeparture(3));
  // The own id is among the voters: the own entry knows it has voted and sees the votes.
  ASSERT_NE(state().GetMe(), nullptr);
  EXPECT_TRUE(state().GetMe()->isVoted);
  EXPECT_TRUE(state().GetMe()->isCanSeeVote());

  // The answer of room 5, left before it came, changes nothing.
  seen.steps.clear();
  Snap(1, {}, 5);
  EXPECT_TRUE(seen.steps.empty());
  EXPECT_EQ(state().state, SpyRoundStateEnum::ShortVotingRound);
  EXPECT_EQ(state().roomId, 7);

  // An empty vote list leaves no votes and no mark.
  Snap(4, [](json& j) { j["votedLists"] = json::array(); });
  EXPECT_TRUE(state().votedList.empty());
  EXPECT_FALSE(state().GetMe()->isVoted);
}

TEST_F(SpyGameTest, AnUnknownStageTellsOfTheConnectionAndReplaysNothing) {
  auto odd = std::make_shared<SpyGameState>();
  odd->state = static_cast<SpyRoundStateEnum>(99);
  loop().OnConnected(odd);
  EXPECT_EQ(seen.steps, (std::vector<std::string>{"connected"}));
  // Stage 99 on the wire does not read at all.
  E::SpyStateData data;
  std::string error;
  json j = SpyBase(99);
  EXPECT_FALSE(Records::ReadJson(j.dump(), data, error));
}

// ---- Pushes: what each changes

TEST_F(SpyGameTest, AWholeRoundOfPushesMovesTheStateAndItsListeners) {
  Snap(0);
  const int vibrationsBefore = Platform::Vibration::requests();
  spy.OnReadyGame(ReadSpyWire<E::SpyReadyGame>(SpyWith(SpyBase(1), {{"slotInfoList", SpySeats(6)}})));
  EXPECT_TRUE(state().isReady());
  spy.OnStartRound(ReadSpyWire<E::SpyStartRound>(SpyWith(SpyBase(2), {{"word", "Harbour"}, {"isShortRound", false}, {"slotInfoList", SpySeats(6)}})));
  EXPECT_EQ(state().word, "Harbour");
  spy.OnAnswerRound(ReadSpyWire<E::SpyAnswerRound>(SpyBase(3)));
  EXPECT_EQ(spy.opened.answer, 1u);
  // An answer from a player the game had not seen adds that player at the end.
  spy.OnUserAnswered(ReadSpyWire<E::SpyUserAnswered>({{"roomId", 7}, {"userAnswer", {{"slotInfo", SpySeat(9)}, {"answer", "<b>boats</b>"}}}}));
  ASSERT_EQ(state().spyGameUserCollection.spyGameUsers.size(), 7u);
  EXPECT_EQ(state().spyGameUserCollection.spyGameUsers.back().userId, 9u);
  EXPECT_EQ(state().spyGameUserCollection.spyGameUsers.back().answer, "<b>boats</b>");

  // The voting: every player in the game and not away votes; one vibration for the own player.
  json seats = SpySeats(6);
  seats[3]["onlineStatus"] = 2;  // away
  seats[4]["gameStatus"] = 1;    // out
  spy.OnStartRound(ReadSpyWire<E::SpyStartRound>(SpyWith(SpyBase(2), {{"word", "Harbour"}, {"slotInfoList", seats}})));
  spy.OnVotingRound(ReadSpyWire<E::SpyVotingRound>(SpyWith(SpyBase(4), {{"answers", json::array({{{"slotInfo", SpySeat(2)}, {"answer", "ships"}}})}})));
  EXPECT_EQ(Platform::Vibration::requests() - vibrationsBefore, 1);
  const auto& users = state().spyGameUserCollection.spyGameUsers;
  EXPECT_EQ(users[0].onlineStatus, Config::SpyUserOnlineStatus::Voting);
  EXPECT_EQ(users[3].onlineStatus, Config::SpyUserOnlineStatus::Afk);
  EXPECT_EQ(users[4].onlineStatus, Config::SpyUserOnlineStatus::Ready);
  EXPECT_EQ(users[1].answer, "ships");
  EXPECT_TRUE(users[0].answer.empty());

  // Votes: a new chosen player at the end, a second vote on the same one joins its voters.
  auto vote = [&](uint64_t chosen, uint64_t killer, int roomId = 7) {
    spy.OnUserVoted(ReadSpyWire<E::SpyUserVoted>({{"roomId", roomId}, {"userChosen", SpySeat(chosen)}, {"userKiller", SpySeat(killer)}}));
  };
  vote(3, 2);
  vote(6, 4);
  vote(3, 1);
  // A voter told again, for the same player or another, is counted once.
  vote(3, 2);
  vote(6, 1);
  ASSERT_EQ(state().votedList.size(), 2u);
  EXPECT_EQ(state().votedList[0].userChosen->userId, 3u);
  EXPECT_EQ(state().votedList[0].userKillers.size(), 2u);
  EXPECT_EQ(state().votedList[1].userKillers.size(), 1u);
  EXPECT_EQ(seen.voterCounts, (std::vector<size_t>{1, 1, 2}));

  // The same pushes for room 8 change nothing.
  const auto before = seen.steps.size();
  spy.OnEndGame(ReadSpyWire<E::SpyEndGame>(SpyWith(SpyBase(8, 8), {{"gameEndState", 1}, {"rewardAmount", 50}})));
  vote(2, 3, 8);
  spy.OnVotingRound(ReadSpyWire<E::SpyVotingRound>(SpyBase(4, 8)));
  EXPECT_EQ(seen.steps.size(), before);
  EXPECT_EQ(state().votedList.size(), 2u);
  EXPECT_EQ(state().state, SpyRoundStateEnum::VotingRound);
  EXPECT_EQ(playerStats->profile().spyPointsCount, 0u);
}

TEST_F(SpyGameTest, ATieKeepsItsPlayersIntoTheShortRoundWhereOnlyTheyAnswerAndTheOthersVote) {
  Snap(4);
  json tied = json::array({SpySeat(1), SpySeat(2)});
  spy.OnVoteResultRound(ReadSpyWire<E::SpyVoteResultRound>(
      SpyWith(SpyBase(7), {{"endState", 3}, {"usersToDeparture", tied}, {"slotInfoList", SpySeats(6)}})));
  spy.OnStartRound(ReadSpyWire<E::SpyStartRound>(SpyWith(SpyBase(2), {{"word", "Harbour"}, {"isShortRound", true}, {"slotInfoList", SpySeats(6)}})));
  EXPECT_EQ(state().usersToDeparture.size(), 2u);
  spy.OnShortAnswerRound(ReadSpyWire<E::SpyShortAnswerRound>(SpyBase(5)));
  EXPECT_EQ(spy.opened.answer, 1u);

  // In the short voting the tied players keep their status: they are voted on.
  const int vibrationsBefore = Platform::Vibration::requests();
  spy.OnShortVotingRound(ReadSpyWire<E::SpyShortVotingRound>(SpyBase(6)));
  const auto& users = state().spyGameUserCollection.spyGameUsers;
  EXPECT_EQ(users[0].onlineStatus, Config::SpyUserOnlineStatus::Ready);
  EXPECT_EQ(users[1].onlineStatus, Config::SpyUserOnlineStatus::Ready);
  EXPECT_EQ(users[2].onlineStatus, Config::SpyUserOnlineStatus::Voting);
  // The own player is tied: no vote, no vibration.
  EXPECT_EQ(Platform::Vibration::requests(), vibrationsBefore);

  // A round that is not short empties the tied players.
  spy.OnStartRound(ReadSpyWire<E::SpyStartRound>(SpyWith(SpyBase(2), {{"word", "Harbour"}, {"isShortRound", false}})));
  EXPECT_TRUE(state().usersToDeparture.empty());
}

// ---- The round's result and the game's end

TEST_F(SpyGameTest, TheRoundResultOpensTwoSecondsLaterOnlyInTheSameRoom) {
  struct Case {
    int endState;
    bool killed;
    size_t players;
  };
  for (const Case& c : {Case{3, false, 2}, Case{1, true, 1}, Case{2, true, 1}, Case{4, false, 0}}) {
    SCOPED_TRACE(c.endState);
    Snap(4);
    json event = SpyWith(SpyBase(7), {{"endState", c.endState}, {"usersToDeparture", json::array({SpySeat(2), SpySeat(3)})}});
    if (c.killed) event["userKilled"] = SpySeat(4, 1);
    const size_t before = spy.opened.roundEnd;
    spy.OnVoteResultRound(ReadSpyWire<E::SpyVoteResultRound>(event));
    Seconds(1.5);
    EXPECT_EQ(spy.opened.roundEnd, before);
    Seconds(1);
    EXPECT_EQ(spy.opened.roundEnd, before + 1);
    if (c.killed) { EXPECT_EQ(state().spyGameUserCollection.Find(4)->gameStatus, Config::SpyUserGameStatus::Killed); }
  }
  // Left before the delay: nothing opens, and the game is over for the player.
  spy.OnVoteResultRound(ReadSpyWire<E::SpyVoteResultRound>(SpyWith(SpyBase(7), {{"endState", 4}})));
  const size_t before = spy.opened.roundEnd;
  room->OnRoomExit();
  Seconds(3);
  EXPECT_EQ(spy.opened.roundEnd, before);
  EXPECT_EQ(state().state, SpyRoundStateEnum::WaitingGame);
  EXPECT_TRUE(state().spyGameUserCollection.spyGameUsers.empty());
}

TEST_F(SpyGameTest, ALogoutStopsTheRoundResultsWaitAndForgetsTheGame) {
  Snap(4);
  spy.OnVoteResultRound(ReadSpyWire<E::SpyVoteResultRound>(SpyWith(SpyBase(7), {{"endState", 4}})));
  EXPECT_TRUE(spy.isRoundEndDialogPending());
  spy.ClearForLogout();
  EXPECT_FALSE(spy.isRoundEndDialogPending());
  Seconds(3);
  EXPECT_EQ(spy.opened.roundEnd, 0u);
  EXPECT_TRUE(state().gameId.empty());
}

TEST_F(SpyGameTest, TheGameEndAddsARewardAboveZeroAndAlwaysOpensItsDialog) {
  Snap(7);
  spy.OnEndGame(ReadSpyWire<E::SpyEndGame>(SpyWith(SpyBase(8), 
      {{"gameEndState", 1}, {"rewardAmount", 0}, {"spyWord", "Port"}, {"freemanWord", "Harbour"}, {"slotInfoList", SpySeats(6)}})));
  EXPECT_EQ(playerStats->profile().spyPointsCount, 0u);
  EXPECT_EQ(spy.opened.gameEnd, 1u);
  EXPECT_EQ(state().spyWord, "Port");
  EXPECT_EQ(state().gameEndState, Config::SpyGameEndState::FreemanWin);
  EXPECT_FALSE(state().isLockExit());
  spy.OnEndGame(ReadSpyWire<E::SpyEndGame>(SpyWith(SpyBase(8), {{"gameEndState", 3}, {"rewardAmount", 2147483647}})));
  EXPECT_EQ(playerStats->profile().spyPointsCount, 2147483647u);
  EXPECT_EQ(spy.opened.gameEnd, 2u);
}

// ---- Hostile input

TEST_F(SpyGameTest, HugeListsAreCutToARoomsSeatsAndTextsStayAsTyped) {
  json seats = json::array();
  for (int i = 1; i <= 100000; ++i) seats.push_back(SpySeat(static_cast<uint64_t>(i)));
  json voters = json::array();
  for (int i = 2; i <= 10001; ++i) voters.push_back(SpySeat(static_cast<uint64_t>(i)));
  const std::string word(1 << 20, 'w');
  Snap(4, [&](json& j) {
    j["slotInfoList"] = seats;
    j["word"] = "<b>" + word;
    j["votedLists"] = json::array({{{"userChosen", SpySeat(2)}, {"userKillers", voters}}});
  });
  EXPECT_EQ(state().spyGameUserCollection.spyGameUsers.size(), SpyGameUserCollection::kMaxUsers);
  ASSERT_EQ(state().votedList.size(), 1u);
  EXPECT_EQ(state().votedList[0].userKillers.size(), SpyGameState::kMaxVotes);
  EXPECT_EQ(state().word, "<b>" + word);
  // A seat id far out of range is kept as sent; the seat views check it.
  spy.OnUpdateSlotInfo(ReadSpyWire<E::SpyUpdateSlotInfo>({{"roomId", 7}, {"slotInfo", SpyWith(SpySeat(1), {{"slotId", 1000000}})}}));
  EXPECT_EQ(state().GetMe()->slotId, 1000000);
  // A reward past the wire's integer does not read.
  E::SpyEndGame end;
  std::string error;
  EXPECT_FALSE(Records::ReadJson(SpyWith(SpyBase(8), {{"rewardAmount", 2147483648LL}}).dump(), end, error));
}

// ---- The ban

TEST_F(SpyGameTest, TheBanEndsByItselfAndThePushReplacesTheRecordsTime) {
  // The clock the checker reads; set here, so a second run of the test starts from the same time.
  static uint64_t now;
  now = 1000;
  auto* saved = SpyStatusChecker::deviceSeconds;
  SpyStatusChecker::deviceSeconds = [] { return now; };
  SpyStatusChecker checker;
  auto record = std::make_shared<Config::SpyGameConfig>();
  record->unbanTime = 1060;
  checker.Initialize(record);
  EXPECT_TRUE(checker.IsBanned());
  now = 1061;
  EXPECT_FALSE(checker.IsBanned());
  checker.OnBanStatus(ReadSpyWire<E::SpyStatusBanned>({{"unbanTime", 18446744073709551615ULL}}));
  EXPECT_TRUE(checker.IsBanned());
  checker.Initialize(nullptr);
  EXPECT_FALSE(checker.IsBanned());
  SpyStatusChecker::deviceSeconds = saved;
}

}  // namespace
}  // namespace room_test

namespace room_test {
namespace {

// The round's and the game's end say how many spies are left, by their own count, title each
// outcome by its own entry, and name the players as their names are.
TEST(SpyGameDialogsTextTest, TheSpiesLeftCarryTheirCountAndNamesStayPlain) {
  using Vorl::FeatureDialogs::SpyRoundEndDialog;
  using Vorl::FeatureDialogs::SpyRoundEndDialogParameters;
  EXPECT_EQ(Vorl::FeatureDialogs::SpiesToFindText(1), "Find 1 spy");
  EXPECT_EQ(Vorl::FeatureDialogs::SpiesToFindText(3), "Find 3 spies");
  EXPECT_EQ(SpyRoundEndDialog::TitleOf(SpyRoundEndDialogParameters{Vorl::Config::SpyRoundEndState::Draw, 2, {}, 2}), "A tie");
  EXPECT_EQ(Vorl::FeatureDialogs::SpyGameEndDialog::TitleOf(Vorl::Config::SpyGameEndState::SpyWin), "The spies won!");
  // Every state the server sends has its entry.
  for (auto state : {Vorl::Config::SpyRoundEndState::FreemanDrop, Vorl::Config::SpyRoundEndState::SpyDrop,
                     Vorl::Config::SpyRoundEndState::Draw, Vorl::Config::SpyRoundEndState::AllAlive})
    EXPECT_EQ(std::count_if(Vorl::FeatureDialogs::SpyRoundEndDialogView::_dataInfos.begin(),
                            Vorl::FeatureDialogs::SpyRoundEndDialogView::_dataInfos.end(), [&](const auto& info) { return info.state == state; }),
              1);
}

}  // namespace
}  // namespace room_test
