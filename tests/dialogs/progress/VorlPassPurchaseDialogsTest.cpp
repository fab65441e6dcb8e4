// The season pass's purchase dialogs on their own: how many packs each lays out (a list longer
// than the dialog has room for is cut, with a log), and for whom a pack would be bought: a gift
// names its receiver, a gift without one shows no packs and refuses to buy, and level packs are
// always the player's own.
#include <gtest/gtest.h>

#include "dialogs/progress/VorlPassPurchaseDialogs.h"
#include "net/records/Profile.h"
#include "progress/pass/VorlPassPacks.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::Config::VorlPassDialogsType;
using Vorl::FeatureDialogs::kMaxPassPackWidgets;
using Vorl::FeatureDialogs::VorlPassDialog;
using Vorl::FeatureDialogs::VorlPassDialogView;
using Vorl::FeatureDialogs::VorlPassLevelsDialog;
using Vorl::FeatureDialogs::VorlPassLevelsDialogView;
using Vorl::FeatureDialogs::VorlPassPacksPreview;

class VorlPassPurchaseDialogsTest : public DialogTest {
 protected:
  template <class Widget>
  static size_t ShownButtons(const std::vector<Widget*>& packs) {
    size_t shown = 0;
    for (Widget* pack : packs)
      if (pack->sceneObject()->isActiveInTree() && pack->buyButton() && pack->buyButton()->sceneObject()->isActiveInTree()) ++shown;
    return shown;
  }
  static VorlPassPacksPreview Preview(bool premium, VorlPassDialogsType type, size_t count, bool receiver) {
    VorlPassPacksPreview preview;
    preview.type = type;
    for (size_t i = 0; i < count; ++i) {
      if (premium) {
        Vorl::Payments::VorlPassPackData pack;
        pack.pack.sku = "vorl_pass_premium_" + std::to_string(i);
        pack.storeMetadata.localizedPriceString = "4.99 €";
        preview.premium.push_back(pack);
      } else {
        Vorl::Payments::VorlPassLevelsPackData pack;
        pack.pack.count = static_cast<int>(5 * (i + 1));
        pack.storeMetadata.localizedPriceString = "2.99 €";
        preview.levels.push_back(pack);
      }
    }
    if (receiver) {
      auto profile = std::make_shared<Vorl::Profile>();
      profile->userId = 77;
      profile->gender = Vorl::Gender::Female;
      preview.vpReceiver = std::shared_ptr<Vorl::ProfileReadOnly>(profile, profile->readOnly());
    }
    return preview;
  }
};

TEST_F(VorlPassPurchaseDialogsTest, PacksLayOutUpToTheDialogsRoomAndAGiftIsBoughtOnlyForItsReceiver) {
  const size_t tooMany = kMaxPassPackWidgets + 4;
  for (bool premium : {true, false})
    for (VorlPassDialogsType type : {VorlPassDialogsType::standard, VorlPassDialogsType::requestVp})
      for (size_t count : {size_t{0}, size_t{1}, size_t{2}, tooMany})
        for (bool receiver : {true, false}) {
          const bool gift = premium && type == VorlPassDialogsType::requestVp;
          SCOPED_TRACE(std::string(premium ? "premium" : "levels") + (gift || type == VorlPassDialogsType::requestVp ? " request" : " standard") +
                       " packs " + std::to_string(count) + (receiver ? " to 77" : " to none"));
          LogCapture log;
          const bool buyable = !gift || receiver;
          const size_t expected = buyable ? std::min(count, kMaxPassPackWidgets) : 0;
          if (premium) {
            auto* dialog = Show<VorlPassDialog>(std::any(Vorl::FeatureDialogs::VorlPassDialogShow(Preview(true, type, count, receiver))));
            ASSERT_NE(dialog, nullptr);
            auto* view = dynamic_cast<VorlPassDialogView*>(dialog->view());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(ShownButtons(view->packs()), expected);
            EXPECT_EQ(dialog->receiverUserId(), gift && receiver ? 77u : 0u) << "a gift's receiver, else the player's own pass";
            EXPECT_EQ(dialog->CanBuy(), buyable);
            if (!buyable) {
              std::string error;
              Vorl::Config::VorlPassPremiumPackInfo pack;
              dialog->PurchasePack(pack, [] { ADD_FAILURE() << "bought for nobody"; }, [&](const std::string& e) { error = e; });
              EXPECT_EQ(error, VorlPassDialog::kNoReceiverText);
              EXPECT_FALSE(HasStatistic("popup_button_click|VorlPassDonateVpPremiumDialog|buy|")) << "no purchase began";
            }
            manager->HideDialog(dialog, false);
          } else {
            auto* dialog = Show<VorlPassLevelsDialog>(std::any(Vorl::FeatureDialogs::VorlPassDialogShow(Preview(false, type, count, receiver))));
            ASSERT_NE(dialog, nullptr);
            auto* view = dynamic_cast<VorlPassLevelsDialogView*>(dialog->view());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(ShownButtons(view->packs()), expected) << "level packs are the player's own, receiver or none";
          }
          EXPECT_EQ(log.Contains("packs configured, the first"), buyable && count > kMaxPassPackWidgets);
          if (auto* open = Visible<VorlPassLevelsDialog>()) manager->HideDialog(open, false);
          Step(30);
        }
}

}  // namespace
}  // namespace vorltest::dialogs
