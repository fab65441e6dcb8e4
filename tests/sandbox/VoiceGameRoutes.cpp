/*
 * Answers room lists, the top room and task rewards from two worlds the caller owns. The handlers
 * hold both worlds and the socket by reference, so these must outlive the handlers. A list request
 * passes the failure check, has its body read, its rooms filtered and sorted afresh, and one page
 * cut out at the offset. The module record and the reward route work on the same tasks, so a
 * reward collected through the route shows in the next record built.
 */
#include "sandbox/VoiceGameRoutes.h"

#include <algorithm>

#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using nlohmann::json;

VoiceGameWorld VoiceGameWorld::Default() {
  VoiceGameWorld w;
  // The values follow the field order of Task: id, total stages, completed stages, collected,
  // reward points. Task 2 stands at 2 of 4 stages, so its reward is refused until completedStages
  // reaches 4.
  w.tasks = {{1, 1, 1, false, 5}, {2, 4, 2, false, 7}, {3, 2, 2, false, 9}};
  return w;
}

void VoiceGameWorld::AddRooms(SpeakersRoomWorld& speakers, int count) {
  for (int id = 1; id <= count; ++id) {
    // A room already present is left as it is, so `count` is the highest id to fill up to, not the
    // number of rooms added.
    if (speakers.Find(id)) continue;
    SpeakersRoomWorld::Room r;
    r.roomId = id;
    // Numbers come from the id alone, so runs repeat exactly: room 5 gets owner 9005, bot 7051,
    // hashtag 3 and 5 points, while room 7 wraps round to 0 points.
    r.ownerId = 9000 + static_cast<uint64_t>(id);
    r.title = "Room " + std::to_string(id);
    r.description = "A room of the voice game";
    r.hashTags = {1 + id % 3};
    for (int s = 1; s <= 8; ++s) r.slotList.push_back({s, false, false});
    r.players.push_back({r.ownerId, "Owner " + std::to_string(id), 1, id % 7});
    r.players.push_back({7000 + static_cast<uint64_t>(id) * 10 + 1, "Bot " + std::to_string(id) + "a", 0, 0});
    r.points = id % 7;
    speakers.rooms[id] = r;
  }
}

json VoiceGameWorld::ModuleJson(uint64_t now) const {
  json list = json::array();
  for (const auto& t : tasks)
    list.push_back({{"id", t.id},
                    {"reward_collected", t.rewardCollected},
                    {"total_stages", t.totalStages},
                    {"completed_stages", t.completedStages},
                    {"title", "Task " + std::to_string(t.id)},
                    {"description", "Talk in a voice room"},
                    {"enabled", true},
                    {"prize", {{"products", json::array({{{"id", 16}, {"count", t.rewardPoints}}})}}}});
  return {{"tasks_data", list}, {"tasks_end_time", now + 3600}};
}

namespace {
// The rooms of one list in its order: the hot list by points (ties by id) and filtered by the
// hashtags asked for, the recent list newest first, the popular by players, the recommended by id,
// the followed only the favourites.
std::vector<const SpeakersRoomWorld::Room*> VoiceGameListRooms(const SpeakersRoomWorld& speakers, const std::string& list,
                                                              const std::vector<int>& hashTags) {
  // The pointers lead into the speakers world itself, so the list is built for one answer and must
  // not be kept while rooms may be removed.
  std::vector<const SpeakersRoomWorld::Room*> rooms;
  for (const auto& [id, room] : speakers.rooms) {
    if (list == "GetFollowing" && !room.isFavorite) continue;
    // One shared tag is enough to stay: asked for {1, 3}, a room tagged {2} drops out. An empty
    // request filters nothing, and the filter applies whichever list is named.
    if (!hashTags.empty() && std::none_of(room.hashTags.begin(), room.hashTags.end(), [&](int tag) {
          return std::find(hashTags.begin(), hashTags.end(), tag) != hashTags.end();
        }))
      continue;
    rooms.push_back(&room);
  }
  // Serves the last branch, which takes the recommended and followed lists. The stable sorts above
  // it instead leave equal rooms in the order the loop met them.
  auto byId = [](const auto* a, const auto* b) { return a->roomId < b->roomId; };
  if (list == "GetHotRooms")
    std::stable_sort(rooms.begin(), rooms.end(), [](const auto* a, const auto* b) { return a->points > b->points; });
  else if (list == "GetRecent")
    std::sort(rooms.begin(), rooms.end(), [](const auto* a, const auto* b) { return a->roomId > b->roomId; });
  else if (list == "GetPopular")
    std::stable_sort(rooms.begin(), rooms.end(), [](const auto* a, const auto* b) { return a->players.size() > b->players.size(); });
  else
    std::sort(rooms.begin(), rooms.end(), byId);
  return rooms;
}
}  // namespace

void InstallVoiceGameRoutes(Sandbox& server, SessionSocket& socket, VoiceGameWorld& world, SpeakersRoomWorld& speakers) {
  auto refuse = [&world](const std::string& path, const std::string& why) { return VoiceRoutesRefuse(world.refusals, path, why); };
  auto failing = [&world](const std::string& path) { return VoiceRoutesFailing(world.failing, path); };
  for (const char* list : {"GetHotRooms", "GetRecent", "GetPopular", "GetRecommended", "GetFollowing"}) {
    const std::string name = list;
    server.SetHandler("api/VoiceGame/" + name, [=, &world, &speakers](const ReceivedRequest& r) {
      // Comes before the body is read, so a request failed on purpose leaves no entry in `asked`.
      if (failing(name)) return refuse(name, "failing on purpose");
      json b = r.Json();
      // A body that is no object counts as an empty one: the first page, without a hashtag filter.
      if (!b.is_object()) b = json::object();
      const int offset = b.value("offset", 0);
      // Must precede the cast to size_t below, which would turn -1 into a huge index.
      if (offset < 0) return refuse(name, "a negative offset");
      std::vector<int> tags;
      if (b.contains("hashTags") && b["hashTags"].is_array())
        for (const auto& t : b["hashTags"])
          if (t.is_number_integer()) tags.push_back(t.get<int>());
      world.asked.push_back(name + " " + std::to_string(offset));
      const auto rooms = VoiceGameListRooms(speakers, name, tags);
      json page = json::array();
      // `next` moves on with each room put in the page. With 45 rooms and pages of 20, offset 40
      // gives 5 rooms and 45 as the next offset; offset 60 gives no rooms and stays 60.
      int next = offset;
      for (size_t i = static_cast<size_t>(offset); i < rooms.size() && page.size() < static_cast<size_t>(world.pageSize); ++i, ++next)
        page.push_back(speakers.ShortJson(*rooms[i]));
      return Answer::Envelope({{"offset", next}, {"rooms", page}});
    });
  }
  server.SetHandler("api/VoiceGame/GetTopRoom", [=, &world, &speakers](const ReceivedRequest&) {
    if (failing("GetTopRoom")) return refuse("GetTopRoom", "failing on purpose");
    const auto rooms = VoiceGameListRooms(speakers, "GetHotRooms", {});
    // Having no rooms is no refusal: the envelope is a normal one, with `success` false and no
    // `roomId`.
    if (rooms.empty()) return Answer::Envelope({{"success", false}});
    return Answer::Envelope({{"success", true}, {"roomId", rooms.front()->roomId}});
  });
  server.SetHandler("sandbox/voice-game/gift", [&socket](const ReceivedRequest&) {
    socket.Push("voiceGame.globalGiftNotify",
                json{{"notifies", json::array({{{"giftId", 1}, {"userName", "Galina <i>the generous</i>"}, {"giftCount", 5},
                                                {"roomId", 3}, {"delay", 0.2}}})}}
                    .dump());
    return Answer::Envelope(json{{"pushed", true}});
  });
  server.SetHandler("api/VoiceGame/GetQuestReward", [=, &world](const ReceivedRequest& r) {
    if (failing("GetQuestReward")) return refuse("GetQuestReward", "failing on purpose");
    json b = r.Json();
    // A missing id becomes 0, which none of the default tasks has, so it ends as an unknown task.
    const uint32_t id = b.is_object() ? b.value("id", 0u) : 0u;
    // The iterator points into the world's own list, so setting the flag below changes the stored
    // task and a second request for it is refused.
    auto task = std::find_if(world.tasks.begin(), world.tasks.end(), [&](const auto& t) { return t.id == id; });
    if (task == world.tasks.end()) return refuse("GetQuestReward", "an unknown task");
    if (task->rewardCollected) return refuse("GetQuestReward", "a reward already collected");
    if (task->completedStages < task->totalStages) return refuse("GetQuestReward", "a task not done");
    task->rewardCollected = true;
    return Answer::Envelope({{"success", true}});
  });
}

}  // namespace sandbox
