// The clan league's promo: the server told it was shown, the clan search only for a player in no
// clan, and the search pressed twice leads there once.
#include <gtest/gtest.h>

#include "data/player/PlayerStats.h"
#include "dialogs/progress/ClanLeaguePromoDialog.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::ClanLeaguePromoDialog;

class ClanLeaguePromoDialogTest : public DialogTest {};

TEST_F(ClanLeaguePromoDialogTest, TheSearchIsOfferedOnlyToAPlayerInNoClan) {
  StartBackend();
  for (int32_t clan : {0, 17}) {
    SCOPED_TRACE(clan ? "in a clan" : "in no clan");
    server->ClearRequests();
    playerStats->profile().userId = 4242;
    playerStats->profile().clanId = clan;
    auto* dialog = Show<ClanLeaguePromoDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitForRequests("api/popup/save_shown", 1));
    EXPECT_EQ(server->LastRequest("api/popup/save_shown")->Json()["popup"], "clan_league");
    EXPECT_EQ(Shown(dialog, "_clanSearchBtn"), clan == 0);
    if (clan == 0) {
      Click(dialog, "_clanSearchBtn");
      Click(dialog, "_clanSearchBtn");
      Step(60);
      EXPECT_EQ(Visible<ClanLeaguePromoDialog>(), nullptr);
      EXPECT_EQ(CountStatistic("popup_hide|ClanLeaguePromoDialog||"), 1);
    } else {
      manager->HideDialog(dialog, false);
      Step(30);
    }
  }
}

}  // namespace
}  // namespace vorltest::dialogs
