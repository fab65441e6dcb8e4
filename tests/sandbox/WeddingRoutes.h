#pragma once
// The relationship routes of rings and marriage proposals: rings bought at their price from the
// player's balance, a proposal with an owned ring to one of the candidates, open for a day, and
// the answer to a proposal received, and a divorce naming the couple's ring. Every refusal leaves the world as it was.

#include <cstdint>
#include <map>
#include <set>

#include "sandbox/Sandbox.h"

namespace sandbox {

struct WeddingWorld {
  // The WeddingState numbers the routes use.
  static constexpr int kLonely = 1;
  static constexpr int kWaitingResponse = 2;
  static constexpr int kProposalReceived = 3;
  static constexpr int kProposalSeconds = 24 * 3600;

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
};

void InstallWeddingRoutes(Sandbox& server, WeddingWorld& world);

}  // namespace sandbox
