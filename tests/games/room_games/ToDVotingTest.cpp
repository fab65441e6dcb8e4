/*
 * Checks how votings are shared by round, counted, and ended as the engine's time passes. The
 * service hands out one voting for a round id, passes votes to a sender callback and changes
 * counts only through OnVoteUpdated. Once the finish time has passed it forgets the voting, and it
 * raises the completed event if the round's target is the own user. The steps build on each other,
 * so their order and durations matter.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "games/room_games/ToDVoting.h"
#include "net/backend/ServerTime.h"
#include "support/TestSupport.h"

namespace {

using Vorl::ToDVoting;
using Vorl::ToDVotingService;
using Vorl::Config::ToDVoteData;
using Vorl::Config::ToDVoteTypeEnum;

class ToDVotingTest : public vorltest::EngineTest {};

uint64_t In(int seconds) { return Vorl::Network::ServerTime::time() + static_cast<uint64_t>(seconds); }

TEST_F(ToDVotingTest, ARoundHasOneVotingUntilItEndsAndOnlyTheOwnAnswersEndIsTold) {
  std::vector<std::pair<ToDVoteTypeEnum, std::string>> sent;
  // The sender only records the vote and ignores its third argument, so no answer ever comes back
  // from it.
  ToDVotingService service([&](ToDVoteTypeEnum id, const std::string& round, auto) { sent.emplace_back(id, round); });
  service.ownUserId = [] { return uint64_t{7}; };
  std::vector<std::string> endedForMe;
  service.onVotingForMeCompleted.Add([&](const std::string& round) { endedForMe.push_back(round); });
  const std::vector<ToDVoteData> votes = {{ToDVoteTypeEnum::LIKE, 2}, {ToDVoteTypeEnum::OK, 0}, {ToDVoteTypeEnum::LIKE, 5}};

  EXPECT_EQ(service.GetVoting("r1", 0, 7, &votes), nullptr) << "a context without a finish time has no voting";
  EXPECT_EQ(service.GetVoting("r1", In(3), 7, nullptr), nullptr) << "a module without votes gives none";
  // Target 7 is the own user, so the end of this voting is told; the target 8 of r2 below keeps
  // that one quiet.
  auto mine = service.GetVoting("r1", In(3), 7, &votes);
  ASSERT_NE(mine, nullptr);
  // The later finish time does not prolong the voting: it still ends within the 4 s stepped below,
  // not after 30.
  EXPECT_EQ(service.GetVoting("r1", In(30), 7, &votes), mine) << "two lines of a round share its voting";
  EXPECT_EQ(service.GetVoting("r1", 0, 7, &votes), nullptr) << "a finish time of 0 is none even for a known round";
  auto theirs = service.GetVoting("r2", In(10), 8, &votes);

  // A later entry of a kind replaces the earlier one in its place.
  ASSERT_EQ(mine->votes().size(), 2u);
  EXPECT_EQ(mine->votes()[0]->id, ToDVoteTypeEnum::LIKE);
  EXPECT_EQ(mine->votes()[0]->count().value(), 5);
  service.OnVoteUpdated(ToDVoteTypeEnum::OK, "r1");
  service.OnVoteUpdated(ToDVoteTypeEnum::SMILE, "r1");
  service.OnVoteUpdated(ToDVoteTypeEnum::OK, "unknown round");
  EXPECT_EQ(mine->votes()[1]->count().value(), 1) << "only the known kind of the known round counts";

  // A vote goes once through the sender; the count waits for the server's update.
  mine->SendVote(ToDVoteTypeEnum::OK, "chat_vote_panel", nullptr);
  EXPECT_EQ(mine->selectedVote, ToDVoteTypeEnum::OK);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].second, "r1");
  EXPECT_EQ(mine->votes()[1]->count().value(), 1);

  // Allows 2 as well as 3, since the server's clock may have moved on by a second since the voting
  // was made.
  EXPECT_GE(mine->GetLeftTime(), 2);
  // Four seconds pass r1's 3 but not r2's 10, which leaves one voting open.
  engine::Engine::Step(4 * 60, 1.0f / 60);
  EXPECT_EQ(endedForMe, (std::vector<std::string>{"r1"})) << "the end of the voting on the player's answer is told once";
  EXPECT_EQ(service.openCount(), 1u);
  EXPECT_NE(service.GetVoting("r1", In(5), 7, &votes), mine) << "after its end a round gets a new voting";
  // Twelve seconds in all now, beyond r2's 10 and the 5 of r1's second voting, so r1 is told again
  // and r2 is not.
  engine::Engine::Step(8 * 60, 1.0f / 60);
  EXPECT_EQ(endedForMe, (std::vector<std::string>{"r1", "r1"}));
  EXPECT_EQ(theirs->GetLeftTime(), 0);
  service.Clear();
  EXPECT_EQ(service.openCount(), 0u);
}

}  // namespace
