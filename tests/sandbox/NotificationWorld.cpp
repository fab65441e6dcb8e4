#include "sandbox/NotificationWorld.h"

#include <QTimer>
#include <algorithm>
#include <random>

#include "sandbox/RoomTable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using json = nlohmann::json;

NotificationWorld NotificationWorld::Generate(uint64_t ownUserId, const std::string& sandboxBaseUrl) {
  NotificationWorld w;
  w.ownUserId = ownUserId;
  w.baseUrl = sandboxBaseUrl;
  w.senders = {{7001, "Mia", 0, 23}, {7002, "Leo", 1, 27}, {7003, "Sofia", 0, 21}, {7004, "Oscar", 1, 30}};
  // Players with names a hostile player could pick: the toasts show them as typed.
  uint64_t id = 7100;
  for (const std::string& name : RoomTable::HostileNames(sandboxBaseUrl)) w.senders.push_back({++id, name, static_cast<int>(id % 2), 22});
  return w;
}

const NotificationWorld::Sender* NotificationWorld::Find(uint64_t userId) const {
  for (const Sender& s : senders)
    if (s.userId == userId) return &s;
  return nullptr;
}

json NotificationWorld::Card(const Sender& s) const {
  // The sandbox's content server draws each photo at the size its address asks for.
  const std::string photo = baseUrl + "content/image/photo_" + std::to_string(s.userId) + ".png";
  return {{"userId", s.userId}, {"firstName", s.firstName}, {"sex", s.gender}, {"age", s.age},
          {"photo", {{"100", photo + "?w=100&h=100"}, {"200", photo + "?w=200&h=200"}}}};
}

void InstallNotificationRoutes(Sandbox& server, NotificationWorld& world) {
  server.SetHandler("api/profile/get", [&world](const ReceivedRequest& r) {
    const auto id = r.Query("userId");
    const NotificationWorld::Sender* sender = id ? world.Find(std::strtoull(id->c_str(), nullptr, 10)) : nullptr;
    if (!sender) return Answer::Error(404, 404, "No such user");
    return Answer::Envelope(world.Card(*sender));
  });
  server.SetHandler("api/rewards/get", [&world](const ReceivedRequest& r) {
    const json body = r.Json();
    if (!body.is_object() || !body.contains("rewardType") || !body["rewardType"].is_number_integer())
      return Answer::Error(400, 400, "rewardType is required");
    if (!world.owedRewards.empty()) {
      auto owed = world.owedRewards.find(body["rewardType"].get<int>());
      if (owed == world.owedRewards.end()) return Answer::Error(400, 400, "sandbox: no reward of that type waits");
      if (owed->second > 0) Answer::SetStatusMoney(Answer::StatusMoney() + owed->second);
      world.owedRewards.erase(owed);
      return Answer::Envelope({{"success", true}});
    }
    if (world.rewardsSucceed && world.rewardCoins > 0) Answer::SetStatusMoney(Answer::StatusMoney() + world.rewardCoins);
    return Answer::Envelope({{"success", world.rewardsSucceed}});
  });
}

namespace NotificationPushes {

Push Message(const NotificationWorld& w, const NotificationWorld::Sender& from, const std::string& text, int stickerId,
             const std::string& type) {
  json message = {{"time", 1700000000}, {"text", text}, {"direction", false}, {"stickerId", stickerId}, {"type", type}};
  return {"messenger.receive_message",
          json{{"message", {{"message", message}, {"sender", w.Card(from)}, {"unreaded_count", 1}, {"is_ward", false}}}}.dump()};
}

Push Gifts(const NotificationWorld& w, uint64_t senderId, bool toPlayer, const std::vector<std::pair<uint32_t, uint32_t>>& packs) {
  json gifts = json::array();
  for (const auto& [id, count] : packs) gifts.push_back({{"giftId", id}, {"count", count}});
  json receivers = json::array({{{"receiverId", toPlayer ? w.ownUserId : w.ownUserId + 1}, {"gifts", gifts}}});
  json data = {{"senderId", senderId}, {"receivers", receivers}};
  if (const NotificationWorld::Sender* s = w.Find(senderId)) data["sender"] = w.Card(*s);
  return {"room.newMultipleGifts", data.dump()};
}

Push AlbumStickers(const std::vector<int32_t>& ids) { return {"stickers.received", json{{"stickerIds", ids}}.dump()}; }

Push MentorOnline(const NotificationWorld& w, const NotificationWorld::Sender& mentor) {
  return {"mentors.online_mentor", json{{"mentor", w.Card(mentor)}}.dump()};
}

Push RelationNewLevel(const NotificationWorld& w, const NotificationWorld::Sender& partner, const std::string& text) {
  return {"datingGoals.newLevel", json{{"profile", w.Card(partner)}, {"level", 3}, {"text", text}}.dump()};
}

Push RewardNotice(const NotificationWorld& w, const NotificationWorld::Sender& partner, int productType, const std::string& text,
                  int amount) {
  return {"datingGoals.newReward",
          json{{"profile", w.Card(partner)}, {"productType", productType}, {"text", text}, {"amount", amount}}.dump()};
}

Push PushPermissionPrompt(const std::string& title, const std::string& text) {
  return {"popup.showPushNotification", json{{"title", title}, {"text", text}}.dump()};
}

void Send(SessionSocket& socket, const Push& push) { socket.Push(push.first, push.second); }

}  // namespace NotificationPushes

struct NotificationFeed::Impl {
  SessionSocket& socket;
  NotificationWorld& world;
  QTimer timer;
  size_t next = 0;
  std::mt19937 gaps{60};
  Impl(SessionSocket& s, NotificationWorld& w) : socket(s), world(w) {}
};

NotificationFeed::NotificationFeed(SessionSocket& socket, NotificationWorld& world) : _impl(std::make_unique<Impl>(socket, world)) {}
NotificationFeed::~NotificationFeed() = default;

void NotificationFeed::RunRealTime(double firstSeconds, double shortestGapSeconds, double longestGapSeconds) {
  _impl->timer.setSingleShot(true);
  QObject::connect(&_impl->timer, &QTimer::timeout, [this, shortestGapSeconds, longestGapSeconds] {
    PushNext();
    std::uniform_real_distribution<double> gap(shortestGapSeconds, std::max(shortestGapSeconds, longestGapSeconds));
    _impl->timer.start(static_cast<int>(gap(_impl->gaps) * 1000));
  });
  _impl->timer.start(static_cast<int>(firstSeconds * 1000));
}

std::string NotificationFeed::PushNext() {
  using namespace NotificationPushes;
  NotificationWorld& w = _impl->world;
  if (w.senders.empty()) return {};
  const size_t n = _impl->next++;
  const NotificationWorld::Sender& who = w.senders[n % w.senders.size()];
  Push push;
  switch (n % 6) {
    case 0: push = Message(w, who, "Hi! Are you playing tonight?"); break;
    case 1: push = Gifts(w, who.userId, true, {{11, 1}, {12, 2}}); break;
    case 2: push = MentorOnline(w, who); break;
    case 3: push = RelationNewLevel(w, who, "Your relation reached a new level!"); break;
    case 4: push = AlbumStickers({static_cast<int32_t>(100 + n)}); break;
    default: push = RewardNotice(w, who, 16, "Your relation brought you league points", 5); break;
  }
  Send(_impl->socket, push);
  return push.first;
}

void NotificationFeed::InstallRoutes(Sandbox& server) {
  server.SetHandler("sandbox/news/next", [this](const ReceivedRequest&) {
    return Answer::Envelope(json{{"pushed", PushNext()}});
  });
}

}  // namespace sandbox
