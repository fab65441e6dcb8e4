/*
 * Checks the popup, restriction and link-line records in three ways. Sample JSON goes through the
 * round-trip helper for whole records, enum and missing-key defaults are read back directly, and
 * the two records that carry a link are run through one table of addresses. Each test builds its
 * own records, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "data/config/PopupsConfigRecords.h"
#include "data/config/TemplateText.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

TEST(PopupsConfig, RecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<PopupsConfig>(R"({"rateUs":{"minVorlesCount":100,"isCloseByCross":true,"isShowBySocket":false,
        "cooldown":3,"imageInfo":{"type":"heart","height":200},"popupType":1},
      "phoneNumberDialog":{"canClose":true},"emailDialog":null,
      "trouble":{"isNeedShow":true,"isCloseEnabled":true,"title":"t","text":"x","buttonText":"b","uri":"https://help",
        "imageUrl":"i","product":{"count":5,"id":1},"buttonType":2},
      "restriction_room":{"worth":100,"leaguePercent":10,"products":[{"count":1,"productId":1}],"leagueReward":null,
        "restrictionPeriod":60},
      "restriction_message":{"worth":50,"leaguePercent":5,"products":[],"leagueReward":null},
      "datingSim":{"lockPopups":true,"popupList":[{"isImmediatelyShow":true,"popupName":"p","questCompletedCount":3}]},
      "startConfig":{"enabled":true,"start":[{"popupName":"s"}],"round":[{"popupName":"r","roundCount":5}],
        "screen":[{"popupName":"c","trigger":1,"screenName":"Lobby","cooldown":10}]}})", "popups");
  ExpectRoundTrip<RestrictionConfig>(R"({"room":{"isEnabled":true,"secondsLeftToShowPopup":30,
      "secondLeftToHideRestriction":10},"message":{"isEnabled":true,"secondsLeftToShowPopup":20}})", "restriction");
  ExpectRoundTrip<LinkChatMessageConfig>(R"({"text":"t","uri":"https://x","product":null,"isNeedShow":true})", "link line");

  // A missing popupType must read as Stars and 1 as Emoji, so an empty block still has a usable
  // popup kind.
  EXPECT_EQ(Read<RateUsConfig>("{}").popupType, RateUsPopupType::Stars);
  EXPECT_EQ(Read<RateUsConfig>(R"({"popupType":1})").popupType, RateUsPopupType::Emoji);
}

TEST(PopupsConfig, DatingSimPopupsCleared) {
  auto config = Read<PopupsConfig>(R"({"datingSim":{"popupList":[{"popupName":"p"}]}})");
  // Clearing drops the whole block instead of emptying its popupList, so callers need only one
  // null check.
  config.ClearDatingSimPopups();
  EXPECT_FALSE(config.datingSim);
  EXPECT_FALSE(Read<PopupsConfig>("{}").datingSim) << "absent and cleared look the same";
}

TEST(PopupsConfig, OnlyWebLinksAreOpened) {
  vorltest::LogCapture log;
  const struct {
    const char* uri;
    const char* safe;
  } rows[] = {{"https://help.example/a", "https://help.example/a"},
              {"HTTP://help.example", "HTTP://help.example"},
              {"javascript:alert(1)", ""},
              {"file:///etc/passwd", ""},
              {"intent://scan#Intent;end", ""},
              {"https:", ""},
              {"", ""}};
  // Both records take every row, which holds them to the same rule; a change to one SafeUri alone
  // fails here.
  for (const auto& row : rows) {
    TroublesConfig trouble;
    trouble.uri = row.uri;
    EXPECT_EQ(trouble.SafeUri(), row.safe) << row.uri;
    LinkChatMessageConfig line;
    line.uri = row.uri;
    EXPECT_EQ(line.SafeUri(), row.safe) << row.uri;
  }
  // Checked once after the loop, so it proves that some rejection was logged, not which row caused
  // it.
  EXPECT_TRUE(log.Contains("Ignored a link that is not a web address"));
}

}  // namespace
