/*
 * Serves a small music library and the rooms' queues from one RoomMusicWorld. A queued video
 * passes the checks of "addInQueue", becomes an entry stamped by the world's clock, joins its
 * room's queue and is pushed to the socket; PlayNext later takes it off the front. `isPlaying` is
 * one flag for the world, set by PlayNext and cleared by FinishPlayback. The handlers keep
 * references to the world and the socket, which both have to outlive them.
 */
#include "sandbox/RoomMusicRoutes.h"

#include <algorithm>
#include <cctype>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

namespace {
// Gives -1 for anything but an integer, so the caller's test for a room above zero covers a
// missing key too.
int IntOf(const json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_number_integer()) return -1;
  return body[key].get<int>();
}
std::string Lower(std::string text) {
  // The character is taken as unsigned because std::tolower is undefined for negative values,
  // which the bytes of UTF-8 text can have where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
}  // namespace

RoomMusicWorld RoomMusicWorld::Default() {
  RoomMusicWorld world;
  const char* pop[] = {"Sunny day", "Night drive", "Dance floor", "Sea breeze", "Golden hour", "City lights", "Last song"};
  // Seven videos at three a page give pages of 3, 3 and 1, so the last page is a partial one.
  for (int i = 0; i < 7; ++i)
    world.collections[1].push_back({{"title", pop[i]}, {"videoId", "pop" + std::to_string(i + 1)},
                                    {"thumbnail", "https://content.vorlroom.example/music/pop" + std::to_string(i + 1) + ".png"},
                                    {"categoryIds", {1}}});
  world.collections[2] = {{{"title", "Loud guitars"}, {"videoId", "rock1"}, {"thumbnail", ""}, {"categoryIds", {2}}},
                          {{"title", "Drum <b>solo</b>"}, {"videoId", "rock2"}, {"thumbnail", ""}, {"categoryIds", {2}}}};
  return world;
}

// The pointer leads into `collections` and holds until that category's list changes. Of a video
// listed twice, the one under the lowest category id is found.
const json* RoomMusicWorld::FindVideo(const std::string& videoId) const {
  for (const auto& [id, videos] : collections)
    for (const json& video : videos)
      if (video.value("videoId", std::string()) == videoId) return &video;
  return nullptr;
}

json RoomMusicWorld::Entry(const std::string& videoId, uint64_t userId, const std::string& name) {
  // Works on a copy, so the library's video gains no queue fields. An id the library does not know
  // still gives an entry, with the id as its title.
  json entry = FindVideo(videoId) ? *FindVideo(videoId) : json{{"title", videoId}, {"videoId", videoId}, {"thumbnail", ""}};
  entry["createTime"] = clock;
  // Each entry gets a later time than the one before: the first 1000, the second 1001.
  clock += 1;
  entry["user"] = {{"userId", userId}, {"firstName", name}};
  return entry;
}

bool RoomMusicWorld::PlayNext(SessionSocket& socket, int roomId) {
  auto& queue = queues[roomId];
  if (queue.empty()) return false;
  // Copied before the erase, which would leave a reference to the front dangling; the push still
  // needs the entry.
  json entry = queue.front();
  queue.erase(queue.begin());
  isPlaying = true;
  socket.Push("roomMusic.playVideo", json{{"roomId", roomId}, {"videoData", entry}}.dump());
  return true;
}

// Starts nothing by itself: the next video waits for a call of PlayNext, or for a new one queued
// with `playQueued` on.
void RoomMusicWorld::FinishPlayback(SessionSocket& socket, int roomId) {
  isPlaying = false;
  socket.Push("roomMusic.queuePlaybackFinished", json{{"roomId", roomId}}.dump());
}

void InstallRoomMusicRoutes(Sandbox& server, SessionSocket& socket, RoomMusicWorld& world) {
  auto refuse = [&world](const std::string& path, const std::string& why) {
    world.refusals.push_back(path + ": " + why);
    return Answer::Error(403, 403, "sandbox: " + why);
  };
  server.SetHandler("api/roomMusic/getCollection", [&world](const ReceivedRequest& r) {
    const int category = std::stoi(r.Query("categoryId").value_or("0"));
    // Raised to zero before the conversion, as -1 would turn into a huge unsigned offset.
    const size_t offset = static_cast<size_t>(std::max(0, std::stoi(r.Query("offset").value_or("0"))));
    json page = json::array();
    auto it = world.collections.find(category);
    if (it != world.collections.end())
      for (size_t i = offset; i < it->second.size() && i < offset + world.pageSize; ++i) page.push_back(it->second[i]);
    json answer{{"success", true}};
    // Past the end the server names no collection at all.
    if (!page.empty()) answer["collection"] = page;
    return Answer::Envelope(answer);
  });
  server.SetHandler("api/roomMusic/getQueue", [&world](const ReceivedRequest& r) {
    // Each failure uses up one of the count, so with 2 set the third request gets the queue.
    if (world.failingQueueAnswers > 0) {
      --world.failingQueueAnswers;
      return Answer::Error(500, 500, "sandbox: the queue is not available");
    }
    const int room = std::stoi(r.Query("roomId").value_or("0"));
    return Answer::Envelope({{"success", true}, {"queue", world.queues[room]}, {"isPlaying", world.isPlaying}});
  });
  server.SetHandler("api/roomMusic/addInQueue", [&world, &socket, refuse](const ReceivedRequest& r) {
    const json body = r.Json();
    const int room = IntOf(body, "roomId");
    const std::string videoId = body.is_object() ? body.value("videoId", std::string()) : std::string();
    const std::string place = body.is_object() ? body.value("place", std::string()) : std::string();
    if (room <= 0 || !world.FindVideo(videoId)) return refuse("api/roomMusic/addInQueue", "an unknown video or room");
    if (place != "search" && place != "genre") return refuse("api/roomMusic/addInQueue", "an unknown place");
    if (world.remainingVideosTodayCount <= 0) return refuse("api/roomMusic/addInQueue", "no videos left today");
    const auto& queue = world.queues[room];
    // Counts the player's own entries in this room only; other players' videos do not use up the
    // limit. With a limit of 2 the third one is refused.
    const auto own = std::count_if(queue.begin(), queue.end(), [&](const json& e) { return e["user"].value("userId", 0ull) == world.ownUserId; });
    if (own >= world.maxVideosInQueuePerUser) return refuse("api/roomMusic/addInQueue", "the player's queue is full");
    // Made after the last refusal, because making an entry moves the clock on.
    json entry = world.Entry(videoId, world.ownUserId, world.ownName);
    world.queues[room].push_back(entry);
    --world.remainingVideosTodayCount;
    world.added.push_back(body);
    // The room hears of it before the answer reaches the one who queued it.
    socket.Push("roomMusic.addInQueue", json{{"roomId", room}, {"videoData", entry}}.dump());
    // Plays the front of the queue, which is an older entry if any waits there. When the new one
    // plays at once it has already left the queue, yet the answer still names it.
    if (world.playQueued && !world.isPlaying) world.PlayNext(socket, room);
    return Answer::Envelope({{"success", true}, {"queuedVideo", entry}, {"remainingVideosTodayCount", world.remainingVideosTodayCount}});
  });
  server.SetHandler("api/roomMusic/search", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    const std::string text = Lower(body.is_object() ? body.value("queryText", std::string()) : std::string());
    world.searches.push_back(body);
    json list = json::array();
    // An empty text is excluded because find would match it in every title. Searching "SO" finds
    // pop7 and rock2, since both sides are lowered.
    for (const auto& [id, videos] : world.collections)
      for (const json& video : videos)
        if (!text.empty() && Lower(video.value("title", std::string())).find(text) != std::string::npos) list.push_back(video);
    return Answer::Envelope({{"success", true}, {"list", list}});
  });
}

}  // namespace sandbox
