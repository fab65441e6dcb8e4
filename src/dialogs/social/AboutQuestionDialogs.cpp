/*
 * Walks the player through the about-me questions, one dialog per step. A press on next takes the
 * view's Answers() to the model's Next(), which hides the step, writes the answers into the shared
 * about service and lets OpenNext() open the following step through that service. A step names its
 * neighbours by field type, so the order of the questionnaire is spread over the OpenNext() and
 * OpenPrevious() pairs, and moving a step means changing its neighbours as well. The personal-data
 * step differs: its check boxes write to the service at each press and its Answers() is empty.
 */
#include "dialogs/social/AboutQuestionDialogs.h"

#include "analytics/Statistic.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/AboutFlow.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/lists/SimpleButtons.h"

namespace Vorl::FeatureDialogs {

using UI::Dialogs::Loc;
using UI::Dialogs::SetText;
using Widgets::SelectableButton;
using Widgets::SelectableButtonWithIdAndText;

VORL_DIALOG_RESOURCE(AboutHeightDialog, "AboutHeightDlg", AboutHeightDialogView)
VORL_DIALOG_RESOURCE(AboutBodyDialog, "AboutBodyDlg", AboutBodyDialogView)
VORL_DIALOG_RESOURCE(AboutCareerDialog, "AboutCareerDlg", AboutCareerDialogView)
VORL_DIALOG_RESOURCE(AboutOtherDialog, "AboutOtherDlg", AboutOtherDialogView)
VORL_DIALOG_RESOURCE(AboutDescriptionDialog, "AboutDescriptionDlg", AboutDescriptionDialogView)
VORL_DIALOG_RESOURCE(AboutToneDialog, "AboutToneDlg", AboutToneDialogView)

VORL_GALLERY_SAMPLE(AboutHeightDialog, "default", [] { return std::any(AboutStepParameters{"Step 1 from 6"}); })
VORL_GALLERY_SAMPLE(AboutBodyDialog, "default", [] {
  // The texts go to the buttons unchanged, so the tags of the last entry reach the button too.
  return std::any(AboutBodyDialogParameters{"Step 2 from 6",
                                            {{Config::ConstitutionType::Slender, "Slender"},
                                             {Config::ConstitutionType::Average, "Average"},
                                             {Config::ConstitutionType::Athletic, "Athletic"},
                                             {Config::ConstitutionType::Dense, "<b>Dense</b>"}}});
})
VORL_GALLERY_SAMPLE(AboutCareerDialog, "default", [] { return std::any(AboutStepParameters{"Step 3 from 6"}); })
VORL_GALLERY_SAMPLE(AboutOtherDialog, "default", [] {
  AboutOtherDialogParameters p;
  p.stepText = "Step 4 from 6";
  // City and name start unchecked although they have a value, gender and age start checked, so the
  // sample covers both states.
  p.city = AboutField{AboutModelFieldType::City, "Gdańsk", false};
  p.gender = AboutField{AboutModelFieldType::Gender, "Female", true};
  p.age = AboutField{AboutModelFieldType::Age, "24", true};
  p.playerName = AboutField{AboutModelFieldType::Name, "<i>Ada</i>", false};
  return std::any(p);
})
VORL_GALLERY_SAMPLE(AboutDescriptionDialog, "default", [] { return std::any(AboutStepParameters{"Step 5 from 6"}); })
VORL_GALLERY_SAMPLE(AboutToneDialog, "default", [] { return std::any(AboutStepParameters{"Step 6 from 6"}); })

// ---- What every step shares

template <class TParameter, class TView>
UI::IAboutFlow* AboutStepDialog<TParameter, TView>::Service() const {
  // Missing collaborators and a missing about service both end as null, so callers need one test
  // only.
  return DialogsCollaborators::Of(this->_links) ? DialogsCollaborators::Of(this->_links)->aboutService : nullptr;
}

// The answers are stored before the following step opens; after the tone step that matters most,
// as OpenNext() then asks for the generated result. Each answer is stored as enabled, an empty one
// too. Without a service the step still hides, but nothing is stored or opened.
template <class TParameter, class TView>
void AboutStepDialog<TParameter, TView>::Next(const std::vector<std::pair<AboutModelFieldType, std::string>>& answers) {
  UI::IAboutFlow* service = Service();
  if (auto* view = this->_view()) view->Hide();
  if (!service) return;
  for (const auto& [type, value] : answers) service->SetField(type, value, true);
  OpenNext(*service);
}

// Takes no answers: what was typed or chosen for Answers() is dropped when the player goes back.
template <class TParameter, class TView>
void AboutStepDialog<TParameter, TView>::Back() {
  UI::IAboutFlow* service = Service();
  if (auto* view = this->_view()) view->Hide();
  if (service) OpenPrevious(*service);
}

template <class TModel>
void AboutStepDialogView<TModel>::FillStep(const std::string& stepText) {
  SetText(_descriptionText, stepText);
}

template <class TModel>
void AboutStepDialogView<TModel>::OnNextButtonPressed() {
  // RunOnce comes from a base that depends on TModel, so it has to be reached through this-> to be
  // found. Answers() is called inside the action and so reads the inputs as they are at the press.
  this->RunOnce(_nextButton, [this] {
    if (auto* model = this->_model()) model->Next(Answers());
  });
}

template <class TModel>
void AboutStepDialogView<TModel>::OnBackButtonPressed() {
  this->RunOnce(_backButton, [this] {
    if (auto* model = this->_model()) model->Back();
  });
}

namespace {
// The steps' inputs are never prefilled: a step shown again starts empty.
void ClearInput(engine::InputField* input) {
  if (input) input->SetTextWithoutNotify("");
}
// A missing input reads as an empty answer.
std::string InputText(engine::InputField* input) { return input ? input->text() : std::string(); }
}  // namespace

// ---- Height

void AboutHeightDialog::OpenNext(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Constitution); }
// The first question has no question before it, so back leads to the AI help dialog.
void AboutHeightDialog::OpenPrevious(UI::IAboutFlow& service) { service.ShowAIHelpDialog(); }

void AboutHeightDialogView::Fill(const AboutStepParameters& p) {
  FillStep(p.stepText);
  ClearInput(_heightInput);
}

// The height goes out as the typed text, with no conversion to a number.
std::vector<std::pair<AboutModelFieldType, std::string>> AboutHeightDialogView::Answers() {
  return {{AboutModelFieldType::Height, InputText(_heightInput)}};
}

// ---- Body type

void AboutBodyDialog::OpenNext(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Work); }
void AboutBodyDialog::OpenPrevious(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Height); }

// Can run again on the same view: the buttons of the earlier showing are destroyed and the
// selection is dropped before new ones are made. The map holds weak references, so a button that
// is already gone is skipped.
void AboutBodyDialogView::Fill(const AboutBodyDialogParameters& p) {
  FillStep(p.stepText);
  for (auto& [id, weak] : _buttons)
    if (auto* button = weak.get()) engine::SceneObject::Destroy(button->sceneObject());
  _buttons.clear();
  _selectedButtonId = 0;
  _constitutions = p.constitutions;
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_buttonPrefab");
  // The caption is already set at this point, so without a template or a container the step
  // appears with no body types to choose from.
  if (!tmpl || !_flowGroupContainer) return;
  // The buttons' callbacks hold the view weakly; a press that comes after the view is gone does
  // nothing.
  auto self = weak<AboutBodyDialogView>();
  for (const Config::ConstitutionSetting& setting : _constitutions) {
    // The enum's number is the button's id, its key in _buttons and the value that Answers() hands
    // over, so renumbering ConstitutionType changes what is stored.
    const int32_t id = static_cast<int32_t>(setting.type);
    // A later setting of the same type takes the place of the earlier one.
    if (auto it = _buttons.find(id); it != _buttons.end()) {
      if (auto* old = it->second.get()) engine::SceneObject::Destroy(old->sceneObject());
      _buttons.erase(it);
    }
    engine::SceneObject* made = engine::Instantiate(tmpl, _flowGroupContainer);
    auto* button = made ? made->FindComponent<SelectableButtonWithIdAndText>() : nullptr;
    if (!button) continue;
    made->SetActive(true);
    button->Init(id, setting.text, [self](int pressed) {
      if (auto* view = self.get()) view->OnButtonPressed(pressed);
    });
    _buttons[id] = button->weak<SelectableButtonWithIdAndText>();
  }
}

// Keeps one button selected at a time. With 2 selected, a press on 3 selects 3 and then clears 2;
// a second press on 3 finds equal ids, skips the clearing and leaves 3 selected.
void AboutBodyDialogView::OnButtonPressed(int32_t buttonId) {
  if (auto it = _buttons.find(buttonId); it != _buttons.end())
    if (auto* pressed = it->second.get()) pressed->SetSelected(true);
  if (_selectedButtonId != buttonId)
    if (auto it = _buttons.find(_selectedButtonId); it != _buttons.end())
      if (auto* previous = it->second.get()) previous->SetSelected(false);
  _selectedButtonId = buttonId;
  Statistic::Send("click_button", std::to_string(buttonId), "AboutBodyDialog");
}

// The answer is the id as decimal text, not the caption: type 2 gives "2" in any language.
std::vector<std::pair<AboutModelFieldType, std::string>> AboutBodyDialogView::Answers() {
  return {{AboutModelFieldType::Constitution, std::to_string(_selectedButtonId)}};
}

// ---- Work and study

void AboutCareerDialog::OpenNext(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::City); }
void AboutCareerDialog::OpenPrevious(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Constitution); }

// Both tabs' kept texts are cleared along with the input; otherwise a second showing would hand
// over the answers of the first.
void AboutCareerDialogView::Fill(const AboutStepParameters& p) {
  FillStep(p.stepText);
  ClearInput(_textInput);
  _currentWorkInput.clear();
  _currentStudyInput.clear();
  auto self = weak<AboutCareerDialogView>();
  auto pressed = [self](int id) {
    if (auto* view = self.get()) view->OnTabPressed(id);
  };
  _workButton->Init(BUTTON_ID_WORK, Loc(LOC_KEY_WORK, "Work"), pressed);
  _studyButton->Init(BUTTON_ID_STUDY, Loc(LOC_KEY_STUDY, "Study"), pressed);
  // The selected tab and _isWorkActive have to agree, because KeepInput() goes by the flag alone.
  _workButton->SetSelected(true);
  _studyButton->SetSelected(false);
  _isWorkActive = true;
}

void AboutCareerDialogView::KeepInput() {
  // An emptied input keeps the tab's earlier text.
  const std::string text = InputText(_textInput);
  if (text.empty()) return;
  (_isWorkActive ? _currentWorkInput : _currentStudyInput) = text;
}

// KeepInput() must come first, while the input and _isWorkActive still belong to the tab being
// left. With "Baker" typed under work, a press on study keeps "Baker" as the work text, shows the
// study text and clears the flag; the other order would file the text under the wrong tab.
void AboutCareerDialogView::OnTabPressed(int buttonId) {
  KeepInput();
  _textInput->SetTextWithoutNotify(buttonId == BUTTON_ID_WORK ? _currentWorkInput : _currentStudyInput);
  _workButton->SetSelected(buttonId == BUTTON_ID_WORK);
  _studyButton->SetSelected(buttonId == BUTTON_ID_STUDY);
  _isWorkActive = buttonId == BUTTON_ID_WORK;
}

// The open tab's latest text is still only in the input, so it is kept before the answers are
// built. Both fields are returned, whichever tab is open.
std::vector<std::pair<AboutModelFieldType, std::string>> AboutCareerDialogView::Answers() {
  KeepInput();
  return {{AboutModelFieldType::Work, _currentWorkInput}, {AboutModelFieldType::Education, _currentStudyInput}};
}

// ---- Personal data

void AboutOtherDialog::OpenNext(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Description); }
// A field type stands for a whole step here: Work opens the step that also asks for education, and
// City the one with gender, age and name.
void AboutOtherDialog::OpenPrevious(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Work); }

// City is stored with the text from its input, while the other three only switch their flag and
// leave the value in the model alone. The press is counted in the statistics even when there is no
// service.
void AboutOtherDialog::OnCheckBoxPressed(int buttonId, bool isSelected, const std::string& cityText) {
  Statistic::Send("click_button", std::to_string(buttonId), "AboutOtherDialogView");
  UI::IAboutFlow* service = Service();
  if (!service) return;
  switch (buttonId) {
    case AboutOtherDialogView::BUTTON_ID_CITY: service->SetField(AboutModelFieldType::City, cityText, isSelected); break;
    case AboutOtherDialogView::BUTTON_ID_GENDER: service->SetFieldEnabled(AboutModelFieldType::Gender, isSelected); break;
    case AboutOtherDialogView::BUTTON_ID_AGE: service->SetFieldEnabled(AboutModelFieldType::Age, isSelected); break;
    case AboutOtherDialogView::BUTTON_ID_NAME: service->SetFieldEnabled(AboutModelFieldType::Name, isSelected); break;
    default: break;
  }
}

void AboutOtherDialogView::Fill(const AboutOtherDialogParameters& p) {
  FillStep(p.stepText);
  // The profile's value is matched exactly and is not shown itself; the caption comes from the
  // localization.
  const bool male = p.gender && p.gender->value == "Male";
  SetText(_genderText, male ? Loc(LOC_KEY_MALE, "unknown gender") : Loc(LOC_KEY_FEMALE, "unknown gender"));
  SetText(_ageText, p.age ? p.age->value : std::string());
  SetText(_nameText, p.playerName ? p.playerName->value : std::string());
  ClearInput(_cityInput);
  if (p.city && !p.city->value.empty()) _cityInput->SetTextWithoutNotify(p.city->value);
  auto self = weak<AboutOtherDialogView>();
  auto pressed = [self](int id, bool selected) {
    if (auto* view = self.get()) view->OnCheckBoxPressed(id, selected);
  };
  // The field is a reference into p, which is fine because the table lives no longer than the loop
  // below.
  struct Box {
    SelectableButton* box;
    int id;
    const std::optional<AboutField>& field;
  };
  for (const Box& b : {Box{_cityCheckBox, BUTTON_ID_CITY, p.city}, Box{_genderCheckBox, BUTTON_ID_GENDER, p.gender},
                       Box{_ageCheckBox, BUTTON_ID_AGE, p.age}, Box{_nameCheckBox, BUTTON_ID_NAME, p.playerName}}) {
    b.box->Init(b.id, pressed);
    // A field the parameters leave out starts unchecked, just like a disabled one.
    b.box->SetSelected(b.field && b.field->isEnabled);
  }
}

// The model stores the press before the focus moves. Only checking the city box goes on to blank
// the placeholder and activate the input; unchecking it, or pressing another box, ends with the
// store.
void AboutOtherDialogView::OnCheckBoxPressed(int buttonId, bool isSelected) {
  auto* model = _model();
  if (!model) return;
  model->OnCheckBoxPressed(buttonId, isSelected, InputText(_cityInput));
  if (buttonId == BUTTON_ID_CITY && isSelected) {
    _cityInput->SetPlaceholder("");
    _cityInput->ActivateInputField();
  }
}

// ---- Description and tone

void AboutDescriptionDialog::OpenNext(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Tone); }
void AboutDescriptionDialog::OpenPrevious(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::City); }

void AboutDescriptionDialogView::Fill(const AboutStepParameters& p) {
  FillStep(p.stepText);
  ClearInput(_textInput);
}

std::vector<std::pair<AboutModelFieldType, std::string>> AboutDescriptionDialogView::Answers() {
  return {{AboutModelFieldType::Description, InputText(_textInput)}};
}

// The last step has no question after it, so next asks for the generated result.
void AboutToneDialog::OpenNext(UI::IAboutFlow& service) { service.ShowGeneratedResultDialog(); }
void AboutToneDialog::OpenPrevious(UI::IAboutFlow& service) { service.ShowDialogByField(AboutModelFieldType::Description); }

void AboutToneDialogView::Fill(const AboutStepParameters& p) {
  FillStep(p.stepText);
  ClearInput(_textInput);
}

std::vector<std::pair<AboutModelFieldType, std::string>> AboutToneDialogView::Answers() {
  return {{AboutModelFieldType::Tone, InputText(_textInput)}};
}

// The template members are defined in this source file only, so other sources can link to them
// just for the types instantiated here. A new step needs a line for its dialog and one for its
// view.
template class AboutStepDialog<AboutStepParameters, AboutHeightDialogView>;
template class AboutStepDialog<AboutBodyDialogParameters, AboutBodyDialogView>;
template class AboutStepDialog<AboutStepParameters, AboutCareerDialogView>;
template class AboutStepDialog<AboutOtherDialogParameters, AboutOtherDialogView>;
template class AboutStepDialog<AboutStepParameters, AboutDescriptionDialogView>;
template class AboutStepDialog<AboutStepParameters, AboutToneDialogView>;
template class AboutStepDialogView<AboutHeightDialog>;
template class AboutStepDialogView<AboutBodyDialog>;
template class AboutStepDialogView<AboutCareerDialog>;
template class AboutStepDialogView<AboutOtherDialog>;
template class AboutStepDialogView<AboutDescriptionDialog>;
template class AboutStepDialogView<AboutToneDialog>;

}  // namespace Vorl::FeatureDialogs
