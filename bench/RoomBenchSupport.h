/*
 * Builds a repeatable sequence of room pushes as serialized JSON strings. PushStream composes the
 * data of each event, and Frame wraps it in the shared envelope and dumps it to text, so a caller
 * has only strings to feed in. The content depends on nothing but the two arguments.
 */
#pragma once
// What the room benchmarks share: the pushes a table sends, in its order.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchGoals.h"

namespace roombench {

// The method name doubles as the id, so pushes of the same method share one id. dump() throws if a
// string in the data is not valid UTF-8.
inline std::string Frame(const std::string& method, nlohmann::json data) {
  return nlohmann::json{{"version", 1}, {"id", method}, {"method", method}, {"data", std::move(data)}}.dump();
}

// Six rounds as a table plays them (a start, a chance, the spin, two answers) with chat and seat
// pushes between them. `withVorles`: each start carries the twelve seats' vorl counts.
inline std::vector<std::string> PushStream(int roomId, bool withVorles) {
  // Eight pushes a round, 48 in all, with vector order being sending order.
  std::vector<std::string> out;
  for (int round = 0; round < 6; ++round) {
    // Both ids stay within 2 to 12, and the shift of 5 keeps them apart: round 0 pairs 2 with 7,
    // round 5 pairs 7 with 12.
    const uint64_t spinner = 2 + round % 11, chosen = 2 + (round + 5) % 11;
    const std::string id = "r" + std::to_string(round);
    nlohmann::json started = {{"fromUserId", spinner}, {"roomId", roomId}, {"roundId", id},
                              {"increaseChanceFactor", nlohmann::json::object()}};
    if (withVorles) {
      nlohmann::json vorles = nlohmann::json::object();
      // JSON object keys are strings, hence the conversion. User 1 gets 3 and user 12 gets 36.
      for (uint64_t u = 1; u <= 12; ++u) vorles[std::to_string(u)] = u * 3;
      started["vorles"] = vorles;
    }
    out.push_back(Frame("room.started", started));
    out.push_back(Frame("room.incrementedChance", {{"roundId", id}, {"senderId", chosen}, {"fromUserId", chosen}, {"percent", 50},
                                                   {"roomId", roomId}}));
    out.push_back(Frame("room.spinned", {{"roomId", roomId}, {"roundId", id}, {"fromUserId", spinner}, {"toUserId", chosen},
                                         {"mutualVorlAnimationId", 1}, {"moveCenterAnimationId", 2}}));
    // The spinner answers first, then the chosen player. Sender and receiver swap between the two,
    // while fromUserId and toUserId keep naming the round's pair.
    for (uint64_t sender : {spinner, chosen})
      out.push_back(Frame("room.answered", {{"answer", 2}, {"answerBefore", 0}, {"fromUserId", spinner},
                                            {"receiverId", sender == spinner ? chosen : spinner}, {"senderId", sender},
                                            {"toUserId", chosen}, {"roomId", roomId}, {"roundId", id}, {"timeoutAnswered", 0}}));
    out.push_back(Frame("chat.new", {{"chatMessage", {{"type", "ChatMessage"}, {"text", "hi"}, {"user", {{"userId", spinner}}}}},
                                     {"roomId", roomId}}));
    // User 12 leaves and comes back within the same round, so the seat is filled again before the
    // next start. Round 5 relies on this, as 12 is its chosen player.
    out.push_back(Frame("room.userExit", {{"roomId", roomId}, {"userId", 12}}));
    out.push_back(Frame("room.userEnter", {{"position", 11}, {"roomId", roomId},
                                           {"user", {{"userId", 12}, {"firstName", "Bot"}, {"gender", 0}}}}));
  }
  return out;
}

}  // namespace roombench
