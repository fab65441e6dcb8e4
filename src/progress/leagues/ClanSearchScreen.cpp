#include "progress/leagues/ClanSearchScreen.h"

#include <cmath>

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/CompetitionRecords.h"
#include "dialogs/social/ClanCreatingSettingsDialog.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/ClansController.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace Vorl {

using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

VORL_RECORD(ClanSortingData, VORL_FIELD(sortingType), VORL_FIELD(sortingDirection))
VORL_RECORD_IMPL(ClanSortingData)

void ClanSortingData::SaveData() const {
  engine::Preferences::SetString(kPreferenceKey, Records::ToJson(*this).dump());
}

ClanSortingData ClanSortingData::LoadData() {
  ClanSortingData data;
  const std::string text = engine::Preferences::GetString(kPreferenceKey, "");
  std::string error;
  if (!text.empty() && !Records::ReadJson(text, data, error)) data = ClanSortingData();
  return data;
}

// ---- Row

void ClanSearchElementWidget::OnCreated() {
  AScrollElementWidget::OnCreated();
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_emblem, "_emblem");
  parts.BindOptional(_privateMark, "_privateMark");
  parts.BindOptional(_title, "_title");
  parts.BindOptional(_playersCount, "_playersCount");
  parts.BindOptional(_points, "_points");
  parts.BindOptional(_selection, "_selection");
  parts.BindOptional(_rowButton, "_rowButton");
  if (_rowButton)
    _rowButton->onClick.AddListener([self = weak<ClanSearchElementWidget>()] {
      auto* w = self.get();
      if (w && w->_data && w->onClicked) w->onClicked(w->_data);
    });
}

std::string ClanSearchElementWidget::PointsText(float points) {
  return std::to_string(static_cast<int64_t>(std::nearbyint(points)));
}

void ClanSearchElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = std::dynamic_pointer_cast<ClanSearchElementData>(data);
  if (!_data) return;
  const ShortClanData& clan = _data->clanInfo;
  const GameConfig* config = TheConfig();
  if (_emblem && config && config->clans) _emblem->Load(config->clans->GetClanEmblemUrl(clan.icon), 0.3f);
  const int32_t limit = config && config->clans && config->clans->maxCapacity > 0 ? config->clans->maxCapacity : 20;
  if (_playersCount) _playersCount->SetText(std::to_string(clan.usersCount) + "/" + std::to_string(limit));
  PlayerStats* stats = PlayerStats::Current();
  Shown(_selection, stats && clan.id != 0 && stats->profile().clanId == clan.id);
  Shown(_privateMark, clan.isClosed);
  if (_title) _title->SetText(clan.name);
  if (_points) _points->SetText(PointsText(clan.points));
}

// ---- Model

engine::Routine ClanSearchScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (auto* view = _view()) view->CheckSorting();
  co_await UI::AScreenViewModelWithStat<ClanSearchScreenView>::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine ClanSearchScreen::OnHiding(UI::ProgressStatePtr state) {
  if (_loadingTask && _loadingTask->state() == Merovint::Utils::AsyncTask::State::Processing) _loadingTask->Break();
  co_await UI::AScreenViewModelWithStat<ClanSearchScreenView>::OnHiding(std::move(state));
}

bool ClanSearchScreen::OnGoBackHandle() {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->OpenLobbyScreen();
  return true;
}

bool ClanSearchScreen::isSearching() const {
  return _loadingTask && _loadingTask->state() == Merovint::Utils::AsyncTask::State::Processing;
}

void ClanSearchScreen::SearchClans(const std::string& text, const ClanSortingData& sorting) {
  ClansController* clans = _game ? _game->clans.get() : nullptr;
  if (!clans) return;
  std::weak_ptr<char> life = _life;
  _loadingTask = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, life, clans, text, sorting](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        using Result = std::shared_ptr<std::vector<ShortClanData>>;
        // Kept apart: a failed search empties the list and shows the stub, nothing more.
        auto search = state->SeparateSubProgressWithResult<Result>(1);
        co_await clans->SearchClans(search, text, static_cast<Sorting>(sorting.sortingType), sorting.sortingDirection);
        if (life.expired()) co_return;
        std::vector<std::shared_ptr<ClanSearchElementData>> data;
        if (search->result())
          for (const auto& clan : *search->result()) data.push_back(std::make_shared<ClanSearchElementData>(clan));
        _data = data;
        if (auto* view = _view()) view->SetClans(_data);
      });
  if (auto* view = _view()) view->ShowLoadingAndStartTask(_loadingTask);
  else _loadingTask->Start();
}

void ClanSearchScreen::ShowSelectedClan(int32_t clanId) {
  Statistic::Send("clan_screen_click", std::to_string(clanId), "fromClanSearch");
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowScreenNamed("ClanScreen", std::any(clanId));
}

void ClanSearchScreen::CreateClans() {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowDialogImmediately<FeatureDialogs::ClanCreatingSettingsDialog>();
}

// ---- View

void ClanSearchScreenView::OnInitialized() {
  _list = _clansList->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  if (_list)
    _list->onElementClicked.Add([this](const Widgets::VerticalScrollerOsaAdapter::Data& element) {
      auto row = std::dynamic_pointer_cast<ClanSearchElementData>(element);
      if (row && _viewModel()) _viewModel()->ShowSelectedClan(row->clanInfo.id);
    });
  _searchField->onValueChanged.AddListener([this](const std::string& text) { OnSearchInputValueChanged(text); });
  Shown(_clansStub, false);
}

void ClanSearchScreenView::CheckSorting() {
  _sortingData = ClanSortingData::LoadData();
  ShowSortMarks();
  StartSearching();
}

void ClanSearchScreenView::StartSearching() {
  _sortingData.SaveData();
  if (auto* m = _viewModel()) m->SearchClans(_searchingText, _sortingData);
}

void ClanSearchScreenView::SetClans(const std::vector<std::shared_ptr<ClanSearchElementData>>& clans) {
  Shown(_clansStub, clans.empty());
  if (!_list) return;
  std::vector<Widgets::VerticalScrollerOsaAdapter::Data> items(clans.begin(), clans.end());
  _list->SetData(items);
}

void ClanSearchScreenView::SelectSort(int32_t sortingType) {
  _sortingData.sortingType = sortingType;
  ShowSortMarks();
  StartSearching();
}

void ClanSearchScreenView::ToggleDirection() {
  _sortingData.sortingDirection = !_sortingData.sortingDirection;
  ShowSortMarks();
  StartSearching();
}

void ClanSearchScreenView::ShowSortMarks() {
  const std::pair<engine::Button*, int32_t> chips[] = {{_sortDefault, 0}, {_sortName, 1}, {_sortUsers, 2}, {_sortScore, 4}};
  for (const auto& [button, type] : chips)
    if (auto* mark = button->sceneObject()->FindChild("_selected")) mark->SetActive(type == _sortingData.sortingType);
  _directionText->SetText(_sortingData.sortingDirection ? "⬆️" : "⬇️");
}

void ClanSearchScreenView::OnSearchInputValueChanged(const std::string& text) {
  if (text == _searchingText) return;
  _searchingText = text;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_delay);
  _delay = Merovint::Utils::CoroutinesHost::StartCoroutine(DelayedSearch(weak<ClanSearchScreenView>()));
}

// A search runs half a second after the last change of the text.
engine::Routine ClanSearchScreenView::DelayedSearch(engine::Weak<ClanSearchScreenView> self) {
  co_await engine::WaitSeconds(0.5);
  if (auto* view = self.get()) view->StartSearching();
}

VORL_SCREEN_RESOURCE(ClanSearchScreen, "ClanSearchScreen", ClanSearchScreenView)

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kClanSearchRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ClanSearchElementWidget>("ClanSearchElementWidget");
  return true;
}();
}  // namespace
