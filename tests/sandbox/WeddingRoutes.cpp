/*
 * Plays the server's side of courtship and marriage on one WeddingWorld that every handler reads
 * and changes by reference. A proposal moves the state from lonely to waiting, and a delayed
 * callback turns it into a couple; a non-zero coupleRing, not the state, is what the routes take
 * as married. Rings link the routes: buying adds to ownedRings, proposing and showing need an
 * owned ring, and divorce takes the couple's ring away. The two option writers instead copy values
 * into a snapshot once, so later changes to the world do not reach it.
 */
#include "sandbox/WeddingRoutes.h"

#include "sandbox/RelationsRoutes.h"

namespace sandbox {

// Prices and looks share their ring ids, and rings 1 and 2 are owned from the start, so a proposal
// needs no purchase first. The base address must end with a slash, since the path is joined
// straight to it; the braces in the template stay in as placeholders.
WeddingWorld WeddingWorld::Generate(const std::string& contentBaseUrl) {
  WeddingWorld world;
  world.ringPrices = {{1, 300}, {2, 600}, {3, 800}, {4, 2500}, {5, 7500}, {6, 12000}};
  world.ringLooks = {{1, {"Silver band", 10}},   {2, {"Rose gold", 25}},        {3, {"Sapphire", 60}},
                     {4, {"Emerald <i>drop</i>", 90}}, {5, {"Ruby heart", 150}}, {6, {"Diamond crown", 300}}};
  world.ownedRings = {1, 2};
  world.ringTemplateUrl = contentBaseUrl + "content/image/ring_{resolution}_{id}.png";
  world.acceptAfterSeconds = 3;
  world.inOwnProfile = true;
  return world;
}

// Searches the cards in order and returns a pointer into the world's own list, or null when no
// card matches. Use it at once: adding a card, as CourtPlayers does, can move the list and leave
// the pointer dangling.
const nlohmann::json* WeddingWorld::CandidateCard(uint64_t userId) const {
  for (const auto& card : candidateCards)
    if (card.value("userId", uint64_t{0}) == userId) return &card;
  return nullptr;
}

// Writes into every module of type "relationship" and passes over the others. Four keys of its
// parameters are replaced whole, while other parameters stay. State and ownership are those of the
// moment of the call.
void PutWeddingIntoOptions(nlohmann::ordered_json& snapshot, const WeddingWorld& world) {
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", std::string()) != "relationship") continue;
    nlohmann::ordered_json& p = module["parameters"];
    nlohmann::ordered_json rings = nlohmann::ordered_json::array();
    // The price list decides which rings exist. A ring priced but without a look is still listed:
    // id 7 would be titled "Ring 7" and bring 0 love points.
    for (const auto& [id, price] : world.ringPrices) {
      const auto look = world.ringLooks.find(id);
      rings.push_back({{"id", id},
                       {"title", look != world.ringLooks.end() ? look->second.title : "Ring " + std::to_string(id)},
                       {"cost", {{"id", 1}, {"count", price}}},
                       {"lovePoints", look != world.ringLooks.end() ? look->second.lovePoints : 0},
                       {"bgColor", "#ffe3ec"},
                       {"isOwned", world.ownedRings.count(id) > 0}});
    }
    p["weddingRings"] = {{"rings", rings}, {"templateUrl", world.ringTemplateUrl}};
    p["marriageInfo"] = {{"faqAnchor", "#weddings"},
                         {"state", world.state},
                         {"proposalTimeout", 5400},
                         {"proposalCooldown", 3600},
                         {"weddingAvailable", true}};
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // The goals start from zero: level 1 needs 0 points, level 2 needs 100 and level 5 needs 400.
    for (int level = 1; level <= 5; ++level) levels.push_back({{"level", level}, {"pointsGoal", (level - 1) * 100}});
    p["loveHouseInfo"] = {{"faqAnchor", "#love-house"}, {"levels", levels}};
    p["flirtationInfo"] = {{"faqAnchor", "#courtship"}, {"isMiniWidgetInProfile", true}, {"roomAnimationInterval", 20}};
  }
}

void PutRelationshipPopupsIntoOptions(nlohmann::ordered_json& snapshot) {
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", std::string()) != "popups") continue;
    // Replaces the whole start configuration, so popups set there earlier are gone; the two
    // dialogs are listed for the start alone.
    module["parameters"]["startConfig"] = {
        {"enabled", true},
        {"start", nlohmann::ordered_json::array({{{"popupName", "WeddingAvailableDialog"}}, {{"popupName", "FlirtationAvailableDialog"}}})},
        {"round", nlohmann::ordered_json::array()},
        {"screen", nlohmann::ordered_json::array()}};
  }
}

namespace {

// The couple's house as the world holds it; null while single.
nlohmann::json WeddingWorldLoveHouse(const WeddingWorld& world) {
  if (world.coupleRing == 0) return nullptr;
  nlohmann::json partners = nlohmann::json::array();
  // Either partner is left out when the card is missing, so a reader of the house cannot count on
  // two partners.
  if (!world.ownCard.is_null()) partners.push_back(world.ownCard);
  if (const auto* card = world.CandidateCard(world.partnerId)) partners.push_back(*card);
  std::vector<int> rings(world.ownedRings.begin(), world.ownedRings.end());
  return {{"partners", partners},
          {"publicRing", world.publicRing ? world.publicRing : world.coupleRing},
          {"lovePoints", 40},
          {"equippedRings", rings},
          {"coupleTime", world.coupleSince},
          {"currentLevel", 1}};
}

}  // namespace

// Install this after the handler of "api/me/get": the handler found here is the one wrapped, and
// without one the own record gets no relationship data. `inOwnProfile` is read once, at this call,
// while the rest of the world is read at each request.
void InstallWeddingRoutes(Sandbox& server, WeddingWorld& world) {
  // The own user record with the player's relationship data: the house once married, the wedding
  // state and the defenders' count. Answers that are not a user record pass as they are.
  if (world.inOwnProfile)
    if (Handler before = server.HandlerFor("api/me/get"))
      server.SetHandler("api/me/get", [&world, before](const ReceivedRequest& r) {
        Answer answer = before(r);
        // With exceptions switched off, a body that is not JSON parses to a discarded value, which
        // is no object, so the earlier answer goes back unchanged.
        nlohmann::json envelope = nlohmann::json::parse(answer.Body(), nullptr, false);
        if (!envelope.is_object() || !envelope.contains("response") || !envelope["response"].is_object()) return answer;
        nlohmann::json relationship{{"relationshipUsersCount", static_cast<int>(world.candidateCards.size())},
                                    {"weddingState", world.state}};
        if (world.coupleRing != 0) relationship["loveHouse"] = WeddingWorldLoveHouse(world);
        if (!world.ownFlirtation.is_null()) relationship["flirtation"] = world.ownFlirtation;
        envelope["response"]["relationship"] = relationship;
        // The wrapped answer's own status is carried over when it has one; the default would
        // otherwise replace what the earlier handler had put there.
        return Answer::Envelope(envelope["response"], envelope.contains("status") ? envelope["status"] : Answer::DefaultStatus());
      });
  server.SetHandler("sandbox/relations/progress", [&world](const ReceivedRequest&) {
    // Needs a player courted through CourtPlayers and a push function set; lacking either, nothing
    // is sent. The starting state pushed, level 13 with 4 of 10 points, is the one CourtPlayers
    // writes on that player's card.
    if (!world.courtedFirst || !world.push) return RelationsRefusal("no_courted_player");
    world.push("datingGoals.progress", {{"userId", world.courtedFirst},
                                        {"fromState", {{"level", 13}, {"currentPoints", 4}, {"maxPoints", 10}}},
                                        {"toState", {{"level", 14}, {"currentPoints", 1}, {"maxPoints", 10}}},
                                        {"lastActionTitle", "A gift"}});
    return RelationsSuccess();
  });
  server.SetHandler("api/relationship/wedding", [&world](const ReceivedRequest& r) {
    const auto expected = static_cast<uint64_t>(RelationsNumber(r, "expectedPartnerId"));
    nlohmann::json candidates = nlohmann::json::array();
    for (const auto& card : world.candidateCards) candidates.push_back(card);
    // The time left is the world's stored value, given only while a proposal is out or received;
    // this handler counts nothing down. An expected partner of 0 means none was named, so it never
    // counts as a candidate.
    nlohmann::json answer{{"state", world.state},
                          {"requestTimeLeft", world.state == WeddingWorld::kWaitingResponse || world.state == WeddingWorld::kProposalReceived
                                                  ? world.proposalSecondsLeft
                                                  : 0},
                          {"ringId", world.proposedRing},
                          {"proposalCandidates", candidates},
                          {"isAdmireExpectedPartner", expected != 0 && world.candidates.count(expected) > 0}};
    if (world.proposedTo)
      if (const auto* card = world.CandidateCard(world.proposedTo)) answer["partnerProfile"] = *card;
    return RelationsSuccess(answer);
  });
  // The tops: the couples of the candidates' cards (and the player's own house once married), ten
  // a period, the week's order reversed; a player's defenders are the candidates.
  server.SetHandler("api/relationship/getLoveHouseTop", [&world](const ReceivedRequest&) {
    const auto period = [&world](bool reversed, int scale) {
      nlohmann::json top = nlohmann::json::array();
      const size_t n = world.candidateCards.size();
      // Neighbouring cards form couples, so n cards give n - 1 houses: four cards pair as 0-1,
      // 1-2, 2-3, or reversed as 3-0, 2-3, 1-2. The extra condition lets a lone card have one
      // house with a single partner, as both indexes are then 0. Without cards the loop never
      // runs, so n - 1 is not computed.
      for (size_t i = 0; i + 1 < n || (n == 1 && i == 0); ++i) {
        const size_t a = reversed ? n - 1 - i : i;
        const size_t b = reversed ? (n - i) % n : (i + 1) % n;
        nlohmann::json partners = nlohmann::json::array({world.candidateCards[a]});
        if (b != a) partners.push_back(world.candidateCards[b]);
        // Points fall by one `scale` a place: the total top starts 50000, 45000, the weekly one
        // 1200, 1080. The public ring runs from 1 to 6 and begins again at place 7.
        top.push_back({{"place", static_cast<int>(i) + 1},
                       {"house", {{"partners", partners}, {"publicRing", 1 + static_cast<int>(i) % 6}, {"lovePoints", scale * (10 - static_cast<int>(i))}}}});
      }
      const bool married = world.coupleRing != 0;
      return nlohmann::json{{"myPlace", married ? 42 : 0}, {"myPoints", married ? 40 : 0}, {"top", top}};
    };
    return RelationsSuccess({{"total", period(false, 5000)}, {"weekly", period(true, 120)}, {"monthly", period(false, 900)}});
  });
  server.SetHandler("api/relationship/top", [&world](const ReceivedRequest&) {
    nlohmann::json users = nlohmann::json::array();
    int place = 1;
    // Braced lists are evaluated from left to right, so `place` is read for the entry before the
    // increment in the points. The first three players get places 1, 2, 3 and 1000, 500, 333
    // points.
    for (const auto& card : world.candidateCards) users.push_back({{"profile", card}, {"place", place}, {"points", 1000 / place++}});
    return RelationsSuccess({{"users", users}, {"faqAnchor", "#defenders"}});
  });
  server.SetHandler("api/relationship/getLoveHouse", [&world](const ReceivedRequest&) {
    if (world.coupleRing == 0) return RelationsRefusal("no_love_house");
    return RelationsSuccess({{"loveHouse", WeddingWorldLoveHouse(world)}});
  });
  server.SetHandler("api/relationship/buyRing", [&world](const ReceivedRequest& r) {
    const int ringId = static_cast<int>(RelationsNumber(r, "ringId"));
    const auto price = world.ringPrices.find(ringId);
    if (price == world.ringPrices.end()) return RelationsRefusal("no_ring");
    if (world.ownedRings.count(ringId)) return RelationsRefusal("ring_owned");
    // The balance belongs to Answer, not to this world, so it is read afresh for each purchase.
    // Nothing changes until all the checks have passed: with 1000, ring 3 at 800 leaves 200, and a
    // balance of exactly 800 is enough.
    const long long money = Answer::StatusMoney();
    if (money < static_cast<long long>(price->second)) return RelationsRefusal("not_enough_money");
    Answer::SetStatusMoney(money - static_cast<long long>(price->second));
    world.ownedRings.insert(ringId);
    ++world.purchases;
    return RelationsSuccess();
  });
  server.SetHandler("api/relationship/marriageProposal", [&world](const ReceivedRequest& r) {
    const auto userId = static_cast<uint64_t>(RelationsNumber(r, "userId"));
    const int ringId = static_cast<int>(RelationsNumber(r, "ringId"));
    // Only a lonely player may propose, so a second proposal is refused while the first still
    // waits for its response.
    if (world.state != WeddingWorld::kLonely) return RelationsRefusal("not_lonely");
    if (!world.candidates.count(userId)) return RelationsRefusal("not_a_candidate");
    if (!world.ownedRings.count(ringId)) return RelationsRefusal("ring_not_owned");
    // Counts accepted requests, including those that find no time left, and also serves as the
    // number by which the delayed answer knows its own proposal.
    ++world.proposals;
    // Returns before the state is touched, so the player stays lonely and may propose again.
    if (world.noTimeLeft) return RelationsSuccess({{"proposalTimeLeft", 0}});
    world.state = WeddingWorld::kWaitingResponse;
    world.proposedTo = userId;
    world.proposedRing = ringId;
    // The candidate says yes a moment later: the couple's house stands and the player is told.
    if (world.acceptAfterSeconds > 0 && world.later) {
      const int proposal = world.proposals;
      world.later(world.acceptAfterSeconds, [&world, proposal] {
        // The callback cannot be cancelled, so it checks that its proposal is still the current
        // one. If proposal 1 was dropped and proposal 2 made before the delay ran out, the first
        // callback sees 1 against 2 and leaves the second proposal alone.
        if (world.proposals != proposal || world.state != WeddingWorld::kWaitingResponse) return;
        world.state = 0;
        // The couple takes over the proposed ring and partner before those fields are cleared. The
        // push comes last, so a client that asks for its house on hearing it already finds the
        // marriage.
        world.coupleRing = world.proposedRing;
        world.partnerId = world.proposedTo;
        world.proposedTo = 0;
        world.proposedRing = 0;
        if (world.push) world.push("relationship.acceptMarriageProposal", nlohmann::json::object());
      });
    }
    return RelationsSuccess({{"proposalTimeLeft", WeddingWorld::kProposalSeconds}});
  });
  // Builds the handlers of both answer routes, each with its own copy of `accept`. It works only
  // on a proposal received by the player; one the player sent is settled by the delayed callback
  // instead.
  const auto answer = [&world](bool accept) {
    return [&world, accept](const ReceivedRequest&) {
      if (world.state != WeddingWorld::kProposalReceived) return RelationsRefusal("no_proposal");
      world.state = accept ? 0 : WeddingWorld::kLonely;
      return RelationsSuccess();
    };
  };
  server.SetHandler("api/relationship/setPublicRing", [&world](const ReceivedRequest& r) {
    const int ringId = static_cast<int>(RelationsNumber(r, "ringId"));
    if (!world.ownedRings.count(ringId)) return RelationsRefusal("ring_not_owned");
    // The house shows this ring from now on; while it is 0, WeddingWorldLoveHouse shows the
    // couple's ring instead.
    world.publicRing = ringId;
    return RelationsSuccess();
  });
  server.SetHandler("api/relationship/divorce", [&world](const ReceivedRequest&) {
    if (world.coupleRing == 0) return RelationsRefusal("not_married");
    // Kept aside because the field is cleared next, while the number is still needed to remove the
    // ring and to name it in the answer. The ring leaves ownedRings, so buyRing will sell it
    // again.
    const int ring = world.coupleRing;
    world.coupleRing = 0;
    world.ownedRings.erase(ring);
    world.state = WeddingWorld::kLonely;
    return RelationsSuccess({{"ringId", ring}});
  });
  server.SetHandler("api/relationship/proposalAccept", answer(true));
  server.SetHandler("api/relationship/proposalDecline", answer(false));
}

// Makes the player of the first card a candidate and marks the card in place; with no cards, or a
// first card without a user id, nothing changes. The world stores its copy before the two fields
// are added, so the candidate lists show the plain card. The count is taken after the copy is
// stored and so includes this player: 11 cards before the call give 12.
void CourtPlayers(WeddingWorld& world, std::vector<nlohmann::json>& cards) {
  if (cards.empty() || cards.front().value("userId", uint64_t{0}) == 0) return;
  nlohmann::json& card = cards.front();
  world.courtedFirst = card.value("userId", uint64_t{0});
  world.candidates.insert(world.courtedFirst);
  world.candidateCards.push_back(card);
  card["relationship"] = {{"relationshipUsersCount", static_cast<int>(world.candidateCards.size())}, {"weddingState", 1}};
  card["datingGoalsProgress"] = {{"level", 13}, {"currentPoints", 4}, {"maxPoints", 10}};
}

}  // namespace sandbox
