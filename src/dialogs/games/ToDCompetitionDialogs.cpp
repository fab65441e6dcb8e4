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
#include "ui/widgets/WidgetParts.h"

namespace Vorl::UI::Dialogs {

namespace {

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
    state->leaderPair = first;
    auto rank = std::make_shared<Config::ToDCompetitionRankInfo>();
    rank->id = "2";
    rank->title = "Bold";
    rank->description = "Answered every dare";
    rank->sortedId = 2;
    state->myResult = std::make_shared<Config::ToDCompetitionUserRankItem>(second->male, rank);
    state->userRankItems = {state->myResult};
  }
  return state;
}

void ToDCompetitionSetRowText(engine::SceneObject* row, const char* name, const std::string& value) {
  engine::Text* text = nullptr;
  Widgets::BindPart(text, row, name);
  if (text) text->SetText(value);
}

void ToDCompetitionClearRows(engine::SceneObject* panel, engine::SceneObject* keep) {
  if (!panel) return;
  const std::vector<engine::SceneObject*> rows = panel->children();
  for (engine::SceneObject* row : rows) {
    if (row == keep) continue;
    row->SetActive(false);
    engine::SceneObject::Destroy(row);
  }
}

int ToDCompetitionActiveRows(const engine::SceneObject* panel, const engine::SceneObject* except) {
  if (!panel) return 0;
  const auto& rows = panel->children();
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [except](const engine::SceneObject* row) { return row != except && row->isActive(); }));
}

}  // namespace

VORL_DIALOG_RESOURCE(ToDCompetitionLeaderboardDialog, "ToDCompetitionLeaderboardDlg", ToDCompetitionLeaderboardDialogView)
VORL_GALLERY_SAMPLE(ToDCompetitionLeaderboardDialog, "default",
                    [] { return std::any(ToDCompetitionDialogParameters{ToDCompetitionGallerySample(false), "fromRoomBanner", nullptr}); })
VORL_DIALOG_RESOURCE(ToDCompetitionResultDialog, "ToDCompetitionResultDlg", ToDCompetitionResultDialogView)
VORL_GALLERY_SAMPLE(ToDCompetitionResultDialog, "default",
                    [] { return std::any(ToDCompetitionDialogParameters{ToDCompetitionGallerySample(true), "fromChat", nullptr}); })

// ---- Shared

void ToDCompetitionViewBase::Attach(const ToDCompetitionDialogParameters& parameters) {
  _state = parameters.state;
  _board = parameters.board;
  _boardAlive = _board ? _board->lifetime() : std::weak_ptr<const bool>();
}

IToDCompetitionBoard* ToDCompetitionViewBase::board() const { return _boardAlive.expired() ? nullptr : _board; }

std::string ToDCompetitionViewBase::LeaderLine(const std::shared_ptr<Config::ToDCompetitionLeader>& leader) {
  if (!leader) return "";
  const std::string name = leader->user ? leader->user->firstName : std::string();
  return name + " · " + std::to_string(leader->points);
}

void ToDCompetitionViewBase::FillPairs(engine::SceneObject* panel, engine::SceneObject* rowTemplate,
                                       const std::vector<std::shared_ptr<Config::ToDCompetitionLeaderPair>>& pairs) {
  ToDCompetitionClearRows(panel, rowTemplate);
  if (!panel || !rowTemplate) return;
  for (const auto& pair : pairs) {
    if (!pair) continue;
    engine::SceneObject* row = engine::Instantiate(rowTemplate, panel);
    if (!row) continue;
    row->SetActive(true);
    ToDCompetitionSetRowText(row, "_place", std::to_string(pair->place()));
    ToDCompetitionSetRowText(row, "_male", LeaderLine(pair->male));
    ToDCompetitionSetRowText(row, "_female", LeaderLine(pair->female));
    engine::SceneObject* me = row->FindChild("_me");
    if (me) me->SetActive(pair->isMe());
  }
}

// ---- The running competition's table

void ToDCompetitionLeaderboardDialog::OnParameter(const ToDCompetitionDialogParameters& parameters) {
  _customStatPlc = parameters.fromPlc;
  _customStatRef = std::to_string(parameters.board ? parameters.board->currentRoomId() : 0);
}

ToDCompetitionLeaderboardDialogView::~ToDCompetitionLeaderboardDialogView() { Unsubscribe(); }

void ToDCompetitionLeaderboardDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  _pairTemplate = parts.GetTemplate("_pairTemplate");
}

void ToDCompetitionLeaderboardDialogView::Fill(const ToDCompetitionDialogParameters& parameters) {
  Unsubscribe();
  Attach(parameters);
  if (IToDCompetitionBoard* competitions = board())
    _statusRegistration = competitions->onCompetitionStatusChanged.Add([self = weak<ToDCompetitionLeaderboardDialogView>()] {
      if (auto* view = self.get()) view->UpdateViewState();
    });
  UpdateViewState();
}

std::string ToDCompetitionLeaderboardDialogView::progressMarks() const {
  if (!_state) return "";
  const int total = std::clamp(_state->totalRounds, 0, kMaxMarks);
  std::string marks;
  for (int round = 1; round <= total; ++round) marks += round < _state->currentRound ? "●" : round == _state->currentRound ? "◉" : "○";
  return marks;
}

void ToDCompetitionLeaderboardDialogView::UpdateViewState() {
  _competitionPanel->SetActive(false);
  _loadingSpinner->SetActive(true);
  _winnerImage->SetActive(false);
  _competitionProgress->SetText(progressMarks());
  std::string round = Loc("ostrel_amount_round_title", "{amount} round");
  const std::string amount = std::to_string(_state ? _state->currentRound : 0);
  if (const size_t at = round.find("{amount}"); at != std::string::npos) round.replace(at, 8, amount);
  _currentRoundText->SetText(round);
  IToDCompetitionBoard* competitions = board();
  if (!competitions || !_state) {
    // Without a board the table is the state's own.
    if (_state && !_state->leaderboard.empty()) OnLeaderboardLoaded();
    return;
  }
  std::weak_ptr<char> life = _life;
  competitions->GetLeaderboard(_state->competitionId, [this, life, self = weak<ToDCompetitionLeaderboardDialogView>()] {
    if (!life.expired() && self.get()) OnLeaderboardLoaded();
  });
}

void ToDCompetitionLeaderboardDialogView::OnLeaderboardLoaded() {
  _loadingSpinner->SetActive(false);
  _competitionPanel->SetActive(true);
  const auto& pairs = _state->leaderboard;
  FillPairs(_competitionPanel, _pairTemplate, pairs);
  _winnerImage->SetActive(!pairs.empty() && pairs.front() && pairs.front()->isMe());
}

bool ToDCompetitionLeaderboardDialogView::isLoading() const { return _loadingSpinner->isActive(); }
bool ToDCompetitionLeaderboardDialogView::isWinnerShown() const { return _winnerImage->isActive(); }
int ToDCompetitionLeaderboardDialogView::rowsShown() const { return ToDCompetitionActiveRows(_competitionPanel, _pairTemplate); }

void ToDCompetitionLeaderboardDialogView::OnInfoPressed() {
  if (auto* dialog = _model()) dialog->SendFaqClick();
  if (IToDCompetitionBoard* competitions = board()) competitions->ShowFaq();
}

void ToDCompetitionLeaderboardDialogView::Unsubscribe() {
  if (IToDCompetitionBoard* competitions = board(); competitions && _statusRegistration)
    competitions->onCompetitionStatusChanged.RemoveRegistration(_statusRegistration);
  _statusRegistration = 0;
}

void ToDCompetitionLeaderboardDialogView::OnHide() {
  Unsubscribe();
  AnimatedAppearDialogView::OnHide();
}

// ---- The finished competition's result

void ToDCompetitionResultDialog::OnParameter(const ToDCompetitionDialogParameters& parameters) {
  _customStatPlc = parameters.fromPlc;
  _customStatRef = std::to_string(parameters.board ? parameters.board->currentRoomId() : 0);
}

void ToDCompetitionResultDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  _pairTemplate = parts.GetTemplate("_pairTemplate");
  _rankTemplate = parts.GetTemplate("_rankTemplate");
}

void ToDCompetitionResultDialogView::Fill(const ToDCompetitionDialogParameters& parameters) {
  Attach(parameters);
  _loadingSpinner->SetActive(false);
  _popupWithTextAndTitle->SetActive(false);
  SetShown(_backButton, false);
  _resultPanel->SetActive(true);
  const auto pair = _state ? _state->leaderPair : nullptr;
  const auto mine = _state ? _state->myResult : nullptr;
  _maleLeaderView->SetText(pair && pair->male ? "#" + std::to_string(pair->male->place) + " " + LeaderLine(pair->male) : "");
  _femaleLeaderView->SetText(pair && pair->female ? "#" + std::to_string(pair->female->place) + " " + LeaderLine(pair->female) : "");
  _winnerImage->SetActive(pair && pair->isMe());
  _myResultPanel->SetActive(pair && mine);
  if (pair && mine) {
    if (mine->rankInfo) {
      _myRankTitle->SetText(Loc("ostrel_competition_your_rank_title", "Your rank") + ": " + mine->rankInfo->title);
      _myRankText->SetText(mine->rankInfo->description);
    } else {
      _myRankTitle->SetText(Loc("ostrel_competition_your_rank_title", "Your rank") + ": —");
      _myRankText->SetText("");
    }
    const bool inWinningPair = pair->isMe();
    SetShown(_myResultTitle, !inWinningPair);
    SetShown(_myResultText, !inWinningPair);
    _myResultTitle->SetText(Loc("ostrel_competition_your_result_title", "Your result"));
    _myResultText->SetText(mine->leader ? "#" + std::to_string(mine->leader->place) + " " + LeaderLine(mine->leader) : "");
  }
  _leaderboardPanel->SetActive(false);
}

void ToDCompetitionResultDialogView::OnShowLeadersPressed() {
  _loadingSpinner->SetActive(true);
  SetShown(_backButton, true);
  if (auto* dialog = _model()) dialog->SendButtonClick("to_participants");
  IToDCompetitionBoard* competitions = board();
  if ((_state && !_state->leaderboard.empty()) || !competitions || !_state) {
    FillLists();
    return;
  }
  std::weak_ptr<char> life = _life;
  competitions->GetLeaderboard(_state->competitionId, [this, life, self = weak<ToDCompetitionResultDialogView>()] {
    if (!life.expired() && self.get()) FillLists();
  });
}

void ToDCompetitionResultDialogView::FillLists() {
  _loadingSpinner->SetActive(false);
  _leaderboardPanel->SetActive(true);
  _resultPanel->SetActive(false);
  FillPairs(_competitionPanel, _pairTemplate, _state ? _state->leaderboard : std::vector<std::shared_ptr<Config::ToDCompetitionLeaderPair>>{});
  _rankItems = _state ? _state->userRankItems : std::vector<std::shared_ptr<Config::ToDCompetitionUserRankItem>>{};
  _rankItems.erase(std::remove(_rankItems.begin(), _rankItems.end(), nullptr), _rankItems.end());
  // Equal keys keep the server's order.
  std::stable_sort(_rankItems.begin(), _rankItems.end(), [](const auto& a, const auto& b) {
    return (a->rankInfo ? a->rankInfo->sortedId : 0) < (b->rankInfo ? b->rankInfo->sortedId : 0);
  });
  ToDCompetitionClearRows(_competitionRanksPanel, _rankTemplate);
  _competitionRanksPanel->SetActive(!_rankItems.empty());
  for (const auto& item : _rankItems) {
    engine::SceneObject* row = engine::Instantiate(_rankTemplate, _competitionRanksPanel.get());
    if (!row) continue;
    row->SetActive(true);
    ToDCompetitionSetRowText(row, "_title", item->rankInfo ? item->rankInfo->title : std::string("—"));
    ToDCompetitionSetRowText(row, "_name", LeaderLine(item->leader));
    if (auto* button = row->FindComponent<engine::Button>())
      button->onClick.AddListener([self = weak<ToDCompetitionResultDialogView>(), item] {
        if (auto* view = self.get()) view->OnPressed(item);
      });
  }
}

void ToDCompetitionResultDialogView::OnPressed(const std::shared_ptr<Config::ToDCompetitionUserRankItem>& item) {
  if (!item || !item->rankInfo) return;
  _popupTitle->SetText(item->rankInfo->title);
  _popupText->SetText(item->rankInfo->description);
  _popupWithTextAndTitle->SetActive(true);
}

void ToDCompetitionResultDialogView::OnBackPressed() {
  _leaderboardPanel->SetActive(false);
  SetShown(_backButton, false);
  _popupWithTextAndTitle->SetActive(false);
  _resultPanel->SetActive(true);
}

void ToDCompetitionResultDialogView::OnInfoPressed() {
  if (auto* dialog = _model()) dialog->SendButtonClick("faq");
  if (IToDCompetitionBoard* competitions = board()) competitions->ShowFaq();
}

bool ToDCompetitionResultDialogView::isLeaderboardShown() const { return _leaderboardPanel->isActive() && !_resultPanel->isActive(); }
bool ToDCompetitionResultDialogView::isLoading() const { return _loadingSpinner->isActive(); }
bool ToDCompetitionResultDialogView::isWinnerShown() const { return _winnerImage->isActive(); }
int ToDCompetitionResultDialogView::rowsShown() const { return ToDCompetitionActiveRows(_competitionPanel, _pairTemplate); }
std::vector<std::string> ToDCompetitionResultDialogView::rankTitles() const {
  std::vector<std::string> titles;
  for (const auto& item : _rankItems) titles.push_back(item->rankInfo ? item->rankInfo->title : "");
  return titles;
}
std::string ToDCompetitionResultDialogView::popupText() const {
  return _popupWithTextAndTitle->isActive() ? _popupTitle->text() + ": " + _popupText->text() : "";
}

}  // namespace Vorl::UI::Dialogs
