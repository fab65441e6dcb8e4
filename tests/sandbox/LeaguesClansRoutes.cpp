/*
 * Plays the server side of leagues, clans, clan chat and ratings for one player, with all state in
 * a heap-held Impl. The constructor generates the data and installs the handlers, which change
 * that state, push the matching events over the session socket and answer. Replies to the player's
 * chat lines wait in a queue on a private clock, which moves only through Advance or the timer of
 * RunRealTime. The "sandbox/" routes trigger events a client cannot ask for itself.
 * InviteFromConversations ties in the messenger, so that clan invitations shown in conversations
 * can be accepted here. The server, the socket and this world must live as long as the handlers
 * are used.
 */
#include "sandbox/LeaguesClansRoutes.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <QTimer>

#include "sandbox/MessengerRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"

namespace sandbox {

using json = nlohmann::json;

namespace {

// Names and texts a hostile player could pick: markup, format patterns, sprite tokens.
const char* const kHostileNames[] = {"<b>Bold</b>", "{0}{1}", ":coins:", "<color=#ff0000>Red</color>", "Zoë 💋"};

// Age and sex are derived from the id, so a user looks the same wherever the card is built again:
// id 710 gives age 25 (20 + 710 % 15) and sex 0. A clan id of 0 means no clan.
json Card(const std::string& base, uint64_t id, const std::string& name, int clanId = 0, float clanPoints = 0) {
  const std::string photo = base + "content/image/player" + std::to_string(id) + ".png";
  return {{"userId", id}, {"firstName", name}, {"age", 20 + static_cast<int>(id % 15)}, {"sex", static_cast<int>(id % 2)},
          {"photo", {{"100", photo}, {"orig", photo}}}, {"clan_id", clanId}, {"clan_self_points", clanPoints}};
}

// A prize of one product, number 1, in the given amount; the league levels in Generate use it.
json ClanCoins(int count) { return {{"products", json::array({{{"productId", 1}, {"count", count}}})}}; }

// The two flags together give the outcome of the tour: going up, staying, or, with both false,
// dropping.
json LeagueUser(const json& card, int place, int points, bool up, bool staying) {
  return {{"user", card}, {"placeId", place}, {"extra_points", points}, {"is_going_up", up}, {"is_staying_here", staying}};
}

// Stored chat lines and pushed ones are both built here, so the two have the same shape.
json Message(const json& user, const std::string& text, uint64_t time, const std::string& lang) {
  return {{"text", text}, {"time", time}, {"user", user}, {"lang", lang}};
}

// Wall-clock seconds, for times the client sees. Delays of chat answers run on Impl's own clock
// instead.
uint64_t ClanNow() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace

// The state behind all routes. Handlers hold a reference to this object, so it has to stay at one
// address for as long as they are installed.
struct LeaguesClansWorld::Impl {
  Sandbox& server;
  SessionSocket& socket;
  Options options;
  json group = json::array();
  json benefits = json::array();
  json hallOfFame;
  json passPoints;
  json clans = json::array();
  // Chat lines by clan id, oldest first. Indexing an unknown id creates an empty chat.
  std::map<int, std::vector<json>> chats;
  json friends = json::array();
  // The friends invited to the player's clan, not yet answered.
  std::vector<uint64_t> invited;
  // The invitations other players sent the player, not yet answered.
  std::vector<Invitation> invitations;
  json tops = json::array();
  // Pairs of league id and coins. An entry is removed when it is paid, which is what makes a prize
  // payable once.
  std::vector<std::pair<int, int>> pendingRewards;
  // 0 while the player is in no clan; the handlers test for that value.
  int playerClanId = 0;
  // Ids for clans the player creates: the first is 100, the next 101.
  int nextClanId = 100;
  // Seconds added up by Step, unrelated to the time of day, so a test can move it without waiting.
  double clock = 0;
  // A chat line to be sent once `clock` reaches `at`.
  struct Due {
    double at;
    uint64_t from;
    std::string text;
  };
  std::vector<Due> due;
  // Counts the answers queued so far; its remainder by the number of texts picks the next one.
  size_t nextAnswer = 0;
  QTimer timer;
  std::chrono::steady_clock::time_point last;

  std::string base;
  Impl(Sandbox& s, SessionSocket& so, Options o) : server(s), socket(so), options(std::move(o)), base(s.baseUrl()) {}

  // Takes the clan from playerClanId at the moment of the call, so set that first when the card
  // should show a new clan.
  json OwnCard() const { return Card(base, options.ownUserId, options.ownName, playerClanId); }

  // Returns a pointer into the clans array, or null when the id is unknown. Adding a clan can move
  // the elements, so do not keep the pointer across that. Looking up playerClanId is how the
  // handlers learn whether the player has a clan.
  json* Clan(int id) {
    for (auto& clan : clans)
      if (clan.value("id", 0) == id) return &clan;
    return nullptr;
  }
  // The form used in search results: a copy without the member list and the owner.
  static json Short(const json& clan) {
    json card = clan;
    card.erase("users");
    card.erase("owner_id");
    return card;
  }
  // users_count is stored beside the list, not derived when read. Call this after each change to
  // the members, or the full-clan checks work on an old number.
  void Recount(json& clan) { clan["users_count"] = clan["users"].size(); }
  // The player becomes a member, as the server tells the clan.
  void JoinPlayer(json& clan) {
    // Set before the card is made, so that the card in the member list and in the push already
    // names this clan. Whether the clan is open or has room is left to the callers.
    playerClanId = clan.value("id", 0);
    json card = OwnCard();
    clan["users"].push_back(card);
    Recount(clan);
    socket.Push("clan_join", json{{"user", card}}.dump());
  }
  bool IsOwner(const json& clan) const { return clan.value("owner_id", uint64_t{0}) == options.ownUserId; }

  void Generate() {
    // Copied, so paying out a reward leaves the options as they were given.
    pendingRewards = options.pendingRewards;
    const uint64_t own = options.ownUserId;
    // Level 1 goes up, level 2 stays (the player among them), level 3 drops; the lowest level's
    // players are below the league's minimum.
    json top = json::array();
    // Places 1 to 3 with 900, 800 and 700 points. Places run on through the levels below, from 4
    // to 8, rather than starting again.
    for (int i = 0; i < 3; ++i)
      top.push_back(LeagueUser(Card(base, 700 + i, kHostileNames[i]), i + 1, 900 - i * 100, true, false));
    json middle = json::array();
    middle.push_back(LeagueUser(Card(base, 710, "Ada"), 4, 610, false, true));
    middle.push_back(LeagueUser(Card(base, own, options.ownName), 5, 520, false, true));
    middle.push_back(LeagueUser(Card(base, 711, kHostileNames[3]), 6, 480, false, true));
    json bottom = json::array();
    bottom.push_back(LeagueUser(Card(base, 720, kHostileNames[4]), 7, 300, false, false));
    bottom.push_back(LeagueUser(Card(base, 721, "Bo"), 8, 120, false, false));
    json placePrizes = json::array({{{"place", 1}, {"products", json::array({{{"productId", 1}, {"count", 500}},
                                                                               {{"productId", 4}, {"count", 2}}})}},
                                    {{"place", 2}, {"products", json::array({{{"productId", 1}, {"count", 300}}})}},
                                    {{"place", 3}, {"products", json::array({{{"productId", 1}, {"count", 200}}})}}});
    // The top level's loot box: coins and charms by ranges, a hat, and gifts.
    json loot = {{"default", {{"products", json::array({{{"productId", 1}, {"range", {100, 300}}}, {{"productId", 4}, {"range", {1, 2}}}})},
                              {"goods", json::array({{{"type", 1}, {"id", "7"}}})},
                              {"free_gifts", json::array({{{"id", 101}, {"range", {1, 3}}}})}}},
                 {"reward_total_coins", 1500}};
    // Only the first level has prizes by place and loot; the third has an empty prize object, so
    // the client meets all these shapes.
    group = json::array({{{"levelPlaceId", 1}, {"prizes", ClanCoins(100)}, {"prizes_for_place", placePrizes}, {"loot_prizes", loot}, {"list", top}},
                         {{"levelPlaceId", 2}, {"prizes", ClanCoins(50)}, {"list", middle}},
                         {{"levelPlaceId", 3}, {"prizes", json::object()}, {"list", bottom}}});
    // A background of the player's league and a hat of the next, both in the VIP benefit list.
    benefits = json::array({{{"leagueId", 4}, {"benefitId", 1}}, {{"leagueId", 5}, {"benefitId", 2}}});
    json month = json::array();
    json tour = json::array();
    // Both lists fall steadily, so they are already in rank order: the month has 5000, 4300, 3600
    // and 2900 points, the tour 2000, 1700, 1400 and 1100.
    for (int i = 0; i < 4; ++i) {
      month.push_back({{"shortProfile", Card(base, 800 + i, i == 1 ? kHostileNames[1] : "Star " + std::to_string(i + 1))},
                       {"points", 5000 - i * 700}, {"cupsAmount", 4 - i}});
      tour.push_back({{"shortProfile", Card(base, 820 + i, "Tour " + std::to_string(i + 1))}, {"points", 2000 - i * 300}});
    }
    // The end times count from the moment of generation: nine days for the month and thirty hours
    // for the tour.
    hallOfFame = {{"monthly", {{"userList", month}, {"finishTime", ClanNow() + 86400 * 9}}},
                  {"tour", {{"userList", tour}, {"finishTime", ClanNow() + 3600 * 30}}}};
    passPoints = {{"vorlPassPointsRewardInfo", {{"pointsForPassingScore", 10}, {"pointsForWin", 50}, {"maxPoints", 100}}},
                  {"vorlPassPoints", {{"currentPoints", 12}, {"isPassingScore", true}}}};

    auto makeClan = [&](int id, const std::string& name, const std::string& description, bool closed, uint64_t owner,
                        int members, float points) {
      json users = json::array();
      for (int i = 0; i < members; ++i) {
        const uint64_t uid = i == 0 ? owner : static_cast<uint64_t>(id) * 100 + static_cast<uint64_t>(i);
        // The first member is the owner. Of the rest, each with i % 3 == 1 gets a hostile name, so
        // member 7 is ":coins:" (7 % 5 = 2). Points fall by 3.5 per member: a clan of four has 14,
        // 10.5, 7 and 3.5.
        users.push_back(Card(base, uid, i == 0 ? "Owner " + name : (i % 3 == 1 ? kHostileNames[i % 5] : "Member " + std::to_string(i)),
                             id, static_cast<float>(members - i) * 3.5f));
      }
      // The icon stays within 1 to 8 whatever the id: clan 14 gets 1 + 14 % 8 = 7.
      json clan = {{"id", id}, {"name", name}, {"description", description}, {"icon", 1 + id % 8}, {"points", points},
                   {"is_closed", closed}, {"owner_id", owner}, {"users", users}};
      clan["users_count"] = users.size();
      clans.push_back(clan);
    };
    makeClan(kOpenClanId, "Night <i>Owls</i>", "We play every night. {0} no bots :coins:", false, 1101, 4, 152.5f);
    makeClan(kClosedClanId, "Closed Club", "Invitation only", true, 1201, 3, 90.0f);
    // Twenty members is the number at which joining and accepting an invitation are refused.
    makeClan(kFullClanId, "Full House", "No room left", false, 1301, 20, 410.5f);
    makeClan(14, "Bottle Spinners", "Friendly and open", false, 1401, 2, 12.0f);
    // Ten and five minutes old, in the order a chat is kept. The senders repeat the ids and names
    // of this clan's generated members.
    chats[kOpenClanId] = {Message(Card(base, 1101, "Owner Night <i>Owls</i>", kOpenClanId), "Welcome to the club! {0} <b>hi</b>", ClanNow() - 600, "en"),
                          Message(Card(base, 1102, kHostileNames[1], kOpenClanId), "Привет всем", ClanNow() - 300, "ru")};
    // One friend not yet invited and one already marked so. Inviting through the route does not
    // change these marks.
    friends = json::array({{{"profile", Card(base, 501, "Ada")}, {"isInvited", false}},
                           {{"profile", Card(base, 502, kHostileNames[0])}, {"isInvited", true}}});
    auto interval = [&](int type, int kind) {
      json users = json::array();
      for (int place = 1; place <= 10; ++place)
        users.push_back({{"profile", Card(base, 900 + type * 40 + kind * 12 + place, place == 2 ? kHostileNames[0] : "Top " + std::to_string(place))},
                         {"place", place}, {"points", 10000 / place}});
      // The player's own line sits at place 42, outside the ten listed. The card is made at
      // generation, so joining a clan later does not alter it.
      return json{{"interval", kind}, {"users", users},
                  {"meUser", {{"profile", OwnCard()}, {"place", 42}, {"points", 77}}}};
    };
    for (int type = 0; type < 3; ++type)
      tops.push_back({{"type", type}, {"topsByInterval", json::array({interval(type, 0), interval(type, 1), interval(type, 2)})}});
  }

  // Takes a member out and tells the client. It does not touch playerClanId, so a caller removing
  // the player must set that itself. A user who is not a member causes no push.
  void Leave(json& clan, uint64_t userId, bool kicked) {
    json& users = clan["users"];
    // Holds a copy of the card, since erasing destroys the original and the push still needs it.
    // It stays null when nobody matched.
    json left;
    for (auto it = users.begin(); it != users.end(); ++it)
      if (it->value("userId", uint64_t{0}) == userId) {
        left = *it;
        users.erase(it);
        break;
      }
    Recount(clan);
    if (left.is_null()) return;
    // The card goes out as that of a user without a clan.
    left["clan_id"] = 0;
    socket.Push(kicked ? "clan_kick" : "clan_leave", json{{"user", left}}.dump());
  }

  // Moves the clock and sends what has fallen due. With the clock at 5 and a delay of 2, a line is
  // due at 7: a step of 1 sends nothing, a second step of 1 sends it.
  void Step(double seconds) {
    clock += seconds;
    // Due lines are moved out of the queue first and sent afterwards, so the queue is not being
    // walked while pushes go out.
    std::vector<Due> now;
    for (auto it = due.begin(); it != due.end();)
      if (it->at <= clock) {
        now.push_back(*it);
        it = due.erase(it);
      } else {
        ++it;
      }
    for (const Due& d : now) Push(d.from, d.text);
  }

  void Push(uint64_t from, const std::string& text) {
    // The clan is looked up at sending time. If the player has left meanwhile, the line is
    // dropped; if he has changed clans, it lands in the new one.
    json* clan = Clan(playerClanId);
    if (!clan) return;
    // A stand-by card for a sender who is no member; a member's own card replaces it.
    json user = Card(base, from, "Member", playerClanId);
    for (const auto& member : (*clan)["users"])
      if (member.value("userId", uint64_t{0}) == from) user = member;
    json message = Message(user, text, ClanNow(), "en");
    // Kept as well as pushed, so that api/clan/get_chat later shows the same line.
    chats[playerClanId].push_back(message);
    socket.Push("clan_chat.new", message.dump());
  }
};

// The "cost" of the options world's clans options.
constexpr long long kClanCost = 500;

std::vector<std::string> LeaguesClansWorld::Answers() {
  return {"Nice to see you here 🍾", "<b>{0}</b> :coins: is not a command", "Let's win this league!"};
}

// Generate must run before the first request, as the handlers read its data. They capture a
// reference to the Impl, and one of them also captures this object.
LeaguesClansWorld::LeaguesClansWorld(Sandbox& server, SessionSocket& socket, Options options)
    : _impl(std::make_unique<Impl>(server, socket, std::move(options))) {
  Impl& w = *_impl;
  w.Generate();
  // Wraps a handler with what the client's routes share: a valid session, or a 401, and a body
  // that is an object. Anything else becomes an empty object, because value() throws on other
  // types. The control routes are set on the server directly and need no session.
  auto route = [&server](const std::string& path, std::function<Answer(const ReceivedRequest&, const json&)> body) {
    server.SetHandler(path, [&server, body = std::move(body)](const ReceivedRequest& r) {
      if (!server.HasValidSession(r)) return Answer::Error(401, 401, "No session");
      const json parsed = r.Json();
      return body(r, parsed.is_object() ? parsed : json::object());
    });
  };
  auto ok = [](const json& response) { return Answer::Envelope(response); };
  // A refusal here is still a normal envelope with success false, not an HTTP error; the code is 0
  // unless one is given.
  auto refuse = [](const std::string& error, int code = 0) {
    return Answer::Envelope({{"success", false}, {"error", error}, {"errorCode", code}});
  };
  route("api/league/getAll", [&w, ok](const ReceivedRequest&, const json&) {
    return ok({{"group", w.group}, {"leagueBenefits", w.benefits}, {"hallOfFameTop", w.hallOfFame},
               {"vorlPassPointsReward", w.passPoints}});
  });
  route("api/league/givePrizes", [&w, ok](const ReceivedRequest&, const json& body) {
    const int league = body.value("leagueId", -1);
    auto it = std::find_if(w.pendingRewards.begin(), w.pendingRewards.end(), [&](const auto& r) { return r.first == league; });
    // A second request for the same prize ends here, since the first one removed the entry.
    if (it == w.pendingRewards.end()) return Answer::Error(400, 400, "No reward to give for this league");
    // The prize's coins are the player's now: the answer's status carries them.
    Answer::SetStatusMoney(Answer::StatusMoney() + it->second);
    // Erased only after the coins were read through the iterator, which is invalid from here on.
    w.pendingRewards.erase(it);
    // The tour passed the league's score: its season pass points come with the prize.
    return ok({{"vorlPassPointsReward", w.options.tourPassPoints ? w.passPoints : json(nullptr)}});
  });
  // The journeys' control route: the tour has ended with a prize for the player, which the server
  // will pay once; told by the league's reward push, whose league data lists it as pending.
  server.SetHandler("sandbox/leagues/tour-ended", [&w](const ReceivedRequest&) {
    const int league = 3, coins = 150;
    // Calling the route again before the prize is taken adds no second entry, but the push is sent
    // again. Once it has been paid, another call makes it payable anew.
    if (std::none_of(w.pendingRewards.begin(), w.pendingRewards.end(), [&](const auto& r) { return r.first == league; }))
      w.pendingRewards.emplace_back(league, coins);
    const json reward = {{"prevLeagueId", league},
                         {"lastPlace", 2},
                         {"isPassingScore", true},
                         // The benefit is one the options' league benefits know (a hat).
                         {"prizes", {{"products", json::array({{{"productId", 1}, {"count", coins}}})}, {"benefitId", 2}}}};
    w.socket.Push("league.reward", json{{"league_data", {{"leagueId", league}, {"status", 2}, {"expire", 100}, {"rewards", json::array({reward})}}}}.dump());
    return Answer::Json({{"league", league}, {"coins", coins}});
  });
  // The journeys' control route: the tour is over and its results are being counted; the league
  // waits for them (told by the league's update push).
  server.SetHandler("sandbox/leagues/waiting-results", [&w](const ReceivedRequest&) {
    // Only the push goes out; the group and the pending rewards stay as they are.
    w.socket.Push("league.updateData", json{{"league_data", {{"leagueId", 4}, {"status", 2}, {"expire", 100}}}}.dump());
    return Answer::Json({{"pushed", "league.updateData"}});
  });
  // The journeys' control route: the server starts the league's onboarding for the player.
  server.SetHandler("sandbox/leagues/onboarding-start", [&w](const ReceivedRequest&) {
    w.socket.Push("league.onboardingStart", "{}");
    return Answer::Json({{"pushed", "league.onboardingStart"}});
  });
  // The journeys' control route: the player's vorls this tour have reached the league's limit.
  server.SetHandler("sandbox/leagues/vorles-limit", [&w](const ReceivedRequest&) {
    w.socket.Push("user.vorlPointsLimit", "{}");
    return Answer::Json({{"pushed", "user.vorlPointsLimit"}});
  });
  route("api/clan/get", [&w, ok](const ReceivedRequest&, const json& body) {
    const int id = body.value("id", 0);
    json* clan = w.Clan(id);
    // An unknown clan is answered as a success with id 0 and an empty name, not as an error.
    if (!clan) return ok({{"id", 0}, {"name", ""}});
    return ok(*clan);
  });
  route("api/clan/search", [&w, ok](const ReceivedRequest&, const json& body) {
    const std::string text = body.value("name", std::string());
    json list = json::array();
    for (const auto& clan : w.clans) {
      const std::string name = clan.value("name", std::string());
      // An empty text matches every clan. Otherwise the name must contain it exactly, upper and
      // lower case included.
      if (text.empty() || name.find(text) != std::string::npos) list.push_back(Impl::Short(clan));
    }
    const std::string sort = body.value("sort", std::string("default"));
    const bool up = body.value("direction", true);
    // Any other sort word, "default" among them, leaves the clans in stored order.
    if (sort == "name" || sort == "usersCount" || sort == "score" || sort == "id") {
      const std::string key = sort == "usersCount" ? "users_count" : sort == "score" ? "points" : sort;
      // Descending order swaps the operands instead of negating the result, because the sort needs
      // a strict comparison and equal elements must not count as smaller. Clans with equal keys
      // keep their stored order.
      std::stable_sort(list.begin(), list.end(), [&](const json& a, const json& b) { return up ? a[key] < b[key] : b[key] < a[key]; });
    }
    return ok(list);
  });
  // A refused join is an answered request that names its code.
  auto coded = [](const std::string& error, int code) {
    return Answer::Envelope({{"success", true}, {"error", error}, {"errorCode", code}});
  };
  route("api/clan/join", [&w, ok, coded](const ReceivedRequest&, const json& body) {
    // The checks run from the player to the clan, so a member gets code 5 even for a clan that is
    // closed, full or unknown.
    if (w.playerClanId != 0) return coded("already_in_clan_error", 5);
    json* clan = w.Clan(body.value("id", 0));
    if (!clan) return coded("clan not found", 2);
    if (clan->value("is_closed", false)) return coded("clan is closed", 14);
    // A clan of 19 still takes the player and is then full. This refusal is told by its code 12
    // alone, with no text.
    if (clan->value("users_count", 0) >= 20) return coded("", 12);
    w.JoinPlayer(*clan);
    return ok({{"success", true}, {"error", ""}, {"errorCode", 0}});
  });
  // An invitation opens even a closed clan; a member leaves the old clan for it, an owner only
  // a clan of one. The sender learns of the answer, and so does the player's client.
  auto invitation = [&w](const json& body) {
    // All three fields must match, so an invitation cannot be used with another clan's id. The
    // result is an iterator into w.invitations and goes stale once an entry is erased or added.
    const uint64_t sender = body.value("sender_id", uint64_t{0});
    const uint32_t id = body.value("invite_id", uint32_t{0});
    const int clanId = body.value("id", 0);
    return std::find_if(w.invitations.begin(), w.invitations.end(), [&](const Invitation& i) {
      return i.senderId == sender && i.inviteId == id && i.clanId == clanId;
    });
  };
  auto answered = [&w](const Invitation& i, int state) {
    w.socket.Push("clan.invite_update", json{{"senderId", i.senderId}, {"clanId", i.clanId}, {"state", state}}.dump());
  };
  route("api/clan/accept_clan_invite", [&w, ok, coded, invitation, answered](const ReceivedRequest&, const json& body) {
    auto it = invitation(body);
    // The end test has to come first, as the iterator may not be read there. An invitation that
    // expires in the current second still counts.
    if (it == w.invitations.end() || it->expireTs < ClanNow()) return coded("invite not found", 18);
    json* clan = w.Clan(it->clanId);
    if (!clan) return coded("clan not found", 2);
    if (w.playerClanId == it->clanId) return coded("already_in_clan_error", 5);
    if (clan->value("users_count", 0) >= 20) return coded("", 12);
    // Leaving the old clan comes after the other checks, so a refusal leaves the player where he
    // was. Leave changes that clan's members and not the clans array, so `clan` remains valid.
    if (json* old = w.Clan(w.playerClanId)) {
      if (w.IsOwner(*old) && (*old)["users"].size() > 1) return coded("owner_leaving_not_empty_clan", 13);
      w.Leave(*old, w.options.ownUserId, false);
    }
    // Copied because the erase destroys the entry while the update push below still needs its
    // sender and clan.
    const Invitation accepted = *it;
    w.invitations.erase(it);
    w.JoinPlayer(*clan);
    // State 30 tells of an accepted invitation; the rejection sends 20.
    answered(accepted, 30);
    return ok({{"success", true}, {"error", ""}, {"errorCode", 0}});
  });
  route("api/clan/reject_clan_invite", [&w, ok, refuse, invitation, answered](const ReceivedRequest&, const json& body) {
    auto it = invitation(body);
    // The expiry is not looked at here, so an outdated invitation can still be rejected and
    // cleared away.
    if (it == w.invitations.end()) return refuse("invite not found", 18);
    const Invitation rejected = *it;
    w.invitations.erase(it);
    answered(rejected, 20);
    return ok({{"error", ""}});
  });
  // The journeys' control route: the player joined a clan elsewhere (another device); the server
  // tells this client as it tells the clan.
  server.SetHandler("sandbox/clans/player-joined", [this, &w](const ReceivedRequest&) {
    // PlayerJoins changes the state, so it must stand behind the test that the player is in no
    // clan.
    if (w.playerClanId != 0 || !PlayerJoins(kOpenClanId)) return Answer::Error(409, 409, "the player is in a clan");
    return Answer::Json({{"clanId", kOpenClanId}});
  });
  route("api/clan/leave", [&w, ok, refuse](const ReceivedRequest&, const json&) {
    json* clan = w.Clan(w.playerClanId);
    if (!clan) return refuse("not in clan");
    // An owner may leave only as the last member; otherwise he has to hand the clan over first
    // through api/clan/change_owner.
    if (w.IsOwner(*clan) && (*clan)["users"].size() > 1) return refuse("owner_leaving_not_empty_clan");
    w.playerClanId = 0;
    w.Leave(*clan, w.options.ownUserId, false);
    return ok({{"error", ""}});
  });
  route("api/clan/get_chat", [&w, ok, refuse](const ReceivedRequest&, const json&) {
    if (w.playerClanId == 0) return refuse("not in clan");
    return ok(w.chats[w.playerClanId]);
  });
  route("api/clan/send_message", [&w, ok, refuse](const ReceivedRequest&, const json& body) {
    const std::string text = body.value("message", std::string());
    if (w.playerClanId == 0) return refuse("not in clan");
    // Catches an empty text as well as one made of spaces and newlines.
    if (text.find_first_not_of(" \n") == std::string::npos) return refuse("empty message");
    json message = Message(w.OwnCard(), text, ClanNow(), "en");
    // Stored before the answer is queued, so the player's line stands ahead of the reply in the
    // chat.
    w.chats[w.playerClanId].push_back(message);
    // The server echoes the player's own line to every member, the player too.
    w.socket.Push("clan_chat.new", message.dump());
    json* clan = w.Clan(w.playerClanId);
    if (clan && !(*clan)["users"].empty()) {
      const uint64_t from = (*clan)["users"][0].value("userId", uint64_t{0});
      const auto answers = Answers();
      // The first member answers after the set delay, counted on the world's clock. The three
      // texts take turns, so the fourth message gets the first text again.
      w.due.push_back({w.clock + w.options.answerDelay, from, answers[w.nextAnswer++ % answers.size()]});
    }
    return ok({{"error", ""}});
  });
  route("api/clan/getFriendsForInvite", [&w, ok](const ReceivedRequest&, const json&) {
    return ok({{"success", true}, {"friends", w.friends}});
  });
  // Finds the player's clan and checks ownership before running the action. The action gets the
  // stored clan by reference, so its changes last, and it runs before this returns, which is why
  // callers may capture their locals by reference.
  auto ownerOnly = [&w, refuse](const std::function<Answer(json&)>& act) {
    json* clan = w.Clan(w.playerClanId);
    if (!clan) return refuse("not in clan", 8);
    if (!w.IsOwner(*clan)) return refuse("not owner", 9);
    return act(*clan);
  };
  route("api/clan/invite_user", [&w, ownerOnly, ok](const ReceivedRequest&, const json& body) {
    const uint64_t receiverId = body.value("receiver_id", uint64_t{0});
    return ownerOnly([&w, ok, receiverId](json&) {
      // Only noted here; the friend joins when "sandbox/clans/invites-accepted" is called.
      w.invited.push_back(receiverId);
      return ok({{"error", ""}});
    });
  });
  // The journeys' control route: the friends the player invited accept, and each joins the
  // player's clan as the server tells the members.
  server.SetHandler("sandbox/clans/invites-accepted", [&w](const ReceivedRequest&) {
    json* clan = w.Clan(w.playerClanId);
    json joined = json::array();
    if (clan)
      for (const uint64_t id : w.invited)
        for (const auto& buddy : w.friends)
          if (buddy["profile"].value("userId", uint64_t{0}) == id) {
            // A copy, so the friend list keeps its own card without the clan. An invited id that
            // is no friend finds no card and is passed over.
            json card = buddy["profile"];
            card["clan_id"] = w.playerClanId;
            (*clan)["users"].push_back(card);
            w.Recount(*clan);
            w.socket.Push("clan_join", json{{"user", card}}.dump());
            joined.push_back(id);
          }
    // Emptied even when the player has no clan, so old invitations do not apply to a later one.
    w.invited.clear();
    return Answer::Json({{"joined", joined}});
  });
  route("api/clan/remove_user", [&w, ownerOnly, ok, refuse](const ReceivedRequest&, const json& body) {
    const uint64_t userId = body.value("user_id", uint64_t{0});
    return ownerOnly([&](json& clan) {
      // The player goes through api/clan/leave instead, which also resets playerClanId.
      if (userId == w.options.ownUserId) return refuse("cannot remove yourself");
      w.Leave(clan, userId, true);
      return ok({{"error", ""}});
    });
  });
  route("api/clan/change_owner", [ownerOnly, ok, refuse](const ReceivedRequest&, const json& body) {
    const uint64_t userId = body.value("user_id", uint64_t{0});
    return ownerOnly([&](json& clan) {
      for (const auto& member : clan["users"])
        if (member.value("userId", uint64_t{0}) == userId) {
          // From here on the player is no longer the owner, unless he named himself, and further
          // owner actions are refused with code 9.
          clan["owner_id"] = userId;
          return ok({{"error", ""}});
        }
      return refuse("not a member");
    });
  });
  route("api/clan/update", [ownerOnly, ok, refuse](const ReceivedRequest&, const json& body) {
    return ownerOnly([&](json& clan) {
      const std::string description = body.value("description", std::string());
      // Tested before the first write, so a refused text leaves icon and openness unchanged too.
      if (description.find("badword") != std::string::npos) return refuse("moderation_description_error");
      clan["description"] = description;
      // A field absent from the request takes its default and does not keep the clan's old value.
      clan["is_closed"] = body.value("is_closed", false);
      clan["icon"] = body.value("icon", 1);
      return ok({{"error", ""}});
    });
  });
  route("api/clan/check_name", [&w, ok](const ReceivedRequest&, const json& body) {
    const std::string name = body.value("name", std::string());
    // An empty name is not free, and any clan with exactly this name makes it taken.
    bool free = !name.empty();
    for (const auto& clan : w.clans) free = free && clan.value("name", std::string()) != name;
    return ok({{"result", free}});
  });
  route("api/clan/create", [&w, ok](const ReceivedRequest&, const json& body) {
    if (w.playerClanId != 0) return ok({{"error", "already_in_clan_error"}, {"id", 0}});
    const std::string name = body.value("name", std::string());
    for (const auto& clan : w.clans)
      if (clan.value("name", std::string()) == name) return ok({{"error", "duplicate_clan_name_error"}, {"id", 0}});
    // A clan costs what the options world's clans options name; the answer's status carries the rest.
    if (Answer::StatusMoney() < kClanCost) return ok({{"error", "not_enough_money_error"}, {"id", 0}});
    // Charged after the last refusal. Exactly 500 coins are enough and leave 0; 499 are not.
    Answer::SetStatusMoney(Answer::StatusMoney() - kClanCost);
    const int id = w.nextClanId++;
    // Set before OwnCard is called below, so the founder's card carries the new clan's id.
    w.playerClanId = id;
    json users = json::array({w.OwnCard()});
    json clan = {{"id", id}, {"name", name}, {"description", body.value("description", std::string())},
                 {"icon", body.value("icon", 1)}, {"points", 0}, {"is_closed", body.value("is_closed", false)},
                 {"owner_id", w.options.ownUserId}, {"users", users}, {"users_count", 1}};
    w.clans.push_back(clan);
    return ok({{"error", ""}, {"id", id}});
  });
  route("api/ratings/getTops", [&w, ok](const ReceivedRequest&, const json&) { return ok({{"topsByType", w.tops}}); });
}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
LeaguesClansWorld::~LeaguesClansWorld() = default;

// Gives the live data, so a test's edits show up in the next answer.
json& LeaguesClansWorld::leagueGroup() { return _impl->group; }
// Whoever edits members through this must keep users_count in step, since the routes rely on it.
json& LeaguesClansWorld::clans() { return _impl->clans; }
json* LeaguesClansWorld::FindClan(int id) { return _impl->Clan(id); }
int LeaguesClansWorld::playerClanId() const { return _impl->playerClanId; }
void LeaguesClansWorld::AddInvitation(const Invitation& invitation) { _impl->invitations.push_back(invitation); }
// Skips the checks of the join route: a closed or full clan takes the player, and an earlier clan
// is not left. False only when the clan does not exist.
bool LeaguesClansWorld::PlayerJoins(int clanId) {
  json* clan = _impl->Clan(clanId);
  if (!clan) return false;
  _impl->JoinPlayer(*clan);
  return true;
}
// JSON null when the player is in no clan. Otherwise built afresh on each call, so the member
// count and ownership are current.
json LeaguesClansWorld::PlayerClanCard() const {
  json* clan = _impl->Clan(_impl->playerClanId);
  if (!clan) return nullptr;
  return {{"clanId", _impl->playerClanId}, {"name", clan->value("name", std::string())}, {"clanIconId", clan->value("icon", 0)},
          {"clanLeagueId", 1}, {"membersAmount", clan->value("users_count", 0)}, {"isOwner", _impl->IsOwner(*clan)}};
}
std::vector<json>& LeaguesClansWorld::chat(int clanId) { return _impl->chats[clanId]; }
void LeaguesClansWorld::PushChatFrom(uint64_t userId, const std::string& text) { _impl->Push(userId, text); }
// Lets a test move the chat clock by hand, instead of the timer that RunRealTime starts.
void LeaguesClansWorld::Advance(double seconds) { _impl->Step(seconds); }
void LeaguesClansWorld::AddPendingReward(int leagueId, int coins) { _impl->pendingRewards.emplace_back(leagueId, coins); }
int LeaguesClansWorld::pendingAnswers() const { return static_cast<int>(_impl->due.size()); }

// Drives the same Step from a timer every 200 ms, which needs a running Qt event loop. The timer
// belongs to the Impl, so it ends with the state its handler refers to.
void LeaguesClansWorld::RunRealTime() {
  Impl& w = *_impl;
  w.last = std::chrono::steady_clock::now();
  QObject::connect(&w.timer, &QTimer::timeout, [&w] {
    const auto now = std::chrono::steady_clock::now();
    // Steps by the time measured, not by a fixed 0.2 s, so late ticks do not slow the clock down.
    w.Step(std::chrono::duration<double>(now - w.last).count());
    w.last = now;
  });
  w.timer.start(200);
}

constexpr int kClosedClanIdForInvites = LeaguesClansWorld::kClosedClanId;

// Call it once the conversations are filled: it reads the messages there are now and registers the
// invitations found in them, which the accept route would otherwise not know.
void InviteFromConversations(Sandbox& server, Messenger& messenger, LeaguesClansWorld& clans) {
  for (const auto& c : messenger.conversations())
    for (const auto& line : c.messages) {
      if (!line.contains("clanInvite")) continue;
      const json& invite = line["clanInvite"];
      // The conversation's other party is taken as the sender; the accept request must name the
      // same id.
      clans.AddInvitation({c.interlocutor.value("userId", uint64_t{0}), invite.value("inviteId", uint32_t{0}),
                           invite["toClan"].value("clanId", 0), invite.value("expireTs", uint64_t{0})});
    }
  // Hands over a function, not a card, so the messenger sees the player's clan as it is when it
  // asks.
  messenger.SetPlayerClan([&clans] { return clans.PlayerClanCard(); });
  server.SetHandler("sandbox/clans/invited", [&messenger, &clans](const ReceivedRequest&) {
    const uint32_t id = InviteIntoTheClosedClanNow(messenger, clans);
    if (!id) return Answer::Error(409, 409, "no such clan or sender");
    return Answer::Json({{"inviteId", id}});
  });
}

// Registers an invitation into the closed clan and sends it as a chat message. Returns its id, or
// 0, with nothing changed, when the clan or the sender's conversation is missing.
uint32_t InviteIntoTheClosedClanNow(Messenger& messenger, LeaguesClansWorld& clans) {
  const uint64_t anya = 7005;
  const uint32_t id = 57;
  json* clan = clans.FindClan(kClosedClanIdForInvites);
  if (!clan || !messenger.Find(anya)) return 0;
  const uint64_t expires = ClanNow() + 7 * 86400;
  // Registered before the message goes out, so that it can be found as soon as the client answers.
  // Both carry the same expiry, seven days ahead.
  clans.AddInvitation({anya, id, kClosedClanIdForInvites, expires});
  const json toClan = {{"clanId", kClosedClanIdForInvites}, {"name", clan->value("name", std::string())},
                       {"clanIconId", clan->value("icon", 0)}, {"clanLeagueId", 1},
                       {"membersAmount", clan->value("users_count", 0)}, {"isOwner", false}};
  messenger.PushFrom(anya, "Join our clan!",
                     {{"type", "ClanInvite"},
                      {"clanInvite", {{"inviteId", id}, {"toClan", toClan}, {"expireTs", expires}, {"state", 10}}}});
  return id;
}

}  // namespace sandbox
