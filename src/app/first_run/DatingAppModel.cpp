/*
 * Turns the configured pages into one list ordered by step id and keeps the flow's progress in
 * step with a stored preference. The constructor builds and sorts the pages first and then imports
 * the saved progress, which is matched to pages by step id. Afterwards SetState() and non-silent
 * SetStepCompleted() calls export a full snapshot and write it as JSON. Replaced backgrounds and
 * popups completed from user data change memory only: the backgrounds go out with the next save,
 * the popup flags are not exported at all.
 */
#include "app/first_run/DatingAppModel.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "core/mapping/RecordImpl.h"
#include "net/records/UserProfileRecords.h"

namespace Vorl::DatingApp {

VORL_RECORD_IMPL(BgInfo, ProgressData)

namespace {

// The button a one-button page shows. A step that arrives without buttons still gets a plain
// "next" button, so the player is never left on a page with nothing to press.
ButtonModel FirstButton(const std::vector<Config::ButtonData>& buttons, const std::string& urlTemplate) {
  // Only the first button is used; further ones in the step are dropped.
  return buttons.empty() ? ButtonModel{} : ButtonModel::FromButtonData(buttons.front(), urlTemplate);
}

// Makes one page model per configured step. The extra arguments are passed on as they are, not
// forwarded, because they are used again for each step: forwarding a movable string could leave it
// empty after the first page.
template <class Model, class Pages, class... Extra>
void AddPages(std::vector<PageModelPtr>& out, const std::shared_ptr<Pages>& pages, const std::string& urlTemplate, Extra&&... extra) {
  // A configuration without this kind of page adds nothing.
  if (!pages) return;
  for (const auto& step : pages->steps) out.push_back(std::make_shared<Model>(step, urlTemplate, extra...));
}

}  // namespace

// Replaces the whole text stored under the key, so the record must be complete, not just the
// changed part.
void SaveProgressData(const ProgressData& data, const std::string& key) {
  PlayerPrefs::SetString(key, Records::WriteJson(data));
}

std::optional<ProgressData> LoadProgressData(const std::string& key) {
  const std::string text = PlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  ProgressData data;
  std::string error;
  // The record is local, so whatever a failed read had already filled in is discarded with it.
  if (!Records::ReadJson(text, data, error)) {
    Logg::LogError("[DatingAppModel] The saved progress could not be read: " + error);
    return std::nullopt;
  }
  return data;
}

// ---- Buttons

// ---- Pages

APageModel::APageModel(int32_t stepId, std::string stepName, std::string bgName, std::string urlTemplate)
    : urlTemplate(std::move(urlTemplate)), bgName(std::move(bgName)), _stepId(stepId), _stepName(std::move(stepName)) {
  // The `this->` is needed: the parameters of the same names have been moved from by now, and only
  // the members still hold the text.
  bgUrl = ParseBgUrl(this->urlTemplate, this->bgName);
}

SingleButtonPageModel::SingleButtonPageModel(const Config::SingleButtonData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      imgName(data.imgName),
      button(FirstButton(data.buttons, urlTemplate)) {}

// Converts however many buttons the step has; the count is not checked here.
TwoButtonsPageModel::TwoButtonsPageModel(const Config::TwoButtonsData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      description(data.description),
      isAlternative(data.isAlternative),
      buttons(ButtonModel::FromButtonDataList(data.buttons, urlTemplate)) {}

MultiButtonsPageModel::MultiButtonsPageModel(const Config::MultiButtonsData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      buttons(ButtonModel::FromButtonDataList(data.buttons, urlTemplate)) {}

// Besides its own buttons, the page keeps the target steps and the second template, the kind of
// input UpdateBgNamePrefix() takes.
CustomButtonsPageModel::CustomButtonsPageModel(const Config::CustomButtonsData& data, const std::string& urlTemplate,
                                               std::string newBgTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      buttons(ButtonModel::FromButtonDataList(data.buttons, urlTemplate)),
      stepIds(data.stepIds),
      newBgTemplate(std::move(newBgTemplate)) {}

// The popup type kept here later decides which user-data flag completes the page.
PopupPageModel::PopupPageModel(const Config::PopupData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      pagePopupType(data.popupType),
      buttons(ButtonModel::FromButtonDataList(data.buttons, urlTemplate)) {}

AuthPageModel::AuthPageModel(const Config::RegistrationData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate), labelText(data.labelText), _isLabelEnabled(data.isLabelEnabled) {}

InfoPageModel::InfoPageModel(const Config::InfoData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      button(FirstButton(data.buttons, urlTemplate)) {}

ProfilesPageModel::ProfilesPageModel(const Config::ProfilePageData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      description(data.description),
      button(FirstButton(data.buttons, urlTemplate)),
      profilesPanelType(data.panelType) {}

ReviewPageModel::ReviewPageModel(const Config::ReviewData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      comment(data.comment),
      author(data.author),
      labelText(data.labelText),
      button(FirstButton(data.buttons, urlTemplate)) {}

SimpleInfoPageModel::SimpleInfoPageModel(const Config::SimpleInfoData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      description(data.description),
      imgName(data.imgName),
      button(FirstButton(data.buttons, urlTemplate)) {}

UniversalPageModel::UniversalPageModel(const Config::UniversalStepData& data, const std::string& urlTemplate)
    : APageModel(data.stepId, data.stepName, data.bgName, urlTemplate),
      title(data.titleText),
      description(data.description),
      viewType(data.viewType),
      imgName(data.imgName),
      buttons(ButtonModel::FromButtonDataList(data.buttons, urlTemplate)) {}

// ---- The flow

DatingAppModel::DatingAppModel(std::shared_ptr<const Config::DatingAppConfig> config) {
  // Leaves the configuration and the store null, which makes IsValid() false and Save() do
  // nothing.
  if (!config) return;
  _config = std::move(config);
  _progressStore = std::make_unique<ProgressStore<DatingAppModel>>();
  _bgUrlTemplate = _config->bgUrlTemplate;
  _newBgUrlTemplate = _config->newBgUrlTemplate;
  const Config::DatingAppConfig& c = *_config;
  const std::string& t = _bgUrlTemplate;
  AddPages<SingleButtonPageModel>(_pageModels, c.singleButtonPages, t);
  AddPages<SimpleInfoPageModel>(_pageModels, c.simpleInfoPages, t);
  AddPages<ReviewPageModel>(_pageModels, c.reviewPages, t);
  AddPages<TwoButtonsPageModel>(_pageModels, c.twoButtonPages, t);
  AddPages<MultiButtonsPageModel>(_pageModels, c.multiButtonPages, t);
  AddPages<CustomButtonsPageModel>(_pageModels, c.customButtonPages, t, _newBgUrlTemplate);
  AddPages<PopupPageModel>(_pageModels, c.popupPages, t);
  AddPages<AuthPageModel>(_pageModels, c.registrationPage, t);
  AddPages<InfoPageModel>(_pageModels, c.infoPages, t);
  AddPages<ProfilesPageModel>(_pageModels, c.profilePages, t);
  AddPages<UniversalPageModel>(_pageModels, c.universalPages, t);
  // Stable, so pages sharing an id keep the list order above and the first of them is the one
  // the flow addresses.
  std::stable_sort(_pageModels.begin(), _pageModels.end(),
                   [](const PageModelPtr& a, const PageModelPtr& b) { return a->GetStepId() < b->GetStepId(); });
  _state = DatingAppState::None;
  // Has to come after the pages are built, since the import drops every step id it finds no page
  // for. When progress was found, the import also writes it back at its end.
  if (auto stored = _progressStore->Load(kProgressKey)) ImportProgressData(*stored);
}

// Null for an unknown id. The callers here rely on that to pass over saved or configured ids that
// have no page.
PageModelPtr DatingAppModel::GetByStepId(int32_t stepId) const {
  for (const auto& page : _pageModels)
    if (page->GetStepId() == stepId) return page;
  return nullptr;
}

void DatingAppModel::Save() {
  if (_progressStore) _progressStore->Save(*this, kProgressKey);
}

// Keeps the page's flag and the list of completed ids in agreement, without duplicates: with 1 and
// 2 completed, completing 2 again leaves the list alone, and clearing 2 leaves just 1. An id
// without a page changes nothing and is not saved, even when the call is not silent.
void DatingAppModel::SetStepCompleted(int32_t stepId, bool isCompleted, bool isSilent) {
  PageModelPtr page = GetByStepId(stepId);
  if (!page) return;
  page->SetCompleted(isCompleted);
  auto it = std::find(_completedSteps.begin(), _completedSteps.end(), stepId);
  if (isCompleted) {
    if (it == _completedSteps.end()) _completedSteps.push_back(stepId);
  } else if (it != _completedSteps.end()) {
    _completedSteps.erase(it);
  }
  if (!isSilent) Save();
}

// Writes the full snapshot even when the state is the same as before, which ImportProgressData()
// uses as its single save.
void DatingAppModel::SetState(DatingAppState state) {
  _state = state;
  Save();
}

// The number in the file name comes from the position in the list, not from the step id: for steps
// 7 and 9 and the prefix "a", step 7 gets "a_1.png" and step 9 gets "a_2.png". Nothing is saved
// here.
void DatingAppModel::UpdateBgNamePrefix(const std::vector<int32_t>& stepIds, const std::string& newBgTemplate,
                                        const std::string& namePrefix) {
  for (size_t i = 0; i < stepIds.size(); ++i) {
    const int32_t stepId = stepIds[i];
    const std::string url = ButtonModel::GetUrlFromTemplate(newBgTemplate, namePrefix + "_" + std::to_string(i + 1) + ".png");
    // The raw pointer outlives the temporary shared one because the page list still owns the page.
    // The cast gives null for a missing page as well as for another kind.
    if (auto* twoButtons = dynamic_cast<TwoButtonsPageModel*>(GetByStepId(stepId).get())) twoButtons->SetBgUrl(url);
    // Appended, never replaced. The import applies the entries in order, so the last one for a
    // step wins.
    _updatedBgUrls.push_back(BgInfo{stepId, url});
  }
}

// Sets the flag of popup pages in both directions: data still needed clears a completion restored
// from saved progress. The list of completed ids is not touched, so the result is not stored and
// must be worked out again in a new run.
void DatingAppModel::TryCompleteStepsByUserData(const Config::UserInfoTutorialData& data) {
  for (const auto& page : _pageModels) {
    auto* popup = dynamic_cast<PopupPageModel*>(page.get());
    if (!popup) continue;
    // A popup type without a case below would stay not needed and count as completed.
    bool needed = false;
    switch (popup->pagePopupType) {
      case PagePopupType::Name: needed = data.isNameNeed; break;
      case PagePopupType::Age: needed = data.isAgeNeed; break;
      case PagePopupType::Photo:
      case PagePopupType::PhotoVerification: needed = data.isPhotoNeed; break;
    }
    popup->SetCompleted(!needed);
  }
}

ProgressData DatingAppModel::ExportProgressData() const {
  ProgressData data;
  data.completedSteps = _completedSteps;
  data.newBgInfo = _updatedBgUrls;
  data.datingAppState = _state;
  return data;
}

// Adds to what the model already holds instead of clearing it first; the constructor calls it on a
// fresh model.
void DatingAppModel::ImportProgressData(const ProgressData& data) {
  // Silent, because a save at this point would overwrite the preference with a half-restored
  // snapshot that lacks the backgrounds and the state.
  for (int32_t stepId : data.completedSteps)
    if (GetByStepId(stepId)) SetStepCompleted(stepId, true, true);
  for (const BgInfo& info : data.newBgInfo) {
    auto* twoButtons = dynamic_cast<TwoButtonsPageModel*>(GetByStepId(info.stepId).get());
    // A stored background whose step is no longer a two-button page is dropped and disappears from
    // the preference with the save below.
    if (!twoButtons) continue;
    twoButtons->SetBgUrl(info.bgUrl);
    _updatedBgUrls.push_back(info);
  }
  // Must stay last: it saves, and anything restored after it would be missing from the stored
  // text.
  SetState(data.datingAppState);
}

}  // namespace Vorl::DatingApp
