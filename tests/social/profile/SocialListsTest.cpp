// The contacts screen's rows and card names, and the log mask over a profile save's query.
#include <gtest/gtest.h>

#include "net/backend/LogMask.h"
#include "social/profile/ContactsScreen.h"
#include "social/profile/GuestsScreen.h"
#include "social/profile/widgets/LeaguesInfoView.h"

namespace {

using Vorl::ContactsElementWidget;
using Vorl::ContactsLineData;
using Vorl::ContactsScreen;

TEST(SocialListsTest, ContactsAreCutIntoRowsOfThree) {
  // Seven contacts give rows of 3, 3 and 1; exactly three give one full row with no empty row
  // after it, and zero contacts give no row.
  for (const auto& [count, rows] : std::vector<std::pair<int, std::vector<size_t>>>{{0, {}}, {1, {1}}, {3, {3}}, {7, {3, 3, 1}}}) {
    SCOPED_TRACE(count);
    std::vector<Vorl::ShortProfile> contacts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) contacts[static_cast<size_t>(i)].userId = static_cast<uint64_t>(i + 1);
    const auto lines = ContactsScreen::GetContactsLineDataList(contacts);
    std::vector<size_t> sizes;
    // The counter runs on across rows, so it checks the order inside a row and over each row
    // boundary.
    uint64_t next = 1;
    for (const auto& line : lines) {
      auto row = std::dynamic_pointer_cast<ContactsLineData>(line);
      ASSERT_TRUE(row);
      sizes.push_back(row->contactsElementData.size());
      for (const auto& card : row->contactsElementData) EXPECT_EQ(card->userInfo.userId, next++) << "list order kept";
    }
    EXPECT_EQ(sizes, rows);
  }
}

TEST(SocialListsTest, ACardShortensNamesLongerThanTenLetters) {
  // The age counts towards the length: "Evangeline, 25" has 14 characters and is cut to nine
  // letters and two dots, while "Mirela, 25" has exactly ten and stays whole.
  EXPECT_EQ(ContactsElementWidget::GetShortName("Evangeline, 25"), "Evangelin..");
  EXPECT_EQ(ContactsElementWidget::GetShortName("Mirela, 25"), "Mirela, 25");
  EXPECT_EQ(ContactsElementWidget::GetShortName("Bob"), "Bob");
  // Letters, not bytes: a Cyrillic name is cut between letters.
  EXPECT_EQ(ContactsElementWidget::GetShortName("Анастасия, 22"), "Анастасия..");
}

TEST(SocialListsTest, AnAnonymousVisitShowsNoName) {
  Vorl::Guest guest;
  guest.user = std::make_shared<Vorl::ShortProfile>();
  guest.user->firstName = "Secret admirer";
  guest.user->age = 22;
  // Name and age are filled in on purpose: the flag alone must hide them, and clearing it on the
  // same guest brings both back.
  guest.isAnonymous = true;
  EXPECT_EQ(Vorl::GuestsElementWidget::NameLine(guest, "Anonymous"), "Anonymous");
  guest.isAnonymous = false;
  EXPECT_EQ(Vorl::GuestsElementWidget::NameLine(guest, "Anonymous"), "Secret admirer, 22");
}

TEST(SocialListsTest, AProfileSavesPersonalDataNeverReachesTheLog) {
  const std::string url = "http://127.0.0.1/api/me/save?firstName=Mira&birthday=946684800&sex=0&isAgeHidden=false"
                          "&pushSettings=%5B%5D&privacyReceiveMessages=0";
  const std::string masked = Vorl::Network::LogMask::Url(url);
  // The values are searched for as they stand in the query, still percent-encoded. The sex is
  // searched for with its key, because a bare 0 also occurs in the host address.
  for (const char* secret : {"Mira", "946684800", "sex=0", "%5B%5D"}) EXPECT_EQ(masked.find(secret), std::string::npos) << secret;
  EXPECT_NE(masked.find("isAgeHidden=false"), std::string::npos) << "what is not personal stays readable";
}

TEST(SocialListsTest, ALeagueCountdownReadsInDaysHoursMinutesAndUnderADaySeconds) {
  const struct {
    int64_t left;
    const char* text;
  } rows[] = {
      {2 * 86400, "2d."},
      {45, "45s."},
      {86400 + 2 * 3600 + 5 * 60 + 9, "1d. 2h. 5m."},
      {3 * 60 + 20, "3m. 20s."},
      {3600, "1h."},
      {0, ""},
      {-30, ""},
  };
  // From one day up the seconds are dropped, so 86400 + 7200 + 300 + 9 reads "1d. 2h. 5m."; parts
  // that are zero are left out, so 3600 reads "1h.". Zero and negative times give an empty text.
  for (const auto& row : rows) EXPECT_EQ(Vorl::LeagueInfoViewBase::CountdownText(static_cast<int64_t>(row.left)), row.text) << row.left;
}

}  // namespace
