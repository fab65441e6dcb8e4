/*
 * Checks how the mini game settings are read from JSON, looked up by game type and turned into
 * image paths and per-game models. The lookup test reads one config of four entries and keeps
 * changing it, so its steps depend on their order: the counts are taken before a game is removed.
 * The path checks also depend on the display size, which is global state set for them and put back
 * afterwards. Two small model types stand in for the ones the config would create.
 */
#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "data/config/MiniGameRecords.h"
#include "engine/device/DeviceInfo.h"
#include "data/config/ConfigRecordTestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

// Has the constructor that GetBetsModelByType needs: it takes the shared game data. Keeping that
// pointer lets the test check that the model received the config's own object and not a copy.
struct FakeBetsModel {
  explicit FakeBetsModel(std::shared_ptr<GameData> d) : data(std::move(d)) {}
  std::shared_ptr<GameData> data;
};
// Holds a plain pointer to the server list without owning it, so null can stand for a game that is
// not in the config.
struct FakeServersModel {
  explicit FakeServersModel(const std::vector<ServerData>* s) : servers(s) {}
  const std::vector<ServerData>* servers;
};

TEST(MiniGameRecords, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<MiniGamesConfig>(R"({"imgUrl":"i","miniGames":[{"gameType":"carrom","gameTitle":"Carrom",
      "victoryCount":3,"isEnabled":true,"tutorialSteps":[{"step":1,"isCheckpoint":true}],"isComingSoon":false,
      "gameData":{"rating":100,"strikerTemplate":"s","userCurrentData":{"currentStrikeId":2},
        "bets":{"betsTemplate":"b","betsList":[{"betId":1,"bgColor":"#000","shineColor":"#fff","title":"t","prizeValue":20,
          "chargeValue":10,"usersOnline":5}]},"tokenInfo":{"tokenPacksTemplate":"tp","tokenAmount":50},
        "periodicalRewardsInfo":{"periodicalRewardsTemplate":"pr","periodicalRewards":[{"id":1,"period":3600,"timeLeft":60,
          "imageId":"img","products":[]}]},
        "dailyTasksInfo":{"tasks_data":null,"tasks_end_time":9,"super_prize":null,"strikeId":4}},
      "gameModes":{"imgPath":"p","modes":[{"modeType":"carrom","title":"t","isDefault":true}]},
      "gameServers":[{"name":"eu","address":"eu.example:7000"}],"isEntertainer":true}]})", "mini games");
  ExpectRoundTrip<RewardInfo>(R"({"id":1,"title":"t","status":2})", "reward info");
  EXPECT_EQ(Read<GameData>("{}").GetCurrentStrikerId(), 0) << "a new empty current-data record";
  // The strike id is optional, so an absent key stays distinguishable from an id of 0.
  EXPECT_FALSE(Read<MiniGamesDailyTasksInfo>("{}").strikeId.has_value());
}

TEST(MiniGameRecords, LookupsByGameType) {
  // The two ludo entries differ in title, which later shows which of them was removed. Most keys
  // are left out on purpose to exercise the defaults.
  auto config = Read<MiniGamesConfig>(R"({"miniGames":[{"gameType":"ludo","gameTitle":"first"},{"gameType":"carrom",
      "isEntertainer":true,"gameData":{"strikerTemplate":"{game_type}/{resolution}/{id}"}},{"gameType":"ludo",
      "gameTitle":"second"},{"gameType":"domino","gameData":{"strikerTemplate":"{game_type}/{id}"}}]})");
  EXPECT_TRUE(config.ContainsGame("carrom"));
  EXPECT_FALSE(config.ContainsGame("Carrom"));
  EXPECT_TRUE(config.IsEntertainer("carrom"));
  // Asking about a game that is not listed gives false and needs no ContainsGame check beforehand.
  EXPECT_FALSE(config.IsEntertainer("spyfall"));
  EXPECT_EQ(config.GetMiniGamesWithLobby().size(), 4u);
  EXPECT_EQ(config.GetMiniGamesWithPeriodicalRewards().size(), 1u);
  config.RemoveUnavailableGame({"ludo"});
  // Fatal, because Find's result is dereferenced on the next line.
  ASSERT_TRUE(config.ContainsGame("ludo"));
  EXPECT_EQ(config.Find("ludo")->gameTitle, "second") << "only the first entry goes";

  // The size has to be set before the density name is read, since the expected path is built from
  // that name.
  engine::DeviceInfo::SetDisplaySizeForTests(540, 960);
  const std::string density = Vorl::Utils::Resolution::currentName();
  // The id placeholder becomes the prefix followed by the number, so "r" and 5 give r5. The game
  // type placeholder becomes carrom for the domino entry too. A template without a resolution
  // placeholder gets no density part.
  EXPECT_EQ(config.GetGameDataByType("domino")->GetRewardImgPathByReward(5, "r"), "carrom/r5");
  EXPECT_EQ(config.GetGameDataByType("carrom")->GetRewardImgPathByReward(5, "s"), "carrom/" + density + "/s5");
  engine::DeviceInfo::ResetForTests();

  const auto bets = config.GetBetsModelByType<FakeBetsModel>("carrom");
  EXPECT_EQ(bets, config.GetBetsModelByType<FakeBetsModel>("carrom")) << "made once per type";
  EXPECT_EQ(bets->data, config.GetGameDataByType("carrom"));
  // The model for a missing game is stored as well: asking again returns the same object, still
  // with null servers.
  const auto none = config.GetServersModelByType<FakeServersModel>("among");
  EXPECT_EQ(none->servers, nullptr) << "a model is made for a missing game too";
  EXPECT_EQ(none, config.GetServersModelByType<FakeServersModel>("among"));

  EXPECT_EQ(MiniGameModes::GetDefaultGameMode("carrom"), "carrom");
  EXPECT_EQ(MiniGameModes::GetDefaultGameMode("ludo"), "ludo");
  EXPECT_EQ(MiniGameTypes::GetGameTypeByBundle(), "bottle") << "an unknown bundle";
}

}  // namespace
