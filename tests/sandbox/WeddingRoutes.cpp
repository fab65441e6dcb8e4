#include "sandbox/WeddingRoutes.h"

#include "sandbox/RelationsRoutes.h"

namespace sandbox {

void InstallWeddingRoutes(Sandbox& server, WeddingWorld& world) {
  server.SetHandler("api/relationship/buyRing", [&world](const ReceivedRequest& r) {
    const int ringId = static_cast<int>(RelationsNumber(r, "ringId"));
    const auto price = world.ringPrices.find(ringId);
    if (price == world.ringPrices.end()) return RelationsRefusal("no_ring");
    if (world.ownedRings.count(ringId)) return RelationsRefusal("ring_owned");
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
    if (world.state != WeddingWorld::kLonely) return RelationsRefusal("not_lonely");
    if (!world.candidates.count(userId)) return RelationsRefusal("not_a_candidate");
    if (!world.ownedRings.count(ringId)) return RelationsRefusal("ring_not_owned");
    ++world.proposals;
    if (world.noTimeLeft) return RelationsSuccess({{"proposalTimeLeft", 0}});
    world.state = WeddingWorld::kWaitingResponse;
    world.proposedTo = userId;
    world.proposedRing = ringId;
    return RelationsSuccess({{"proposalTimeLeft", WeddingWorld::kProposalSeconds}});
  });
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
    world.publicRing = ringId;
    return RelationsSuccess();
  });
  server.SetHandler("api/relationship/divorce", [&world](const ReceivedRequest&) {
    if (world.coupleRing == 0) return RelationsRefusal("not_married");
    const int ring = world.coupleRing;
    world.coupleRing = 0;
    world.ownedRings.erase(ring);
    world.state = WeddingWorld::kLonely;
    return RelationsSuccess({{"ringId", ring}});
  });
  server.SetHandler("api/relationship/proposalAccept", answer(true));
  server.SetHandler("api/relationship/proposalDecline", answer(false));
}

}  // namespace sandbox
