#pragma once
// The sandbox's notices: the other players whose messages, gifts and news reach the player as
// toasts (some with names a hostile player could pick), "api/profile/get" for their cards (an
// unknown id is refused), "api/rewards/get", and every push that makes a toast or a notice, sent
// on a test's request or, in the run command's world, now and then by the feed.
#include <cstdint>
#include <map>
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
  // The sandbox's own address ("http://127.0.0.1:PORT/"), where the senders' photos are.
  std::string baseUrl;
  // The answer of "api/rewards/get": success or not, and the coins a successful take pays (put
  // on the balance before the answer, whose status carries them).
  bool rewardsSucceed = true;
  long long rewardCoins = 0;
  // Where the world announces rewards: the reward types owed (1 the event contest's, 2 the
  // ratings'), each with the coins it pays; a take of one not owed, or taken already, is refused.
  std::map<int, long long> owedRewards;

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
  // Pushes the cycle by the wall clock as a real evening brings messages, gifts and news: the
  // first after `firstSeconds`, each later one between `shortestGapSeconds` and
  // `longestGapSeconds` after the one before (a fixed seed, so every run spreads them alike).
  void RunRealTime(double firstSeconds, double shortestGapSeconds, double longestGapSeconds);
  // The next push of the cycle (message, gifts, mentor, relation level, sticker, reward notice).
  // Returns its method.
  std::string PushNext();
  // "sandbox/news/next" (any method) pushes the next news at once and answers {"pushed": method}:
  // a run that needs a toast now (a journey, a person trying one out) asks for it.
  void InstallRoutes(Sandbox& server);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace sandbox
