#pragma once
// The sandbox's voice game: the "api/VoiceGame/" routes over the speakers rooms. Five room lists
// answered in pages of `pageSize` (the answer's `offset` is where the next page starts; past the
// end a page is empty and keeps the offset), the top room, and the voice-game tasks whose rewards
// are collected once each, only when done.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SpeakersRoomRoutes.h"

namespace sandbox {

class Sandbox;
class SessionSocket;

struct VoiceGameWorld {
  struct Task {
    uint32_t id = 0;
    int totalStages = 1;
    int completedStages = 0;
    bool rewardCollected = false;
    int rewardPoints = 5;
  };

  int pageSize = 20;
  std::vector<Task> tasks;
  // The answers of these paths fail (an error answer), one each: "GetHotRooms", "GetTopRoom", …
  std::map<std::string, int> failing;
  std::vector<std::string> refusals;
  // Every page asked for, as "path offset" ("GetRecent 20").
  std::vector<std::string> asked;

  // Three tasks: 1 done, 2 half way, 3 done.
  static VoiceGameWorld Default();
  // Fills the speakers world up to `count` rooms ("Room 13" …), each with an owner and a bot.
  static void AddRooms(SpeakersRoomWorld& speakers, int count);
  // The module record "voice_game": no own room, the tasks, their end an hour after `now`.
  nlohmann::json ModuleJson(uint64_t now) const;
};

// Also "sandbox/voice-game/gift": a gift notice of the whole game ("voiceGame.globalGiftNotify") at once.
void InstallVoiceGameRoutes(Sandbox& server, SessionSocket& socket, VoiceGameWorld& world, SpeakersRoomWorld& speakers);

}  // namespace sandbox
