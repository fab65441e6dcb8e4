#include <gtest/gtest.h>

#include "CarromRulesFixture.h"
#include "games/carrom_rules/bot/CarromBotLogic.h"
#include "support/TestSupport.h"

using namespace carromtest;
using Vorl::Carrom::Physics::Vector2;

namespace {

constexpr const char* kQuickBot = R"({"moveDelaySecondsMin":2,"moveDelaySecondsMax":2})";

// The server's loop: a tick of the rules, then the bot, four times a second.
void ServeTicks(Match& match, Vorl::Session::BaseBotLogic& bot, int ticks, int& tick) {
  for (int i = 0; i < ticks; ++i) {
    ++tick;
    match.rules->Tick();
    bot.Update(tick / 4.0);
  }
}

TEST(CarromBotLogic, SlidesItsStrikerThenHitsAfterTheDelay) {
  Match match("{}", 2, 1);
  auto bot = match.rules->CreateBotLogic(match.players[1], kQuickBot);
  ASSERT_TRUE(bot);
  ASSERT_TRUE(match.Hit(0, 0.0f, {0.0f, 0.1f}));
  int tick = 0;
  // The hold after the player's hit, then the bot's turn starts: it plans and stands in the middle.
  ServeTicks(match, *bot, 1, tick);
  ASSERT_TRUE(match.rules->IsPlayersTurnNow(match.players[1]));
  EXPECT_FLOAT_EQ(match.rules->GetPiecePosition(StrikerId)->x, 0.0f);
  EXPECT_FLOAT_EQ(match.rules->GetPiecePosition(StrikerId)->y, 1.7f);
  ServeTicks(match, *bot, 4, tick);
  EXPECT_EQ(match.rules->LastMoveNum(), 1);
  ServeTicks(match, *bot, 4, tick);
  EXPECT_EQ(match.rules->LastMoveNum(), 2);
  EXPECT_EQ(match.rules->MovesHistory().back().PlayerIndex, 1);
}

// A turn in which the bot finds no place for its striker passes by time-out; the next turn it plans
// again and plays.
TEST(CarromBotLogic, ATurnWithoutAShotDoesNotStopTheBotForGood) {
  Match match(R"({"secondsForBlackMove":2,"secondsForWhiteMove":2})", 2, 1);
  auto bot = match.rules->CreateBotLogic(match.players[1], kQuickBot);
  ASSERT_TRUE(bot);
  // Pieces all along the bot's (top) line.
  for (int32_t id = 2; id <= 13; ++id)
    match.rules->ForcePiecePos(id, Vector2{-1.5f + 0.26f * static_cast<float>(id - 2), 1.7f});
  match.rules->ForcePiecePos(QueenId, std::nullopt);
  int tick = 0;
  ServeTicks(match, *bot, 8, tick);  // player 0 times out
  ASSERT_TRUE(match.rules->IsPlayersTurnNow(match.players[1]));
  ServeTicks(match, *bot, 8, tick);  // the bot cannot place its striker anywhere
  EXPECT_EQ(match.rules->LastMoveNum(), 2);
  EXPECT_TRUE(match.rules->MovesHistory().empty());
  // The line is free again by player 0's turn, who plays.
  match.Cluster({});
  ASSERT_TRUE(match.Hit(0, 0.0f, {0.0f, 0.1f}));
  ASSERT_TRUE(match.rules->IsPlayersTurnNow(match.players[1]));
  ServeTicks(match, *bot, 12, tick);
  ASSERT_EQ(match.rules->MovesHistory().size(), 2u);
  EXPECT_EQ(match.rules->MovesHistory()[1].PlayerIndex, 1);
}

TEST(CarromBotLogic, UnreadablePresetMakesNoBot) {
  Match match("{}", 2, 1);
  vorltest::LogCapture log;
  EXPECT_FALSE(match.rules->CreateBotLogic(match.players[1], "{not json"));
  EXPECT_FALSE(match.rules->CreateBotLogic(match.players[1], R"({"moveDelaySecondsMin":9})"));
  EXPECT_TRUE(log.Contains("[CarromBotLogic] Could not deserialize settings from"));
}

}  // namespace
