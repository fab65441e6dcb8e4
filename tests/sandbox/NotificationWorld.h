#pragma once
// The sandbox's notices: the other players whose messages, gifts and news reach the player as
// toasts (some with names a hostile player could pick), "api/profile/get" for their cards (an
// unknown id is refused), "api/rewards/get", and every push that makes a toast or a notice, sent
// on a test's request or, in the run command's world, now and then by the feed.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct NotificationWorld {
  struct Sender {
    uint64_t userId = 0;
    std::string firstName;
    int gender = 0;  // 0 female, 1 male
    int age = 25;
  };
  std::vector<Sender> senders;
  uint64_t ownUserId = 4242;
  // The answer of "api/rewards/get": success or not.
  bool rewardsSucceed = true;

  static NotificationWorld Generate(uint64_t ownUserId, const std::string& sandboxBaseUrl);
  const Sender* Find(uint64_t userId) const;
  nlohmann::json Card(const Sender& sender) const;
};

// Answers "api/profile/get" and "api/rewards/get" from `world` (kept by reference).
void InstallNotificationRoutes(Sandbox& server, NotificationWorld& world);

namespace NotificationPushes {
using Push = std::pair<std::string, std::string>;  // method, data JSON
Push Message(const NotificationWorld& w, const NotificationWorld::Sender& from, const std::string& text, int stickerId = 0,
             const std::string& type = "text");
// Gift packs (gift id, count) sent by `from` to the receivers, the player among them when `toPlayer`.
Push Gifts(const NotificationWorld& w, uint64_t senderId, bool toPlayer, const std::vector<std::pair<uint32_t, uint32_t>>& packs);
Push AlbumStickers(const std::vector<int32_t>& ids);
Push MentorOnline(const NotificationWorld& w, const NotificationWorld::Sender& mentor);
Push RelationNewLevel(const NotificationWorld& w, const NotificationWorld::Sender& partner, const std::string& text);
Push RewardNotice(const NotificationWorld& w, const NotificationWorld::Sender& partner, int productType, const std::string& text,
                  int amount);
Push PushPermissionPrompt(const std::string& title, const std::string& text);
void Send(SessionSocket& socket, const Push& push);
}  // namespace NotificationPushes

// The run command's feed: one push of the next kind every `periodSeconds` of wall time.
class NotificationFeed {
 public:
  NotificationFeed(SessionSocket& socket, NotificationWorld& world);
  ~NotificationFeed();
  void RunRealTime(double periodSeconds);
  // The next push of the cycle (message, gifts, mentor, relation level, sticker, reward notice).
  void PushNext();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace sandbox
