/*
 * Shows a truth or dare competition in two dialogs: the table of a running one, and the result of
 * a finished one with a second page for the table and the ranks. Both views keep the shared
 * competition state and a board that may go away before them, and they ask for the board again at
 * each use. Rows come from the state's own leaderboard; the board is asked to load them, and its
 * reply carries no data but makes the view read the state again. The running table also reloads
 * whenever the board reports a status change, from fill until hide.
 */
#include "dialogs/games/ToDCompetitionDialogs.h"

#include <algorithm>

#include "data/player/IToDCompetitionBoard.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/tod/ToDCompetitionLists.h"

namespace Vorl::UI::Dialogs {

namespace {

// Leaves the profile with an id and a first name only, which is all the samples set.
std::shared_ptr<Config::ToDCompetitionLeader> ToDCompetitionSampleLeader(uint64_t id, const char* name, int points, int place, int rankId) {
  auto leader = std::make_shared<Config::ToDCompetitionLeader>();
  leader->user = std::make_shared<ShortProfile>();
  leader->user->userId = id;
  leader->user->firstName = name;
  leader->points = points;
  leader->place = place;
  leader->rankId = rankId;
  return leader;
}

// The gallery's competition: round 3 of 5 with two pairs, or its end with the player's rank.
std::shared_ptr<ToDCompetitionState> ToDCompetitionGallerySample(bool finished) {
  auto state = std::make_shared<ToDCompetitionState>();
  state->competitionId = "gallery";
  state->isActive = true;
  state->isFinished = finished;
  state->currentRound = 3;
  state->totalRounds = 5;
  auto first = std::make_shared<Config::ToDCompetitionLeaderPair>(ToDCompetitionSampleLeader(1, "Oskar", 42, 1, 1),
                                                                  ToDCompetitionSampleLeader(2, "Mila", 40, 1, 1), 0);
  auto second = std::make_shared<Config::ToDCompetitionLeaderPair>(ToDCompetitionSampleLeader(3, "Tom", 30, 2, 2),
                                                                   ToDCompetitionSampleLeader(4, "Ada", 28, 2, 0), 0);
  state->leaderboard = {first, second};
  if (finished) {
    // The first pair wins while the player's own rank belongs to "Tom" of the second pair, so the
    // sample has both a winning pair and a separate personal result.
    state->leaderPair = first;
    auto rank = std::make_shared<Config::ToDCompetitionRankInfo>();
    rank->id = "2";
    rank->title = "Bold";
    rank->description = "Answered every dare";
    rank->sortedId = 2;
    state->myResult = std::make_shared<Config::ToDCompetitionUserRankItem>(second->male, rank);
    // The list shares the very item of `myResult`, so both refer to one object.
    state->userRankItems = {state->myResult};
  }
  return state;
}

}  // namespace

VORL_PART_BINDING(ToD::ToDCompetitionPanel);
VORL_PART_BINDING(ToD::ToDCompetitionProgressView);
VORL_PART_BINDING(ToD::ToDCompetitionRanksPanel);
VORL_PART_BINDING(ToD::ToDCompetitionMyResultPanel);
VORL_PART_BINDING(ToD::ToDCompetitionLeaderWithPlaceView);
VORL_PART_BINDING(Widgets::PopupWithTextAndTitle);

// The samples pass no board, so the tables come straight from the sample state: the running one
// for the leaderboard and the finished one for the result.
VORL_DIALOG_RESOURCE(ToDCompetitionLeaderboardDialog, "ToDCompetitionLeaderboardDlg", ToDCompetitionLeaderboardDialogView)
VORL_GALLERY_SAMPLE(ToDCompetitionLeaderboardDialog, "default",
                    [] { return std::any(ToDCompetitionDialogParameters{ToDCompetitionGallerySample(false), "fromRoomBanner", nullptr}); })
VORL_DIALOG_RESOURCE(ToDCompetitionResultDialog, "ToDCompetitionResultDlg", ToDCompetitionResultDialogView)
VORL_GALLERY_SAMPLE(ToDCompetitionResultDialog, "default",
                    [] { return std::any(ToDCompetitionDialogParameters{ToDCompetitionGallerySample(true), "fromChat", nullptr}); })

// ---- Shared

void ToDCompetitionViewBase::Attach(const ToDCompetitionDialogParameters& parameters) {
  // The board is not owned. Its raw pointer is kept together with a weak handle on its lifetime,
  // and the two must be replaced together, or board() would judge one board by the life of
  // another.
  _state = parameters.state;
  _board = parameters.board;
  _boardAlive = _board ? _board->lifetime() : std::weak_ptr<const bool>();
}

// An empty weak handle counts as expired too, so a board never given and a board already destroyed
// both read as null. Ask again for each use and don't store the result across callbacks.
IToDCompetitionBoard* ToDCompetitionViewBase::board() const { return _boardAlive.expired() ? nullptr : _board; }

// A hidden panel counts as zero rows, whatever it was last filled with.
int ToDCompetitionViewBase::RowsShown(const ToD::ToDCompetitionPanel* panel) {
  return panel && panel->sceneObject()->isActive() ? panel->rowsShown() : 0;
}

// ---- The running competition's table

void ToDCompetitionLeaderboardDialog::OnParameter(const ToDCompetitionDialogParameters& parameters) {
  _customStatPlc = parameters.fromPlc;
  // The statistics carry the room's id as text, "0" when there is no board to ask.
  _customStatRef = std::to_string(parameters.board ? parameters.board->currentRoomId() : 0);
}

// Covers a view destroyed while still registered. After OnHide the id is already 0 and nothing is
// left to remove.
ToDCompetitionLeaderboardDialogView::~ToDCompetitionLeaderboardDialogView() { Unsubscribe(); }

void ToDCompetitionLeaderboardDialogView::Fill(const ToDCompetitionDialogParameters& parameters) {
  // This has to come before Attach: the old id belongs to the old board, which board() no longer
  // returns once the new one is attached.
  Unsubscribe();
  Attach(parameters);
  if (IToDCompetitionBoard* competitions = board())
    _statusRegistration = competitions->onCompetitionStatusChanged.Add([self = weak<ToDCompetitionLeaderboardDialogView>()] {
      // The weak handle makes a status change that arrives after the view's end do nothing.
      if (auto* view = self.get()) view->UpdateViewState();
    });
  UpdateViewState();
}

std::string ToDCompetitionLeaderboardDialogView::progressMarks() const {
  std::string marks;
  // Marks 1, 1, 2, 0, 0 give "●●◉○○"; a value other than 1 or 2 is drawn as the empty circle.
  for (int mark : _competitionProgress->marks()) marks += mark == 2 ? "◉" : mark == 1 ? "●" : "○";
  return marks;
}

void ToDCompetitionLeaderboardDialogView::UpdateViewState() {
  // Back to the loading look first, since this also runs on a status change, when an earlier
  // table, winner picture or retry button may still be showing.
  _competitionPanel->SetActive(false);
  _loadingSpinner->SetActive(true);
  SetShown(_retryButton, false);
  _winnerImage->SetActive(false);
  _competitionProgress->Initialize(_state ? _state->currentRound : 0, _state ? _state->totalRounds : 0);
  std::string round = Loc("ostrel_amount_round_title", "{amount} round");
  const std::string amount = std::to_string(_state ? _state->currentRound : 0);
  // The 8 is the length of "{amount}". In round 3 the default text becomes "3 round"; a
  // translation without the placeholder is shown unchanged.
  if (const size_t at = round.find("{amount}"); at != std::string::npos) round.replace(at, 8, amount);
  _currentRoundText->SetText(round);
  IToDCompetitionBoard* competitions = board();
  if (!competitions || !_state) {
    // Without a board the table is the state's own.
    if (_state && !_state->leaderboard.empty()) OnLeaderboardLoaded();
    return;
  }
  // The reply may come after the view is gone. The callbacks therefore carry two weak handles and
  // touch `this` only if both still hold.
  std::weak_ptr<char> life = _life;
  auto self = weak<ToDCompetitionLeaderboardDialogView>();
  competitions->GetLeaderboard(
      _state->competitionId, [this, life, self] {
        if (!life.expired() && self.get()) OnLeaderboardLoaded();
      },
      [this, life, self] {
        if (!life.expired() && self.get()) OnLeaderboardFailed();
      });
}

void ToDCompetitionLeaderboardDialogView::OnLeaderboardFailed() {
  _loadingSpinner->SetActive(false);
  SetShown(_retryButton, true);
}

bool ToDCompetitionLeaderboardDialogView::isRetryShown() const { return _retryButton && _retryButton->sceneObject()->isActive(); }

void ToDCompetitionLeaderboardDialogView::OnLeaderboardLoaded() {
  _loadingSpinner->SetActive(false);
  // Needs a state: UpdateViewState calls here, or starts a load, only when there is one. The rows
  // are read from the state at this moment, not taken from the reply.
  const auto& pairs = _state->leaderboard;
  _competitionPanel->Initialize(&pairs);
  // Only the first pair is looked at, so the picture depends on the winners standing first; an
  // empty table or a null first pair hides it.
  _winnerImage->SetActive(!pairs.empty() && pairs.front() && pairs.front()->isMe());
}

bool ToDCompetitionLeaderboardDialogView::isLoading() const { return _loadingSpinner->isActive(); }
bool ToDCompetitionLeaderboardDialogView::isWinnerShown() const { return _winnerImage->isActive(); }
int ToDCompetitionLeaderboardDialogView::rowsShown() const { return RowsShown(_competitionPanel); }

void ToDCompetitionLeaderboardDialogView::OnInfoPressed() {
  // The press is counted even if the board is gone and no rules can be shown.
  if (auto* dialog = _model()) dialog->SendFaqClick();
  if (IToDCompetitionBoard* competitions = board()) competitions->ShowFaq();
}

void ToDCompetitionLeaderboardDialogView::Unsubscribe() {
  // If the board is gone its listeners went with it, and clearing the id is all that remains.
  if (IToDCompetitionBoard* competitions = board(); competitions && _statusRegistration)
    competitions->onCompetitionStatusChanged.RemoveRegistration(_statusRegistration);
  _statusRegistration = 0;
}

void ToDCompetitionLeaderboardDialogView::OnHide() {
  // Done before the base hides the dialog, so a status change can no longer start a load for it.
  Unsubscribe();
  AnimatedAppearDialogView::OnHide();
}

// ---- The finished competition's result

void ToDCompetitionResultDialog::OnParameter(const ToDCompetitionDialogParameters& parameters) {
  _customStatPlc = parameters.fromPlc;
  _customStatRef = std::to_string(parameters.board ? parameters.board->currentRoomId() : 0);
}

void ToDCompetitionResultDialogView::Fill(const ToDCompetitionDialogParameters& parameters) {
  Attach(parameters);
  _loadingSpinner->SetActive(false);
  // The dialog opens on the result page, which needs only the state's pair and the player's
  // result. No request is made until the player asks for the table.
  SetShown(_retryButton, false);
  _popupWithTextAndTitle->sceneObject()->SetActive(false);
  SetShown(_backButton, false);
  _resultPanel->SetActive(true);
  const auto pair = _state ? _state->leaderPair : nullptr;
  const auto mine = _state ? _state->myResult : nullptr;
  SetShown(_maleLeaderView, static_cast<bool>(pair));
  SetShown(_femaleLeaderView, static_cast<bool>(pair));
  if (pair) {
    _maleLeaderView->Initialize(pair->male);
    _femaleLeaderView->Initialize(pair->female);
  }
  _winnerImage->SetActive(pair && pair->isMe());
  // The personal panel needs the pair as well, because it is told whether the player is among the
  // winners. A result without a pair stays hidden.
  SetShown(_myResultPanel, pair && mine);
  if (pair && mine) _myResultPanel->Initialize(mine, pair->isMe());
  _leaderboardPanel->SetActive(false);
}

void ToDCompetitionResultDialogView::OnShowLeadersPressed() {
  _loadingSpinner->SetActive(true);
  SetShown(_retryButton, false);
  SetShown(_backButton, true);
  if (auto* dialog = _model()) dialog->SendButtonClick("to_participants");
  IToDCompetitionBoard* competitions = board();
  // Rows already in the state are shown without a request. A missing board or state also goes
  // straight to the lists, as there is nothing to ask or nothing to ask for.
  if ((_state && !_state->leaderboard.empty()) || !competitions || !_state) {
    FillLists();
    return;
  }
  std::weak_ptr<char> life = _life;
  auto self = weak<ToDCompetitionResultDialogView>();
  competitions->GetLeaderboard(
      _state->competitionId, [this, life, self] {
        if (!life.expired() && self.get()) FillLists();
      },
      [this, life, self] {
        if (life.expired() || !self.get()) return;
        // The result page is still up at this point, since only FillLists swaps the pages; a
        // failure just ends the spinner and offers the retry.
        _loadingSpinner->SetActive(false);
        SetShown(_retryButton, true);
      });
}

bool ToDCompetitionResultDialogView::isRetryShown() const { return _retryButton && _retryButton->sceneObject()->isActive(); }

void ToDCompetitionResultDialogView::FillLists() {
  _loadingSpinner->SetActive(false);
  SetShown(_retryButton, false);
  _leaderboardPanel->SetActive(true);
  _resultPanel->SetActive(false);
  const std::vector<std::shared_ptr<Config::ToDCompetitionLeaderPair>> none;
  _competitionPanel->Initialize(_state ? &_state->leaderboard : &none);
  // Works on the view's own copy, because the state is shared and its order must stay. The ranks
  // panel is handed a pointer to this member, and rankTitles reads it later.
  _rankItems = _state ? _state->userRankItems : std::vector<std::shared_ptr<Config::ToDCompetitionUserRankItem>>{};
  // Nulls must go before the sort, whose comparison reads both items without a test.
  _rankItems.erase(std::remove(_rankItems.begin(), _rankItems.end(), nullptr), _rankItems.end());
  // Equal keys keep the server's order.
  std::stable_sort(_rankItems.begin(), _rankItems.end(), [](const auto& a, const auto& b) {
    // An item without rank info sorts by key 0: keys 2, none, 1 come out as none, 1, 2.
    return (a->rankInfo ? a->rankInfo->sortedId : 0) < (b->rankInfo ? b->rankInfo->sortedId : 0);
  });
  if (_rankItems.empty()) {
    _competitionRanksPanel->SetActive(false);
    return;
  }
  // The panel reports a general action; the cast gives null for any other kind, and OnPressed
  // drops it.
  _competitionRanksPanel->Initialize(&_rankItems, [self = weak<ToDCompetitionResultDialogView>()](const std::shared_ptr<Widgets::DataActionBase>& data) {
    if (auto* view = self.get()) view->OnPressed(std::dynamic_pointer_cast<ToD::ToDCompetitionUserRankItemDataAction>(data));
  });
}

void ToDCompetitionResultDialogView::OnPressed(const std::shared_ptr<ToD::ToDCompetitionUserRankItemDataAction>& data) {
  if (!data || !data->rankInfo) return;
  _popupWithTextAndTitle->Show(data->rectTransform, data->rankInfo->title, engine::Markup::Plain(data->rankInfo->description), false, nullptr);
}

void ToDCompetitionResultDialogView::OnPressed(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& item) {
  if (!item) return;
  // Finds the tile by the identity of the item and not by its content, then presses that tile. An
  // equal item from elsewhere matches nothing, and the call ends without effect.
  for (const auto& tile : _competitionRanksPanel->items())
    if (tile && tile->rankItem() == item) return tile->OnPressed();
}

void ToDCompetitionResultDialogView::OnBackPressed() {
  _leaderboardPanel->SetActive(false);
  SetShown(_backButton, false);
  // The popup explains a rank of the page being left, so it goes along with it. The rows and rank
  // items are kept.
  _popupWithTextAndTitle->Hide();
  _resultPanel->SetActive(true);
}

void ToDCompetitionResultDialogView::OnInfoPressed() {
  if (auto* dialog = _model()) dialog->SendButtonClick("faq");
  if (IToDCompetitionBoard* competitions = board()) competitions->ShowFaq();
}

// Both panels are tested because they share the dialog: the table counts as shown only once the
// result page has given way.
bool ToDCompetitionResultDialogView::isLeaderboardShown() const { return _leaderboardPanel->isActive() && !_resultPanel->isActive(); }
bool ToDCompetitionResultDialogView::isLoading() const { return _loadingSpinner->isActive(); }
bool ToDCompetitionResultDialogView::isWinnerShown() const { return _winnerImage->isActive(); }
int ToDCompetitionResultDialogView::rowsShown() const { return RowsShown(_competitionPanel); }
std::vector<std::string> ToDCompetitionResultDialogView::rankTitles() const {
  std::vector<std::string> titles;
  // The items hold no nulls after FillLists. One without rank info still adds an empty title,
  // which keeps the positions equal to those of `_rankItems`.
  for (const auto& item : _rankItems) titles.push_back(item->rankInfo ? item->rankInfo->title : "");
  return titles;
}
std::string ToDCompetitionResultDialogView::popupText() const {
  auto* popup = _popupWithTextAndTitle.get();
  // Empty unless the popup is both active and visible. For the gallery's rank it gives "Bold:
  // Answered every dare".
  if (!popup->sceneObject()->isActive() || !popup->isVisible() || !popup->_title || !popup->_description) return "";
  return popup->_title->text() + ": " + popup->_description->renderedText();
}

}  // namespace Vorl::UI::Dialogs
