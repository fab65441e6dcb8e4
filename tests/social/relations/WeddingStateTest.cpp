// The wedding screen's state for the server's answer and the partner it was opened for, the
// dearest owned ring of a quick proposal, and the hours its texts show.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/records/RelationsRequestsRecords.h"
#include "net/records/RelationshipRecords.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingScreen.h"

namespace vorltest::social {
namespace {

namespace Config = Vorl::Config;
using Config::WeddingState;

// A profile whose name follows from its id, such as "P7001" for 7001. The tests tell players apart
// by id.
std::shared_ptr<Vorl::ShortProfile> WeddingTestPlayer(uint64_t id) {
  auto p = std::make_shared<Vorl::ShortProfile>();
  p->userId = id;
  p->firstName = "P" + std::to_string(id);
  return p;
}

TEST(WeddingStateTest, AnswerPartnerAndCandidatesResolveToTheShownState) {
  // One answer from the server, the partner the screen was opened for, and the outcome. When
  // impossible is true, shown and shownPartner are not compared.
  struct Case {
    const char* name;
    // A plain int, so that a number such as 77 can be passed through as the server might send it.
    int answerState;
    uint64_t answerPartner;  // 0: none
    uint64_t expected;       // the partner the screen was opened for; 0: none
    bool admired;
    std::vector<uint64_t> candidates;
    WeddingState shown;
    uint64_t shownPartner;
    bool impossible;
  };
  // Traced for the courted candidate: state 1 with 7001 expected and admired, and 7001 found
  // second among the candidates, gives a quick proposal to 7001. With only 7002 in the list the
  // same answer is impossible. State 104 needs the expected partner among the candidates too, but
  // not the admiration, as the row opened for the answer's partner shows.
  const Case cases[] = {
      {"lobby, single", 1, 0, 0, false, {7001}, WeddingState::Lonely, 0, false},
      {"profile, not courted", 1, 0, 7001, false, {7001}, WeddingState::LonelyUnlovedClient, 7001, false},
      {"profile, courted candidate", 1, 0, 7001, true, {7002, 7001}, WeddingState::MakeQuickProposalClient, 7001, false},
      {"profile, courted but no candidate", 1, 0, 7001, true, {7002}, WeddingState::None, 7001, true},
      {"profile, level too low", 10, 0, 7001, true, {7001}, WeddingState::LowLevelToPropose, 7001, false},
      {"quick without partner", 104, 0, 0, false, {7001}, WeddingState::None, 0, true},
      {"quick, no candidate list", 104, 0, 7001, true, {}, WeddingState::None, 7001, true},
      {"waiting: the answer's partner", 2, 7005, 7001, false, {}, WeddingState::WaitingResponse, 7005, false},
      {"received: the answer's partner", 3, 7006, 0, false, {}, WeddingState::ProposalReceived, 7006, false},
      // The candidate looked up is the one the screen was opened for, not the answer's partner.
      {"answer partner, quick, opened for nobody", 104, 7001, 0, false, {7001}, WeddingState::None, 0, true},
      {"answer partner, quick, opened for them", 104, 7001, 7001, false, {7001}, WeddingState::MakeQuickProposalClient, 7001, false},
      {"an unknown state shown unchanged", 77, 0, 0, false, {}, static_cast<WeddingState>(77), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vorl::Network::RelationshipWeddingResponse answer;
    answer.state = c.answerState;
    answer.isAdmireExpectedPartner = c.admired;
    // Zero leaves partnerProfile unset, which is how an answer without a partner looks.
    if (c.answerPartner) answer.partnerProfile = WeddingTestPlayer(c.answerPartner);
    for (uint64_t id : c.candidates) answer.proposalCandidates.push_back(*WeddingTestPlayer(id));
    // The expected partner is built apart from the candidate with the same id, so a match has to
    // come from the id and not from a shared object.
    const auto out = Vorl::ResolveWeddingState(answer, c.expected ? WeddingTestPlayer(c.expected) : nullptr);
    EXPECT_EQ(out.impossible, c.impossible);
    if (c.impossible) continue;
    EXPECT_EQ(out.state, c.shown);
    EXPECT_EQ(out.expectedPartner ? out.expectedPartner->userId : 0, c.shownPartner);
  }
}

TEST(WeddingStateTest, TheQuickProposalTakesTheDearestOwnedRingTheLaterOfEquals) {
  Config::WeddingRingsConfig rings;
  // Ring 4 costs the most but is not owned, so it must be passed over. Rings 2 and 3 tie at 900,
  // and the later one, 3, wins.
  const struct {
    int id;
    uint64_t cost;
    bool owned;
  } catalogue[] = {{1, 300, true}, {2, 900, true}, {3, 900, true}, {4, 5000, false}};
  for (const auto& r : catalogue) {
    Config::WeddingRing ring;
    ring.id = r.id;
    // The price's type is taken from the field itself. Dereferencing the pointer yields a
    // reference, which make_shared cannot create, hence remove_reference_t.
    ring.cost = std::make_shared<std::remove_reference_t<decltype(*ring.cost)>>();
    ring.cost->count = r.cost;
    ring.isOwned = r.owned;
    rings.rings.push_back(ring);
  }
  const Config::WeddingRing* best = Vorl::BestOwnedWeddingRing(&rings);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->id, 3);
  EXPECT_EQ(Vorl::OwnedWeddingRings(&rings).size(), 3u);
  // A ring without a price counts as free; none owned: none.
  rings.rings[0].cost = nullptr;
  for (auto& ring : rings.rings) ring.isOwned = false;
  EXPECT_EQ(Vorl::BestOwnedWeddingRing(&rings), nullptr);
  EXPECT_EQ(Vorl::BestOwnedWeddingRing(nullptr), nullptr);
}

// The argument is in seconds: 5400 is an hour and a half and gives 2, exactly 3600 stays 1, and a
// single second already counts as 1. Zero and a time already past give 0.
TEST(WeddingStateTest, HoursAreRoundedUpAndNeverNegative) {
  EXPECT_EQ(Vorl::WeddingHoursCeiling(5400), 2);
  EXPECT_EQ(Vorl::WeddingHoursCeiling(3600), 1);
  EXPECT_EQ(Vorl::WeddingHoursCeiling(1), 1);
  EXPECT_EQ(Vorl::WeddingHoursCeiling(0), 0);
  EXPECT_EQ(Vorl::WeddingHoursCeiling(-50), 0);
}

// The help page opens only as an https page of a help host; the anchor stays a fragment.
TEST(WeddingStateTest, TheHelpPageIsAnHttpsPageOfAHelpHostAndTheAnchorOnlyItsFragment) {
  // An empty address means that the page is refused.
  struct Case {
    const char* url;
    const char* anchor;
    const char* address;
  };
  // The anchor works with or without its leading "#", replaces a fragment the page already has,
  // and adds none when empty. Its reserved characters are percent-encoded: "/" becomes %2F, "?"
  // %3F, "=" %3D and a space %20, so they cannot alter the path or query. The refused rows show
  // that the host must match as a whole, not just at its start, and that a user name or a port of
  // its own rules a page out.
  const Case cases[] = {
      {"https://vorlroom.example/faq/relations", "#weddings", "https://vorlroom.example/faq/relations#weddings"},
      {"https://vorlroom.example/faq", "love-house", "https://vorlroom.example/faq#love-house"},
      {"https://vorlroom.example/faq#old", "x", "https://vorlroom.example/faq#x"},
      {"https://vorlroom.example/faq", "", "https://vorlroom.example/faq"},
      {"https://vorlroom.example/faq", "a/../../evil?q=1 b", "https://vorlroom.example/faq#a%2F..%2F..%2Fevil%3Fq%3D1%20b"},
      {"http://vorlroom.example/faq", "#weddings", ""},
      {"javascript:alert(1)", "", ""},
      {"file:///etc/passwd", "", ""},
      {"https://user@vorlroom.example/faq", "", ""},
      {"https:///faq", "", ""},
      {"", "#weddings", ""},
      {"https://elsewhere.example/faq", "#weddings", ""},
      {"https://vorlroom.example.elsewhere.example/faq", "", ""},
      {"https://vorlroom.example:8443/faq", "", ""},
      {"http://127.0.0.1/faq", "", ""},
  };
  const std::vector<std::string> helpHosts{"vorlroom.example"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Vorl::RelationshipController::FaqAddress(c.url, c.anchor, helpHosts), c.address);
  }
}

}  // namespace
}  // namespace vorltest::social
