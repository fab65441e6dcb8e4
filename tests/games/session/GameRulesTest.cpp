/*
 * Checks the rules of a game session on their own: how a provider finds them, how they are
 * initialised, who may join, what the results say and how emojis are passed on. A provider calls
 * its factories to make rules and matches them by id, mode and version. Rules must be initialised
 * before players are added, and a player's index, given by the order of joining, is what timeouts
 * and results refer to.
 */
#include <gtest/gtest.h>

#include "SessionTestRules.h"
#include "support/TestSupport.h"

namespace {

using namespace sessiontest;

// Offers the same game in two versions; the second factory changes the version of an otherwise
// equal object.
GameRulesProvider PokeProvider() {
  return GameRulesProvider({[] { return std::make_shared<PokeRules>(); },
                            [] {
                              auto r = std::make_shared<PokeRules>();
                              r->version = 2;
                              return r;
                            }});
}

TEST(GameRulesProvider, GivesAFreshInstanceMatchedByIdModeAndVersion) {
  auto provider = PokeProvider();
  auto a = provider.Get("poke", "duel", 1);
  auto b = provider.Get("poke", "duel", 1);
  ASSERT_TRUE(a && b);
  // Each session needs its own object, because the rules hold the state of the game.
  EXPECT_NE(a, b);
  EXPECT_EQ(provider.Get("poke", "duel", 2)->Version(), 2);
  EXPECT_EQ(provider.Get("poke", "duel", 3), nullptr);
  EXPECT_EQ(provider.Get("poke", "solo", 1), nullptr);
  EXPECT_EQ(provider.GetAvailableVersions("poke"), (std::vector<int32_t>{1, 2}));
  vorltest::LogCapture log;
  EXPECT_EQ(GameRulesProvider({}).Get("poke", "duel", 1), nullptr);
  EXPECT_TRUE(log.Contains("[GameRulesProvider] No rules found in provider!"));
}

TEST(GameRules, InitialisesOnceAndOnlyWithUsableSettings) {
  PokeRules bad;
  // A refused start leaves the state unsealed.
  EXPECT_FALSE(bad.Initialize("unusable", "duel", GameGuid::New()));
  EXPECT_FALSE(bad.State().IsSealed());
  PokeRules rules;
  EXPECT_TRUE(rules.Initialize("{}", "duel", GameGuid::New()));
  EXPECT_EQ(rules.State().FieldCount(), 3) << "the player list first, then the game's own";
  EXPECT_FALSE(rules.Initialize("{}", "duel", GameGuid::New()));
}

TEST(GameRules, PlayersKeepTheirOrderAndTheResultsNameEveryOne) {
  PokeRules rules;
  ASSERT_TRUE(rules.Initialize("{}", "duel", GameGuid::New()));
  // A fixed guid lets the results be compared with its exact text, while the other players can be
  // random.
  const auto human = *GameGuid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  const auto bot = GameGuid::New();
  rules.AddPlayer(human, false);
  rules.AddPlayer(bot, true);
  // The repeated bot is listed once in BotGuids but takes a second place among the players, so the
  // next player added fills the fourth place and the one after that is refused.
  rules.AddPlayer(bot, true);
  EXPECT_EQ(rules.BotGuids().size(), 1u);
  EXPECT_FALSE(rules.GetPlayerGuid(-1));
  EXPECT_FALSE(rules.GetPlayerGuid(rules.PlayersCount()));
  EXPECT_FALSE(rules.HasPlayerConceded(7));
  rules.AddPlayer(GameGuid::New(), false);
  vorltest::LogCapture log;
  EXPECT_FALSE(rules.AddPlayer(GameGuid::New(), false)) << "a session holds four";
  rules.over.Value = true;
  // Takes the index of a player, here 1 for the bot, so the human at index 0 keeps the win.
  rules.SetPlayerTimeout(1);
  auto results = rules.MakeResults();
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].playerId, "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_TRUE(results[0].isWin);
  EXPECT_TRUE(results[1].isTimeout);
  EXPECT_FALSE(results[1].isWin);
}

}  // namespace

namespace {

using namespace sessiontest;

TEST(GameRules, AnEmojiGoesToEveryPlayerAboutOnceASecond) {
  PokeRules rules;
  ASSERT_TRUE(rules.Initialize("{}", "duel", GameGuid::New()));
  NetWriterPool pool(1, 4);
  std::vector<GameGuid> sentTo;
  rules.protocol.SetupServer([&](const GameGuid& to, const ByteWriter&, DeliveryMethod) { sentTo.push_back(to); }, pool);
  const auto alice = GameGuid::New(), bot = GameGuid::New();
  rules.AddPlayer(alice, false);
  rules.AddPlayer(bot, true);
  auto emoji = [&](const GameGuid& from) {
    // The length of 2 stands for one byte of text, as the wire stores it plus one.
    const std::vector<uint8_t> packet{4, 0, 2, 0, 'x'};
    ByteReader r(packet.data(), packet.size());
    rules.protocol.HandleMessageOnServer(from, r);
  };
  emoji(alice);
  EXPECT_EQ(sentTo, (std::vector<GameGuid>{alice, bot})) << "the sender and the bots too";
  emoji(alice);
  // Three ticks after the accepted emoji are still too early and the fourth is enough. The
  // attempts refused in between do not restart the wait.
  for (int i = 0; i < 3; ++i) rules.Tick();
  emoji(alice);
  EXPECT_EQ(sentTo.size(), 2u) << "within a second of the last one";
  rules.Tick();
  emoji(alice);
  // The accepted emoji goes to both players again, which makes 2 + 2 = 4 sends.
  EXPECT_EQ(sentTo.size(), 4u);
  emoji(GameGuid::New());
  EXPECT_EQ(sentTo.size(), 4u) << "from nobody of the session";
}

}  // namespace
