// The season pass's level rows: what a prize shows and is called, how a row draws its line and its
// cells by the player's level, when the advert shortcut shows, and that a collectable cell is
// pressed once.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/UiControls.h"
#include "progress/pass/VorlPassScreen.h"
#include "progress/pass/VorlPassScreenRewardsAnimator.h"
#include "progress/pass/VorlPassPopupWithTextAndIcon.h"
#include "progress/pets/PetsVPBonusButtonView.h"
#include "engine/ui/UiElements.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::progress {
namespace {

using Vorl::Artifact;
using Vorl::Config::VorlPassRewardStatus;

// Puts up an inventory catalogue and a season before each test, so that prize names and level rows
// have the data they are drawn from. Season replaces the season's state, Levels builds matching
// rewards, and ShowLevels opens the screen on them.
class VorlPassLevelViewsTest : public ScreenShowTest {
 protected:
  void SetUp() override {
    ScreenShowTest::SetUp();
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    // The catalogue has groups for frames, hats and icons only; other kinds are also used below
    // without a group of their own.
    std::vector<Vorl::Config::InventoryGroup> groups(3);
    groups[0].type = Artifact::Type::Frames;
    groups[1].type = Artifact::Type::Hats;
    groups[2].type = Artifact::Type::Icons;
    config->inventory = std::make_shared<Vorl::Config::InventoryConfig>(groups);
    // The default player is on level 1, halfway to level 2 and without premium.
    Season(1, 50, 0, false);
  }
  void TearDown() override {
    // The modules configuration is a single shared instance, so a season left in it would carry
    // over into the next test.
    Vorl::Config::ModulesConfig::instance().Reset();
    ScreenShowTest::TearDown();
  }
  // The player on `level` of 0..3 with `missing` points to the next one.
  static void Season(int level, int missing, int adsLeftVisibleCount, bool premium) {
    auto& modules = Vorl::Config::ModulesConfig::instance();
    modules.Setup();
    // The season goes in as JSON, the way the module reads it. The score is derived from the
    // missing points out of 100, so 5 missing gives a current score of 95.
    modules.UpdateModules({{"vorl_pass", true,
                            {R"({"seasonInfo":{"name":"S","seasonId":1,"levelId":)" + std::to_string(level) +
                             R"(,"currentScore":)" + std::to_string(100 - missing) + R"(,"maxScore":100,"lastLevel":3,"premium":)" +
                             (premium ? "true" : "false") + R"(,"adsLeftVisibleCount":)" + std::to_string(adsLeftVisibleCount) +
                             R"(},"finishInfo":{}})"}}});
  }
  // All goods share the id 7, so what a test sees can differ only by the good's kind.
  static Vorl::ExpiredGood Good(Artifact::Type type) {
    Vorl::ExpiredGood good;
    good.type = type;
    good.id = "7";
    return good;
  }
  // Every call makes a new reward with its own prizes holding 20 coins, so changing one cell's
  // reward leaves the others as they were.
  static std::shared_ptr<Vorl::Config::VorlPassLevelReward> Reward(VorlPassRewardStatus status) {
    auto reward = std::make_shared<Vorl::Config::VorlPassLevelReward>();
    reward->status = status;
    reward->prizes = std::make_shared<Vorl::PrizesBasic>();
    Vorl::ProductBasic coins;
    coins.id = Vorl::ProductType::Coins;
    coins.count = 20;
    reward->prizes->products.push_back(coins);
    return reward;
  }
  // Four levels: those below the player's collected, the player's own collectable, the rest locked.
  static Vorl::VorlPassPreview Levels(int playerLevel) {
    // For a player on level 1 the free rewards are received at 0, available at 1 and locked at 2
    // and 3.
    Vorl::VorlPassPreview preview;
    for (int i = 0; i <= 3; ++i) {
      Vorl::Config::VorlPassLevel level;
      level.levelId = i;
      const auto status = i < playerLevel ? VorlPassRewardStatus::received
                          : i == playerLevel ? VorlPassRewardStatus::available
                                             : VorlPassRewardStatus::locked;
      level.freeReward = Reward(status);
      // Premium rewards are never marked as received here: those up to the player's level are
      // available and the later ones locked.
      level.premiumReward = Reward(i <= playerLevel ? VorlPassRewardStatus::available : VorlPassRewardStatus::locked);
      preview.levels.push_back(level);
    }
    return preview;
  }
  // Returns null when the screen does not open or its view is of another type, so callers assert
  // on the result first.
  Vorl::VorlPassScreenView* ShowLevels(int playerLevel, bool adverts = false) {
    auto* screen = Show<Vorl::VorlPassScreen>(Levels(playerLevel));
    if (!screen) return nullptr;
    auto* view = dynamic_cast<Vorl::VorlPassScreenView*>(screen->view());
    // The advert flag is set on the row data after the screen is up, so each row has to be handed
    // to the scroller again to be redrawn with it.
    if (adverts && view && view->osaLevelScroller())
      for (size_t i = 0; i < screen->levelsLineData().size(); ++i) {
        auto item = screen->levelsLineData()[i];
        item->advertsAvailable = true;
        view->osaLevelScroller()->SetDataInWidget(static_cast<int>(i), item);
      }
    Step();
    return view;
  }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(VorlPassLevelViewsTest, APrizeIsNamedByItsKindAndACopyStepsThroughItsItems) {
  struct Row {
    const char* name;
    Artifact::Type type;
    const char* title;
  };
  // Both kinds of profile background share one title. A badge has no title but still counts as a
  // shown prize, so an empty title must not be taken for an empty widget.
  const std::vector<Row> rows = {{"an icon", Artifact::Type::Icons, "Icon"},
                                 {"a hat", Artifact::Type::Hats, "Hat"},
                                 {"a frame", Artifact::Type::Frames, "Frame"},
                                 {"a profile background", Artifact::Type::Backgrounds, "Profile Background"},
                                 {"an animated background", Artifact::Type::AnimatedBackground, "Profile Background"},
                                 {"a message frame", Artifact::Type::MessageFrame, "Message frame"},
                                 {"a room background", Artifact::Type::RoomBackground, "Room Background"},
                                 {"a badge", Artifact::Type::Badges, ""}};
  auto* widget = engine::SceneObject::Create("prize")->MakeComponent<Vorl::VorlPassPrizeWidget>();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto reward = Reward(VorlPassRewardStatus::available);
    // The reward still holds its 20 coins, so a title from the good shows that goods come before
    // products.
    reward->prizes->goods = {Good(row.type)};
    EXPECT_EQ(widget->InitPrize(reward, false, 1, false), row.title);
    EXPECT_FALSE(widget->isEmpty());
  }

  // A copy with two goods and coins: each call shows and takes the next, then nothing is left.
  auto reward = Reward(VorlPassRewardStatus::available);
  reward->prizes->goods = {Good(Artifact::Type::Hats), Good(Artifact::Type::Frames)};
  // The second argument switches on the stepping. Goods come first in their own order and then the
  // products: Hat, Frame, Coins, and then an empty title with the widget reported empty.
  EXPECT_EQ(widget->InitPrize(reward, true, -1, false), "Hat");
  EXPECT_EQ(widget->InitPrize(reward, true, -1, false), "Frame");
  EXPECT_EQ(widget->InitPrize(reward, true, -1, false), "Coins");
  EXPECT_EQ(widget->InitPrize(reward, true, -1, false), "");
  EXPECT_TRUE(widget->isEmpty());

  // Without the catalogue a good has no name; a season gift in a level cell shows its own picture.
  config->inventory = nullptr;
  // The previous reward has been stepped through to its end, so a new one is needed.
  reward = Reward(VorlPassRewardStatus::available);
  reward->prizes->goods = {Good(Artifact::Type::Hats)};
  EXPECT_EQ(widget->InitPrize(reward, false, 1, false), "");
  // A season gift has no title either, but its picture means that the widget is not empty.
  reward->isCustomGift = true;
  EXPECT_EQ(widget->InitPrize(reward, false, 2, true), "");
  EXPECT_FALSE(widget->isEmpty());
  EXPECT_EQ(widget->InitPrize(nullptr, false, 2, true), "") << "no reward is a warning, never a crash";
}

TEST_F(VorlPassLevelViewsTest, ARowDrawsItsLineAndCellsByThePlayersLevel) {
  // The player is on level 1, so level 0 is behind, 1 is the current one, and 2 and 3 are still
  // ahead.
  auto* view = ShowLevels(1);
  ASSERT_NE(view, nullptr);
  struct Row {
    int level;
    bool top, bottom, current;
    bool freeCheck;
    bool premiumLockLabel, premiumLockIcon;
  };
  // Not premium: reached premium cells show the lock label, later ones the lock icon.
  const std::vector<Row> rows = {{0, false, true, true, true, true, false},
                                 {1, true, true, true, false, true, false},
                                 {2, true, true, false, false, false, true},
                                 {3, true, false, false, false, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    auto* line = view->RowOfLevel(row.level);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->topLineShown(), row.top);
    EXPECT_EQ(line->bottomLineShown(), row.bottom);
    EXPECT_EQ(line->isCurrentLevelSign(), row.current);
    EXPECT_EQ(line->freePrize()->checkShown(), row.freeCheck);
    EXPECT_EQ(line->premiumPrize()->lockLabelShown(), row.premiumLockLabel);
    EXPECT_EQ(line->premiumPrize()->lockShown(), row.premiumLockIcon);
    EXPECT_FALSE(line->premiumPrize()->adsButtonShown()) << "the pay wall never offers the advert";
  }
}

TEST_F(VorlPassLevelViewsTest, TheAdvertShortcutShowsOnTheNextLevelWithinTheVisibleCount) {
  // A limit of 0 falls back to the default of 3. 50 missing points at 6 a video is 8.33, rounded
  // up to 9: too many for 3, but just within a limit of 9. 5 missing points need one video, which
  // the default allows.
  struct Row {
    const char* name;
    int missing, visibleCount;
    bool shown;
  };
  // Six points a video: 50 missing need 9 videos, 5 missing need one.
  const std::vector<Row> rows = {{"nine videos over the default limit of 3", 50, 0, false},
                                 {"nine videos within a limit of 9", 50, 9, true},
                                 {"one video", 5, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The season is replaced before the screen is shown again, so the rows are drawn from this
    // case's numbers.
    Season(1, row.missing, row.visibleCount, true);
    // Another screen is shown first, so every case opens the pass screen anew instead of finding
    // it already up from the case before.
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    // Adverts are marked available on all rows, so it is the rows' own rule that limits the button
    // to level 2.
    auto* view = ShowLevels(1, true);
    ASSERT_NE(view, nullptr);
    for (int level : {1, 2, 3}) ASSERT_NE(view->RowOfLevel(level), nullptr) << level;
    EXPECT_EQ(view->RowOfLevel(2)->freePrize()->adsButtonShown(), row.shown);
    EXPECT_EQ(view->RowOfLevel(2)->premiumPrize()->adsButtonShown(), row.shown) << "premium players get it on both cells";
    EXPECT_FALSE(view->RowOfLevel(3)->freePrize()->adsButtonShown()) << "only the next level";
    EXPECT_FALSE(view->RowOfLevel(1)->freePrize()->adsButtonShown());
  }
}

TEST_F(VorlPassLevelViewsTest, ACellShowsAStickerAMessageFrameOrAnEffectInItsOwnView) {
  auto preview = Levels(1);
  // The coins are removed so that the effect is the only thing this cell can show.
  preview.levels[1].freeReward->prizes->products.clear();
  Vorl::EffectItem effect;
  effect.effectId = 31;
  effect.rarity = 2;
  preview.levels[1].freeReward->prizes->effects.roomEnterEffects = {effect};
  preview.levels[2].freeReward->prizes->products.clear();
  preview.levels[2].freeReward->prizes->messageStickers = {12};
  // This reward keeps its coins; the message frame still decides the cell, because goods come
  // before products.
  preview.levels[3].freeReward->prizes->goods = {Good(Artifact::Type::MessageFrame)};
  auto* screen = Show<Vorl::VorlPassScreen>(preview);
  auto* view = screen ? dynamic_cast<Vorl::VorlPassScreenView*>(screen->view()) : nullptr;
  // The checks run from left to right, so a missing view is never asked for its rows.
  ASSERT_TRUE(view && view->RowOfLevel(2) && view->RowOfLevel(3));
  auto* sticker = view->RowOfLevel(2)->freePrize()->prizeWidget();
  auto* frame = view->RowOfLevel(3)->freePrize()->prizeWidget();
  ASSERT_TRUE(sticker && frame);
  EXPECT_TRUE(sticker->stickerShown());
  EXPECT_FALSE(sticker->messageFrameShown());
  EXPECT_FALSE(frame->stickerShown()) << "a row's pictures are hidden again for the next prize";
  ASSERT_TRUE(view->RowOfLevel(1));
  const Vorl::EffectItem* shown = view->RowOfLevel(1)->freePrize()->prizeWidget()->shownEffect();
  ASSERT_NE(shown, nullptr) << "the effect's own view";
  EXPECT_EQ(shown->effectId, 31);
  // The sticker's cell must not report an effect, even though the row before it shows one.
  EXPECT_EQ(sticker->shownEffect(), nullptr);
}

TEST_F(VorlPassLevelViewsTest, ACollectableCellIsPressedOnce) {
  auto* view = ShowLevels(1);
  ASSERT_NE(view, nullptr);
  for (int level : {0, 1, 2}) ASSERT_NE(view->RowOfLevel(level), nullptr) << level;
  // With the player on level 1 the free cells of rows 1, 2 and 0 are available, locked and
  // received, which gives one cell of each state.
  auto* collectable = view->RowOfLevel(1)->freePrize();
  auto* locked = view->RowOfLevel(2)->freePrize();
  auto* collected = view->RowOfLevel(0)->freePrize();
  // The received cell is clicked last, so the bubble checked at the end is the one that belongs to
  // it.
  for (auto* cell : {collectable, locked, collected}) {
    ASSERT_TRUE(cell->button());
    cell->button()->Click();
  }
  // Collecting switches off the cell's button, which is what prevents a second press. Locked and
  // received cells stay pressable, as a press on the received one brings up the explaining bubble.
  EXPECT_FALSE(collectable->button()->interactable());
  EXPECT_TRUE(locked->button()->interactable());
  EXPECT_TRUE(collected->button()->interactable());
  // The collected coins were taken: the bubble at the cell says so, without the inventory's icon.
  auto* tip = view->inventoryToolTip();
  ASSERT_TRUE(tip && tip->_description);
  EXPECT_TRUE(tip->sceneObject()->isActive());
  EXPECT_EQ(tip->_description->text(), "You took this prize");
  EXPECT_FALSE(tip->imageShown());
}

TEST_F(VorlPassLevelViewsTest, ACollectedRewardFliesFromItsCellAndASeasonGiftShowsItsItemsOneByOne) {
  auto* view = ShowLevels(1);
  ASSERT_TRUE(view && view->rewardsAnimator() && view->RowOfLevel(1));
  auto* animator = view->rewardsAnimator();
  auto reward = Reward(VorlPassRewardStatus::available);
  reward->prizes->goods = {Good(Artifact::Type::Hats)};
  // The second argument is the place the flight starts from, here the free cell of the player's
  // own level.
  view->PlayRewardAnimate(reward, view->RowOfLevel(1)->freePrize()->rectTransfrom());
  EXPECT_TRUE(animator->isShown());
  EXPECT_EQ(animator->shownTitle(), "Hat");
  // Showing items uses them up, so the flight must work on a copy; the same reward is played again
  // below and still needs its hat.
  ASSERT_EQ(reward->prizes->goods.size(), 1u) << "the flight shows a copy";
  // The position is read before any step runs, while the container is still where the flight
  // begins.
  const engine::Vector2 start = animator->containerPosition();
  // 15 steps of a sixtieth are 0.25 seconds, when the flight is still going. 20 more make about
  // 0.58 seconds, by which time it must have ended on the target.
  Step(15, 1.0f / 60);
  EXPECT_TRUE(animator->isAnimated()) << "half way";
  Step(20, 1.0f / 60);
  EXPECT_FALSE(animator->isAnimated());
  EXPECT_NEAR(animator->containerPosition().x, animator->targetPosition().x, 0.5f);
  EXPECT_NEAR(animator->containerPosition().y, animator->targetPosition().y, 0.5f);
  // Differing in one axis is enough, since the cell may happen to line up with the target in the
  // other.
  EXPECT_TRUE(start.x != animator->targetPosition().x || start.y != animator->targetPosition().y) << "it came from the cell";
  animator->OnPressed();
  EXPECT_FALSE(animator->isShown()) << "a plain reward closes at the tap, its coins untold";

  // As a season gift the same reward no longer closes at the first tap: it goes from the hat to
  // the coins, and only the tap after the last item closes it.
  reward->isCustomGift = true;
  // Without a starting cell the reward is still shown.
  view->PlayRewardAnimate(reward, nullptr);
  EXPECT_EQ(animator->shownTitle(), "Hat");
  animator->OnPressed();
  EXPECT_TRUE(animator->isShown());
  EXPECT_EQ(animator->shownTitle(), "Coins");
  animator->OnPressed();
  EXPECT_FALSE(animator->isShown()) << "nothing left";

  // The prizes object exists but holds nothing, so the animator has to look at the contents and
  // not just for a null pointer.
  auto empty = std::make_shared<Vorl::Config::VorlPassLevelReward>();
  empty->prizes = std::make_shared<Vorl::PrizesBasic>();
  view->PlayRewardAnimate(empty, nullptr);
  EXPECT_FALSE(animator->isShown()) << "an empty reward never shows";
}

TEST_F(VorlPassLevelViewsTest, ThePetsBonusButtonOffersToRaiseTheBonusOnceThereIsOne) {
  auto* view = ShowLevels(1);
  ASSERT_TRUE(view && view->petsBonusButton());
  auto* button = view->petsBonusButton();
  EXPECT_FALSE(button->sceneObject()->isActive()) << "hidden while the pets give no bonus";
  // A bonus of zero selects the inactive text. The two texts are alternatives, so each check looks
  // at both.
  button->UpdateVPBonusInfo(0);
  ASSERT_TRUE(button->activeStateText() && button->inactiveStateText());
  EXPECT_FALSE(button->activeStateText()->sceneObject()->isActive());
  EXPECT_TRUE(button->inactiveStateText()->sceneObject()->isActive());
  // A bonus above zero swaps the texts, and the active one has to carry the number it was given.
  button->UpdateVPBonusInfo(5);
  EXPECT_TRUE(button->activeStateText()->sceneObject()->isActive());
  EXPECT_FALSE(button->inactiveStateText()->sceneObject()->isActive());
  EXPECT_NE(button->activeStateText()->text().find("Increase BY 5%"), std::string::npos) << button->activeStateText()->text();
}

}  // namespace
}  // namespace vorltest::progress
