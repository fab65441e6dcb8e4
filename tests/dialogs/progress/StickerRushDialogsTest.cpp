// The sticker rush's dialogs on their own: the start dialog closes only through its start button
// and starts once; the track dialog ignores its close button for its close delay, shows the
// retro store's hint only when unlocked, closes itself when the rush ends; a pressed sticker of
// the header previews its set, the player's count and what earns it, names shown as typed.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "net/records/RewardRecords.h"
#include "data/player/SocialStores.h"
#include "dialogs/progress/StickerRushDialogs.h"
#include "engine/loop/Time.h"
#include "net/backend/ServerTime.h"
#include "progress/inventory/AlbumStickerPreviewPopup.h"
#include "progress/inventory/StickerRushLine.h"
#include "progress/pass/RewardTrackViews.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/popups/TextPopups.h"

namespace vorltest::dialogs {
namespace {

using Vorl::RewardTrackEventType;
using Vorl::FeatureDialogs::StickerRushDialog;
using Vorl::FeatureDialogs::StickerRushDialogView;
using Vorl::FeatureDialogs::StickerRushStartDialog;

// Runs the start dialog and the track dialog on a four-level rush built by hand, with an album
// config small enough to trace: one set, two stickers, one action. The rush's context names the
// set by its id, which is how the header finds the stickers to show. Time is moved by steps,
// against the close delay in one test and the rush's finish time in another. The GameConfig has to
// be in place before a dialog opens, as the header's texts come from its albums.
class StickerRushDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    config->albums = std::make_shared<Vorl::Albums::AlbumsConfig>();
    // The names carry markup on purpose, to show that it is not applied. The action's {{number}}
    // is filled from its count, so the text becomes "Send 3 gifts".
    config->albums->ReadFromJson(R"({"collections":[{"collection_id":1,"name":"<b>Sea</b>","stickers":[{"id":11,"name":"Crab <i>"},{"id":12,"name":"Whale"}]}],
      "actions":[{"action_id":1,"count":3,"description":"Send {{number}} gifts"}]})");
  }
  // A rush of four levels ending in `left` seconds; the third pays crystals.
  static std::shared_ptr<Vorl::RewardTrackModel> Rush(int64_t left, RewardTrackEventType type = RewardTrackEventType::StickerRush) {
    Vorl::Config::RewardTrackEventConfig event;
    event.isEnabled = true;
    event.finishTimestamp = Vorl::Network::ServerTime::time() + left;
    auto model = std::make_shared<Vorl::RewardTrackModel>(event, type);
    Vorl::Records::RawJson context;
    // collectionId 1 is the set of the config above; with another id the header would not find the
    // two stickers the preview test relies on.
    context.text = R"({"collectionId":1,"totalReward":{"id":78,"count":500}})";
    model->SetupContext(context);
    for (int i = 1; i <= 4; ++i) {
      Vorl::RewardTrackLevel level;
      level.level = i;
      level.points = 4;
      // The first level is full, 4 of 4 points, and can be taken; the second is the current one,
      // still at 0.
      level.currentPoints = i == 1 ? 4 : 0;
      level.progress = i == 1 ? 1 : 0;
      level.isCurrentLevel = i == 2;
      level.status = i == 1 ? Vorl::Config::RewardTrackRewardStatus::available : Vorl::Config::RewardTrackRewardStatus::locked;
      level.prizes = std::make_shared<Vorl::PrizesBasic>();
      // Levels count from 1 but the vector from 0, so the level that pays crystals is levels[2].
      level.prizes->products.push_back({40, i == 3 ? Vorl::ProductType::Crystals : Vorl::ProductType::Coins});
      model->levels.push_back(level);
    }
    return model;
  }
  StickerRushDialogView* ViewOf(StickerRushDialog* dialog) { return dynamic_cast<StickerRushDialogView*>(dialog->view()); }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(StickerRushDialogsTest, TheStartDialogClosesOnlyByStartingAndStartsOnce) {
  int started = 0;
  auto* dialog = Show<StickerRushStartDialog>(StickerRushStartDialog::ShowParameters{Rush(3600, RewardTrackEventType::StickerRushRetroStore), [&] { ++started; }});
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose()) << "the back key leaves it";
  EXPECT_TRUE(HasStatistic("popup_show|StickerRushStartDialog|StickerRushRetroStore|"));
  auto* view = dynamic_cast<Vorl::FeatureDialogs::StickerRushStartDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  // Entry 1 of the template's list belongs to the retro store rush. Reordering that list breaks
  // this check.
  EXPECT_EQ(view->headerImage()->sprite(), view->_imageDataList[1].headerSprite) << "the retro rush's own picture";
  EXPECT_EQ(TextOf(dialog, "_progressText"), "4/4") << "the first level's target";
  Click(dialog, "_startButton");
  // The second press falls before any step is run, so the dialog must refuse it at once and not
  // merely by being hidden.
  Click(dialog, "_startButton");
  Step(60);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(CountStatistic("popup_button_click|StickerRushStartDialog|start|"), 1);
  EXPECT_EQ(Visible<StickerRushStartDialog>(), nullptr);
}

TEST_F(StickerRushDialogsTest, ALockedTrackIgnoresItsCloseButtonAndTheHintUntilItsDelayHasPassed) {
  auto* dialog = Show<StickerRushDialog>(Vorl::FeatureDialogs::RewardTrackDialogShowParameters{Rush(3600), 5});
  ASSERT_NE(dialog, nullptr);
  // The track dialog reports the rush type in the last field, where the start dialog above reports
  // it in the one before.
  EXPECT_TRUE(HasStatistic("popup_show|StickerRushDialog||StickerRush"));
  StickerRushDialogView* view = ViewOf(dialog);
  ASSERT_TRUE(view && view->isLocked());
  EXPECT_EQ(view->stickerRushView()->rows().size(), 4u);
  // The same level is pressed while locked and again after the delay, so the lock is the only
  // difference between no hint and a hint.
  const Vorl::RewardTrackLevel crystals = dialog->rewardTrackModel()->levels[2];
  dialog->OnItemPressed(crystals);
  EXPECT_FALSE(view->retroStoreHint()->isVisible()) << "no hint while locked";
  Click(dialog, "_closeButton");
  Step(60);
  ASSERT_NE(Visible<StickerRushDialog>(), nullptr) << "locked for five seconds";

  // Together with the 60 steps before, this must pass the five-second delay.
  Step(300);
  EXPECT_FALSE(view->isLocked());
  // Unlocked now, but level 1 pays coins: the hint depends on the prize as well as on the lock.
  dialog->OnItemPressed(dialog->rewardTrackModel()->levels[0]);
  EXPECT_FALSE(view->retroStoreHint()->isVisible()) << "coins bring no hint";
  dialog->OnItemPressed(crystals);
  EXPECT_TRUE(view->retroStoreHint()->isVisible());
  EXPECT_EQ(view->retroStoreHint()->_description->text(), "Use crystals to open Retro Chests");
  // The hint is still showing here, and it must not keep the close button from working.
  Click(dialog, "_closeButton");
  Step(60);
  EXPECT_EQ(Visible<StickerRushDialog>(), nullptr);
}

TEST_F(StickerRushDialogsTest, TheRushsEndClosesTheDialogAndACollectWithoutAServiceReportsFailure) {
  auto model = Rush(2);
  auto* dialog = Show<StickerRushDialog>(Vorl::FeatureDialogs::RewardTrackDialogShowParameters{model, 0});
  ASSERT_NE(dialog, nullptr);
  std::vector<bool> answers;
  // With no service to ask, the callback must still be called, once and with false, or the caller
  // would wait for an answer that never comes.
  dialog->OnGetReward(model->levels[0], [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(model->levels[0].status, Vorl::Config::RewardTrackRewardStatus::available) << "nothing changes locally";
  // No button is pressed: the rush's two seconds running out is what closes the dialog.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Visible<StickerRushDialog>() == nullptr; }, 400)) << "the rush ended";
  EXPECT_TRUE(model->onCompleted.empty()) << "the dialog let go of the rush";
}

TEST_F(StickerRushDialogsTest, APressedStickerPreviewsItsSetCountAndActionAsTyped) {
  auto* stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
  Vorl::Albums::CollectionStickerCollected held;
  held.collectionId = 1;
  // Two of sticker 11 and none of sticker 12, so the first sticker's preview has to say "2 items".
  held.stickers = {{11, 2}};
  stats->albums().collections = {held};
  auto* dialog = Show<StickerRushDialog>(Vorl::FeatureDialogs::RewardTrackDialogShowParameters{Rush(3600), 0});
  ASSERT_NE(dialog, nullptr);
  Vorl::StickerRushHeaderView* header = ViewOf(dialog)->headerView();
  Vorl::StickerRushLine* line = header->stickerLine();
  ASSERT_TRUE(line && line->shownCount() == 2);
  Vorl::AlbumStickerPreviewPopup* popup = header->stickerPreviewPopup();
  ASSERT_NE(popup, nullptr);
  // The config has a single action for two stickers. Actions go by column, so the second sticker
  // has none and its press opens nothing. It is pressed first, while the popup is still hidden, or
  // the check would prove nothing.
  line->stickers()[1]->OnPressed();
  EXPECT_FALSE(popup->isVisible()) << "no action for the second column";
  line->stickers()[0]->OnPressed();
  ASSERT_TRUE(popup->isVisible());
  // The set's name appears letter for letter, tags included, inside quotes on a line of its own.
  EXPECT_EQ(popup->caption()->text(), "Collection\n\"<b>Sea</b>\"");
  const std::string nameAndCount = popup->nameAndCount()->renderedText();
  EXPECT_NE(nameAndCount.find("Crab"), std::string::npos);
  EXPECT_EQ(nameAndCount.find("<i>"), std::string::npos) << "the sticker's name styles nothing";
  EXPECT_NE(nameAndCount.find("2 items"), std::string::npos) << nameAndCount;
  EXPECT_EQ(popup->description()->text(), "Send 3 gifts");
  EXPECT_TRUE(HasStatistic("hint_show|sticker_hint|11|"));
  // The flag overrides the held count: the player still has 2, yet the preview must say "0 items".
  // The sticker is pressed again so that the popup fills its text with the flag set.
  popup->isZeroCount = true;
  line->stickers()[0]->OnPressed();
  EXPECT_NE(popup->nameAndCount()->renderedText().find("0 items"), std::string::npos);
}

}  // namespace
}  // namespace vorltest::dialogs
