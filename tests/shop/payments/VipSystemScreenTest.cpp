/*
 * Tests the VIP level screen from its progress arithmetic up to its popup. The table test calls
 * the static fill and goal-line functions directly; the others build a level record, show the
 * screen with it and follow one chain: the pager picks a level card, the card's level fills the
 * benefits panel, and a tapped tile opens the preview popup. Scrolling moves over engine steps, so
 * checks of the current page step the engine until the pager arrives. Labels and objects are found
 * by name under the card or panel they belong to.
 */
#include <gtest/gtest.h>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/VipRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ColoredBenefitPreviewBlock.h"
#include "shop/payments/VipSystemScreen.h"
#include "ui/widgets/player/PlayerNames.h"
#include "support/ScreenShowTest.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace vorltest::payments {
namespace {

using Vorl::BenefitType;
using Vorl::VipSystemProgressView;

// One card state and what it must show; isLast and isCompleted together choose the rule for both
// the bar and the line.
struct ProgressCase {
  uint64_t points, goal;
  bool isLast, isCompleted;
  float fill;
  const char* goalText;
};

// The bar and its line for the next level, a reached one, and the last level held or not.
TEST(VipSystemProgressTest, FillAndGoalLineFollowTheCardsState) {
  // Below the last level a completed card is full whatever its points. The last level keeps
  // counting after it is reached: 500 / 2000 leaves it at 0.25, and 2500 / 2000 is capped at 1,
  // where the line goes empty because nothing is left to hold.
  const ProgressCase cases[] = {
      {500, 2000, false, false, 0.25f, "2000 points for promotion >"},
      {500, 2000, false, true, 1.0f, "Next level is available >"},
      {500, 2000, true, true, 0.25f, "2000 to hold your level >"},
      {2500, 2000, true, true, 1.0f, ""},
      // A goal of 0: any points fill the bar, none leave it empty.
      {10, 0, false, false, 1.0f, "0 points for promotion >"},
      {0, 0, false, false, 0.0f, "0 points for promotion >"},
  };
  for (const ProgressCase& c : cases) {
    const float fill = VipSystemProgressView::FillAmount(c.points, c.goal, c.isLast, c.isCompleted);
    EXPECT_FLOAT_EQ(fill, c.fill) << c.points << "/" << c.goal;
    // The line depends on the computed fill, so FillAmount has to run first and its result is
    // passed on.
    EXPECT_EQ(VipSystemProgressView::GoalText(c.goal, c.isLast, c.isCompleted, fill), c.goalText) << c.points << "/" << c.goal;
  }
}

class VipSystemScreenTest : public ScreenShowTest {
 protected:
  // Levels 0..last of a player at `current` with `points` of 2000; level n grants n + 1 of 4 benefits.
  static std::shared_ptr<Vorl::Config::VipSystemConfig> Record(int last, uint32_t current, uint64_t points) {
    auto record = std::make_shared<Vorl::Config::VipSystemConfig>();
    record->currentLevel = current;
    record->currentVipPoints = points;
    record->pointsCurrentLevelGoal = 2000;
    const BenefitType kinds[] = {BenefitType::coinsBonus, BenefitType::nameColor, BenefitType::badge, BenefitType::playerChooseEffect};
    // Ids start at 0 and match the list index, so last = 4 makes five levels and the card at index
    // i stands for level i.
    for (int id = 0; id <= last; ++id) {
      Vorl::Config::VipSystemLevel level;
      level.levelId = id;
      for (int k = 0; k < 4; ++k) {
        Vorl::Config::VipBenefit benefit;
        benefit.type = kinds[k];
        // Inactive benefits are listed too, so every level has the same four kinds and a page
        // change alters only their state. Level 0 has one active, level 3 has all four, and level
        // 4 can have no more than those four.
        benefit.isActive = k <= id;
        benefit.reward = std::make_shared<Vorl::Config::VipSystemReward>();
        benefit.reward->nonPrizeReward = std::make_shared<Vorl::Config::VipNonPrizeReward>();
        benefit.reward->nonPrizeReward->description = "benefit " + std::to_string(k) + " of level " + std::to_string(id);
        level.benefits.push_back(benefit);
      }
      record->levels.push_back(std::move(level));
    }
    return record;
  }
  static std::string TextOf(engine::SceneObject* root, const char* name) {
    auto* text = engine::TemplateParts(root).Find<engine::Text>(name);
    return text ? text->text() : std::string("<none>");
  }
  static bool Active(engine::SceneObject* root, const char* name) {
    auto* object = engine::TemplateParts(root).FindObject(name);
    // A missing object counts as inactive.
    return object && object->isActive();
  }
};

TEST_F(VipSystemScreenTest, CardsShowReachedNextAndLockedLevelsAndThePageShowsItsBenefits) {
  // Opens on level 3 for a player who holds level 1 with 500 points, so the page shown differs
  // from the level held.
  auto* screen = Show<Vorl::VipSystemScreen>(Vorl::VipSystemScreenParameters{3, Record(4, 1, 500)});
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::VipSystemScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  const auto& cards = view->widgetsPanel()->topWidgets();
  ASSERT_EQ(cards.size(), 5u);
  struct CardCase { const char* title; const char* info; bool locked; bool bar; const char* goal; };
  // Held level 1 splits the cards in three: 0 and 1 are reached, 2 is next and shows the goal, 3
  // and 4 are locked with no bar. The level 0 card drops its number and reads "VIP", though the
  // panel's title for it is "Benefits VIP0".
  const CardCase expected[] = {
      {"VIP", "Level reached", false, true, "Next level is available >"},
      {"VIP1", "Level reached", false, true, "Next level is available >"},
      {"VIP2", "Level not reached", false, true, "2000 points for promotion >"},
      {"VIP3", "Level not reached", true, false, nullptr},
      {"VIP4", "Level not reached", true, false, nullptr},
  };
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    engine::SceneObject* card = cards[i]->sceneObject();
    EXPECT_EQ(TextOf(card, "_levelTitleText"), expected[i].title);
    EXPECT_EQ(TextOf(card, "_levelInfoText"), expected[i].info);
    EXPECT_EQ(Active(card, "_lockedText"), expected[i].locked);
    EXPECT_EQ(Active(card, "_progressView"), expected[i].bar);
    // Locked cards have a null goal because their progress view is hidden, so there is no line to
    // compare.
    if (expected[i].goal) { EXPECT_EQ(TextOf(card, "_goalText"), expected[i].goal); }
  }

  // Page 3 shows the fourth level's benefits: 4 of 4 active.
  engine::Engine::StepUntil([&] { return view->widgetsPanel()->pager()->currentPage() == 3; }, 120);
  EXPECT_EQ(view->widgetsPanel()->pager()->currentPage(), 3);
  engine::SceneObject* panel = view->benefitsPanel()->sceneObject();
  EXPECT_EQ(TextOf(panel, "_benefitsTitle"), "Benefits VIP3");
  EXPECT_EQ(TextOf(panel, "_benefitsCountText"), "4/4");

  // Another page keeps the tiles and changes their state.
  view->widgetsPanel()->ScrollToLevel(0);
  // No step runs after ScrollToLevel(0), so the panel must switch to the new level within the
  // call, ahead of the pager's movement.
  EXPECT_EQ(TextOf(panel, "_benefitsTitle"), "Benefits VIP0");
  EXPECT_EQ(TextOf(panel, "_benefitsCountText"), "1/4");
  const auto& tiles = view->benefitsPanel()->benefitDictionary();
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_TRUE(tiles.at(BenefitType::coinsBonus)->isInteractable());
  EXPECT_FALSE(tiles.at(BenefitType::badge)->isInteractable()) << "an inactive benefit takes no taps";
  EXPECT_TRUE(Active(panel, "_vip0BgElement"));

  // A page past the last card shows the last one.
  view->widgetsPanel()->ScrollToLevel(9);
  // Five cards end at index 4, so a request for 9 has to settle there.
  engine::Engine::StepUntil([&] { return view->widgetsPanel()->pager()->currentPage() == 4; }, 120);
  EXPECT_EQ(view->widgetsPanel()->pager()->currentPage(), 4);
  EXPECT_EQ(TextOf(panel, "_benefitsTitle"), "Benefits VIP4");
}

TEST_F(VipSystemScreenTest, TheLastLevelHeldBelowItsGoalAsksToHoldIt) {
  // Three levels with the last one held: 1500 of 2000 fills the bar to 0.75, short of full, which
  // keeps the goal line on the card.
  auto* screen = Show<Vorl::VipSystemScreen>(Vorl::VipSystemScreenParameters{2, Record(2, 2, 1500)});
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::VipSystemScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->widgetsPanel()->topWidgets().size(), 3u);
  engine::SceneObject* last = view->widgetsPanel()->topWidgets().back()->sceneObject();
  EXPECT_EQ(TextOf(last, "_goalText"), "2000 to hold your level >");
  EXPECT_EQ(TextOf(last, "_currentPointsText"), "1500");
  EXPECT_FALSE(Active(view->benefitsPanel()->sceneObject(), "_endDateText")) << "no end date, no line";
}

// Ten benefits on two levels: the pager pages them by eight, and each tapped tile previews its
// kind in the popup (the good, the text, the own name or message in colour, the badge), or
// nothing at all where the kind has no preview or its badge no picture.
TEST_F(VipSystemScreenTest, ATappedBenefitPreviewsItsKindAndTheArrowsPageTheTiles) {
  auto* config = engine::SceneObject::Create("Boot")->MakeComponent<Vorl::GameConfig>();
  // Nothing is added to this inventory, so the hat below is a good it does not list, and its
  // preview is still expected to show as goods.
  config->inventory = std::make_shared<Vorl::Config::InventoryConfig>();
  auto record = std::make_shared<Vorl::Config::VipSystemConfig>();
  record->currentLevel = 1;
  // Ten kinds against eight tiles a page give the two pages checked below, eight tiles and then
  // two.
  const BenefitType kinds[] = {BenefitType::hat,       BenefitType::coinsBonus,         BenefitType::nameColor,
                               BenefitType::messageColor, BenefitType::badge,            BenefitType::playerChooseEffect,
                               BenefitType::enterEffect, BenefitType::kicksImmune,       BenefitType::goldenKick,
                               BenefitType::premiumSupport};
  for (int id = 0; id <= 1; ++id) {
    Vorl::Config::VipSystemLevel level;
    level.levelId = id;
    // Every benefit carries a description, both gradients, a badge and a hat, whatever its kind.
    // The popup's choice of element therefore has to come from the type, not from which reward
    // fields happen to be filled.
    for (BenefitType kind : kinds) {
      Vorl::Config::VipBenefit benefit;
      benefit.type = kind;
      benefit.isActive = true;
      benefit.reward = std::make_shared<Vorl::Config::VipSystemReward>();
      // The reference binds to the benefit's own pointer, so what is set through it lands in the
      // record.
      auto& nonPrize = benefit.reward->nonPrizeReward = std::make_shared<Vorl::Config::VipNonPrizeReward>();
      nonPrize->description = "<b>Kicks</b> bounce off";
      nonPrize->nameColorGradient = std::make_shared<Vorl::ColorGradient>();
      nonPrize->messageColorGradient = std::make_shared<Vorl::ColorGradient>();
      // Level 0's badge has no picture in the popup; level 1's has.
      nonPrize->badgeType = id == 0 ? Vorl::BadgeType::vip0 : Vorl::BadgeType::vip3;
      benefit.reward->prizeReward = std::make_shared<Vorl::PrizesBasic>();
      Vorl::ExpiredGood hat;
      hat.id = "hat_7";
      hat.type = Vorl::Artifact::Type::Hats;
      benefit.reward->prizeReward->goods.push_back(hat);
      level.benefits.push_back(benefit);
    }
    record->levels.push_back(std::move(level));
  }
  auto* screen = Show<Vorl::VipSystemScreen>(Vorl::VipSystemScreenParameters{1, record});
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::VipSystemScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  Vorl::VipSystemBenefitsPanelView* panel = view->benefitsPanel();
  engine::Engine::StepUntil([&] { return view->widgetsPanel()->pager()->currentPage() == 1; }, 120);
  EXPECT_EQ(TextOf(panel->sceneObject(), "_benefitsCountText"), "10/10");

  // Two pages of tiles; the arrows step between them and stop at either end.
  auto* pager = panel->pager();
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->pagesCount(), 2);
  auto* right = engine::TemplateParts(panel->sceneObject()).Find<engine::Button>("_rightArrow");
  auto* left = engine::TemplateParts(panel->sceneObject()).Find<engine::Button>("_leftArrow");
  ASSERT_TRUE(right && left);
  // Each arrow is clicked twice: the first click changes the page, the second must leave it at 1
  // or at 0.
  for (const auto& [arrow, page] : {std::pair{right, 1}, std::pair{right, 1}, std::pair{left, 0}, std::pair{left, 0}}) {
    arrow->Click();
    // page is copied by an init capture because C++17 does not let a lambda capture a structured
    // binding directly. Waiting for the snap to end as well makes the next click start from a
    // pager at rest.
    engine::Engine::StepUntil([&, page = page] { return pager->currentPage() == page && !pager->isSnapping(); }, 240);
    EXPECT_EQ(pager->currentPage(), page);
  }

  Vorl::PopupBenefitPreview* popup = panel->hint();
  ASSERT_NE(popup, nullptr);
  // The badge kind appears twice, since the level decides its outcome: level 1 has a picture to
  // show and level 0 has none.
  const struct {
    BenefitType type;
    int level;
    const char* shown;  // the popup's element, "" for none
  } cases[] = {
      {BenefitType::hat, 1, "goods"},
      {BenefitType::coinsBonus, 1, "text"},
      {BenefitType::nameColor, 1, "colored"},
      {BenefitType::messageColor, 1, "colored"},
      {BenefitType::badge, 1, "badge"},
      {BenefitType::playerChooseEffect, 1, ""},
      {BenefitType::enterEffect, 1, ""},
      {BenefitType::badge, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SCOPED_TRACE(c.level);
    // Without the reset, the element of the previous case could still be showing when a kind
    // without a preview is tapped.
    popup->Clear();
    // The level is switched before the tap because the tiles are shared between levels and preview
    // the one currently shown.
    view->widgetsPanel()->ScrollToLevel(c.level);
    Vorl::BenefitView* tile = panel->benefitDictionary().at(c.type);
    engine::TemplateParts(tile->sceneObject()).Find<engine::Button>("_previewButton")->Click();
    Step(2);
    EXPECT_EQ(popup->shownElement(), c.shown);
    // A non-empty name starts with a non-zero character, so the popup must be visible exactly when
    // an element is expected.
    EXPECT_EQ(popup->isVisible(), *c.shown != 0);
  }

  // The description shows as typed; the message preview shows the message under the own name.
  panel->benefitDictionary().at(BenefitType::kicksImmune)->onBenefitPressed.Invoke(engine::Rect(), BenefitType::kicksImmune);
  // The event is raised on the tile directly, without its button, and the tags in the text must
  // come through literally.
  EXPECT_EQ(popup->previewText()->text(), "<b>Kicks</b> bounce off");
  panel->ShowBenefit(engine::Rect(), BenefitType::messageColor);
  EXPECT_TRUE(popup->coloredPreviewBlock()->messageShown());
  // There is no Clear() between these two calls, so the name preview itself has to remove the
  // message left by the one before.
  panel->ShowBenefit(engine::Rect(), BenefitType::nameColor);
  EXPECT_FALSE(popup->coloredPreviewBlock()->messageShown()) << "a new preview replaces the last";
}

}  // namespace
}  // namespace vorltest::payments
