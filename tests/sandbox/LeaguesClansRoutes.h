#pragma once
// The sandbox's leagues, clans and ratings. The player's league group holds three levels of
// players (some with names a hostile player could pick) with place prizes, a hall of fame and
// the tour's pass points; a pending tour reward may be collected once. Clans: several to search,
// open and closed, full and with room, with members, owners and a chat whose members answer a
// while after the player writes. Routes: api/league/getAll, api/league/givePrizes, api/clan/get,
// api/clan/search, api/clan/join, api/clan/leave, api/clan/get_chat, api/clan/send_message,
// api/clan/getFriendsForInvite, api/clan/invite_user, api/clan/remove_user, api/clan/change_owner,
// api/clan/update, api/clan/check_name, api/clan/create, api/clan/accept_clan_invite,
// api/clan/reject_clan_invite, api/ratings/getTops (the daily-task trigger is the season's). Pushes: "clan_join",
// "clan_leave", "clan_kick", "clan_chat.new". A journey's "sandbox/clans/invites-accepted" has the
// friends the player invited join the player's clan; "sandbox/clans/player-joined" has the player
// join the open clan elsewhere. An accepted or rejected invitation pushes "clan.invite_update".
// As strict as a server: a session is needed; a closed or full clan cannot be joined; a player in
// a clan cannot join another; a clan costs its price in coins; only the owner may invite, remove,
// hand over or edit; an owner may not leave a clan that still has members; a chat message needs a
// text and a clan.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;
class Messenger;

class LeaguesClansWorld {
 public:
  struct Options {
    uint64_t ownUserId = 4242;
    std::string ownName = "Mira";
    // Seconds between the player's chat message and a member's answer.
    double answerDelay = 1.5;
    // The pending tour rewards the server will pay once: league, coins.
    std::vector<std::pair<int, int>> pendingRewards = {{3, 150}};
    // A paid tour reward brings the tour's season pass points (the league's pass points record)
    // in the server's answer; otherwise the answer names none.
    bool tourPassPoints = false;
  };

  LeaguesClansWorld(Sandbox& server, SessionSocket& socket, Options options);
  ~LeaguesClansWorld();

  nlohmann::json& leagueGroup();
  nlohmann::json& clans();
  nlohmann::json* FindClan(int id);
  int playerClanId() const;
  // An invitation another player sent the player: api/clan/accept_clan_invite and
  // api/clan/reject_clan_invite answer it once, before it expires (Unix seconds).
  struct Invitation {
    uint64_t senderId = 0;
    uint32_t inviteId = 0;
    int clanId = 0;
    uint64_t expireTs = 0;
  };
  void AddInvitation(const Invitation& invitation);
  // The player joins that clan (as the server tells its members); false when there is none.
  bool PlayerJoins(int clanId);
  // The player's clan as an invitation's "fromClan" names it; null while the player is in none.
  nlohmann::json PlayerClanCard() const;
  std::vector<nlohmann::json>& chat(int clanId);
  // A member of the player's clan writes now.
  void PushChatFrom(uint64_t userId, const std::string& text);
  void Advance(double seconds);
  // A finished tour's reward the server will pay once more: league, coins.
  void AddPendingReward(int leagueId, int coins);
  void RunRealTime();
  int pendingAnswers() const;
  static std::vector<std::string> Answers();
  // The user ids of the answers' writers (members of the open clan).
  static constexpr int kOpenClanId = 11;
  static constexpr int kClosedClanId = 12;
  static constexpr int kFullClanId = 13;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// The clan invitations of the messenger's conversations become the clans world's to answer, and
// each names the player's clan as it is when the conversation is read.
// The journeys' "sandbox/clans/invited": Аня invites the player into the invitation-only clan now.
void InviteFromConversations(Sandbox& server, Messenger& messenger, LeaguesClansWorld& clans);
// Аня's invitation into the invitation-only clan, sent now; its id (0 when it cannot be sent).
uint32_t InviteIntoTheClosedClanNow(Messenger& messenger, LeaguesClansWorld& clans);

}  // namespace sandbox
