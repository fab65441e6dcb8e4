/*
 * Turns the configured avatar filters into a list of picture URLs, lets the player narrow that
 * list and pick one, and sends the picked filter values to the server. OnShowWith chooses the
 * gender and configuration, and InitializeView builds the grid and the first random selection. Two
 * states are kept apart: the pinned indices decide which pictures are listed, while
 * _selectedAvatar decides what is saved. The URL links them, as the grid converts a selection to a
 * URL and back. Each change of pins ends with the list and the captions being refreshed.
 */
#include "dialogs/social/GeneratedAvatarDialog.h"

#include <algorithm>
#include <random>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(GeneratedAvatarDialog, "GeneratedAvatarDlg", GeneratedAvatarDialogView)
VORL_GALLERY_SAMPLE(GeneratedAvatarDialog, "default", [] {
  // The record's built-in sample stands in for a configuration the gallery's world lacks.
  if (!Config::ModulesConfig::instance().isSetUp()) Config::ModulesConfig::instance().Setup();
  auto record = GameConfig::ModuleConfig<Config::UserProfileConfig>();
  if (!record || !record->IsGeneratedAvatarsEnabled()) {
    auto sample = std::make_shared<Config::GeneratedAvatarsConfig>();
    sample->FakeFill();
    // An existing record is filled in place and needs no further step; a newly made one is unknown
    // to the module until Setup hands it over.
    auto filled = record ? record : std::make_shared<Config::UserProfileConfig>();
    filled->generatedAvatars = sample;
    if (auto* module = Config::ModulesConfig::instance().GetModule<Config::UserProfileConfig>(); module && !record) module->Setup(filled, true);
  }
  return std::any(GeneratedAvatarDialog::ShowParams{});
})

namespace {

// A filter's or value's caption while the translations lack it: its name in words ("beard_length"
// reads "Beard length"), never the bare key.
std::string ReadableName(std::string name) {
  std::replace(name.begin(), name.end(), '_', ' ');
  // Only a plain a to z first letter is raised; a digit or any other character stays as it is.
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// One generator for the whole program, seeded at its first use, so reopening the dialog continues
// the sequence instead of restarting it.
std::mt19937& GenAvatarRandom() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

}  // namespace

// ---- The grid

bool GeneratedAvatarGrid::Build(const std::string& urlTemplate, const std::vector<Config::GenAvatarFilter>& filters, Gender gender) {
  *this = GeneratedAvatarGrid{};
  _activeTemplate = urlTemplate;
  _gender = gender;
  size_t combinations = 1;
  for (const Config::GenAvatarFilter& filter : filters) {
    if (!filter.filter || filter.values.empty()) return false;
    combinations *= filter.values.size();
    // Tested after each factor, before any URL is made, so an oversized grid costs nothing and the
    // product cannot grow through further filters. Sizes 50, 40 and 6 reach 2,000 and then 12,000,
    // which is refused; exactly 10,000 still passes.
    if (combinations > kMaxCombinations) {
      *this = GeneratedAvatarGrid{};
      return false;
    }
    _filterNames.push_back(filter.filter->name);
    std::vector<std::string> values;
    for (const Config::NameLocalePair& value : filter.values) values.push_back(value.name);
    _filterValues.push_back(std::move(values));
  }
  if (_filterNames.empty()) return false;
  _urls.reserve(combinations);
  _indices.reserve(combinations);
  // Every combination, the last filter changing fastest (an odometer over the value indices).
  std::vector<int> combination(_filterValues.size(), 0);
  for (size_t made = 0; made < combinations; ++made) {
    Selection selection;
    for (size_t f = 0; f < combination.size(); ++f) selection[_filterNames[f]] = _filterValues[f][static_cast<size_t>(combination[f])];
    std::string url = FiltersToUrl(selection);
    // Two combinations with one URL (a template without a filter's placeholder) are one picture.
    if (_urlToFilters.emplace(url, std::move(selection)).second) {
      // Both lists grow together, so _urls[i] always belongs to _indices[i]; Matching relies on
      // that. For a repeated URL the first combination made is the one kept.
      _urls.push_back(std::move(url));
      _indices.push_back(combination);
    }
    // Adds one to the last index and carries leftwards while an index overflows. With sizes 2 and
    // 3, {0,2} becomes {0,3}, the last index returns to 0 and the first rises, giving {1,0}. After
    // the final {1,2} everything wraps to {0,0}, but the outer count has ended the loop by then.
    for (size_t f = combination.size(); f-- > 0;) {
      if (++combination[f] < static_cast<int>(_filterValues[f].size())) break;
      combination[f] = 0;
    }
  }
  return true;
}

// Puts each value in place of its filter's name in braces, then fills in the gender:
// "{gender}/{hair}.png" with hair set to "short" gives "male/short.png" for a male player. Build
// and the later selections must both use this method, since the resulting text is the lookup key
// of the grid.
std::string GeneratedAvatarGrid::FiltersToUrl(const Selection& selection) const {
  std::string url = _activeTemplate;
  for (const auto& [name, value] : selection) url = Vorl::Utils::TextUtils::ReplaceAll(std::move(url), "{" + name + "}", value);
  return Vorl::Utils::TextUtils::ReplaceAll(std::move(url), "{gender}", _gender == Gender::Female ? "female" : "male");
}

// Compares value indices, not names, filter by filter. A pinned list shorter than the number of
// filters leaves the remaining ones free, and an empty one matches everything.
std::vector<std::string> GeneratedAvatarGrid::Matching(const std::vector<int>& pinned) const {
  std::vector<std::string> listed;
  for (size_t i = 0; i < _urls.size(); ++i) {
    bool matches = true;
    for (size_t f = 0; f < pinned.size() && f < _indices[i].size() && matches; ++f) matches = pinned[f] < 0 || pinned[f] == _indices[i][f];
    if (matches) listed.push_back(_urls[i]);
  }
  if (listed.size() == 3) listed.insert(listed.end(), listed.begin(), listed.end());
  if (listed.size() == 2)
    Logg::LogError("[GeneratedAvatarDialogView] A filter with only two options is not allowed: add at least one more option");
  return listed;
}

// The pointer leads into the grid's own map, so it holds only until the next Build; callers copy
// the selection at once. A URL the grid did not make gives null.
const GeneratedAvatarGrid::Selection* GeneratedAvatarGrid::FiltersOf(const std::string& url) const {
  auto it = _urlToFilters.find(url);
  return it == _urlToFilters.end() ? nullptr : &it->second;
}

// ---- Model

engine::Routine GeneratedAvatarDialog::OnShowWith(UI::ProgressStatePtr state, const ShowParams* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  if (!given) {
    Logg::LogWarning("[GeneratedAvatarDialog] Invalid parameters");
    co_return;
  }
  _showParams = *given;
  auto record = GameConfig::ModuleConfig<Config::UserProfileConfig>();
  const auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // Without player statistics or a loaded profile the male filters are used.
  const Gender gender = stats && stats->sharedProfile() ? stats->profile().gender : Gender::Male;
  _valid = record && record->IsGeneratedAvatarsEnabled();
  if (_valid)
    if (auto* view = _view()) {
      view->InitializeView(gender, *record->generatedAvatars, _showParams.isSaveSelectedOnCancel);
      // InitializeView reports nothing itself: an empty list is the sign that the grid could not
      // be built. A built grid lists at least one picture, because nothing is pinned yet.
      _valid = !view->listed().empty();
    }
  if (!_valid) {
    Logg::LogError("[GeneratedAvatarDialog] Invalid config");
    // Copied before Hide, so the call after it does not depend on the dialog's own fields.
    auto cancel = _showParams.cancelCallback;
    if (auto* view = _view()) view->Hide();
    if (cancel) cancel();
  }
}

// Empties the list on hiding, so no pictures of this showing remain in the adapter.
void GeneratedAvatarDialog::OnHide() {
  ADialogWithStatistics::OnHide();
  if (auto* view = _view())
    if (auto* adapter = view->avatarsAdapter()) adapter->ResetDataTo({});
}

// Ends in one of three ways: no usable answer, an answer without success, or an accepted avatar.
// The first two show the error, fail the state and leave the dialog open for another try. The
// filters come by value, so the routine owns its selection across the waits.
engine::Routine GeneratedAvatarDialog::SaveAvatarRequested(UI::ProgressStatePtr state, GeneratedAvatarGrid::Selection filters) {
  // Keeps the dialog alive while the routine is suspended; the code after each co_await still uses
  // its members.
  auto keep = shared_from_this();
  SendPopupButtonClick("SaveButton", "GeneratedAvatarDialog");
  auto answer = std::make_shared<Network::ResponseState<Network::SetGeneratedPhotoResponse>>();
  // A missing backend is turned into a failed answer, so it takes the same error path as a failed
  // request.
  if (auto* backend = UI::Dialogs::Backend())
    co_await backend->SendServerRequestAsync<Network::SetGeneratedPhotoRequest, Network::SetGeneratedPhotoResponse>(
        answer, Network::SetGeneratedPhotoRequest(filters));
  else answer->OnFailed("no backend connection");
  // Only an accepted avatar is a photo: a refusal or a failure stays with the error.
  if (answer->isFailed() || !answer->result()) {
    Logg::LogError("[GeneratedAvatarDialog] SetGeneratedPhotoRequest failed: " + (answer->isFailed() ? answer->error() : std::string("no answer")));
    if (auto* view = _view()) view->ShowSaveError();
    state->OnFailed("avatar not saved");
    co_return;
  }
  if (!answer->result()->success) {
    Logg::LogError(kSaveFailedLog);
    if (auto* view = _view()) view->ShowSaveError();
    state->OnFailed("avatar refused");
    co_return;
  }
  // The user is reloaded before the dialog hides and the opener is told, so doneCallback runs
  // after the reload has ended. The avatar is already accepted here, so the reload's own result
  // does not change what follows.
  auto reload = std::make_shared<Merovint::Utils::ProgressState>();
  co_await UI::Dialogs::ReloadUser(reload);
  auto done = _showParams.doneCallback;
  if (auto* view = _view()) view->Hide();
  if (done) done(false);
  state->Complete();
}

// Always leaves without saving; the choice between saving and leaving is made earlier, in the
// view's OnCancelPressed.
void GeneratedAvatarDialog::CancelRequested() {
  SendPopupButtonClick("BottomButton", "GeneratedAvatarDialog");
  auto cancel = _showParams.cancelCallback;
  if (auto* view = _view()) view->Hide();
  if (cancel) cancel();
}

// ---- View

void GeneratedAvatarDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  // Cleared first, so binding again does not append a second set of rows.
  _filterTexts.clear();
  for (int i = 0; i < kFilterRows; ++i) {
    const std::string n = std::to_string(i);
    // Parts are found by numbered names, from "_filterText0" to "_filterText2". The entry is
    // stored even when the part is absent, to keep the position equal to the filter index;
    // UpdateFilterTexts skips the null ones.
    _filterTexts.push_back(parts.Find<engine::Text>("_filterText" + n));
    UI::Dialogs::BindButton(parts, "_filterPrev" + n, [this, i] { OnFilterPrevPressed(i); });
    UI::Dialogs::BindButton(parts, "_filterNext" + n, [this, i] { OnFilterNextPressed(i); });
  }
}

void GeneratedAvatarDialogView::InitializeView(Gender gender, const Config::GeneratedAvatarsConfig& config, bool isSaveSelectedOnCancel) {
  _saveButton->SetInteractable(true);
  _gender = gender;
  _avatarsAdapter->Initialization([this](const std::string& url) { OnAvatarPressed(url); });
  // The view can be initialised again, so the earlier subscription is ended before a new one takes
  // its place.
  if (_selectedSubscription) _selectedSubscription->Dispose();
  _selectedSubscription = _avatarsAdapter->selectedValue.Subscribe([this](const std::string& url) {
    // An empty URL means no selected picture and must not disturb the current selection; neither
    // does a URL the grid does not know.
    if (url.empty()) return;
    if (const auto* filters = _grid.FiltersOf(url)) _selectedAvatar = *filters;
  });
  const bool female = gender == Gender::Female;
  const std::string& urlTemplate = female ? config.femaleAvatarUrlTemplate : config.maleAvatarUrlTemplate;
  static const std::vector<Config::GenAvatarFilter> kNone;
  // Absent filters count as an empty list, which Build refuses.
  const std::vector<Config::GenAvatarFilter>& filters = female ? config.femaleFilters.value_or(kNone) : config.maleFilters.value_or(kNone);
  // Everything is cleared before Build, because on failure the method returns at once and
  // OnShowWith then reads the empty list.
  _keyToLocalizedText.clear();
  _selectedAvatar.clear();
  _listed.clear();
  if (!_grid.Build(urlTemplate, filters, gender)) return;
  _selectedFilterIndices.assign(_grid.filterNames().size(), -1);
  const auto loc = [](const Config::NameLocalePair& pair) { return LocalizationData::instance().GetString(pair.localeKey, ReadableName(pair.name)); };
  for (size_t f = 0; f < filters.size(); ++f) {
    // Filters and values share one caption map keyed by name, so a name that occurs twice shows
    // the caption stored last.
    _keyToLocalizedText[filters[f].filter->name] = loc(*filters[f].filter);
    bool assumed = false;
    for (const Config::NameLocalePair& value : filters[f].values) {
      _keyToLocalizedText[value.name] = loc(value);
      // The assumed race is taken only when the "race" filter really offers it; otherwise the
      // starting value is random like the others, so the selection always names configured values.
      assumed = assumed || (filters[f].filter->name == "race" && !config.assumedRace.empty() && value.name == config.assumedRace);
    }
    _selectedAvatar[filters[f].filter->name] = assumed ? config.assumedRace : PickRandom(f);
  }
  ApplyFiltersToAvatarList();
  UpdateFilterTexts();
  if (_bottomButtonText)
    _bottomButtonText->SetText(LocalizationData::instance().GetString(isSaveSelectedOnCancel ? SKIP_BUTTON_TEXT_KEY : BACK_BUTTON_TEXT_KEY, "Skip"));
}

void GeneratedAvatarDialogView::OnHide() {
  AnimatedAppearDialogView::OnHide();
  // The subscription's callback captures this view, so it is ended with the showing.
  if (_selectedSubscription) _selectedSubscription->Dispose();
  _selectedSubscription.reset();
}

std::string GeneratedAvatarDialogView::PickRandom(size_t filter) const {
  const auto& values = _grid.filterValues()[filter];
  // Both bounds are inclusive, hence the size minus one. Build has refused filters without values,
  // so the subtraction cannot wrap around.
  std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
  return values[pick(GenAvatarRandom())];
}

void GeneratedAvatarDialogView::ApplyFiltersToAvatarList() {
  // The list is replaced before the selection is made, so the selected URL is sought among the new
  // rows.
  _listed = _grid.Matching(_selectedFilterIndices);
  _avatarsAdapter->ResetDataTo(_listed);
  _avatarsAdapter->SelectElement(_grid.FiltersToUrl(_selectedAvatar));
}

std::string GeneratedAvatarDialogView::FilterCaption(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _grid.filterNames().size()) return {};
  const int pinned = _selectedFilterIndices[static_cast<size_t>(index)];
  // An unpinned filter shows its own caption, a pinned one the caption of its value. A key without
  // a stored caption is shown raw, and an index beyond the filters gives an empty text.
  const std::string& key = pinned < 0 ? _grid.filterNames()[static_cast<size_t>(index)]
                                      : _grid.filterValues()[static_cast<size_t>(index)][static_cast<size_t>(pinned)];
  auto it = _keyToLocalizedText.find(key);
  return it == _keyToLocalizedText.end() ? key : it->second;
}

void GeneratedAvatarDialogView::UpdateFilterTexts() {
  // Stops at the shorter of the two: spare rows are left untouched, and filters beyond the last
  // row have no caption or arrows but still take part in the random choice.
  for (size_t i = 0; i < _filterTexts.size() && i < _grid.filterNames().size(); ++i)
    if (_filterTexts[i]) _filterTexts[i]->SetText(FilterCaption(static_cast<int>(i)));
}

// Moves one filter through a ring made of its values and "any" (-1). With three values, forward
// goes -1, 0, 1, 2, -1 and back goes -1, 2, 1, 0, -1. Arrows of rows without a filter do nothing.
void GeneratedAvatarDialogView::ShiftFilter(int index, bool forward) {
  if (index < 0 || static_cast<size_t>(index) >= _grid.filterNames().size()) return;
  const auto& values = _grid.filterValues()[static_cast<size_t>(index)];
  const int count = static_cast<int>(values.size());
  int& pinned = _selectedFilterIndices[static_cast<size_t>(index)];
  if (pinned < 0) pinned = forward ? 0 : count - 1;
  else {
    pinned += forward ? 1 : -1;
    if (pinned < 0 || pinned >= count) pinned = -1;
  }
  if (pinned >= 0) {
    const std::string& name = _grid.filterNames()[static_cast<size_t>(index)];
    // Keeps the selection in step with the pin; otherwise the list would be asked to select a
    // picture the pin has just filtered out. On return to "any" the selection stays as it was and
    // no statistic is sent.
    _selectedAvatar[name] = values[static_cast<size_t>(pinned)];
    Statistic::Send("gen_avatars_filter_button_click", name, forward ? "right" : "left", values[static_cast<size_t>(pinned)]);
  }
  ApplyFiltersToAvatarList();
  UpdateFilterTexts();
}

void GeneratedAvatarDialogView::OnRandomizePressed() {
  std::string chosen;
  for (size_t f = 0; f < _grid.filterNames().size(); ++f) {
    // All pins are dropped, so the whole grid is listed again and any random combination can be
    // selected in it.
    _selectedFilterIndices[f] = -1;
    _selectedAvatar[_grid.filterNames()[f]] = PickRandom(f);
    chosen += _selectedAvatar[_grid.filterNames()[f]] + "_";
  }
  ApplyFiltersToAvatarList();
  UpdateFilterTexts();
  Statistic::Send("gen_avatars_filter_button_click", chosen, "GeneratedAvatarDialog");
}

void GeneratedAvatarDialogView::OnAvatarPressed(const std::string& url) {
  const auto* filters = _grid.FiltersOf(url);
  if (!filters) {
    Logg::LogError("[GeneratedAvatarDialogView] No filters found for url: " + url);
    return;
  }
  _selectedAvatar = *filters;
  _avatarsAdapter->SelectElement(url);
}

void GeneratedAvatarDialogView::OnSavePressed() {
  auto* dialog = _model();
  if (!dialog) return;
  // The selection is copied at the press, so a change made while the request runs does not alter
  // what is sent.
  StartRequest(_saveButton, [dialog, filters = _selectedAvatar](UI::ProgressStatePtr state) { return dialog->SaveAvatarRequested(state, filters); });
}

void GeneratedAvatarDialogView::OnCancelPressed() {
  auto* dialog = _model();
  if (!dialog) return;
  // In this mode the button is a second save button and cancelCallback is not called from here. In
  // the other mode RunOnce keeps a repeated press from calling the opener twice.
  if (dialog->showParams().isSaveSelectedOnCancel) {
    StartRequest(_bottomButton, [dialog, filters = _selectedAvatar](UI::ProgressStatePtr state) { return dialog->SaveAvatarRequested(state, filters); });
    return;
  }
  RunOnce(_bottomButton, [dialog] { dialog->CancelRequested(); });
}

void GeneratedAvatarDialogView::ShowSaveError() {
  // The panel is optional; in a template without it a failed save is only logged.
  if (_validateInfo) _validateInfo->ShowError(UI::SettingsErrorType::other, nullptr);
}

}  // namespace Vorl::FeatureDialogs
