/*
 * Runs a clan search and shows what it finds as rows in a scrolling list. On showing, the view
 * loads the stored sort order and asks the model to search; the model wraps the request in a task,
 * waits for the clans controller and hands the found clans back to the view. Typing and sort
 * toggles lead to the same search call, typing after a delay and toggles at once. The view owns
 * the current text and sort order, while the model owns the running task and the last results. A
 * pressed row travels back through the model, which opens the clan screen with that clan's id.
 */
#include "progress/leagues/ClanSearchScreen.h"
#include "ui/framework/dialog_keys/ClanDialogKeys.h"

#include <cmath>
#include <cstdio>

#include "analytics/Statistic.h"
#include "progress/ProgressCollaborators.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"
#include "net/records/CompetitionRecords.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/ClansController.h"
#include "progress/leagues/LeaguesCommon.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/paging/Toggles.h"
#include "engine/ui/Animator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);

using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

VORL_RECORD(ClanSortingData, VORL_FIELD(sortingType), VORL_FIELD(sortingDirection))
VORL_RECORD_IMPL(ClanSortingData)

void ClanSortingData::SaveData() const {
  // The whole record is stored as one JSON string under a single key, so sort type and direction
  // are always saved together.
  engine::Preferences::SetString(kPreferenceKey, Records::ToJson(*this).dump());
}

// Absent text leaves the defaults of the record. Text that fails to parse also gives a fresh
// record, so no half-read value gets through.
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
  BindDeclaredParts(parts);
}

// A row whose data was missing or of another type holds null here, so its press does nothing.
void ClanSearchElementWidget::OnRowPressed() {
  if (_data && onClicked) onClicked(_data);
}

std::string ClanSearchElementWidget::PointsText(float points) {
  return std::to_string(static_cast<int64_t>(std::nearbyint(points)));
}

void ClanSearchElementWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // The row's button component may come after the row's own: looked for again at each filling
  // until it is found.
  if (!_rowButton) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The cast gives null for any other element type, and the row then keeps what it showed before.
  _data = std::dynamic_pointer_cast<ClanSearchElementData>(data);
  if (!_data) return;
  const ShortClanData& clan = _data->clanInfo;
  const GameConfig* config = TheConfig();
  if (_emblem && config && config->clans) _emblem->Load(config->clans->GetClanEmblemUrl(clan.icon), 0.3f);
  // The member limit falls back to 20 when the config is absent or its capacity is not positive,
  // so 7 members would then read "7/20".
  const int32_t limit = config && config->clans && config->clans->maxCapacity > 0 ? config->clans->maxCapacity : 20;
  if (_playersCount) _playersCount->SetText(std::to_string(clan.usersCount) + "/" + std::to_string(limit));
  PlayerStats* stats = PlayerStats::Current();
  // Marks the player's own clan. The test against 0 keeps a row with id 0 from matching a profile
  // whose clanId is also 0.
  Shown(_selection, stats && clan.id != 0 && stats->profile().clanId == clan.id);
  Shown(_privateMark, clan.isClosed);
  if (_title) _title->SetText(clan.name);
  if (_points) _points->SetText(PointsText(clan.points));
}

// ---- Model

engine::Routine ClanSearchScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Comes before the base showing, so the search for this showing is already requested when the
  // base routine starts.
  if (auto* view = _view()) view->CheckSorting();
  co_await UI::AScreenViewModelWithStat<ClanSearchScreenView>::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine ClanSearchScreen::OnHiding(UI::ProgressStatePtr state) {
  // Only a search still in progress is broken off; a finished task is left as it is.
  if (_loadingTask && _loadingTask->state() == Merovint::Utils::AsyncTask::State::Processing) _loadingTask->Break();
  co_await UI::AScreenViewModelWithStat<ClanSearchScreenView>::OnHiding(std::move(state));
}

// Returns true even when there are no openers and no lobby was opened.
bool ClanSearchScreen::OnGoBackHandle() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenLobbyScreen();
  return true;
}

bool ClanSearchScreen::isSearching() const {
  return _loadingTask && _loadingTask->state() == Merovint::Utils::AsyncTask::State::Processing;
}

void ClanSearchScreen::SearchClans(const std::string& text, const ClanSortingData& sorting) {
  if (!ProgressCollaborators::Of(_links) || !ProgressCollaborators::Of(_links)->clans) return;
  std::weak_ptr<char> life = _life;
  // The text and sorting are copied into the task, so later edits in the view don't change a
  // search already requested. The task is stored before it starts, which lets isSearching and
  // OnHiding find it.
  _loadingTask = std::make_shared<Merovint::Utils::FunctionalTask>(
      [this, life, text, sorting](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        return LoadClans(std::move(state), text, sorting);
      });
  // With a view, the view starts the task along with its loading display; without one it has to be
  // started here.
  if (auto* view = _view()) view->ShowLoadingAndStartTask(_loadingTask);
  else _loadingTask->Start();
}

engine::Routine ClanSearchScreen::LoadClans(Merovint::Utils::ProgressStatePtr state, std::string text, ClanSortingData sorting) {
  // This weak token lives in the coroutine's own frame, so it can still be asked after the model
  // is gone.
  std::weak_ptr<char> life = _life;
  ClansController* clans = ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->clans : nullptr;
  if (!clans) co_return;
  using Result = std::shared_ptr<std::vector<ShortClanData>>;
  // Kept apart: a failed search empties the list and shows the stub, nothing more.
  auto search = state->SeparateSubProgressWithResult<Result>(1);
  co_await clans->SearchClans(search, text, static_cast<Sorting>(sorting.sortingType), sorting.sortingDirection);
  // The model may have been destroyed during the wait; no member may be touched before this check.
  if (life.expired()) co_return;
  std::vector<std::shared_ptr<ClanSearchElementData>> data;
  // A missing result leaves the vector empty, which SetClans treats like a search that found
  // nothing.
  if (search->result())
    for (const auto& clan : *search->result()) data.push_back(std::make_shared<ClanSearchElementData>(clan));
  _data = data;
  if (auto* view = _view()) view->SetClans(_data);
}

void ClanSearchScreen::ShowSelectedClan(int32_t clanId) {
  Statistic::Send("clan_screen_click", std::to_string(clanId), "fromClanSearch");
  // The id is boxed as int32_t, the type the clan screen takes; std::any only gives a value back
  // under its exact type.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("ClanScreen", std::any(clanId));
}

void ClanSearchScreen::CreateClans() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::ClanCreatingSettingsDialogKey>();
}

// ---- View

void ClanSearchScreenView::OnInitialized() {
  _list = _clansList->FindComponent<Widgets::VerticalScrollerOsaAdapter>();
  if (_list)
    _list->onElementClicked.Add([self = weak<ClanSearchScreenView>()](const Widgets::VerticalScrollerOsaAdapter::Data& element) {
      if (auto* view = self.get()) view->OnClanElementClicked(std::dynamic_pointer_cast<ClanSearchElementData>(element));
    });
  _searchField->onValueChanged.AddListener([this](const std::string& text) { OnSearchInputValueChanged(text); });
  HideClansStub();
}

void ClanSearchScreenView::ShowClansStub() { Shown(_clansStub, true); }
void ClanSearchScreenView::HideClansStub() { Shown(_clansStub, false); }

// Walks the whole tree below the object and collects toggles whose names carry both numbers.
// "_toggle1_0" becomes category 1, parameter 0, while "_toggle1" yields one number and is skipped.
// Category 0 chooses the sort type and category 1 the direction, so renaming these objects changes
// what they do.
void ClanSearchScreenView::CollectToggles(engine::SceneObject* object) {
  if (auto* toggle = object->FindComponent<Widgets::TogglePlus>()) {
    // The toggle's place in the drop-down is its name: "_toggle<category>_<parameter>".
    int category = 0, parameter = 0;
    if (std::sscanf(object->name().c_str(), "_toggle%d_%d", &category, &parameter) == 2) {
      toggle->category = category;
      toggle->parameter = parameter;
      if (!toggle->label()) toggle->SetLabel(object->FindComponentInChildren<engine::Text>(true));
      _toggles.push_back(toggle);
    }
  }
  for (engine::SceneObject* child : object->children()) CollectToggles(child);
}

void ClanSearchScreenView::CheckSorting() {
  _sortingData = ClanSortingData::LoadData();
  // Stands before the first-launch check so that every showing searches again, not just the first.
  StartSearching();
  // The toggles are set up once. Repeating it would add another listener to each toggle, and one
  // press would then start several searches.
  if (!_isFirstLaunch) return;
  _isFirstLaunch = false;
  _toggles.clear();
  CollectToggles(sceneObject());
  // Each category keeps one toggle on.
  engine::ToggleGroup* groups[2] = {nullptr, nullptr};
  // A holder without a toggle group gets one made; a missing holder leaves the group null.
  for (int category = 0; category < 2; ++category)
    if (auto* holder = _sortingDropDown->FindChild(category == 0 ? "_sortingGroup" : "_directionGroup")) {
      groups[category] = holder->FindComponent<engine::ToggleGroup>();
      if (!groups[category]) groups[category] = holder->MakeComponent<engine::ToggleGroup>();
    }
  for (Widgets::TogglePlus* toggle : _toggles) {
    if (toggle->category == 0 || toggle->category == 1) toggle->SetGroup(groups[toggle->category]);
    // Direction is a bool while toggles carry numbers, so true matches parameter 1 and false
    // matches parameter 0.
    const bool on = toggle->category == 0 ? toggle->parameter == _sortingData.sortingType
                                          : toggle->parameter == (_sortingData.sortingDirection ? 1 : 0);
    if (toggle->label()) toggle->label()->SetColor(on ? _selectedColor : _unSelectedColor);
    toggle->SetIsOnWithoutNotify(on);
  }
  // Listeners are added in a second loop, after all toggles have their groups and starting states,
  // so that setup can't be taken for a choice by the player. Both the view and the toggle are held
  // weakly.
  for (Widgets::TogglePlus* toggle : _toggles)
    toggle->onValueChanged.AddListener([self = weak<ClanSearchScreenView>(), toggle = toggle->weak<Widgets::TogglePlus>()](bool) {
      auto* view = self.get();
      if (view && toggle.get()) view->OnSelectingSort(toggle.get());
    });
  SetSortingShown(false);
}

// Saves the sort order with each search, so the next LoadData returns the order last searched
// with.
void ClanSearchScreenView::StartSearching() {
  _sortingData.SaveData();
  if (auto* m = _viewModel()) m->SearchClans(_searchingText, _sortingData);
}

void ClanSearchScreenView::SetClans(const std::vector<std::shared_ptr<ClanSearchElementData>>& clans) {
  // The stub is updated before the list is looked at, so it is right even when no list component
  // was found.
  if (clans.empty()) ShowClansStub();
  else HideClansStub();
  if (!_list) return;
  std::vector<Widgets::VerticalScrollerOsaAdapter::Data> items(clans.begin(), clans.end());
  _list->SetData(items);
}

bool ClanSearchScreenView::sortingShown() const { return _sortingDropDown->isActive(); }

void ClanSearchScreenView::SetSortingShown(bool shown) {
  if (shown) _sortingDropDown->SetActive(true);
  if (auto* animator = _sortingDropDown->FindComponent<engine::Animator>()) animator->SetBool("visible", shown);
  if (!shown) _sortingDropDown->SetActive(false);
}

void ClanSearchScreenView::OnSortingButtonPressed() { SetSortingShown(!sortingShown()); }

// Within a group, choosing one toggle also turns another off. The one going off is only
// recoloured; the one going on stores its value, closes the drop-down and searches. Turning on
// category 1, parameter 1 sets the direction to true.
void ClanSearchScreenView::OnSelectingSort(Widgets::TogglePlus* toggle) {
  if (!toggle) return;
  const bool on = toggle->isOn();
  if (toggle->label()) toggle->label()->SetColor(on ? _selectedColor : _unSelectedColor);
  if (!on) return;
  if (toggle->category == 1) _sortingData.sortingDirection = toggle->parameter == 1;
  else if (toggle->category == 0) _sortingData.sortingType = toggle->parameter;
  SetSortingShown(false);
  StartSearching();
}

void ClanSearchScreenView::OnClearSearchField() { _searchField->SetText(""); }

void ClanSearchScreenView::OnClanElementClicked(const std::shared_ptr<ClanSearchElementData>& data) {
  if (auto* m = _viewModel(); m && data) m->ShowSelectedClan(data->clanInfo.id);
}

void ClanSearchScreenView::OnClanCreateButtonPressed() {
  if (auto* m = _viewModel()) m->CreateClans();
}

void ClanSearchScreenView::OnSearchInputValueChanged(const std::string& text) {
  // A change back to the text already held neither restarts the wait nor searches again.
  if (text == _searchingText) return;
  _searchingText = text;
  // Stopping the earlier wait makes a burst of typing end in one search: "a", "ab", "abc" typed
  // quickly leaves only the last wait running, and it searches for "abc".
  Merovint::Utils::CoroutinesHost::StopCoroutine(_delay);
  _delay = Merovint::Utils::CoroutinesHost::StartCoroutine(DelayedSearch(weak<ClanSearchScreenView>()));
}

// A search runs half a second after the last change of the text.
engine::Routine ClanSearchScreenView::DelayedSearch(engine::Weak<ClanSearchScreenView> self) {
  co_await engine::WaitSeconds(_searchingDelay);
  // The view is looked up only after the wait, as it may be gone by then. StartSearching reads the
  // text and sort order held at that moment.
  if (auto* view = self.get()) view->StartSearching();
}

VORL_SCREEN_RESOURCE(ClanSearchScreen, "ClanSearchScreen", ClanSearchScreenView)

}  // namespace Vorl

namespace {
// Initialising this constant registers the row widget under its string name before the screen is
// used; its value is never read.
[[maybe_unused]] const bool kClanSearchRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ClanSearchElementWidget>("ClanSearchElementWidget");
  return true;
}();
}  // namespace
