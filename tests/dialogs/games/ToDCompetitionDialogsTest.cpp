// The truth-or-dare competition's dialogs drawn from a competition's state: the table's rows
// with the first place's cup and the player's own row, the round marks, the winners with their
// places, the player's own result with or without a rank, and the ranks in the options' order
// with a rank's meaning in a bubble at its tile.
#include <gtest/gtest.h>

#include "data/player/IToDCompetitionBoard.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/ToDCompetitionDialogs.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/tod/ToDCompetitionLists.h"

namespace {

using Vorl::UI::Dialogs::ToDCompetitionDialogParameters;
using Vorl::UI::Dialogs::ToDCompetitionLeaderboardDialog;
using Vorl::UI::Dialogs::ToDCompetitionLeaderboardDialogView;
using Vorl::UI::Dialogs::ToDCompetitionResultDialog;
using Vorl::UI::Dialogs::ToDCompetitionResultDialogView;
namespace ToD = Vorl::ToD;

// The id given both to the player's profile and to the competition's own leader; their match is
// what makes a row or a result the player's.
constexpr uint64_t kToDCompetitionOwnId = 5;

// A rankId left at 0 stands for a leader without a rank, who gets no rank item. The place is given
// by the caller and not worked out from the points.
std::shared_ptr<Vorl::Config::ToDCompetitionLeader> DialogLeader(uint64_t id, const std::string& name, int points, int place, int rankId = 0) {
  auto leader = std::make_shared<Vorl::Config::ToDCompetitionLeader>();
  leader->user = std::make_shared<Vorl::ShortProfile>();
  leader->user->userId = id;
  leader->user->firstName = name;
  leader->points = points;
  leader->place = place;
  leader->rankId = rankId;
  return leader;
}

// The description is made from the title, so the bubble's text can be foretold: "Bold" gives "Bold
// meaning". The sortedId is the key the ranks are ordered by, and two ranks may share it.
std::shared_ptr<Vorl::Config::ToDCompetitionRankInfo> DialogRank(const std::string& id, const std::string& title, int sortedId) {
  auto rank = std::make_shared<Vorl::Config::ToDCompetitionRankInfo>();
  rank->id = id;
  rank->title = title;
  rank->description = title + " meaning";
  rank->sortedId = sortedId;
  return rank;
}

// Opens either dialog on a state built in memory and reads the rows that the table has made for
// it.
class ToDCompetitionDialogsTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The player's profile has to hold the own id before a dialog opens, since the own row and
    // result are told by it.
    auto* stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
    stats->profile().userId = kToDCompetitionOwnId;
  }
  // Round 3 of 5: the first place is the player's (with a woman), the second has no woman.
  std::shared_ptr<Vorl::ToDCompetitionState> State() {
    auto state = std::make_shared<Vorl::ToDCompetitionState>();
    state->competitionId = "c1";
    state->isActive = true;
    state->currentRound = 3;
    state->totalRounds = 5;
    // Men come first and women second, and they are paired by place: 5 with 9 at place 1, while 8
    // at place 2 has no woman. The leaders are copied into the lists, so the temporary pointers
    // may go afterwards. Mila has no rank, which leaves two rank items from three leaders.
    state->SetupLeadersData({*DialogLeader(kToDCompetitionOwnId, "Me", 40, 1, 1), *DialogLeader(8, "Tom", 20, 2, 2)}, {*DialogLeader(9, "Mila", 38, 1)},
                            kToDCompetitionOwnId, nullptr);
    return state;
  }
  template <class TDialog, class TView>
  TView* Open(std::shared_ptr<Vorl::ToDCompetitionState> state) {
    // Wraps the state in the parameters both dialogs take; a dialog not shown, or one with a view
    // of another type, gives null.
    auto* dialog = Show<TDialog>(std::any(ToDCompetitionDialogParameters{std::move(state), "fromChat", nullptr}));
    return dialog ? dynamic_cast<TView*>(dialog->view()) : nullptr;
  }
  template <class TView>
  std::vector<ToD::ToDCompetitionLeaderPairView*> Rows(TView* view) {
    std::vector<ToD::ToDCompetitionLeaderPairView*> rows;
    // The word template is needed because the view's type depends on the template parameter.
    // Without a panel the result is empty, so the callers check the size or emptiness before
    // taking a row.
    auto* panel = view->sceneObject()->template FindComponentInChildren<ToD::ToDCompetitionPanel>(true);
    if (panel) rows = panel->rowsInSight();
    return rows;
  }
};

TEST_F(ToDCompetitionDialogsTest, TheTableShowsEachPlaceWithItsCupTheOwnRowAndTheRoundMarks) {
  auto state = State();
  ASSERT_EQ(state->userRankItems.size(), 2u) << "a leader without a rank is no rank item";
  auto* view = Open<ToDCompetitionLeaderboardDialog, ToDCompetitionLeaderboardDialogView>(state);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isLoading());
  // Round 3 of 5 gives two finished marks, the current one and two still to come.
  EXPECT_EQ(view->progressMarks(), "●●◉○○");
  EXPECT_TRUE(view->isWinnerShown()) << "the first place is the player's";
  const auto rows = Rows(view);
  // Stops the test on another count, as the loop below reads one expected entry per row.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(view->rowsShown(), 2);
  struct Expect {
    bool mine, firstPlace;
    const char* place;
    bool womanShown;
  } expect[] = {{true, true, "1", true}, {false, false, "2", false}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->isMyRow(), expect[i].mine);
    EXPECT_EQ(rows[i]->isFirstPlaceShown(), expect[i].firstPlace);
    // The cup and leaves take the place number's container, so exactly one of the two looks is
    // active on a row.
    EXPECT_EQ(rows[i]->_placeContainer->isActive(), !expect[i].firstPlace);
    EXPECT_EQ(rows[i]->_leaves->isActive(), expect[i].firstPlace);
    EXPECT_EQ(rows[i]->placeText(), expect[i].place);
    EXPECT_EQ(rows[i]->_femaleLeader->sceneObject()->isActive(), expect[i].womanShown) << "a missing woman leaves her side empty";
  }
  EXPECT_EQ(rows[0]->_maleLeader->pointsText(), "40");
}

// Ten thousand places: rows only for those in sight, and at the end the last places on rows that
// showed others before, none of them keeping the first place's cup and leaves.
TEST_F(ToDCompetitionDialogsTest, ALongTableMakesRowsOnlyInSightAndItsReusedRowsShowTheirOwnPlace) {
  auto state = State();
  // Replaces the two pairs with the long list but keeps the rest of the state, rounds included.
  state->leaderboard.clear();
  constexpr int kPlaces = 10'000;
  // Men get even ids and women odd ones, so place 1 has 102 and 103 and none repeats or equals the
  // player's 5. Points are 10000 minus the place, from 9999 down to 0, so they identify the place
  // on a row.
  for (int place = 1; place <= kPlaces; ++place)
    state->leaderboard.push_back(std::make_shared<Vorl::Config::ToDCompetitionLeaderPair>(
        DialogLeader(100 + 2 * place, "M", kPlaces - place, place), DialogLeader(101 + 2 * place, "W", kPlaces - place, place), 0));
  auto* view = Open<ToDCompetitionLeaderboardDialog, ToDCompetitionLeaderboardDialogView>(state);
  ASSERT_NE(view, nullptr);
  auto rows = Rows(view);
  ASSERT_FALSE(rows.empty());
  EXPECT_LE(rows.size(), 9u) << "rows for the view only";
  EXPECT_EQ(rows.front()->placeText(), "1");
  EXPECT_TRUE(rows.front()->isFirstPlaceShown());
  auto* panel = view->sceneObject()->FindComponentInChildren<ToD::ToDCompetitionPanel>(true);
  EXPECT_EQ(panel->count(), kPlaces);
  panel->ScrollToEnd();
  // The rows are read after a step, once the panel has had a chance to lay them out for the new
  // position.
  Step(1);
  rows = Rows(view);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back()->placeText(), "10000");
  for (auto* row : rows) {
    SCOPED_TRACE(row->placeText());
    EXPECT_FALSE(row->isFirstPlaceShown());
    EXPECT_FALSE(row->_leaves->isActive());
    // Works the points out from the place the row shows: 9995 must come with 5. A reused row with
    // a new place but the old leader would fail here.
    EXPECT_EQ(row->_maleLeader->pointsText(), std::to_string(kPlaces - std::stoi(row->placeText())));
  }
}

// Runs three results through the dialog, then opens a finished competition's participants, presses
// one tile and goes back.
TEST_F(ToDCompetitionDialogsTest, TheResultShowsTheWinnersAndTheOwnRankOrPlaceAndARanksMeaningAtItsTile) {
  // A place is shown for a player who did not win, with or without a rank; the winner sees the
  // rank alone, under the title "Your rank".
  struct Row {
    const char* name;
    bool ownPairWins;
    bool withRank;
    const char* title;
    bool placeShown;
  } rows[] = {
      {"a winner with a rank", true, true, "Your rank", false},
      {"another player with a rank", false, true, "Your result", true},
      {"another player without a rank", false, false, "Your result", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new state for each row, since the lines below change it and the dialog shares the same
    // object.
    auto state = State();
    state->isFinished = true;
    // The player takes place 1 as the winner and 4 otherwise, the number looked for in the result
    // panel below.
    auto mine = DialogLeader(kToDCompetitionOwnId, "Me", 40, row.ownPairWins ? 1 : 4);
    // The pair is given the own id to compare with its two leaders: 5 and 9 make it the player's,
    // 8 and 9 do not, and the winner's light follows from that.
    state->leaderPair = std::make_shared<Vorl::Config::ToDCompetitionLeaderPair>(
        row.ownPairWins ? mine : DialogLeader(8, "Tom", 50, 1), DialogLeader(9, "Mila", 38, 1), kToDCompetitionOwnId);
    // A null rank stands for a player without one and brings up the panel's placeholder.
    state->myResult = std::make_shared<Vorl::Config::ToDCompetitionUserRankItem>(mine, row.withRank ? DialogRank("1", "Star", 1) : nullptr);
    auto* view = Open<ToDCompetitionResultDialog, ToDCompetitionResultDialogView>(state);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->isWinnerShown(), row.ownPairWins);
    auto* maleLeader = view->sceneObject()->FindChild("_maleLeaderView", true)->FindComponent<ToD::ToDCompetitionLeaderWithPlaceView>();
    ASSERT_NE(maleLeader, nullptr);
    EXPECT_EQ(maleLeader->isLit(), row.ownPairWins) << "the winner's light is the player's own";
    EXPECT_EQ(maleLeader->placeText(), "1");
    auto* result = view->sceneObject()->FindComponentInChildren<ToD::ToDCompetitionMyResultPanel>(true);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->isRankShown(), row.withRank);
    EXPECT_EQ(result->_placeholder->isActive(), !row.withRank);
    EXPECT_EQ(result->titleText(), row.title);
    EXPECT_EQ(result->isPlaceShown(), row.placeShown);
    if (row.placeShown) { EXPECT_EQ(result->_leaderWithPlaceView->placeText(), "4"); }
    // The dialog is hidden and stepped away before the next row opens its own, so the lookups find
    // the new one.
    manager->HideDialog(Visible<ToDCompetitionResultDialog>(), false);
    Step(60);
  }

  // The participants: ranks by the options' order, equal keys as the server listed them.
  auto state = State();
  state->isFinished = true;
  // The first pair of the prepared table is the player with Mila, so the player is again the
  // winner.
  state->leaderPair = state->leaderboard.front();
  state->myResult = std::make_shared<Vorl::Config::ToDCompetitionUserRankItem>(state->leaderPair->male, DialogRank("1", "Star", 1));
  // Listed as Bold, Brave, Star with the keys 2, 2, 1. Ordering by key must give Star, Bold,
  // Brave; a sort that did not keep equal keys in their listed order could swap Bold and Brave.
  state->userRankItems = {
      std::make_shared<Vorl::Config::ToDCompetitionUserRankItem>(DialogLeader(8, "Tom", 20, 2, 2), DialogRank("2", "Bold", 2)),
      std::make_shared<Vorl::Config::ToDCompetitionUserRankItem>(DialogLeader(10, "Ada", 18, 3, 2), DialogRank("2", "Brave", 2)),
      std::make_shared<Vorl::Config::ToDCompetitionUserRankItem>(DialogLeader(kToDCompetitionOwnId, "Me", 40, 1, 1), DialogRank("1", "Star", 1)),
  };
  auto* view = Open<ToDCompetitionResultDialog, ToDCompetitionResultDialogView>(state);
  ASSERT_NE(view, nullptr);
  view->OnShowLeadersPressed();
  Step(2);
  EXPECT_TRUE(view->isLeaderboardShown());
  EXPECT_FALSE(view->isLoading()) << "a table already known asks nothing";
  EXPECT_EQ(view->rankTitles(), (std::vector<std::string>{"Star", "Bold", "Brave"}));
  auto* ranks = view->sceneObject()->FindComponentInChildren<ToD::ToDCompetitionRanksPanel>(true);
  ASSERT_NE(ranks, nullptr);
  ASSERT_EQ(ranks->items().size(), 3u);
  // Index 1 after ordering is Bold, Tom's tile. The pointer does not own the tile, so it is good
  // only while the panel keeps its items.
  ToD::ToDCompetitionUserRankItemView* tile = ranks->items()[1].get();
  EXPECT_EQ(tile->userNameText(), "Tom");
  tile->OnPressed();
  Step(2);
  // The bubble joins the rank's title and its description.
  EXPECT_EQ(view->popupText(), "Bold: Bold meaning");
  // One press of back closes both the bubble and the participants' list and returns to the result.
  view->OnBackPressed();
  Step(20);
  EXPECT_EQ(view->popupText(), "");
  EXPECT_FALSE(view->isLeaderboardShown());
}

}  // namespace
