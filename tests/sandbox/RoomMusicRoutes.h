#pragma once
// The sandbox's room music: category pages ("api/roomMusic/getCollection"), the rooms' queues
// ("getQueue"), queuing ("addInQueue", told to the room by "roomMusic.addInQueue" before the
// answer goes out), playing the queue in turn, and the search ("search"). As strict as a server: an unknown video, a player
// without videos left today or past the per-player queue limit is refused.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct RoomMusicWorld {
  uint64_t ownUserId = 4242;
  std::string ownName = "Me";
  // Videos by category id; a page holds `pageSize` of them.
  std::map<int, std::vector<nlohmann::json>> collections;
  size_t pageSize = 3;
  // The queue of each room, in queuing order, and whether a video plays there.
  std::map<int, std::vector<nlohmann::json>> queues;
  bool isPlaying = false;
  int remainingVideosTodayCount = 10;
  int maxVideosInQueuePerUser = 2;
  // A video queued while the room plays nothing starts at once ("roomMusic.playVideo").
  bool playQueued = false;
  // The next queue snapshots fail (an error status), one each.
  int failingQueueAnswers = 0;
  // Queuing time of the next entry.
  double clock = 1000;
  std::vector<nlohmann::json> added, searches;
  std::vector<std::string> refusals;

  // The world of the module's two categories: "Pop" (id 1) with seven videos, "Rock" (id 2) with two.
  static RoomMusicWorld Default();
  // A queue entry of `videoId` by the given player.
  nlohmann::json Entry(const std::string& videoId, uint64_t userId, const std::string& name);
  const nlohmann::json* FindVideo(const std::string& videoId) const;
  // The room's first queued video leaves the queue and plays; the room hears "roomMusic.playVideo".
  // False when the queue is empty.
  bool PlayNext(SessionSocket& socket, int roomId);
  // The room's playback ends ("roomMusic.queuePlaybackFinished").
  void FinishPlayback(SessionSocket& socket, int roomId);
};

void InstallRoomMusicRoutes(Sandbox& server, SessionSocket& socket, RoomMusicWorld& world);

}  // namespace sandbox
