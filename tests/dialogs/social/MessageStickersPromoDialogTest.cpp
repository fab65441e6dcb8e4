// The message stickers' announcement tells the server once it is shown, so it is not listed again.
#include <gtest/gtest.h>

#include "dialogs/social/MessageStickersPromoDialog.h"
#include "sandbox/PopupRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using Vorl::FeatureDialogs::MessageStickersPromoDialog;

class MessageStickersPromoDialogTest : public vorltest::dialogs::DialogTest {};

TEST_F(MessageStickersPromoDialogTest, ItsShowingIsSavedOnTheServerOnce) {
  StartBackend();
  sandbox::InstallPopupRoutes(*server);
  auto* dialog = Show<MessageStickersPromoDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForRequests("api/popup/save_shown", 1));
  Settle();
  EXPECT_EQ(server->RequestCount("api/popup/save_shown"), 1);
  EXPECT_EQ(server->LastRequest("api/popup/save_shown")->Json().value("popup", ""), "message_stickers_promo");
  Click(dialog, "_okButton");
  Step(90);
  EXPECT_EQ(Visible<MessageStickersPromoDialog>(), nullptr);
}

}  // namespace
