#pragma once
// The relationship routes of rings and marriage proposals: rings bought at their price from the
// player's balance, a proposal with an owned ring to one of the candidates, open for a day, and
// the answer to a proposal received, and a divorce naming the couple's ring. Every refusal leaves the world as it was.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct WeddingWorld {
  // The WeddingState numbers the routes use.
  static constexpr int kLonely = 1;
  static constexpr int kWaitingResponse = 2;
  static constexpr int kProposalReceived = 3;
  static constexpr int kProposalSeconds = 24 * 3600;
  // What a pending proposal, sent or received, has left, as "api/relationship/wedding" tells it.
  int proposalSecondsLeft = kProposalSeconds;

  // Ring id to price in coins.
  std::map<int, uint64_t> ringPrices{{1, 300}, {2, 900}, {3, 2500}};
  std::set<int> ownedRings;
  // Whom the player may propose to.
  std::set<uint64_t> candidates{6101, 6102};
  int state = kLonely;
  // The ring of the player's couple; 0 while single (a divorce is refused then).
  int coupleRing = 0;
  // The ring shown with the love house.
  int publicRing = 0;
  uint64_t proposedTo = 0;
  int proposedRing = 0;
  int proposals = 0;
  int purchases = 0;
  // Answers a proposal with no time left, as a confused server would.
  bool noTimeLeft = false;

  // The catalogue the options carry: title and love points by ring id (prices above).
  struct RingLook {
    std::string title;
    int lovePoints = 0;
  };
  std::map<int, RingLook> ringLooks;
  std::string ringTemplateUrl;
  // The candidates' cards as the wedding answer lists them (their ids are `candidates`).
  std::vector<nlohmann::json> candidateCards;
  // A candidate proposed to accepts after this many seconds of the sandbox's clock (0: never);
  // `later` runs a step after that many seconds, `push` sends a push event.
  int acceptAfterSeconds = 0;
  std::function<void(int seconds, std::function<void()>)> later;
  std::function<void(const std::string&, const nlohmann::json&)> push;
  // The player's own card, for the love house's partners.
  nlohmann::json ownCard;
  uint64_t partnerId = 0;
  int64_t coupleSince = 0;
  // The own user record ("api/me/get") carries the player's relationship data from this world.
  bool inOwnProfile = false;
  // The player `CourtPlayers` marked; "sandbox/relations/progress" moves the relation with them
  // from level 13 to 14.
  uint64_t courtedFirst = 0;
  // Who courts the player, as the own user record's courtship block tells (none while null).
  nlohmann::json ownFlirtation;

  // Six rings (two owned), the own user record carrying the relationship data, the catalogue's picture address under `contentBaseUrl`, and a
  // candidate who accepts a proposal three seconds after it.
  static WeddingWorld Generate(const std::string& contentBaseUrl);
  const nlohmann::json* CandidateCard(uint64_t userId) const;
};

void InstallWeddingRoutes(Sandbox& server, WeddingWorld& world);
// Marks the first of these cards' players as courted by the player: a relation at level 13, the
// candidates (them among them) as defenders, and a proposal to them possible.
void CourtPlayers(WeddingWorld& world, std::vector<nlohmann::json>& cards);
// The options' "relationship" module: the ring catalogue (owned marks from the world), weddings
// available in the world's state, the proposal's timeout and cooldown, the love house's levels.
void PutWeddingIntoOptions(nlohmann::ordered_json& snapshot, const WeddingWorld& world);
// The "popups" module's start-up list names the weddings' and the courtship's announcements, in
// that order, in place of the start-up's own dialogs.
void PutRelationshipPopupsIntoOptions(nlohmann::ordered_json& snapshot);

}  // namespace sandbox
