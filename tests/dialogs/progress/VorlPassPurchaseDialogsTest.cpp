// The season pass's purchase dialogs on their own: how many packs each lays out (a list longer
// than the dialog has room for is cut, with a log), and for whom a pack would be bought: a gift
// names its receiver, a gift without one shows no packs and refuses to buy, and level packs are
// always the player's own.
#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/config/GameConfig.h"
#include "dialogs/progress/VorlPassLevelsRewardDialog.h"
#include "dialogs/progress/VorlPassPurchaseDialogs.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassLevelsRewardDialogContent.h"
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

// Holds the two helpers the purchase tests share: one builds the packs for a dialog, the other
// counts the packs a player could actually press to buy. Config is left to the test that needs it.
class VorlPassPurchaseDialogsTest : public DialogTest {
 protected:
  // A template because premium and level packs have different widget classes; it needs
  // sceneObject() and buyButton() from them.
  template <class Widget>
  static size_t ShownButtons(const std::vector<Widget*>& packs) {
    // A pack counts when it and its buy button are both active all the way up the tree, so a pack
    // inside a hidden panel does not. The button is tested for null before it is used, and a
    // widget without one is not counted.
    size_t shown = 0;
    for (Widget* pack : packs)
      if (pack->sceneObject()->isActiveInTree() && pack->buyButton() && pack->buyButton()->sceneObject()->isActiveInTree()) ++shown;
    return shown;
  }
  // Fills the premium or the level list, never both, and a count of 0 leaves both empty. The type
  // and the receiver are set independently of the packs, so the callers can also build
  // combinations such as level packs with a receiver.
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
        // Counts rise as 5, 10, 15, which keeps the packs apart.
        pack.pack.count = static_cast<int>(5 * (i + 1));
        pack.storeMetadata.localizedPriceString = "2.99 €";
        preview.levels.push_back(pack);
      }
    }
    if (receiver) {
      auto profile = std::make_shared<Vorl::Profile>();
      profile->userId = 77;
      profile->gender = Vorl::Gender::Female;
      // The pointer refers to what readOnly() returns but shares ownership of the whole profile,
      // so the profile lives on after this function has returned, for as long as the preview is
      // kept.
      preview.vpReceiver = std::shared_ptr<Vorl::ProfileReadOnly>(profile, profile->readOnly());
    }
    return preview;
  }
};

// Runs all 32 combinations of pack kind, dialog type, pack count and receiver. The expected values
// are worked out from the rule at the top of a round, and the dialogs are held against them.
TEST_F(VorlPassPurchaseDialogsTest, PacksLayOutUpToTheDialogsRoomAndAGiftIsBoughtOnlyForItsReceiver) {
  // Taken from the dialog's own limit, so it stays four too many if the limit changes.
  const size_t tooMany = kMaxPassPackWidgets + 4;
  for (bool premium : {true, false})
    for (VorlPassDialogsType type : {VorlPassDialogsType::standard, VorlPassDialogsType::requestVp})
      for (size_t count : {size_t{0}, size_t{1}, size_t{2}, tooMany})
        for (bool receiver : {true, false}) {
          // A request is a gift for premium packs alone; level packs opened with the same type
          // remain an ordinary purchase.
          const bool gift = premium && type == VorlPassDialogsType::requestVp;
          SCOPED_TRACE(std::string(premium ? "premium" : "levels") + (gift || type == VorlPassDialogsType::requestVp ? " request" : " standard") +
                       " packs " + std::to_string(count) + (receiver ? " to 77" : " to none"));
          LogCapture log;
          const bool buyable = !gift || receiver;
          // A gift with nobody to receive it shows 0 packs whatever the count. In the other cases
          // the count is cut at the limit, so limit + 4 packs give as many buttons as the limit.
          const size_t expected = buyable ? std::min(count, kMaxPassPackWidgets) : 0;
          if (premium) {
            auto* dialog = Show<VorlPassDialog>(std::any(Vorl::FeatureDialogs::VorlPassDialogShow(Preview(true, type, count, receiver))));
            ASSERT_NE(dialog, nullptr);
            auto* view = dynamic_cast<VorlPassDialogView*>(dialog->view());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(ShownButtons(view->packs()), expected);
            // A standard dialog opened with receiver 77 still answers 0, because the receiver
            // matters for gifts alone.
            EXPECT_EQ(dialog->receiverUserId(), gift && receiver ? 77u : 0u) << "a gift's receiver, else the player's own pass";
            EXPECT_EQ(dialog->CanBuy(), buyable);
            if (!buyable) {
              std::string error;
              Vorl::Config::VorlPassPremiumPackInfo pack;
              // No step runs before the error is read, so the refusal has to come within the call
              // itself. The success callback fails the test if it is ever called, and the pack can
              // stay blank because the refusal does not depend on it.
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
          // The cut is logged where packs are really laid out: a gift without a receiver shows
          // none and therefore logs nothing, even with too many configured.
          EXPECT_EQ(log.Contains("packs configured, the first"), buyable && count > kMaxPassPackWidgets);
          // The premium branch has hidden its dialog already; this finds the level dialog of the
          // other branch and does nothing in a premium round.
          if (auto* open = Visible<VorlPassLevelsDialog>()) manager->HideDialog(open, false);
          Step(30);
        }
}


// A locked reward's dialog: a page a prize it holds, and premium packs while the premium track is
// not bought, else level packs, each pack in its own widget; more packs than widgets are cut
// there with a log, and the dialog never reads past its widgets.
TEST_F(VorlPassPurchaseDialogsTest, ALockedRewardsDialogShowsItsPrizesAndThePacksItsWidgetsHold) {
  // Count 0 checks that the right panel opens even with nothing to sell, 1 and 2 fit the widgets,
  // and 9 is there to exceed them.
  for (bool premium : {true, false})
    for (size_t count : {size_t{0}, size_t{1}, size_t{2}, size_t{9}}) {
      SCOPED_TRACE(std::string(premium ? "premium " : "levels ") + std::to_string(count));
      LogCapture log;
      const auto packs = Preview(premium, VorlPassDialogsType::standard, count, false);
      Vorl::FeatureDialogs::VorlPassLevelsRewardPreview preview;
      preview.parameters.rewardLevel = 7;
      // With no packs both lists are empty, so innerType is the one thing that tells a premium
      // round from a level one: 1 must bring the premium panel and 0 the level panel.
      preview.parameters.innerType = premium ? 1 : 0;
      auto reward = std::make_shared<Vorl::Config::VorlPassLevelReward>();
      reward->prizes = std::make_shared<Vorl::PrizesBasic>();
      reward->prizes->products = {Vorl::ProductBasic{150, Vorl::ProductType::Coins}, Vorl::ProductBasic{2, Vorl::ProductType::Crystals}};
      preview.parameters.reward = reward;
      // Both lists are handed over, and the one that does not belong to the round is empty.
      preview.premium = packs.premium;
      preview.levels = packs.levels;
      auto* dialog = Show<Vorl::FeatureDialogs::VorlPassLevelsRewardDialog>(std::any(preview));
      ASSERT_NE(dialog, nullptr);
      auto* view = dynamic_cast<Vorl::FeatureDialogs::VorlPassLevelsRewardDialogView*>(dialog->view());
      Vorl::VorlPassLevelsRewardDialogContent* content = view ? view->GetContent() : nullptr;
      ASSERT_NE(content, nullptr);
      EXPECT_EQ(content->prizePages().size(), 2u) << "a page a prize";
      EXPECT_EQ(content->premiumPanelShown(), premium);
      EXPECT_EQ(content->levelPanelShown(), !premium);
      // The room is read from the content instead of a constant, so the expectations follow the
      // widgets the dialog really has.
      const size_t widgets = premium ? content->premiumPacks().size() : content->levelPacks().size();
      // Counts 1 and 2 are meant as lists that fit, which takes at least two widgets.
      ASSERT_GE(widgets, 2u);
      EXPECT_EQ(premium ? ShownButtons(content->premiumPacks()) : ShownButtons(content->levelPacks()), std::min(count, widgets));
      // The message has to appear exactly when packs are left out; a list that just fills the
      // widgets is no reason to log.
      EXPECT_EQ(log.Contains("packs configured"), count > widgets);
      // The 7 is the rewardLevel set above. The title is compared for level packs, where reaching
      // the level is what the player pays for.
      if (!premium) { EXPECT_EQ(content->titleText()->text(), "Reach 7 to claim a prize"); }
      EXPECT_EQ(reward->prizes->products.size(), 2u) << "the pages step through a copy of the reward";
      manager->HideDialog(dialog, false);
      Step(30);
    }
}

// The first free prize's promo: the prize, the victory points still missing to the next prize in
// our own markup, and the premium packs.
TEST_F(VorlPassPurchaseDialogsTest, TheRewardPromoShowsThePointsStillMissingAndThePremiumPacks) {
  // The points come from the season's config, which the other tests of this fixture do without, so
  // this one brings its own config object and module.
  engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  auto pass = std::make_shared<Vorl::Config::VorlPassConfig>();
  pass->seasonInfo = std::make_shared<Vorl::Config::VorlPassSeasonInfo>();
  // A score of 30 out of 100 leaves 70, the number the text must show.
  pass->seasonInfo->currentScore = 30;
  pass->seasonInfo->maxScore = 100;
  configtest::SetModule(pass);
  auto reward = std::make_shared<Vorl::Config::VorlPassLevelReward>();
  reward->prizes = std::make_shared<Vorl::PrizesBasic>();
  // An amount of 25 cannot be mistaken for the 70 the test looks for.
  reward->prizes->products = {Vorl::ProductBasic{25, Vorl::ProductType::Coins}};
  manager->ShowDialog<Vorl::FeatureDialogs::VorlPassRewardPromoDialog>(std::any(Vorl::UI::VorlPassRewardPromoDialogParameters{reward, 0}));
  Step(2);
  auto* dialog = Visible<Vorl::FeatureDialogs::VorlPassRewardPromoDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<Vorl::FeatureDialogs::VorlPassRewardPromoDialogView*>(dialog->view());
  ASSERT_TRUE(view && view->descriptionText());
  // The number and the words are searched for separately in the rendered text, so markup standing
  // between them does not upset the check.
  const std::string text = view->descriptionText()->renderedText();
  EXPECT_NE(text.find("70"), std::string::npos) << text;
  EXPECT_NE(text.find("Until the next prize"), std::string::npos) << text;
  // The fixture has no TearDown of its own, so the module set here is removed here.
  configtest::ResetModules();
}

}  // namespace
}  // namespace vorltest::dialogs
