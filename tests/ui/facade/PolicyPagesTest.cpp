// The policy pages: picked from the deployment's table by edition, custom splash and language,
// the child-safety page by publisher, and opened through the facade.
#include <gtest/gtest.h>

#include "platform/UrlOpener.h"
#include "ui/facade/PolicyPages.h"
#include "ui/facade/VorlUITestSupport.h"

namespace vorltest::facade {
namespace {

using Vorl::UI::PolicyPageEntry;
using Vorl::UI::PolicyPages;

TEST(PolicyPagesTest, TheFirstMatchingRowWinsInItsOrderOfPrecedence) {
  // The "lite" row stands below the splash row and two default rows close the table, so the cases
  // can tell apart rank and position: the kind of match decides first, and table order only
  // settles a tie.
  const std::vector<PolicyPageEntry> rows{{"story", false, "", "s", "s-ru"},
                                          {"", true, "", "splash", ""},
                                          {"lite", false, "", "l", ""},
                                          {"", false, "", "d", "d-ru"},
                                          {"", false, "", "second default", ""}};
  // With edition "lite" and a custom splash, both the second and the third row match, and "l" wins
  // although "splash" comes earlier. A Russian request takes the row's last field, or the plain
  // page where that field is empty.
  const struct {
    const char* name;
    PolicyPages::Facts facts;
    const char* page;
  } cases[] = {
      {"edition row", {"story", false, false, ""}, "s"},
      {"edition row in Russian", {"story", true, true, ""}, "s-ru"},
      {"an edition row beats the splash row", {"lite", true, false, ""}, "l"},
      {"custom splash", {"vorl", true, true, ""}, "splash"},
      {"default, first of two", {"vorl", false, false, ""}, "d"},
      {"default in Russian", {"vorl", false, true, ""}, "d-ru"},
      {"no Russian page falls back", {"lite", false, true, ""}, "l"},
  };
  for (const auto& c : cases) EXPECT_EQ(PolicyPages::PickEditionPage(rows, c.facts), c.page) << c.name;
  // An empty table gives an empty string, not a failure.
  EXPECT_EQ(PolicyPages::PickEditionPage({}, {"vorl", false, false, ""}), "");

  // The default sits between the two publishers, so finding "B" means looking past a row that
  // would already do. An unknown publisher and an empty one both end at the default.
  const std::vector<PolicyPageEntry> child{{"", false, "A", "a", ""}, {"", false, "", "default", ""}, {"", false, "B", "b", ""}};
  EXPECT_EQ(PolicyPages::PickPublisherPage(child, {"", false, false, "B"}), "b");
  EXPECT_EQ(PolicyPages::PickPublisherPage(child, {"", false, false, "C"}), "default");
  EXPECT_EQ(PolicyPages::PickPublisherPage(child, {"", false, false, ""}), "default");
}

class PolicyPagesFacadeTest : public VorlUITest {
 protected:
  // gtest runs TearDown after a failed ASSERT too, so the reset happens however the test ends.
  void TearDown() override {
    PolicyPages::ResetForTests();
    VorlUITest::TearDown();
  }
};

TEST_F(PolicyPagesFacadeTest, TheFacadeOpensTheShippedPagesUnlessGivenAddresses) {
  PolicyPages::ResetForTests();
  const auto& settings = PolicyPages::Settings();
  ASSERT_FALSE(settings.terms.empty()) << "the shipped settings hold the tables";
  ASSERT_FALSE(settings.privacy.empty());
  ASSERT_FALSE(settings.childPolicy.empty());
  ui->OpenTermsAndConditions();
  ui->OpenConfidentialityPolicy();
  ui->OpenChildPolicy();
  const auto opened = platform::UrlOpener::openedForTests();
  // The size is asserted because the three index reads below would otherwise run past the end.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], PolicyPages::TermsUrl());
  EXPECT_EQ(opened[1], PolicyPages::PrivacyUrl());
  EXPECT_EQ(opened[2], PolicyPages::ChildPolicyUrl());
  // rfind with position 0 can match at the very start alone, which makes this a prefix test.
  for (const auto& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

}  // namespace
}  // namespace vorltest::facade
