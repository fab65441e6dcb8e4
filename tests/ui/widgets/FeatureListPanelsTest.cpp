/*
 * Feeds small data sets to list panels built from prefabs and reads the results back through their
 * public members. Each test takes a root from Make, picks the component with On, hands over data,
 * and then checks adapter counts, texts, colours or active flags. Adapter counts and caches are
 * read right after the feed, while scroll moves and row views need Step first. The cases cover
 * rows split over two bands, a pager whose arrows rest during a move, caches that empty when a
 * panel hides, and a list nested inside a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/minigames/CarromBetsLobbySlider.h"
#include "games/minigames/CarromBetsScrollItemView.h"
#include "progress/mentors/WardsStatScrollPanel.h"
#include "shop/payments/LoopBenefitsPanel.h"
#include "social/relations/AdvancedRelationsScrollPanel.h"
#include "social/relations/RelationProgressPlayerView.h"
#include "social/relations/RelationsProgressPanelView.h"
#include "support/TestSupport.h"
#include "ui/widgets/FeatureListTestSupport.h"
#include "games/minigames/CarromBetsOsaListAdapter.h"
#include "shop/payments/LoopBenefitsOsaListAdapter.h"
#include "social/relations/RelationListAdapters.h"

namespace {

using namespace Vorl::Widgets;

using vorltest::lists::Person;
using vorltest::lists::Relation;

// Adds nothing of its own: it gives TEST_F a suite name, while Make and On come from the base.
class FeatureListPanelsTest : public vorltest::lists::FeatureListTest {};

// The top band takes the odd benefit, so one benefit gives two rows above and none below. Without
// a bottom list the top shows the benefits undoubled.
TEST_F(FeatureListPanelsTest, BenefitsSplitIntoTwoBandsEachDoubled) {
  engine::SceneObject* root = Make("InviteAndBenefits");
  auto* panel = On<Vorl::LoopBenefitsPanel>(root, "_benefitsPanel");
  ASSERT_NE(panel, nullptr);
  panel->Init({{1, "b1"}});
  // Kept in a local because the loop sets the panel's own pointer to null for the one-band case,
  // and the checks still read this list then.
  LoopBenefitsOsaListAdapter* bottom = panel->_bottomOsa;
  ASSERT_TRUE(panel->_topOsa && bottom);
  // The last two columns are row counts after doubling, not benefit counts.
  const struct {
    int benefits;
    bool withBottom;
    int top, bottomRows;
  } cases[] = {
      {5, true, 6, 4},   // 3 and 2, each doubled
      {4, true, 4, 4},
      {1, true, 2, 0},
      {4, false, 4, 0},  // one band: every benefit once
  };
  for (const auto& c : cases) {
    panel->_bottomOsa = c.withBottom ? bottom : nullptr;
    // A panel without the pointer can't reach this list, so it is emptied here. Otherwise rows of
    // an earlier case could count against the 0 expected for one band.
    bottom->ClearData();
    std::vector<Vorl::LoopBenefitData> data;
    for (int i = 1; i <= c.benefits; ++i) data.push_back({i, "b" + std::to_string(i)});
    panel->Init(data);
    EXPECT_EQ(panel->_topOsa->count(), c.top) << c.benefits;
    EXPECT_EQ(bottom->count(), c.bottomRows) << c.benefits;
    // The bands drift along x at the same speed in opposite directions. The bottom one is checked
    // only while the panel holds it.
    EXPECT_FLOAT_EQ(panel->_topOsa->velocity().x, 80) << c.benefits;
    if (c.withBottom) { EXPECT_FLOAT_EQ(bottom->velocity().x, -80) << c.benefits; }
    // Every benefit shows, each in one band only.
    std::vector<int> ids;
    for (const auto& b : panel->_topOsa->GetData()) ids.push_back(b.id);
    for (const auto& b : bottom->GetData()) ids.push_back(b.id);
    // std::unique drops only neighbouring equals, so the ids are sorted first. With 5 benefits, 6
    // + 4 = 10 ids shrink to 5, which shows that doubling repeats benefits and loses none.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(static_cast<int>(ids.size()), c.benefits) << c.benefits;
  }
  panel->Init({});
  EXPECT_FALSE(panel->sceneObject()->isActive()) << "no benefits: the panel hides";
}

// Follows the pager from stake 2 to the last one and back to the first, then checks the first
// card. Arrows are off during a move, and afterwards an arrow is on only if there is a stake on
// its side.
TEST_F(FeatureListPanelsTest, SliderArrowsFollowTheCurrentStake) {
  engine::SceneObject* root = Make("CarromLists");
  auto* slider = On<Vorl::MiniGames::CarromBetsLobbySlider>(root, "_slider");
  ASSERT_NE(slider, nullptr);
  std::vector<BetItem> bets;
  for (int i = 0; i < 4; ++i) bets.push_back(std::make_shared<Vorl::MiniGames::BetModel>());
  // Index 2 of 0 to 3 has a neighbour on both sides, so both arrows must come back once the pager
  // rests.
  bets[2]->isCurrent = true;
  // The first card: short figures, its own colour, and a logo colour that does not parse.
  bets[0]->prizeValue = 2500;
  bets[0]->chargeValue = 999;
  bets[0]->bgColor = "#ff0000";
  bets[0]->bgShineColor = "not a colour";
  std::vector<BetItem> selected;
  int plays = 0;
  Vorl::MiniGames::BetsLobbyScreenViewParams params;
  params.betsList = bets;
  params.onPlayButton = [&] { ++plays; };
  params.onBetSelected = [&](const BetItem& bet) { selected.push_back(bet); };
  slider->Init(params);
  EXPECT_FALSE(slider->_leftButton->interactable()) << "both arrows rest while the pager moves to the current stake";
  Step(70);
  // Without this check the loop below would pass on an empty list. The loop then shows that stakes
  // 0 and 1 are not reported on the way to 2.
  ASSERT_FALSE(selected.empty());
  for (const BetItem& bet : selected) EXPECT_EQ(bet, bets[2]);
  EXPECT_TRUE(slider->_leftButton->interactable());
  EXPECT_TRUE(slider->_rightButton->interactable());
  slider->_rightButton->Click();
  EXPECT_FALSE(slider->_rightButton->interactable());
  EXPECT_FALSE(slider->_leftButton->interactable());
  // The stake the pager heads for is the one a Play pressed now plays, before the move ends.
  EXPECT_EQ(selected.back(), bets[3]);
  // Asked again at rest: the end of the move must not replace the stake announced at its start.
  Step(70);
  EXPECT_EQ(selected.back(), bets[3]);
  EXPECT_TRUE(slider->_leftButton->interactable());
  EXPECT_FALSE(slider->_rightButton->interactable()) << "the last stake has nothing on its right";
  // Three moves lead from index 3 to 0. Each gets 70 steps to finish before the next press.
  for (int i = 0; i < 3; ++i) {
    slider->OnLeftButtonPressed();
    Step(70);
  }
  EXPECT_EQ(selected.back(), bets[0]);
  EXPECT_FALSE(slider->_leftButton->interactable());
  auto* card = FindOnRoot<Vorl::MiniGames::CarromBetsScrollItemView>(slider->_osaList->list()->ViewForIndex(0));
  ASSERT_NE(card, nullptr);
  // 2500 is cut to whole thousands and not rounded up to 3K, while 999 stays below the first unit
  // and is shown in full.
  EXPECT_EQ(card->_prizeText->text(), "2K");
  EXPECT_EQ(card->_chargeText->text(), "999");
  ASSERT_NE(card->_background, nullptr);
  EXPECT_EQ(card->_background->color(), engine::Color(1, 0, 0));
  engine::SceneObject* logoBg = card->sceneObject()->FindChild("_bgImage", true);
  ASSERT_NE(logoBg, nullptr);
  // Read before a valid colour is given, so the last colour check can tell that the green came
  // from Init and not from the card as it was.
  const engine::Color templateColour = logoBg->FindComponent<engine::Image>()->color();
  card->_betLogo->Init("", "#00ff00");
  EXPECT_EQ(logoBg->FindComponent<engine::Image>()->color(), engine::Color(0, 1, 0));
  // Runs after the green on purpose: the bad string must keep the last good colour, not go back to
  // the earlier one.
  card->_betLogo->Init("", "not a colour");
  EXPECT_EQ(logoBg->FindComponent<engine::Image>()->color(), engine::Color(0, 1, 0)) << "a colour that does not parse leaves it";
  EXPECT_NE(templateColour, engine::Color(0, 1, 0));
  // The press reaches onPlayButton from the params given to the slider. A count of exactly 1 also
  // shows that the arrow presses started no game.
  card->OnPressed();
  EXPECT_EQ(plays, 1) << "a stake press starts the game";
}

// Hiding a panel empties its cache of new entries but leaves its rows, so the caches and the row
// count are checked separately.
TEST_F(FeatureListPanelsTest, HiddenListsForgetWhatTheyMeantToReport) {
  engine::SceneObject* root = Make("RelationLists");
  auto* relations = On<Vorl::Relations::AdvancedRelationsScrollPanel>(root, "_relationsPanel");
  auto* wards = On<Vorl::WardsStatScrollPanel>(root, "_wardsPanel");
  ASSERT_TRUE(relations && wards);
  relations->Initialization(nullptr, nullptr, nullptr);
  EXPECT_TRUE(relations->emptyStubPanel->isActive());
  // Both relations are new, so the cache grows to 2, and the stub for an empty list gives way to
  // the rows.
  relations->ResetData({std::make_shared<Relation>(1, true), std::make_shared<Relation>(2, true)});
  EXPECT_FALSE(relations->emptyStubPanel->isActive());
  EXPECT_EQ(relations->osaList->newRelationsCache().size(), 2u);
  wards->Initialization(nullptr, nullptr, nullptr);
  wards->InsertAtEnd({std::make_shared<Vorl::WardModel>(Vorl::WardModel{true, Person(5)})});
  EXPECT_EQ(wards->_osaList->newWardsCache().size(), 1u);
  relations->sceneObject()->SetActive(false);
  wards->sceneObject()->SetActive(false);
  EXPECT_TRUE(relations->osaList->newRelationsCache().empty());
  EXPECT_TRUE(wards->_osaList->newWardsCache().empty());
  EXPECT_EQ(relations->osaList->count(), 2) << "the rows stay";
  relations->sceneObject()->SetActive(true);
  // An empty reset is the way back to the stub: the two rows that outlived the hiding go now.
  relations->ResetData({});
  EXPECT_TRUE(relations->emptyStubPanel->isActive());
  EXPECT_EQ(relations->osaList->count(), 0);
}

TEST_F(FeatureListPanelsTest, SummaryBlocksListTheirRelations) {
  engine::SceneObject* root = Make("RelationLists");
  auto* progress = On<RelationProgressListAdapter>(root, "_relationProgress");
  ASSERT_NE(progress, nullptr);
  Vorl::Relations::RelationsProgressListItemModel summary;
  // The tags in the first name would turn it italic if the label read markup. The other two groups
  // stay empty, so their blocks must hide.
  summary.decreasedRelations = {{Person(1, "<i>Leo</i>"), 3}, {Person(2, "Mia"), 1}};
  progress->Initialize(summary, nullptr);
  progress->SetData({summary});
  Step(2);
  engine::SceneObject* row = progress->list()->ViewForIndex(0);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->FindChild("newRelations")->isActive());
  EXPECT_FALSE(row->FindChild("increasedRelations")->isActive());
  ASSERT_TRUE(row->FindChild("decreasedRelations")->isActive()) << "only the block with relations shows";
  auto* block = row->FindChild("decreasedRelations")->FindComponent<Vorl::Relations::RelationsProgressPanelView>();
  ASSERT_TRUE(block && block->adapter);
  EXPECT_EQ(block->adapter->count(), 2);
  // A block holds a list of its own, so the way to a line goes from the outer row to the block,
  // its adapter and then the inner row. Index 0 is the first pair given, with the value 3.
  auto* line = FindOnRoot<Vorl::Relations::RelationProgressPlayerView>(block->adapter->list()->ViewForIndex(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->level->text(), "3");
  EXPECT_FALSE(line->name->showsMarkup()) << "a name shows as typed: " << line->name->renderedText();
}

}  // namespace
